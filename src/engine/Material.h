#pragma once
// A material: a shader picked by name, a main texture, named texture
// properties, a colour and a render queue. We draw with a small set of
// shaders of our own:
//   "Unlit/Textured": the main texture (white when absent) times the colour.
//   "Paint/Dissolve": shows the material colour where the "_DisolveGuide"
//     texture is empty and reveals the main texture where the guide has been
//     painted (its alpha), inside the main texture's own shape.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class Shader {
 public:
  enum class Kind { Textured, Dissolve };
  static constexpr const char* kTextured = "Unlit/Textured";
  static constexpr const char* kDissolve = "Paint/Dissolve";
  static constexpr const char* kDissolveGuide = "_DisolveGuide";

  // nullptr for a name we do not have.
  static const Shader* Find(std::string_view name);
  const std::string& GetName() const { return name_; }
  Kind GetKind() const { return kind_; }

  Shader(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

 private:
  std::string name_;
  Kind kind_;
};

class Material {
 public:
  static constexpr const char* kMainTexture = "_MainTex";

  // A missing shader draws as "Unlit/Textured".
  explicit Material(const Shader* shader = nullptr);
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  const Shader& GetShader() const { return *shader_; }
  TexturePtr GetMainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(TexturePtr t) { SetTexture(kMainTexture, std::move(t)); }
  TexturePtr GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, TexturePtr texture);
  bool HasTexture(const std::string& property) const { return GetTexture(property) != nullptr; }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  int GetRenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int q) { renderQueue_ = q; }

  // The texture the shader's output amounts to, kept current: the main
  // texture, or the dissolve composite rebuilt when main or guide changed.
  const Texture* GetDrawTexture();
  // Colour the vertices are tinted with (white for the dissolve shader, whose
  // colour is baked into its composite).
  Color GetVertexTint() const;

 private:
  const Shader* shader_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  Color color_ = Color::White();
  int renderQueue_ = 3000;
  // Dissolve composite and what it was built from.
  TexturePtr composite_;
  const Texture* compositeMain_ = nullptr;
  const Texture* compositeGuide_ = nullptr;
  uint64_t mainVersion_ = 0, guideVersion_ = 0;
  Color compositeColor_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace hl
