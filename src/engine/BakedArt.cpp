/*
 * Keeps finished sprites in one file so that they need not be drawn again at each run. Open reads
 * the whole file and notes where each piece lies; Get then copies a piece out, or calls the given
 * draw function when there is none. Between StartRecording and WriteRecorded, Get always draws and
 * remembers the outcome, and WriteRecorded puts it down in the layout Parse reads. One shared
 * State, behind its mutex, serves all of this.
 */
#include "engine/BakedArt.h"

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/Store.h"

namespace hl {
namespace {

constexpr char kMagic[8] = {'H', 'L', 'A', 'R', 'T', 1, 0, 0};
constexpr size_t kMaxFileSize = 64 << 20;
// Bounds the size sum in Parse: 8192 * 8192 * 4 bytes is 256 MiB, which fits size_t even at 32
// bits.
constexpr int kMaxSide = 8192;

// Where a piece's fields and pixels lie in the file's bytes.
struct Piece {
  std::string name, textureName;
  int width = 0, height = 0;
  // In file order: rect x, y, w, h; pivot x, y; pixels per unit; border left, bottom, right, top.
  // Make and WriteRecorded must both keep to it.
  float fields[11] = {};
  size_t pixels = 0;  // offset of the first pixel
};

struct State {
  std::mutex mutex;
  // The pieces' offsets point into this, so the two change together.
  std::string bytes;
  std::map<std::string, Piece, std::less<>> pieces;
  bool recording = false;
  std::map<std::string, SpritePtr> recorded;
};

State& The() {
  static State state;
  return state;
}

// Reads the file's little-endian fields, each checked against what is left.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Take(void* out, size_t n) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + n could for a huge
    // n. A refused Take moves nothing.
    if (n > bytes_.size() - at_) return false;
    std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool U16(uint32_t& v) {
    unsigned char b[2];
    if (!Take(b, 2)) return false;
    // Put together byte by byte, so the machine's own byte order plays no part: 0x38, 0x04 is
    // 0x0438 = 1080.
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8;
    return true;
  }
  bool U32(uint32_t& v) {
    unsigned char b[4];
    if (!Take(b, 4)) return false;
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
  }
  bool F32(float& f) {
    uint32_t v;
    if (!U32(v)) return false;
    std::memcpy(&f, &v, 4);
    return true;
  }
  bool Text(std::string& s) {
    uint32_t n;
    if (!U16(n) || n > bytes_.size() - at_) return false;
    s.assign(bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool Skip(size_t n) {
    if (n > bytes_.size() - at_) return false;
    at_ += n;
    return true;
  }
  size_t At() const { return at_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

class Writer {
 public:
  void U16(uint32_t v) { Bytes({char(v & 0xff), char(v >> 8 & 0xff)}); }
  void U32(uint32_t v) { Bytes({char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)}); }
  void F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }
  void Text(std::string_view s) {
    U16(uint32_t(s.size()));
    out.append(s);
  }
  void Bytes(std::initializer_list<char> b) { out.append(b.begin(), b.end()); }
  std::string out;
};

// A record is three texts with 2-byte lengths, 8 bytes of size, 44 of fields and the pixels: 10 x
// 10 with 20 letters of text takes 6 + 20 + 8 + 44 + 400 = 478 bytes. On false, pieces may be
// partly filled, so callers pass a map they can throw away.
bool Parse(const std::string& bytes, std::map<std::string, Piece, std::less<>>& pieces) {
  Reader r(bytes);
  char magic[sizeof kMagic];
  uint32_t count;
  if (!r.Take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 || !r.U32(count)) return false;
  // A count too high for the file ends at the first short read; nothing is reserved for it
  // beforehand.
  for (uint32_t i = 0; i < count; ++i) {
    std::string key;
    Piece p;
    uint32_t w, h;
    if (!r.Text(key) || !r.Text(p.name) || !r.Text(p.textureName) || !r.U32(w) || !r.U32(h)) return false;
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    for (float& f : p.fields)
      if (!r.F32(f)) return false;
    p.width = int(w);
    p.height = int(h);
    p.pixels = r.At();
    if (!r.Skip(size_t(w) * h * sizeof(Rgba8))) return false;
    // Of two records with one key, the later wins.
    pieces.insert_or_assign(std::move(key), std::move(p));
  }
  // Bytes left over after the last piece make the file invalid too.
  return r.AtEnd();
}

// The pixels are copied, so a sprite outlives Close and the next Open. Call with the lock held;
// Parse has already checked that the pixels lie within bytes.
SpritePtr Make(const std::string& bytes, const Piece& p) {
  auto texture = std::make_shared<Texture>(p.width, p.height, p.textureName);
  std::memcpy(texture->Pixels(), bytes.data() + p.pixels, size_t(p.width) * size_t(p.height) * sizeof(Rgba8));
  texture->MarkDirty();
  auto s = std::make_shared<Sprite>();
  s->name = p.name;
  s->texture = std::move(texture);
  const float* f = p.fields;
  s->rect = {f[0], f[1], f[2], f[3]};
  s->pivot = {f[4], f[5]};
  s->pixelsPerUnit = f[6];
  s->borderLeft = f[7];
  s->borderBottom = f[8];
  s->borderRight = f[9];
  s->borderTop = f[10];
  return s;
}

}  // namespace

bool BakedArt::Open(const std::filesystem::path& file, std::string& why) {
  State& st = The();
  std::lock_guard lock(st.mutex);
  // Cleared before reading, so a failed Open leaves no pieces and Get draws everything.
  st.pieces.clear();
  st.bytes.clear();
  std::optional<std::string> bytes = Store::ReadFile(file, kMaxFileSize, why);
  if (!bytes) {
    if (why.empty()) why = file.string() + ": missing";
    return false;
  }
  std::map<std::string, Piece, std::less<>> pieces;
  if (!Parse(*bytes, pieces)) {
    why = file.string() + ": not a file of baked art, or cut short";
    return false;
  }
  st.bytes = std::move(*bytes);
  // The pieces hold offsets, not pointers, so they stay right after the bytes are moved.
  st.pieces = std::move(pieces);
  return true;
}

void BakedArt::Close() {
  State& st = The();
  std::lock_guard lock(st.mutex);
  st.pieces.clear();
  st.bytes = std::string();
}

size_t BakedArt::GetPieceCount() {
  State& st = The();
  std::lock_guard lock(st.mutex);
  return st.pieces.size();
}

// Nothing is cached: each hit builds a new sprite and texture, and a key not in the file is drawn
// at each call.
SpritePtr BakedArt::Get(std::string_view key, const std::function<SpritePtr()>& draw) {
  State& st = The();
  {
    std::lock_guard lock(st.mutex);
    // While recording, the open file is passed over, so the new file gets fresh drawings and not
    // copies of old ones.
    if (!st.recording)
      if (auto it = st.pieces.find(key); it != st.pieces.end()) return Make(st.bytes, it->second);
  }
  // Drawn without the lock: it may be slow, and a draw that itself calls Get would otherwise block
  // on the mutex forever.
  SpritePtr drawn = draw();
  std::lock_guard lock(st.mutex);
  // Asked again, as recording may have started or ended during the drawing. A sprite without a
  // texture is returned but not recorded, so WriteRecorded can rely on one being there.
  if (st.recording && drawn && drawn->texture) st.recorded.insert_or_assign(std::string(key), drawn);
  return drawn;
}

// Wraps the texture in a sprite so that it shares the keys and the file; the pivot and scale are
// mere filler, as only the texture is handed back.
TexturePtr BakedArt::GetTexture(std::string_view key, const std::function<TexturePtr()>& draw) {
  SpritePtr sprite = Get(key, [&] {
    TexturePtr texture = draw();
    return texture ? MakeSprite(texture, {0.5f, 0.5f}, 100, texture->GetName()) : nullptr;
  });
  return sprite ? sprite->texture : nullptr;
}

void BakedArt::StartRecording() {
  State& st = The();
  std::lock_guard lock(st.mutex);
  st.recording = true;
  st.recorded.clear();
}

bool BakedArt::WriteRecorded(const std::filesystem::path& file, std::string& why) {
  State& st = The();
  std::map<std::string, SpritePtr> recorded;
  {
    std::lock_guard lock(st.mutex);
    st.recording = false;
    // Taken out under the lock, so other threads are not held up by the writing. The recording is
    // over even if the file then fails.
    recorded.swap(st.recorded);
  }
  Writer w;
  w.out.assign(kMagic, sizeof kMagic);
  w.U32(uint32_t(recorded.size()));
  // The map is sorted by key, so the order of the calls to Get does not change the file.
  for (const auto& [key, sprite] : recorded) {
    const Texture& t = *sprite->texture;
    w.Text(key);
    w.Text(sprite->name);
    w.Text(t.GetName());
    w.U32(uint32_t(t.Width()));
    w.U32(uint32_t(t.Height()));
    for (float f : {sprite->rect.x, sprite->rect.y, sprite->rect.w, sprite->rect.h, sprite->pivot.x, sprite->pivot.y,
                    sprite->pixelsPerUnit, sprite->borderLeft, sprite->borderBottom, sprite->borderRight, sprite->borderTop})
      w.F32(f);
    w.out.append(reinterpret_cast<const char*>(t.Pixels()), size_t(t.Width()) * size_t(t.Height()) * sizeof(Rgba8));
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(w.out.data(), std::streamsize(w.out.size()));
  out.close();
  // Checked after close, which flushes: a failed open, a short write and a full disk all show
  // here.
  if (!out) {
    why = file.string() + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace hl
