/*
 * Turns a tree of NrbfObject records into the binary layout of .NET's BinaryFormatter and back.
 * The Encoder works through a queue of jobs: writing one object emits references to others, which
 * get their ids at once and their bytes later. The Decoder reads every record into a table by id,
 * then builds the tree from the root id, so a reference may point forward in the file. Both sides
 * rest on the same record codes, type names and library name. Encoder and Decoder each serve a
 * single run, since their ids, tables and positions are not reset.
 */
#include "engine/Nrbf.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>

namespace hl {
namespace {

// Record types, member types and primitive types of the format.
enum : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
};
enum : uint8_t { kTypePrimitive = 0, kTypeString = 1, kTypeSystemClass = 3, kTypeClass = 4, kTypePrimitiveArray = 7 };
enum : uint8_t { kBoolean = 1, kInt32 = 8 };

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";
constexpr std::string_view kEnumValue = "value__";
// The Encoder writes this full name, while the Decoder compares only the shorter prefix below.
constexpr std::string_view kIntListType =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Any runtime version of the system library will do.
constexpr std::string_view kIntListPrefix = "System.Collections.Generic.List`1[[System.Int32, mscorlib,";

// Builds the name that ListElement takes apart again: the prefix, the element class, a comma and
// space, our full library name, then the closing brackets.
std::string ListTypeName(std::string_view element) {
  std::string name(kListPrefix);
  name.append(element).append(", ").append(kNrbfLibrary).append(kListSuffix);
  return name;
}

// A library is ours whatever version or culture a peer stamps on it.
bool IsOurLibrary(std::string_view full) {
  // Only the simple name before the first comma counts. Without a comma, find gives npos and
  // substr keeps the whole string.
  std::string_view ours = kNrbfLibrary.substr(0, kNrbfLibrary.find(','));
  return full.substr(0, full.find(',')) == ours;
}

// The element class of a list of records of our library, or empty.
std::string_view ListElement(std::string_view type) {
  if (!type.starts_with(kListPrefix) || !type.ends_with(kListSuffix)) return {};
  // The prefix ends in [[ and the suffix is ]], so the two cannot overlap and this length cannot
  // wrap below zero.
  type = type.substr(kListPrefix.size(), type.size() - kListPrefix.size() - kListSuffix.size());
  size_t comma = type.find(", ");
  // The first comma ends the class name. An empty class name, a missing library or a foreign one
  // yields an empty result, which the caller takes as unsupported.
  if (comma == 0 || comma == std::string_view::npos || !IsOurLibrary(type.substr(comma + 2))) return {};
  std::string_view element = type.substr(0, comma);
  // A bracket left in the name would mean an array or a nested generic, which this reader does not
  // take as a record class.
  return element.find_first_of(",[]") == std::string_view::npos ? element : std::string_view{};
}

// Decodes each code point rather than only checking bit patterns, so that overlong forms,
// surrogates and values past 0x10FFFF are refused as well.
bool ValidUtf8(std::string_view s) {
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte tells how many continuation bytes follow; 4 marks a byte that cannot start a
    // sequence.
    size_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
    // A sequence cut off by the end of the string fails here. A plain ASCII byte needs nothing
    // more, so it never takes this branch.
    if (more == 4 || more >= s.size() - i) return more == 0;
    // The mask keeps the payload bits plus a marker bit that is already zero. For C3 A9, more is
    // 1, C3 & 3F leaves 3, and adding the low six bits of A9 gives E9.
    uint32_t cp = c & (0x7F >> more);
    for (size_t k = 1; k <= more; ++k) {
      unsigned char d = s[i + k];
      if ((d >> 6) != 2) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    // kMin holds the smallest value that needs each length: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    if (cp < kMin[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

// ---------------------------------------------------------------- writing

// Lays records out as BinaryFormatter does: ids in the order objects are met,
// objects behind a reference written breadth first after their owner, a
// class's member table once and ClassWithId after that, enums inline.
class Encoder {
 public:
  // Jobs keep plain pointers into root, so the tree must stay unchanged until this returns. The
  // root is scheduled first and next_ starts at 1, which makes its id match the root id in the
  // header.
  std::string Run(const NrbfObject& root) {
    Byte(kHeader);
    Int(1);   // root id
    Int(-1);  // header id
    Int(1);   // format version 1.0
    Int(0);
    Schedule(Job::kObject, &root);
    for (size_t next = 0; next < jobs_.size(); ++next) {
      // Copied out of the vector, because writing the object may append jobs and move the storage.
      // The loop reads the size anew each pass for the same reason.
      Job job = jobs_[next];
      if (job.kind == Job::kObject) Object(job.id, *static_cast<const NrbfObject*>(job.what));
      else if (job.kind == Job::kList) List(job.id, *static_cast<const NrbfList*>(job.what));
      else if (job.kind == Job::kItems) Items(job.id, *static_cast<const NrbfList*>(job.what));
      else if (job.kind == Job::kIntList) IntList(job.id, *static_cast<const NrbfIntList*>(job.what));
      else IntItems(job.id, *static_cast<const NrbfIntList*>(job.what));
    }
    Byte(kMessageEnd);
    return std::move(out_);
  }

 private:
  struct Job {
    enum Kind { kObject, kList, kItems, kIntList, kIntItems } kind;
    int32_t id = 0;
    const void* what;
  };

  void Byte(uint8_t b) { out_.push_back(char(b)); }
  void Int(int32_t v) {
    // The shifts work on the unsigned value, low byte first, so -1 becomes four FF bytes.
    uint32_t u = uint32_t(v);
    const char le[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    out_.append(le, 4);
  }
  // The length goes before the bytes in groups of seven bits, lowest first, with the high bit set
  // on all but the last. A length of 300 is written as AC 02.
  void Text(std::string_view s) {
    for (uint32_t n = uint32_t(s.size()); ; n >>= 7) {
      if (n < 0x80) { Byte(uint8_t(n)); break; }
      Byte(uint8_t(n | 0x80));
    }
    out_.append(s);
  }
  // The id is handed out now although the object is written later, so the reference that needs it
  // can go out at once.
  int32_t Schedule(Job::Kind kind, const void* what) {
    int32_t id = next_++;
    jobs_.push_back({kind, id, what});
    return id;
  }
  void Reference(Job::Kind kind, const void* what) {
    Byte(kMemberReference);
    Int(Schedule(kind, what));
  }
  // Writes ClassWithId for a class described before; otherwise the caller
  // writes the full record.
  bool NeedsMembers(const std::string& name, int32_t id) {
    // The name alone is the key. Objects that share a class name must therefore have the same
    // members, in the same order and of the same types, because a later one writes only its
    // values. If the first had id 1, an object with id 7 starts with ClassWithId, 7, 1.
    auto [it, fresh] = described_.try_emplace(name, id);
    if (fresh) return true;
    Byte(kClassWithId);
    Int(id);
    Int(it->second);
    return false;
  }
  // Emits the library record on the first call only. It has to come before the first byte of the
  // class record that names it, so Object calls it up front. As the root is always an object,
  // library_ is set by the time List and Items use the field directly.
  int32_t Library() {
    if (library_ == 0) {
      library_ = next_++;
      Byte(kLibrary);
      Int(library_);
      Text(kNrbfLibrary);
    }
    return library_;
  }

  void Object(int32_t id, const NrbfObject& o) {
    int32_t library = Library();
    if (NeedsMembers(o.className, id)) {
      Byte(kClassWithMembersAndTypes);
      Int(id);
      Text(o.className);
      Int(int32_t(o.members.size()));
      // The member table has a fixed order: all names, then one type byte per member, then the
      // extra type details, then the library id. The Decoder's ReadMeta reads it in the same
      // order.
      for (const NrbfMember& m : o.members) Text(m.name);
      for (const NrbfMember& m : o.members) {
        // Indexed by the variant's alternative, so the entries must follow the order in NrbfValue.
        // The assert notices a changed count but not a changed order.
        static constexpr uint8_t kTypes[] = {kTypePrimitive,   kTypePrimitive,   kTypeString, kTypeClass,
                                             kTypeSystemClass, kTypeSystemClass, kTypeClass};
        static_assert(std::size(kTypes) == std::variant_size_v<NrbfValue>);
        Byte(kTypes[m.value.index()]);
      }
      for (const NrbfMember& m : o.members) {
        // Strings have no branch because their type byte says everything. The class of a nested
        // record is taken from the object itself, and at(0) throws if the nested holder is empty.
        if (std::holds_alternative<int32_t>(m.value)) Byte(kInt32);
        else if (std::holds_alternative<bool>(m.value)) Byte(kBoolean);
        else if (auto* e = std::get_if<NrbfEnum>(&m.value)) { Text(e->className); Int(library); }
        else if (auto* l = std::get_if<NrbfList>(&m.value)) Text(ListTypeName(l->elementClass));
        else if (std::holds_alternative<NrbfIntList>(m.value)) Text(kIntListType);
        else if (auto* n = std::get_if<NrbfNested>(&m.value)) { Text(n->object.at(0).className); Int(library); }
      }
      Int(library);
    }
    // Values follow the order of the member table, with no names or type marks for ints and bools,
    // so a reader depends on the table to tell them apart.
    for (const NrbfMember& m : o.members) {
      if (auto* i = std::get_if<int32_t>(&m.value)) {
        Int(*i);
      } else if (auto* b = std::get_if<bool>(&m.value)) {
        Byte(*b ? 1 : 0);
      } else if (auto* s = std::get_if<std::string>(&m.value)) {
        Byte(kObjectString);
        // Strings are written in place, each with its own id from the shared counter, even when
        // the same text occurred before.
        Int(next_++);
        Text(*s);
      } else if (auto* e = std::get_if<NrbfEnum>(&m.value)) {
        // Value types sit inline under a negative id.
        int32_t enumId = -next_++;
        // The first enum of a class carries a full description with the single int member value__;
        // later ones refer back to it. Both forms then end with the number below. With next_ at 5
        // the enum gets id -5 and the next object 6.
        if (NeedsMembers(e->className, enumId)) {
          Byte(kClassWithMembersAndTypes);
          Int(enumId);
          Text(e->className);
          Int(1);
          Text(kEnumValue);
          Byte(kTypePrimitive);
          Byte(kInt32);
          Int(library);
        }
        Int(e->value);
      } else if (auto* l = std::get_if<NrbfList>(&m.value)) {
        Reference(Job::kList, l);
      } else if (auto* n = std::get_if<NrbfIntList>(&m.value)) {
        Reference(Job::kIntList, n);
      } else {
        Reference(Job::kObject, &std::get<NrbfNested>(m.value).object.at(0));
      }
    }
  }

  // A list is written as the runtime's own object with three fields: a reference to the backing
  // array, the size and the version. The array follows as a separate job.
  void IntList(int32_t id, const NrbfIntList& list) {
    if (NeedsMembers(std::string(kIntListType), id)) {
      Byte(kSystemClassWithMembersAndTypes);
      Int(id);
      Text(kIntListType);
      Int(3);
      Text("_items");
      Text("_size");
      Text("_version");
      Byte(kTypePrimitiveArray);
      Byte(kTypePrimitive);
      Byte(kTypePrimitive);
      // The first of these is the element type of the _items array; the other two are the types of
      // _size and _version. A system class has no library id after them.
      Byte(kInt32);
      Byte(kInt32);
      Byte(kInt32);
    }
    Reference(Job::kIntItems, &list);
    Int(int32_t(list.items.size()));
    // This is _version, equal to the size as if each item had been added once.
    Int(int32_t(list.items.size()));
  }

  void IntItems(int32_t id, const NrbfIntList& list) {
    const uint32_t size = uint32_t(list.items.size());
    // Unused slots of an int array are written as zeros, because a primitive array has no null
    // records. Three items give a capacity of 4 and one zero; five give 8 and three zeros.
    const uint32_t capacity = Capacity(size);
    Byte(kArraySinglePrimitive);
    Int(id);
    Int(int32_t(capacity));
    Byte(kInt32);
    for (int32_t v : list.items) Int(v);
    for (uint32_t i = size; i < capacity; ++i) Int(0);
  }

  // The capacity of a list grown one Add at a time, so a file of ours
  // matches the runtime's own byte for byte.
  static uint32_t Capacity(uint32_t size) { return size == 0 ? 0 : size <= 4 ? 4 : std::bit_ceil(size); }

  // Same three fields as IntList, but _items is an array of a class from our library, so its type
  // detail is the array's class name and the library id.
  void List(int32_t id, const NrbfList& list) {
    if (NeedsMembers(ListTypeName(list.elementClass), id)) {
      Byte(kSystemClassWithMembersAndTypes);
      Int(id);
      Text(ListTypeName(list.elementClass));
      Int(3);
      Text("_items");
      Text("_size");
      Text("_version");
      Byte(kTypeClass);
      Byte(kTypePrimitive);
      Byte(kTypePrimitive);
      Text(list.elementClass + "[]");
      Int(library_);
      Byte(kInt32);
      Byte(kInt32);
    }
    Reference(Job::kItems, &list);
    Int(int32_t(list.items.size()));
    Int(int32_t(list.items.size()));  // _version: one Add per item
  }

  void Items(int32_t id, const NrbfList& list) {
    uint32_t size = uint32_t(list.items.size());
    uint32_t capacity = Capacity(size);
    Byte(kBinaryArray);
    Int(id);
    Byte(0);  // single-dimensional
    Int(1);   // rank
    Int(int32_t(capacity));
    Byte(kTypeClass);
    Text(list.elementClass);
    Int(library_);
    // The array holds references only. The items are queued here in order and written after the
    // jobs already waiting.
    for (const NrbfObject& item : list.items) Reference(Job::kObject, &item);
    // The unused slots become nulls in the shortest form. Three items leave 1 null and a single
    // byte; five items leave 3 and a one-byte count; 513 items leave 511, which needs the
    // four-byte count. A full array writes nothing.
    uint32_t nulls = capacity - size;
    if (nulls == 1) {
      Byte(kObjectNull);
    } else if (nulls > 1 && nulls < 256) {
      Byte(kObjectNullMultiple256);
      Byte(uint8_t(nulls));
    } else if (nulls >= 256) {
      Byte(kObjectNullMultiple);
      Int(int32_t(nulls));
    }
  }

  std::string out_;
  std::vector<Job> jobs_;  // a queue: objects behind references, in the order they were met
  // Class name to the id of the record that first described it; lists are kept here under their
  // full type name.
  std::map<std::string, int32_t, std::less<>> described_;
  // One counter for objects, strings, enums and the library, so no two records share a number.
  int32_t next_ = 1;
  // 0 until the library record has been written.
  int32_t library_ = 0;
};

// ---------------------------------------------------------------- reading

// Two steps: the records are read into a table of objects by id, checking
// every length against the bytes left; then the tree is built from the root,
// checking each object against the shape its member declares. An object is
// used once at most (strings excepted) and every object must be used, so
// neither cycles nor shared or stray objects get through.
class Decoder {
 public:
  // Keeps a view, so the bytes must outlive the decoder.
  explicit Decoder(std::string_view bytes) : in_(bytes) {}

  // why is set only on failure, and root may then be partly filled.
  bool Run(NrbfObject& root, std::string& why) {
    bool ok = ReadAll() && Build(root);
    if (!ok) why = error_;
    return ok;
  }

 private:
  // Bounds the recursion of both steps, so deep nesting ends in an error and not in a stack
  // overflow.
  static constexpr int kMaxDepth = 32;

  // primitive has a meaning only for primitive members and primitive arrays, and className only
  // for the two class kinds.
  struct MemberType {
    uint8_t type = 0;
    uint8_t primitive = 0;
    std::string className;  // class members: the class, or the list type
  };
  struct Meta {
    std::string name;
    bool system = false;
    std::vector<std::string> names;
    std::vector<MemberType> types;
  };
  // An object written in place and a reference to one both end up as kRef, so the second step need
  // not tell them apart.
  struct Value {
    enum Kind : uint8_t { kNull, kInt, kBool, kRef } kind = kNull;
    int32_t v = 0;  // the number, or the id referred to, or a run of nulls
  };
  struct Obj {
    enum Kind : uint8_t { kClass, kString, kArray, kIntArray } kind = kClass;
    bool used = false;
    // Points into metas_ and is shared by the objects that name their class by id.
    const Meta* meta = nullptr;   // classes
    std::vector<Value> values;    // classes: one per member
    std::string text;             // strings; arrays: the element class
    int32_t length = 0;           // arrays
    std::vector<std::pair<int32_t, Value>> items;  // arrays: the non-null elements
    std::vector<int32_t> ints;    // int arrays
  };
  enum class Place { kTop, kMember, kElement };

  bool Fail(std::string_view what) {
    // The first error wins, so callers may add a broader message without hiding the precise one.
    // The byte position is left out while building, since reading has finished by then. Returning
    // false lets a check be written as a condition followed by || Fail.
    if (error_.empty()) error_ = (building_ ? "" : "at byte " + std::to_string(pos_) + ": ") + std::string(what);
    return false;
  }
  size_t Left() const { return in_.size() - pos_; }
  bool Byte(uint8_t& b) {
    if (Left() < 1) return Fail("file ends early");
    b = uint8_t(in_[pos_++]);
    return true;
  }
  bool Int(int32_t& v) {
    if (Left() < 4) return Fail("file ends early");
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(in_[pos_++])) << (8 * i);
    v = int32_t(u);
    return true;
  }
  bool Text(std::string& s) {
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      // The fifth byte may add only three bits, which keeps the length below 2^31. A value of 7 or
      // less also has no continuation bit, so the loop ends here at the latest.
      if (shift == 28 && b > 7) return Fail("bad string length");
      n |= uint32_t(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    // Checked before the copy, so a false length cannot cause a large allocation.
    if (n > Left()) return Fail("string longer than the file");
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return ValidUtf8(s) || Fail("string is not UTF-8");
  }
  // Negative ids are accepted because inline enums use them.
  bool Id(int32_t& id) { return Int(id) && (id != 0 || Fail("object id 0")); }
  // Stores the object's index under its id and appends it to objects_. A repeated id is an error,
  // since a reference to it would be ambiguous.
  Obj* NewObject(int32_t id, Obj::Kind kind) {
    auto [it, fresh] = ids_.try_emplace(id, objects_.size());
    if (!fresh) return Fail("object id used twice"), nullptr;
    objects_.emplace_back().kind = kind;
    return &objects_.back();
  }

  bool ReadAll() {
    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    // On an empty file Byte has already reported the early end, and that message stays.
    if (!Byte(type) || type != kHeader) return Fail("not a serialized object");
    if (!Int(root_) || !Int(headerId) || !Int(major) || !Int(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unknown format version");
    Value unused;
    while (!done_)
      if (!Record(Place::kTop, 0, unused)) return false;
    // Nothing may follow the end record.
    return Left() == 0 || Fail("bytes after the end");
  }

  // One record where `place` allows it; a member or element gets its value.
  bool Record(Place place, int depth, Value& out) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    uint8_t type = 0;
    if (!Byte(type)) return false;
    while (type == kLibrary) {  // a library may precede any record that names it
      int32_t id = 0;
      std::string name;
      if (!Id(id) || !Text(name)) return false;
      if (!libraries_.try_emplace(id, std::move(name)).second) return Fail("library id used twice");
      if (!Byte(type)) return false;
    }
    int32_t id = 0;
    switch (type) {
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes:
      case kClassWithId: {
        const Meta* meta = nullptr;
        if (type == kClassWithId) {
          int32_t metaId = 0;
          if (!Id(id) || !Int(metaId)) return false;
          auto it = ids_.find(metaId);
          // The description must have come earlier in the file, and on an object that is a class.
          if (it == ids_.end() || objects_[it->second].kind != Obj::kClass) return Fail("unknown class id");
          meta = objects_[it->second].meta;
        } else {
          if (!Id(id) || !(meta = ReadMeta(type == kSystemClassWithMembersAndTypes))) return false;
        }
        size_t index = objects_.size();
        if (!NewObject(id, Obj::kClass)) return false;
        // The object is registered with its description before its members are read, so a member
        // written in place can already name this class by id.
        objects_[index].meta = meta;
        std::vector<Value> values(meta->types.size());
        for (size_t i = 0; i < values.size(); ++i) {
          const MemberType& t = meta->types[i];
          // Only members that are not primitive are records with a type byte of their own. Ints
          // and bools are bare bytes whose kind comes from the description.
          if (t.type != kTypePrimitive) {
            if (!Record(Place::kMember, depth + 1, values[i])) return false;
          } else if (t.primitive == kInt32) {
            values[i].kind = Value::kInt;
            if (!Int(values[i].v)) return false;
          } else {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            values[i] = {Value::kBool, b != 0};
          }
        }
        objects_[index].values = std::move(values);
        break;
      }
      case kObjectString: {
        std::string text;
        Obj* o = nullptr;
        if (!Id(id) || !Text(text) || !(o = NewObject(id, Obj::kString))) return false;
        o->text = std::move(text);
        break;
      }
      case kBinaryArray:
        if (!Array(id, depth)) return false;
        break;
      case kArraySinglePrimitive:
        if (!IntArray(id)) return false;
        break;
      case kMemberReference:
        if (place == Place::kTop) return Fail("reference outside an object");
        out.kind = Value::kRef;
        return Id(out.v);
      case kObjectNull:
        if (place == Place::kTop) return Fail("null outside an object");
        // A single null counts as a run of one, so Array advances the same way for both.
        out = {Value::kNull, 1};
        return true;
      case kObjectNullMultiple256:
      case kObjectNullMultiple: {
        if (place != Place::kElement) return Fail("null run outside an array");
        uint8_t b = 0;
        int32_t n = 0;
        if (type == kObjectNullMultiple256 ? !Byte(b) : !Int(n)) return false;
        out = {Value::kNull, type == kObjectNullMultiple256 ? int32_t(b) : n};
        return out.v > 0 || Fail("empty null run");
      }
      case kMessageEnd:
        if (place != Place::kTop) return Fail("file ends inside an object");
        done_ = true;
        return true;
      default:
        return Fail("unknown record type " + std::to_string(type));
    }
    // Reached by the records that created an object. References, nulls and the end record have
    // returned above.
    out = {Value::kRef, id};
    return true;
  }

  const Meta* ReadMeta(bool system) {
    Meta meta;
    meta.system = system;
    int32_t count = 0;
    if (!Text(meta.name) || !Int(count)) return nullptr;
    // Every member takes at least one byte, so a count beyond the bytes left must be false; this
    // also bounds the two resizes.
    if (count < 0 || size_t(count) > Left()) return Fail("member count larger than the file"), nullptr;
    meta.names.resize(size_t(count));
    meta.types.resize(size_t(count));
    for (std::string& name : meta.names)
      if (!Text(name)) return nullptr;
    for (MemberType& t : meta.types)
      if (!Byte(t.type)) return nullptr;
    // The details follow in member order after all the type bytes, hence the second pass. A string
    // member has none.
    for (MemberType& t : meta.types) {
      if (t.type == kTypePrimitive) {
        if (!Byte(t.primitive)) return nullptr;
        if (t.primitive != kInt32 && t.primitive != kBoolean) return Fail("unsupported primitive member"), nullptr;
      } else if (t.type == kTypeSystemClass) {
        if (!Text(t.className)) return nullptr;
      } else if (t.type == kTypeClass) {
        if (!Text(t.className) || !OurLibrary()) return nullptr;
      } else if (t.type == kTypePrimitiveArray) {
        if (!Byte(t.primitive)) return nullptr;
        if (t.primitive != kInt32) return Fail("unsupported primitive array member"), nullptr;
      } else if (t.type != kTypeString) {
        return Fail("unsupported member type"), nullptr;
      }
    }
    // Only a class that is not a system class ends with a library id.
    if (!system && !OurLibrary()) return nullptr;
    return &metas_.emplace_back(std::move(meta));
  }

  // Reads a library id from the input and looks it up, so it moves the position and must be called
  // exactly where the format has one. The library record must already have been read.
  bool OurLibrary() {
    int32_t id = 0;
    if (!Int(id)) return false;
    auto it = libraries_.find(id);
    if (it == libraries_.end()) return Fail("unknown library");
    return IsOurLibrary(it->second) || Fail("class of another library");
  }

  // Only the non-null elements are stored, with their index. A declared length far beyond the file
  // thus costs no memory by itself.
  bool Array(int32_t& id, int depth) {
    uint8_t shape = 0, type = 0;
    int32_t rank = 0, length = 0;
    if (!Id(id) || !Byte(shape) || !Int(rank)) return false;
    if (shape != 0 || rank != 1) return Fail("unsupported array shape");
    if (!Int(length) || !Byte(type)) return false;
    if (length < 0) return Fail("negative array length");
    if (type != kTypeClass) return Fail("unsupported array element type");
    std::string element;
    if (!Text(element) || !OurLibrary()) return false;
    size_t index = objects_.size();
    if (!NewObject(id, Obj::kArray)) return false;
    objects_[index].text = std::move(element);
    objects_[index].length = length;
    std::vector<std::pair<int32_t, Value>> items;
    for (int32_t at = 0; at < length;) {  // every pass eats at least one byte
      Value v;
      if (!Record(Place::kElement, depth + 1, v)) return false;
      if (v.kind == Value::kNull) {
        // Compared with the room left rather than by adding to at, which could overflow. With
        // length 4 and three references read, at is 3 and a run of 1 fits, while a run of 2 does
        // not.
        if (v.v > length - at) return Fail("null run past the array's end");
        at += v.v;
      } else {
        items.emplace_back(at++, v);
      }
    }
    objects_[index].items = std::move(items);
    return true;
  }

  bool IntArray(int32_t& id) {
    int32_t length = 0;
    uint8_t type = 0;
    if (!Id(id) || !Int(length) || !Byte(type)) return false;
    if (type != kInt32) return Fail("unsupported primitive array");
    // Each element takes four bytes, so this check bounds the allocation below and means that Int
    // cannot fail in the loop.
    if (length < 0 || size_t(length) > Left() / 4) return Fail("array longer than the file");
    size_t index = objects_.size();
    if (!NewObject(id, Obj::kIntArray)) return false;
    std::vector<int32_t> ints(static_cast<size_t>(length));
    for (int32_t& v : ints) Int(v);
    objects_[index].ints = std::move(ints);
    objects_[index].length = length;
    return true;
  }

  // ---- building the tree

  Obj* Use(int32_t id, Obj::Kind kind) {
    // Looks up an id and claims the object for one place in the tree. The kind is checked here, so
    // callers can read the fields that belong to it.
    auto it = ids_.find(id);
    if (it == ids_.end()) return Fail("reference to a missing object"), nullptr;
    Obj& o = objects_[it->second];
    if (o.kind != kind) return Fail("reference to an object of the wrong kind"), nullptr;
    // The runtime shares one empty array among all empty lists of a type.
    const bool shareable = kind == Obj::kString || (kind != Obj::kClass && o.length == 0);
    if (o.used && !shareable) return Fail("object referenced twice"), nullptr;
    // Counts an object on its first use only, so that a shared string does not upset the total
    // compared in Build.
    used_ += !o.used;
    o.used = true;
    return &o;
  }

  bool Build(NrbfObject& root) {
    building_ = true;
    if (!Object(root_, root, 0)) return false;
    // Objects that no member led to are left uncounted, which makes the totals differ.
    return used_ == objects_.size() || Fail("objects outside the record");
  }

  // A record of one of our classes: not a list, not an enum.
  bool Object(int32_t id, NrbfObject& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    Obj* o = Use(id, Obj::kClass);
    if (!o) return false;
    const Meta& meta = *o->meta;
    // Lists are system classes and are reached through IntList or List, never as a record.
    if (meta.system) return Fail("a system class where a record belongs");
    out.className = meta.name;
    out.members.resize(meta.names.size());
    // Each member's declared type picks the branch; the referenced object is then checked against
    // it.
    for (size_t i = 0; i < meta.names.size(); ++i) {
      const MemberType& t = meta.types[i];
      const Value& v = o->values[i];
      NrbfMember& m = out.members[i];
      m.name = meta.names[i];
      if (t.type == kTypePrimitive) {
        if (t.primitive == kInt32) m.value = int32_t(v.v);
        else m.value = v.v != 0;
      } else if (t.type == kTypeString) {
        // The runtime's null string reads as empty: our strings are never null.
        std::string text;
        if (v.kind == Value::kRef) {
          Obj* s = Use(v.v, Obj::kString);
          if (!s) return false;
          text = s->text;
        }
        m.value = std::move(text);
      } else if (t.type == kTypeClass) {
        if (v.kind != Value::kRef) return Fail("missing member " + m.name);
        // Enums and nested records are declared with the same member type, so the object itself
        // has to decide.
        if (IsEnum(v.v)) {
          NrbfEnum e{t.className, 0};
          // If Use has already reported a cause, that message is kept over this one.
          if (!Enum(v.v, e)) return Fail("bad enum member " + m.name);
          m.value = std::move(e);
        } else {
          NrbfNested nested{std::vector<NrbfObject>(1)};
          if (!Object(v.v, nested.object[0], depth + 1)) return false;
          // The declared class must match exactly; the object's own name alone would let another
          // record class in.
          if (nested.object[0].className != t.className) return Fail("member " + m.name + " of another class");
          m.value = std::move(nested);
        }
      } else if (t.className.starts_with(kIntListPrefix)) {
        NrbfIntList list;
        // A null list reads as an empty one, as does the null list of records below.
        if (v.kind == Value::kRef && !IntList(v.v, t.className, list)) return false;
        m.value = std::move(list);
      } else {
        // A primitive array as a direct member also lands here with an empty class name and is
        // refused as unsupported.
        std::string_view element = ListElement(t.className);
        if (element.empty()) return Fail("unsupported class member " + m.name);
        NrbfList list{std::string(element), {}};
        if (v.kind == Value::kRef && !List(v.v, t.className, list, depth + 1)) return false;
        m.value = std::move(list);
      }
    }
    return true;
  }

  // An enum is a class with the one member value__.
  bool IsEnum(int32_t id) const {
    // Only looks and does not mark the object as used. A missing id gives false, and Object then
    // reports it through Use.
    auto it = ids_.find(id);
    if (it == ids_.end()) return false;
    const Obj& o = objects_[it->second];
    return o.kind == Obj::kClass && o.meta->names.size() == 1 && o.meta->names[0] == kEnumValue;
  }

  bool IntList(int32_t id, const std::string& typeName, NrbfIntList& list) {
    Obj* o = Use(id, Obj::kClass);
    if (!o) return false;
    const Meta& meta = *o->meta;
    // The whole shape is checked before any value is read, so values[1] below is known to exist
    // and to be an int.
    if (!meta.system || meta.name != typeName || meta.names.size() != 3 || meta.names[0] != "_items" ||
        meta.names[1] != "_size" || meta.names[2] != "_version" || meta.types[0].type != kTypePrimitiveArray ||
        meta.types[1].type != kTypePrimitive || meta.types[1].primitive != kInt32 ||
        meta.types[2].type != kTypePrimitive || meta.types[2].primitive != kInt32 || o->values[0].kind != Value::kRef)
      return Fail("not a list of int");
    const int32_t size = o->values[1].v;
    Obj* items = Use(o->values[0].v, Obj::kIntArray);
    if (!items) return false;
    // The array may be longer than the list, because it includes spare capacity. With size 3 and
    // length 4 the first three ints are copied and the last is ignored.
    if (size < 0 || size > items->length) return Fail("list size does not match its items");
    list.items.assign(items->ints.begin(), items->ints.begin() + size);
    return true;
  }

  // A wrong shape returns false without a message, and the caller reports it under the member's
  // name.
  bool Enum(int32_t id, NrbfEnum& e) {
    Obj* o = Use(id, Obj::kClass);
    if (!o) return false;
    const Meta& meta = *o->meta;
    if (meta.system || meta.name != e.className || meta.names.size() != 1 || meta.names[0] != kEnumValue ||
        meta.types[0].type != kTypePrimitive || meta.types[0].primitive != kInt32)
      return false;
    e.value = o->values[0].v;
    return true;
  }

  bool List(int32_t id, const std::string& typeName, NrbfList& list, int depth) {
    Obj* o = Use(id, Obj::kClass);
    if (!o) return false;
    const Meta& meta = *o->meta;
    const std::string itemsType = list.elementClass + "[]";
    // Besides the three fields, the declared array class must be the element class followed by [],
    // and the list's name must equal the one its member declares.
    if (!meta.system || meta.name != typeName || meta.names.size() != 3 || meta.names[0] != "_items" ||
        meta.names[1] != "_size" || meta.names[2] != "_version" || meta.types[0].type != kTypeClass ||
        meta.types[0].className != itemsType || meta.types[1].primitive != kInt32 ||
        meta.types[1].type != kTypePrimitive || meta.types[2].type != kTypePrimitive ||
        meta.types[2].primitive != kInt32 || o->values[0].kind != Value::kRef)
      return Fail("not a list of " + list.elementClass);
    int32_t size = o->values[1].v;
    Obj* items = Use(o->values[0].v, Obj::kArray);
    if (!items) return false;
    if (items->text != list.elementClass) return Fail("list items of another class");
    // The first `size` slots hold the items, the rest of the capacity is null.
    if (size < 0 || size > items->length || items->items.size() != size_t(size) ||
        (size > 0 && items->items.back().first != size - 1))
      return Fail("list size does not match its items");
    // Indexes were stored in rising order, so a count of size with size - 1 as the last index
    // means slots 0 to size - 1 are all filled. Items at 0 and 2 with size 2 fail on the last
    // index. The resize is thus bounded by elements actually read.
    list.items.resize(size_t(size));
    for (int32_t i = 0; i < size; ++i) {
      const Value& v = items->items[size_t(i)].second;
      if (v.kind != Value::kRef) return Fail("list item is not an object");
      // A list adds one level of depth and each of its items another, so nested lists reach the
      // limit twice as fast as nested records.
      if (!Object(v.v, list.items[size_t(i)], depth + 1)) return false;
      if (list.items[size_t(i)].className != list.elementClass) return Fail("list item of another class");
    }
    return true;
  }

  std::string_view in_;
  size_t pos_ = 0;
  std::string error_;
  int32_t root_ = 0;
  bool done_ = false;   // the end record was read
  bool building_ = false;  // every record was read, the tree is being built
  std::unordered_map<int32_t, std::string> libraries_;
  // Object id to its index in objects_.
  std::unordered_map<int32_t, size_t> ids_;
  std::deque<Obj> objects_;
  // A deque, because objects keep pointers to these descriptions and appending must not move them.
  std::deque<Meta> metas_;
  // Distinct objects claimed so far, compared with objects_ at the end.
  size_t used_ = 0;
};

}  // namespace

std::string NrbfEncode(const NrbfObject& root) { return Encoder().Run(root); }

// Returns false with the reason in why; the contents of root should be used only when it returns
// true.
bool NrbfDecode(std::string_view bytes, NrbfObject& root, std::string& why) {
  // Our largest record takes tens of kilobytes; the cap bounds what the
  // tables of a hostile file can cost.
  if (bytes.size() > kNrbfMaxFileSize) {
    why = "larger than any save record";
    return false;
  }
  return Decoder(bytes).Run(root, why);
}

}  // namespace hl
