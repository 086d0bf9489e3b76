/*
 * Checks the file layer under the saves: which names it accepts, that a write replaces a file
 * whole or leaves the old one, and that unreadable files are moved to a .bad name. Prefs is tested
 * on top of it, as integer keys kept in one JSON file. Crashes and second processes are played out
 * in the child processes of EXPECT_EXIT, which work on the same temporary folder as the test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Store.h"
#include "save/TempFolder.h"

using namespace hl;
using hl::test::ReadFile;
using hl::test::TempFolder;
using hl::test::WriteFile;
namespace fs = std::filesystem;

TEST(Store, NamesNeverLeaveTheFolder) {
  for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "x..y"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Store::IsValidName(bad));
  }
  // The explicit length brings the zero byte into the name; a plain literal would end after the a.
  EXPECT_FALSE(Store::IsValidName(std::string_view("a\0b", 3)));
  for (const char* good : {"HEADLEVELDATA.dat", "FLD.dat", "LevelScreenT3.png", "prefs.json", ".hidden"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(Store::IsValidName(good));
  }

  TempFolder dir;
  // The store sits one level down, so a name that escaped it would land inside the temporary
  // folder, where the next check looks.
  Store store(dir / "data");
  EXPECT_FALSE(store.Write("../escaped", "x"));
  EXPECT_FALSE(fs::exists(dir / "escaped"));
  EXPECT_FALSE(store.Read("../data/x"));
  EXPECT_FALSE(Store(fs::path()).Write("FLD.dat", "x"));  // no folder set yet
}

TEST(Store, WritesReadsAndRemoves) {
  TempFolder dir;
  Store store(dir / "new" / "folder");  // made on the first write
  EXPECT_FALSE(store.Exists("a.dat"));
  EXPECT_FALSE(store.Read("a.dat"));
  EXPECT_TRUE(store.Remove("a.dat"));  // nothing to remove is fine

  ASSERT_TRUE(store.Write("a.dat", std::string("one\0two", 7)));
  EXPECT_TRUE(store.Exists("a.dat"));
  EXPECT_EQ(store.Read("a.dat"), std::string("one\0two", 7));
  ASSERT_TRUE(store.Write("a.dat", ""));
  // An empty file reads as an empty string, which is different from the missing value that a
  // missing file gives.
  EXPECT_EQ(store.Read("a.dat"), "");

  EXPECT_TRUE(store.Remove("a.dat"));
  EXPECT_FALSE(store.Exists("a.dat"));
  // No temporary file is left behind.
  EXPECT_TRUE(fs::is_empty(store.Root()));
}

// The write dies past the first 4 KiB: killed by the file size limit (a real
// crash mid-write) or refused by it. Either way the old file stays whole.
TEST(Store, InterruptedWriteKeepsTheOldFile) {
  TempFolder dir;
  Store store(dir.Path());
  ASSERT_TRUE(store.Write("HEADLEVELDATA.dat", "old progress"));
  const std::string big(64 * 1024, 'n');

  // Runs in the child process, so the limit and the signal setting do not touch the test itself.
  // Exit code 0 means that Write reported the failure. With the signal ignored, the system call
  // returns an error instead of killing the process.
  auto writeUnderLimit = [&](bool ignoreSignal) {
    if (ignoreSignal) signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(store.Write("HEADLEVELDATA.dat", big) ? 1 : 0);
  };
  EXPECT_EXIT(writeUnderLimit(false), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(store.Read("HEADLEVELDATA.dat"), "old progress");
  EXPECT_EXIT(writeUnderLimit(true), testing::ExitedWithCode(0), "");
  EXPECT_EQ(store.Read("HEADLEVELDATA.dat"), "old progress");

  // A temporary file left by the crash does not stop the next write.
  ASSERT_TRUE(store.Write("HEADLEVELDATA.dat", big));
  EXPECT_EQ(store.Read("HEADLEVELDATA.dat"), big);
}

TEST(Store, UnreadableFilesAreSetAside) {
  TempFolder dir;
  Store store(dir.Path());
  std::string log;
  Log::CaptureInto(&log);
  fs::create_directory(dir / "UIPROGRESSDATA.dat");  // exists, but is no file
  EXPECT_FALSE(store.Read("UIPROGRESSDATA.dat"));
  WriteFile(dir / "FLD.dat", "");
  fs::resize_file(dir / "FLD.dat", Store::kMaxFileSize + 1);  // sparse, costs no disk
  EXPECT_FALSE(store.Read("FLD.dat"));
  Log::CaptureInto(nullptr);

  for (const char* name : {"UIPROGRESSDATA.dat", "FLD.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(store.Exists(name));
    EXPECT_TRUE(fs::exists(dir / (std::string(name) + ".bad")));
    EXPECT_NE(log.find(std::string("\"") + name + "\" is damaged"), std::string::npos) << log;
  }
  // A later damaged copy replaces the one kept before.
  WriteFile(dir / "FLD.dat", "second");
  store.SetAside("FLD.dat", "test");
  EXPECT_EQ(ReadFile(dir / "FLD.dat.bad"), "second");
}

TEST(Prefs, PersistAcrossInstancesAndProcesses) {
  TempFolder dir;
  {
    Store store(dir.Path());
    Prefs prefs(store);
    EXPECT_EQ(prefs.GetInt("TI"), 0);
    EXPECT_EQ(prefs.GetInt("TI", 7), 7);
    EXPECT_FALSE(prefs.HasKey("TI"));
    prefs.SetInt("TI", 1);
    // The lowest int, written as a subtraction because 2147483648 alone does not fit an int.
    prefs.SetInt("LevelDataL3", -2147483647 - 1);
    prefs.SetInt("gone", 5);
    prefs.DeleteKey("gone");
  }
  // A second process adds to what the first one left.
  auto secondProcess = [&] {
    Store store(dir.Path());
    Prefs prefs(store);
    prefs.SetInt("LevelDataL3", prefs.GetInt("LevelDataL3") + 1);
    prefs.SetInt("Screen \"quoted\"", 42);
    // _exit runs no destructors, so both new values must already be on disk when SetInt returns.
    _exit(prefs.GetInt("TI") == 1 ? 0 : 1);
  };
  EXPECT_EXIT(secondProcess(), testing::ExitedWithCode(0), "");

  Store store(dir.Path());
  Prefs prefs(store);
  EXPECT_EQ(prefs.GetInt("TI"), 1);
  EXPECT_EQ(prefs.GetInt("LevelDataL3"), -2147483647);
  EXPECT_EQ(prefs.GetInt("Screen \"quoted\""), 42);
  EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST(Prefs, DamagedFileStartsEmptyAndIsKept) {
  // In order: an unclosed object, an array instead of an object, a string where an integer
  // belongs, 4294967296, which is 2^32 and too big for an int, and bytes that are not UTF-8.
  for (const char* text : {"{\"TI\": 1", "[1, 2]", "{\"TI\": \"1\"}", "{\"TI\": 4294967296}", "\xff\xfe"}) {
    SCOPED_TRACE(text);
    TempFolder dir;
    WriteFile(dir / "prefs.json", text);
    Store store(dir.Path());
    Prefs prefs(store);
    EXPECT_FALSE(prefs.HasKey("TI"));
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad"), text);
    prefs.SetInt("TI", 1);
    // A new instance has to read the 1 from disk.
    EXPECT_EQ(Prefs(store).GetInt("TI"), 1);
  }
}

TEST(Prefs, AppPrefsFollowTheAppFolder) {
  TempFolder a, b;
  Store::SetAppRoot(a.Path());
  Prefs::App().SetInt("TI", 1);
  Store::SetAppRoot(b.Path());
  EXPECT_FALSE(Prefs::App().HasKey("TI"));
  Store::SetAppRoot(a.Path());
  EXPECT_EQ(Prefs::App().GetInt("TI"), 1);
  // Clears the root before a and b remove their folders.
  Store::SetAppRoot({});
}
