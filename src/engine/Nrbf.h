#pragma once
// Save records in the .NET runtime's binary object format ([MS-NRBF]), laid
// out as its BinaryFormatter writes them, so the runtime reads our files and
// we read its own. Only the shapes our records use exist here: a class of our
// library with int, bool and string members, enum members, and generic lists
// of records. The reader builds plain values; a class name in a file never
// makes anything, it is only compared with the names we expect.
// Also a member holding one record of ours, and a generic list of int.
//
// A record type describes itself once, for writing and reading alike:
//   static constexpr std::string_view kNrbfClass = "SimpleLevelData";
//   static void NrbfMembers(auto& self, auto& v) {
//     v("_levelNum", self._levelNum); v("_complete", self._complete);
//   }
// Members are int32_t, bool, std::string, an enum E with a function
// NrbfEnumClass(E) found beside it, a record, a std::vector<int32_t>, or a
// std::vector / std::deque of records.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace hl {

// The library name stored with each of our classes.
inline constexpr std::string_view kNrbfLibrary = "Hueloop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct NrbfObject;
struct NrbfEnum {
  std::string className;
  int32_t value = 0;
  friend bool operator==(const NrbfEnum&, const NrbfEnum&) = default;
};
struct NrbfList {
  std::string elementClass;
  std::vector<NrbfObject> items;
  friend bool operator==(const NrbfList&, const NrbfList&);
};
struct NrbfIntList {
  std::vector<int32_t> items;
  friend bool operator==(const NrbfIntList&, const NrbfIntList&) = default;
};
// A member that holds one record (by reference, as the runtime stores a class).
struct NrbfNested {
  std::vector<NrbfObject> object;  // exactly one
  friend bool operator==(const NrbfNested&, const NrbfNested&);
};
using NrbfValue = std::variant<int32_t, bool, std::string, NrbfEnum, NrbfList, NrbfIntList, NrbfNested>;
struct NrbfMember {
  std::string name;
  NrbfValue value;
  friend bool operator==(const NrbfMember&, const NrbfMember&) = default;
};
// One record: an object of a class of our library, members in stored order.
struct NrbfObject {
  std::string className;
  std::vector<NrbfMember> members;
  friend bool operator==(const NrbfObject&, const NrbfObject&) = default;
};
inline bool operator==(const NrbfList& a, const NrbfList& b) {
  return a.elementClass == b.elementClass && a.items == b.items;
}
inline bool operator==(const NrbfNested& a, const NrbfNested& b) { return a.object == b.object; }

inline constexpr size_t kNrbfMaxFileSize = 1 << 20;

// A whole file holding one record.
std::string NrbfEncode(const NrbfObject& root);
// False, with the reason, for anything that is not one well-formed record of
// the shapes above that fills the file exactly.
bool NrbfDecode(std::string_view bytes, NrbfObject& root, std::string& why);

template <class T>
concept NrbfRecord = requires {
  { T::kNrbfClass } -> std::convertible_to<std::string_view>;
};
template <class C>
concept NrbfRecordList = NrbfRecord<typename C::value_type> && requires(C c) {
  c.emplace_back();
  c.begin();
  c.end();
};

template <NrbfRecord T>
NrbfObject NrbfToObject(const T& record);
template <NrbfRecord T>
bool NrbfFromObject(const NrbfObject& object, T& record, std::string& why);

template <NrbfRecord T>
std::string NrbfWrite(const T& record) {
  return NrbfEncode(NrbfToObject(record));
}
// Fills `record` only when the whole file reads as a T.
template <NrbfRecord T>
bool NrbfRead(std::string_view bytes, T& record, std::string& why) {
  NrbfObject object;
  T fresh{};
  if (!NrbfDecode(bytes, object, why) || !NrbfFromObject(object, fresh, why)) return false;
  record = std::move(fresh);
  return true;
}

namespace nrbf_detail {

template <class V>
NrbfValue ToValue(const V& v) {
  if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
    return v;
  } else if constexpr (std::is_enum_v<V>) {
    return NrbfEnum{std::string(NrbfEnumClass(v)), int32_t(v)};
  } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
    return NrbfIntList{v};
  } else if constexpr (NrbfRecord<V>) {
    return NrbfNested{{NrbfToObject(v)}};
  } else {
    static_assert(NrbfRecordList<V>, "not a member type of a save record");
    NrbfList list{std::string(V::value_type::kNrbfClass), {}};
    list.items.reserve(v.size());
    for (const auto& item : v) list.items.push_back(NrbfToObject(item));
    return list;
  }
}

struct Counter {
  size_t count = 0;
  void operator()(std::string_view, const auto&) { ++count; }
};

struct Writer {
  NrbfObject& out;
  template <class V>
  void operator()(std::string_view name, const V& v) {
    out.members.push_back({std::string(name), ToValue(v)});
  }
};

struct Reader {
  const NrbfObject& in;
  std::string& why;
  size_t next = 0;
  bool ok = true;

  bool Fail(std::string_view name, std::string_view what) {
    why = in.className + "." + std::string(name) + ": " + std::string(what);
    return ok = false;
  }
  template <class V>
  void operator()(std::string_view name, V& v) {
    if (!ok) return;
    if (next >= in.members.size() || in.members[next].name != name) {
      Fail(name, "member missing or out of order");
      return;
    }
    const NrbfValue& value = in.members[next++].value;
    if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
      if (auto* p = std::get_if<V>(&value)) v = *p; else Fail(name, "wrong type");
    } else if constexpr (std::is_enum_v<V>) {
      auto* e = std::get_if<NrbfEnum>(&value);
      if (e && e->className == NrbfEnumClass(V{})) v = V(e->value); else Fail(name, "wrong type");
    } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
      if (auto* p = std::get_if<NrbfIntList>(&value)) v = p->items; else Fail(name, "wrong type");
    } else if constexpr (NrbfRecord<V>) {
      auto* p = std::get_if<NrbfNested>(&value);
      if (!p || p->object.size() != 1) Fail(name, "wrong type");
      else if (!NrbfFromObject(p->object[0], v, why)) ok = false;
    } else {
      static_assert(NrbfRecordList<V>, "not a member type of a save record");
      using Item = typename V::value_type;
      auto* list = std::get_if<NrbfList>(&value);
      if (!list || list->elementClass != Item::kNrbfClass) {
        Fail(name, "wrong type");
        return;
      }
      v.clear();
      for (const NrbfObject& item : list->items) {
        if (!NrbfFromObject(item, v.emplace_back(), why)) {
          ok = false;
          return;
        }
      }
    }
  }
};

}  // namespace nrbf_detail

template <NrbfRecord T>
NrbfObject NrbfToObject(const T& record) {
  NrbfObject out{std::string(T::kNrbfClass), {}};
  nrbf_detail::Counter counter;
  T::NrbfMembers(record, counter);
  out.members.reserve(counter.count);
  nrbf_detail::Writer writer{out};
  T::NrbfMembers(record, writer);
  return out;
}

template <NrbfRecord T>
bool NrbfFromObject(const NrbfObject& object, T& record, std::string& why) {
  if (object.className != T::kNrbfClass) {
    why = "expected a " + std::string(T::kNrbfClass) + ", found a " + object.className;
    return false;
  }
  nrbf_detail::Reader reader{object, why};
  T::NrbfMembers(record, reader);
  if (reader.ok && reader.next != object.members.size()) return reader.Fail("", "unexpected members");
  return reader.ok;
}

}  // namespace hl
