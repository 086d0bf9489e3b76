#pragma once
// Art the game draws by code, kept as pixels. Drawing it all takes most of a
// launch, so the content build draws every piece once and writes them into
// one file; a launch reads the pieces from there. A piece the file lacks, or
// a run without the file, is drawn where it is asked for, so code and tests
// never depend on the file being there.
//
// The file: "HLART" 0x01 0 0, a u32 count, then per piece (little endian):
// u16-sized key, sprite name and texture name, u32 width and height, eleven
// f32 (rect x y w h, pivot x y, pixels per unit, borders l b r t), then
// width x height RGBA pixels.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace hl {

class BakedArt {
 public:
  static constexpr const char* kFileName = "art.bin";

  // Takes the pieces of a baked file, dropping any taken before. False, with
  // no pieces and the reason, when the file is missing or damaged.
  static bool Open(const std::filesystem::path& file, std::string& why);
  static void Close();
  static size_t GetPieceCount();

  // The piece `key`: a sprite of its own made from the baked pixels, else
  // what draw() gives.
  static SpritePtr Get(std::string_view key, const std::function<SpritePtr()>& draw);
  // The same for a texture (a brush): the texture of the piece's sprite.
  static TexturePtr GetTexture(std::string_view key, const std::function<TexturePtr()>& draw);

  // From here on every piece asked for is drawn, baked or not, and kept.
  static void StartRecording();
  // Writes the pieces drawn since StartRecording, in key order, and stops
  // recording. False with the reason when the file cannot be written.
  static bool WriteRecorded(const std::filesystem::path& file, std::string& why);
};

}  // namespace hl
