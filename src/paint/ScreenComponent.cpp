/*
 * Takes screenshots of the area between two marker nodes, stores them and reads them back. A shot
 * starts in Capture, which requests the screen rectangle and returns; the pixels reach Keep later
 * through a callback. Keep sets the last shot, writes the file, then the preference keys, and
 * finally fills the cache. Reading goes the other way: a name counts as stored only when both file
 * and key exist, and the cache's reader uses that same path.
 */
#include "paint/ScreenComponent.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Prefs.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "engine/ui/Image.h"

namespace hl {
namespace {

SpritePtr Decode(std::string_view bytes, const std::string& name) {
  TexturePtr texture = Png::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, name);
  return texture ? MakeSprite(texture, {0.5f, 0.5f}, 100, name) : nullptr;
}

}  // namespace

ScreenComponent& ScreenComponent::Create(Node& parent) {
  // Once an instance exists, parent is ignored and the existing one is returned.
  if (Instance) return *Instance;
  Node& node = parent.CreateChild("ScreenComponent");
  ScreenBuffer& buffer = node.AddComponent<ScreenBuffer>();
  ScreenComponent& screens = node.AddComponent<ScreenComponent>();
  screens._screenBuffer = &buffer;
  // Tutorial-stage shots stay out: the group's level shot is the one to show.
  buffer.SetReader([&screens](int id) { return screens.GetSprite("LevelScreen" + std::to_string(id)); });
  Instance = &screens;
  return screens;
}

ScreenComponent::~ScreenComponent() {
  // Only the registered instance clears the pointer, so destroying another component leaves it
  // valid.
  if (Instance == this) Instance = nullptr;
}

bool ScreenComponent::IsStored(std::string_view name) {
  return Store::App().Exists(FileName(name)) && Prefs::App().HasKey(KeyX(name));
}

SpritePtr ScreenComponent::GetSprite(const std::string& name) const {
  if (!IsStored(name)) return nullptr;
  std::optional<std::string> bytes = Store::App().Read(FileName(name));
  return bytes ? Decode(*bytes, name) : nullptr;
}

// The file is read now but decoded at the end of the frame. With nothing stored the bytes stay
// empty, which ShowScreen takes as the sign to use saveSprite.
void ScreenComponent::GetScreen(const std::string& name, ui::Image* image, SpritePtr saveSprite) {
  std::string bytes;
  if (IsStored(name))
    if (std::optional<std::string> read = Store::App().Read(FileName(name))) bytes = std::move(*read);
  _routines.Start(ShowScreen(std::move(bytes), image ? image->GetNode().Ref() : NodeRef(), std::move(saveSprite)));
}

Routine ScreenComponent::ShowScreen(std::string bytes, NodeRef image, SpritePtr saveSprite) {
  co_await EndOfFrame{};
  // The image is held by a node reference, because it may be gone by the time the frame ends; then
  // nothing is shown.
  Node* node = image.Get();
  ui::Image* target = node ? node->GetComponent<ui::Image>() : nullptr;
  if (!target) co_return;
  SpritePtr shot = bytes.empty() ? nullptr : Decode(bytes, "LevelScreen");
  // Bytes that do not decode also fall back to saveSprite.
  target->SetSprite(shot ? shot : saveSprite);
}

TexturePtr ScreenComponent::Resize(const Texture& texture2D, int targetX, int targetY) {
  return ResizeTexture(texture2D, targetX, targetY);
}

void ScreenComponent::SetScreen(const std::string& name, const Node& leftBot, const Node& rightTop, int id, bool) {
  Capture(name, leftBot, rightTop, id);
}

void ScreenComponent::Shoot(const Node& leftBot, const Node& rightTop) { Capture({}, leftBot, rightTop, -1); }

void ScreenComponent::Capture(const std::string& name, const Node& leftBot, const Node& rightTop, int id) {
  const Camera* camera = Camera::Main();
  if (!camera) {
    HL_LOG(Warning, "no camera to shoot " << name);
    return;
  }
  const Vec3 lb = camera->WorldToScreenPoint(leftBot.GetWorldPosition());
  const Vec3 rt = camera->WorldToScreenPoint(rightTop.GetWorldPosition());
  // Fractions are cut off: markers at x 100.7 and 500.2 give a left edge of 100 and a width of
  // 400, which Keep later stores as 200.
  const int xLeft = int(lb.x), yBot = int(lb.y), xRight = int(rt.x), yTop = int(rt.y);
  NodeRef self = GetNode().Ref();
  // The callback looks the component up again through its node instead of capturing this, so a
  // shot arriving after the component is gone is dropped.
  ScreenCapture::Request(xLeft, yBot, xRight - xLeft, yTop - yBot, [self, name, xLeft, yBot, id](TexturePtr shot) {
    Node* node = self.Get();
    if (auto* screens = node ? node->GetComponent<ScreenComponent>() : nullptr) screens->Keep(name, shot, xLeft, yBot, id);
  });
}

void ScreenComponent::Keep(const std::string& name, const TexturePtr& shot, int xLeft, int yBot, int id) {
  if (!shot || shot->Width() == 0 || shot->Height() == 0) {
    HL_LOG(Warning, name << ": the picture is not on the screen, no shot taken");
    return;
  }
  _lastShot = MakeSprite(shot, {0.5f, 0.5f}, 100, name.empty() ? "LastShot" : name);
  // The last shot is already set here, which is all that Shoot needs.
  if (name.empty()) return;
  // A rectangle partly off the screen comes back cut to it; what was read is what is stored.
  const int w = shot->Width() / 2, h = shot->Height() / 2;
  // A shot one pixel wide or high halves to 0 and is not encoded, so it counts as not stored.
  const std::vector<uint8_t> png = w > 0 && h > 0 ? Png::Encode(*Resize(*shot, w, h)) : std::vector<uint8_t>{};
  const bool stored = !png.empty() && Store::App().WriteSpare(FileName(name), {reinterpret_cast<const char*>(png.data()), png.size()});
  if (!stored) {
    HL_LOG(Warning, name << ": the shot could not be stored");
  } else {
    Prefs& prefs = Prefs::App();
    // The keys follow a successful write, so a first shot whose write failed is not taken for a
    // stored one. The edges are in full screen pixels, the width and height in those of the halved
    // image.
    prefs.SetInt(KeyX(name), xLeft);
    prefs.SetInt(KeyY(name), yBot);
    prefs.SetInt(KeyW(name), w);
    prefs.SetInt(KeyH(name), h);
  }
  // The buffer reads a group's level shot back from its file; a tutorial
  // stage's is not read back.
  const bool readBack = stored && name == "LevelScreen" + std::to_string(id) && IsStored(name);
  // A shot that could not be stored is cached as well; readBack is then false, which tells the
  // buffer to hold on to it.
  if (id != -1) _screenBuffer->AddSprite(id, _lastShot, readBack);
}

}  // namespace hl
