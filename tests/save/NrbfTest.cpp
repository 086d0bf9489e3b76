/*
 * Checks that save records survive writing and reading back, and that bytes which do not form the
 * expected record are refused with a reason. The first tests go through NrbfWrite and NrbfRead
 * with filled records, then read records of the wrong shape and every shorter prefix of a valid
 * file. The last test writes files byte by byte with a small chained builder, each call appending
 * to one string, so call order is file order. It loads well-formed files first, then runs a table
 * of damaged ones through the decoder and compares the reason given.
 */
#include <gtest/gtest.h>

#include "board/BoostsData.h"
#include "engine/Nrbf.h"
#include "records/CountGame.h"
#include "records/HeadLevelDatas.h"
#include "records/UIProgressData.h"
#include "services/FinishLevelData.h"

using namespace hl;

namespace {

// Returns whatever was read even when reading fails: a fatal ASSERT cannot be used in a function
// that returns a value, so the caller's own comparisons still run.
template <class T>
T RoundTrip(const T& record) {
  T back;
  std::string why;
  EXPECT_TRUE(NrbfRead(NrbfWrite(record), back, why)) << why;
  return back;
}

// Only every second level of a group is completed, so finished and untouched levels stand side by
// side. Level numbers run on across groups: with 5 per group, group 1 starts at level 5. With no
// groups CurrentHeadLevel is -1, which puts a negative number through the format.
HeadLevelDatas Progress(int groups, int levelsPerGroup) {
  HeadLevelDatas p;
  for (int g = 0; g < groups; ++g) {
    HeadLevelData& group = p.GetHeadLevelData(g, levelsPerGroup, g * levelsPerGroup);
    for (int l = 0; l < levelsPerGroup; l += 2) group.ChangeSimpleLevelData(g * levelsPerGroup + l, l % 4, true);
  }
  p.CurrentHeadLevel = groups - 1;
  p.CurrentSimpleLevel = 1;
  p.CurrentLevelNum = groups * levelsPerGroup + 2;
  return p;
}

}  // namespace

TEST(Nrbf, EveryRecordRoundTrips) {
  // Lists of 0, 1, 3 and 513 items cover no nulls, one null, a short and a
  // long run of nulls after the items.
  for (auto [groups, levels] : {std::pair{0, 0}, {1, 1}, {3, 3}, {2, 513}}) {
    SCOPED_TRACE(testing::Message() << groups << " groups of " << levels);
    HeadLevelDatas progress = Progress(groups, levels);
    // Records are compared in their object form, which covers their nested lists as well.
    EXPECT_EQ(NrbfToObject(RoundTrip(progress)), NrbfToObject(progress));
  }
  HeadLevelDatas progress = RoundTrip(Progress(2, 5));
  ASSERT_NE(progress.GetHeadLevelData(1), nullptr);
  // Level 7 is the third of group 1 (5 + 2), so it was completed with 2 % 4 = 2 stars; level 8 has
  // an odd place and was skipped.
  EXPECT_EQ(progress.GetHeadLevelData(1)->GetSimpleLevelData(7)->GetCountStar(), 2);
  EXPECT_TRUE(progress.GetHeadLevelData(1)->GetSimpleLevelData(7)->IsComplete());
  EXPECT_FALSE(progress.GetHeadLevelData(1)->GetSimpleLevelData(8)->IsComplete());
  EXPECT_EQ(progress.CurrentLevelNum, 12);

  UIProgressData ui{3, 4, 5, 6, true, false, -7};
  EXPECT_EQ(NrbfToObject(RoundTrip(ui)), NrbfToObject(ui));

  EXPECT_EQ(RoundTrip(CountGame{2147483647}).LevelCount, 2147483647);

  BoostsData boosts;
  boosts.GetBoostData(BoostType::RemoveOneDot, 3);
  boosts.GetBoostData(BoostType::MixDots, 1);
  boosts.GetBoostData(BoostType::RemoveLRTBDots, 0);
  BoostsData boostsBack = RoundTrip(boosts);
  ASSERT_EQ(boostsBack.BoostDatas.size(), 3u);
  EXPECT_EQ(boostsBack.BoostDatas[0].BoostType, BoostType::RemoveOneDot);
  EXPECT_EQ(boostsBack.BoostDatas[0].Count, 3);
  EXPECT_EQ(boostsBack.BoostDatas[2].BoostType, BoostType::RemoveLRTBDots);

  FinishLevelData finish{5, "Level_5", 10, "easy", 1, 0, "normal", "", 37};
  EXPECT_EQ(NrbfToObject(RoundTrip(finish)), NrbfToObject(finish));
  // That makes 17 + 300 = 317 bytes. A length is stored seven bits to a byte, so this one needs
  // two: 0xbd, 0x02.
  finish.LevelName = "Niveau \xc3\xa9t\xc3\xa9 \xe2\x9c\x93 " + std::string(300, 'x');  // long and not ASCII
  EXPECT_EQ(RoundTrip(finish).LevelName, finish.LevelName);
}

TEST(Nrbf, RecordOfAnotherClassIsRefused) {
  std::string why;
  HeadLevelDatas progress;
  EXPECT_FALSE(NrbfRead(NrbfWrite(CountGame{3}), progress, why));
  EXPECT_NE(why.find("HeadLevelDatas"), std::string::npos) << why;

  // Same class, members that do not match ours.
  using Members = std::vector<NrbfMember>;
  // In turn: a bool where a number belongs, a name differing only in case, no member at all, and
  // one too many.
  for (const Members& members : {Members{{"LevelCount", true}}, Members{{"levelCount", 1}}, Members{},
                                 Members{{"LevelCount", 1}, {"Extra", 2}}}) {
    CountGame count;
    EXPECT_FALSE(NrbfRead(NrbfEncode({"CountGame", members}), count, why));
  }
}

TEST(Nrbf, EveryTruncationIsRefused) {
  std::string bytes = NrbfWrite(Progress(2, 3));
  // Stops one byte short of the whole file, which is valid. Each prefix gets a fresh record, so
  // nothing carries over from the one before.
  for (size_t n = 0; n < bytes.size(); ++n) {
    HeadLevelDatas progress;
    std::string why;
    ASSERT_FALSE(NrbfRead(std::string_view(bytes).substr(0, n), progress, why)) << n;
  }
}

namespace {

// Builds files by hand, the way a damaged or hostile one may look.
struct Bytes {
  std::string s;
  Bytes& U8(uint8_t b) { s.push_back(char(b)); return *this; }
  // Lowest byte first, so 1 becomes 01 00 00 00. The unsigned cast makes -1 come out as four 0xff
  // bytes.
  Bytes& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) U8(uint8_t(uint32_t(v) >> (8 * i)));
    return *this;
  }
  // The length is written as a single byte, which holds at most 127: from 128 on its high bit
  // would announce another length byte.
  Bytes& Str(std::string_view t) {
    U8(uint8_t(t.size()));  // short strings only
    s.append(t);
    return *this;
  }
  // Names object 1 as the root, so the record under test has to carry id 1.
  Bytes& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
  // Takes id 2, which the class records below repeat to say which library they belong to.
  Bytes& Library(std::string_view name = kNrbfLibrary) { return U8(12).I32(2).Str(name); }
  // Stops before the member's value; the caller appends it, in the size that fits the primitive
  // type.
  Bytes& CountGameStart(int32_t id, uint8_t primitive = 8) {
    return U8(5).I32(id).Str("CountGame").I32(1).Str("LevelCount").U8(0).U8(primitive).I32(2);
  }
  Bytes& End() { return U8(11); }

  // BoostsData: root 1 -> list 3 -> items array 4 -> BoostData records.
  Bytes& BoostsStart() {
    return Header().Library().U8(5).I32(1).Str("BoostsData").I32(1).Str("BoostDatas").U8(3)
        .Str("System.Collections.Generic.List`1[[BoostData, " + std::string(kNrbfLibrary) + "]]").I32(2)
        .U8(9).I32(3);
  }
  // Size is written twice, as _size and as _version. The items array's own length is set
  // separately in Items, so the two can be made to disagree.
  Bytes& List(int32_t size) {
    return U8(4).I32(3)
        .Str("System.Collections.Generic.List`1[[BoostData, " + std::string(kNrbfLibrary) + "]]").I32(3)
        .Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0).Str("BoostData[]").I32(2).U8(8).U8(8)
        .U8(9).I32(4).I32(size).I32(size);
  }
  // Writes only the array's head. The caller must fill exactly length slots with references, nulls
  // or null runs.
  Bytes& Items(int32_t length) { return U8(7).I32(4).U8(0).I32(1).I32(length).U8(4).Str("BoostData").I32(2); }
  Bytes& Ref(int32_t id) { return U8(9).I32(id); }
  // The enum value is a record nested inside this one and takes the negated id, so it cannot clash
  // with the positive ids. The closing 1 and 3 are the enum's value and Count.
  Bytes& Boost(int32_t id) {
    return U8(5).I32(id).Str("BoostData").I32(2).Str("BoostType").Str("Count").U8(4).U8(0).Str("BoostType").I32(2)
        .U8(8).I32(2).U8(5).I32(-id).Str("BoostType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(1).I32(3);
  }
};

struct Hostile {
  const char* what;
  std::string bytes;
  const char* reason;  // shows the intended check caught it
};

}  // namespace

TEST(Nrbf, HostileFilesAreRefused) {
  // The member is declared as type 1 instead of primitive, so its value is a record of its own,
  // and the next round's class start becomes that value.
  std::string deepInline = Bytes().Header().Library().s;
  for (int i = 0; i < 200; ++i)
    deepInline += Bytes().U8(5).I32(i + 1).Str("CountGame").I32(1).Str("LevelCount").U8(1).I32(2).s;

  // A record holding a list of its own class, 200 deep, by reference.
  Bytes deepRefs;
  deepRefs.Header().Library();
  const std::string listType = "System.Collections.Generic.List`1[[X, " + std::string(kNrbfLibrary) + "]]";
  for (int i = 0; i < 200; ++i) {
    // Each round uses three ids: record, list, array. Round 0 has 1, 2 and 3, and its array points
    // to 4, the record of round 1.
    int id = 1 + 3 * i;
    // Only round 0 spells out the class layouts. Later rounds use record type 1, which names an
    // earlier object with the same layout: 1 for the record, 2 for the list.
    deepRefs.U8(i ? 1 : 5).I32(id);
    if (i == 0) deepRefs.Str("X").I32(1).Str("m").U8(3).Str(listType).I32(2);
    else deepRefs.I32(1);
    deepRefs.Ref(id + 1);
    deepRefs.U8(i ? 1 : 4).I32(id + 1);
    if (i == 0) deepRefs.Str(listType).I32(3).Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0)
        .Str("X[]").I32(2).U8(8).U8(8);
    else deepRefs.I32(2);
    deepRefs.Ref(id + 2).I32(1).I32(1);
    // The last round points to id 601, which is never written, so the depth limit has to strike
    // before the decoder gets there.
    deepRefs.U8(7).I32(id + 2).U8(0).I32(1).I32(1).U8(4).Str("X").I32(2).Ref(id + 3);
  }
  deepRefs.End();

  // Each reason is the one expected first. Where a count is wrong, the numbers show it: a null run
  // of 3 in an array of 2, or a list size of 2 over a single slot.
  const std::vector<Hostile> cases = {
      {"not this format", "{\"LevelCount\": 2}", "not a serialized object"},
      {"zeroes", std::string(64, '\0'), "unknown format version"},
      {"format version 2", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).Library().CountGameStart(1).I32(2).End().s, "unknown format version"},
      {"string longer than the file", Bytes().Header().U8(12).I32(2).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).s, "string longer than the file"},
      {"string length of six bytes", Bytes().Header().U8(12).I32(2).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x8f).U8(1).s, "bad string length"},
      {"member count larger than the file",
       Bytes().Header().Library().U8(5).I32(1).Str("CountGame").I32(0x7fffffff).Str("LevelCount").s, "member count larger than the file"},
      {"array longer than the file", Bytes().BoostsStart().List(0).Items(0x7fffffff).End().s, "file ends inside an object"},
      {"null run past the array", Bytes().BoostsStart().List(0).Items(2).U8(13).U8(3).End().s, "null run past the array"},
      {"list size past its items", Bytes().BoostsStart().List(2).Items(1).Ref(5).Boost(5).End().s, "list size does not match its items"},
      {"null inside the list's size", Bytes().BoostsStart().List(1).Items(1).U8(10).End().s, "list size does not match its items"},
      {"reference to a missing object", Bytes().BoostsStart().List(1).Items(1).Ref(9).End().s, "reference to a missing object"},
      {"list item is the record itself", Bytes().BoostsStart().List(1).Items(1).Ref(1).End().s, "object referenced twice"},
      {"unknown record type", Bytes().Header().Library().U8(0x10).I32(1).I32(0).End().s, "unknown record type 16"},
      {"class of another library", Bytes().Header().Library("mscorlib").CountGameStart(1).I32(2).End().s, "class of another library"},
      {"unsupported primitive", Bytes().Header().Library().CountGameStart(1, 6).I32(0).I32(0).End().s, "unsupported primitive member"},
      {"string that is not UTF-8", Bytes().Header().Library().U8(5).I32(1).Str("Count\xff").s, "string is not UTF-8"},
      {"object id used twice",
       Bytes().Header().Library().CountGameStart(1).I32(2).U8(6).I32(1).Str("x").End().s, "object id used twice"},
      {"stray object", Bytes().Header().Library().CountGameStart(1).I32(2).U8(6).I32(3).Str("x").End().s, "objects outside the record"},
      {"bytes after the end", Bytes().Header().Library().CountGameStart(1).I32(2).End().U8(0).s, "bytes after the end"},
      {"no end", Bytes().Header().Library().CountGameStart(1).I32(2).s, "file ends early"},
      {"nested inline", deepInline, "nested too deeply"},
      {"nested by reference", deepRefs.s, "nested too deeply"},
  };
  // The well-formed twins of the cases above must load, or they test nothing.
  CountGame count;
  BoostsData boosts;
  std::string why;
  ASSERT_TRUE(NrbfRead(Bytes().Header().Library().CountGameStart(1).I32(2).End().s, count, why)) << why;
  EXPECT_EQ(count.LevelCount, 2);
  // One reference and a run of 3 nulls fill the 4 slots, while the list's size of 1 counts only
  // the first. The item itself follows the array, so the reference points forward.
  ASSERT_TRUE(NrbfRead(Bytes().BoostsStart().List(1).Items(4).Ref(5).U8(13).U8(3).Boost(5).End().s, boosts, why))
      << why;
  ASSERT_EQ(boosts.BoostDatas.size(), 1u);
  EXPECT_EQ(boosts.BoostDatas[0].Count, 3);

  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    NrbfObject object;
    // The string is shared by all cases; a reason left from the previous one could otherwise
    // satisfy the search below.
    why.clear();
    // Decoding alone must refuse the file, before any matching against a record's class and
    // members.
    EXPECT_FALSE(NrbfDecode(c.bytes, object, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}
