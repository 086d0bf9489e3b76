/*
 * Feeds pointer and key events into small scenes frame by frame and checks how buttons, layout,
 * the recycling list and the digits field answer. UiScene owns the scene and its canvas; its Frame
 * delivers the events, steps the clock and updates the components, so a check right after it sees
 * their effect. ListScene adds a list whose source records which items exist. Input, Time and
 * Screen are static and outlive a scene, so each UiScene sets them up anew. Screen y grows
 * upwards, and a screen rectangle's x and y are its lower left corner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DigitsInputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/SafeAreaFitter.h"

using namespace hl;
using namespace hl::ui;

namespace {

// A 1080 x 1920 screen (canvas scale 1) run frame by frame through the real input path.
struct UiScene {
  Scene scene;
  Node* canvas;
  UiScene() {
    Screen::SetSize(1080, 1920);
    Input::Reset();
    Time::Reset();
    canvas = &scene.Root().CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
  }
  ~UiScene() { Input::Reset(); }
  // Leaves the anchors alone: with no offset the element sits at its parent's centre, so a 300 x
  // 120 button on the canvas covers y 900 to 1020.
  Node& Element(Node& parent, const char* name, Vec2 size, Vec2 at = {}) {
    Node& n = parent.CreateChild(name);
    auto& rt = RectTransform::Of(n);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return n;
  }
  // Events go in after Input::BeginFrame and before the components update, so a press and a
  // release fed together belong to one frame.
  void Frame(const std::function<void()>& feed = {}) {
    Input::BeginFrame();
    if (feed) feed();
    Time::BeginFrame(1 / 60.0f);
    scene.UpdateComponents();
    scene.FlushDestroyed();
  }
  void Down(Vec2 p) { Frame([p] { Input::FeedPointerDown(p); }); }
  void Move(Vec2 p) { Frame([p] { Input::FeedPointerMove(p); }); }
  void Up(Vec2 p) { Frame([p] { Input::FeedPointerUp(p); }); }
};

constexpr Vec2 kOn{540, 960}, kOff{540, 300};

}  // namespace

TEST(Button, ClickIsPressAndReleaseOnTheSameButton) {
  struct Case {
    const char* what;
    std::function<void(UiScene&)> play;
    int clicks;
  };
  const Case cases[] = {
      {"tap", [](UiScene& s) { s.Down(kOn); s.Up(kOn); }, 1},
      {"tap within one frame", [](UiScene& s) { s.Frame([] { Input::FeedPointerDown(kOn); Input::FeedPointerUp(kOn); }); }, 1},
      {"slide off and release", [](UiScene& s) { s.Down(kOn); s.Move(kOff); s.Up(kOff); }, 0},
      {"slide off and back", [](UiScene& s) { s.Down(kOn); s.Move(kOff); s.Move(kOn); s.Up(kOn); }, 1},
      {"pressed elsewhere, released on it", [](UiScene& s) { s.Down(kOff); s.Move(kOn); s.Up(kOn); }, 0},
      {"two taps", [](UiScene& s) { s.Down(kOn); s.Up(kOn); s.Down(kOn); s.Up(kOn); }, 2},
  };
  for (const Case& c : cases) {
    UiScene s;
    Node& b = s.Element(*s.canvas, "button", {300, 120});
    b.AddComponent<Image>();
    int clicks = 0;
    b.AddComponent<Button>().AddListener([&] { ++clicks; });
    c.play(s);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST(Button, PressedLookBlockingAndDisabled) {
  UiScene s;
  Node& b = s.Element(*s.canvas, "button", {300, 120});
  auto& img = b.AddComponent<Image>();
  auto& button = b.AddComponent<Button>();
  int clicks = 0;
  button.AddListener([&] { ++clicks; });
  s.Down(kOn);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(img.GetTint(), button.GetPressedTint());
  s.Move(kOff);
  EXPECT_FALSE(button.IsPressed());
  s.Up(kOff);
  EXPECT_EQ(img.GetTint(), Color::White());

  // A panel drawn over the button takes the tap.
  Node& cover = s.Element(*s.canvas, "cover", {1080, 1920});
  // The cover has an Image but no Button, so the Image alone is enough to stop the pointer.
  cover.AddComponent<Image>();
  s.Down(kOn);
  s.Up(kOn);
  EXPECT_EQ(clicks, 0);
  // The cover must go first, or it, and not the disabled button, could be what keeps the count at
  // 0.
  cover.SetActive(false);
  button.SetInteractable(false);
  s.Down(kOn);
  s.Up(kOn);
  EXPECT_EQ(clicks, 0);
  button.SetInteractable(true);
  s.Down(kOn);
  s.Up(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST(Layout, GroupsAnchorsAndSafeArea) {
  UiScene s;
  Node& row = s.Element(*s.canvas, "row", {500, 100});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(10);
  group.SetChildAlignment(TextAnchor::MiddleCenter);
  for (const char* n : {"a", "b", "c"}) s.Element(row, n, {100, 50});
  s.Frame();
  // 320 wide in all, centred in a 500-wide row around the screen's centre.
  const float left = 540 - 160;
  // Each step is a width of 100 plus the spacing of 10, so the items start at x 380, 490 and 600.
  for (int i = 0; i < 3; ++i) {
    Rect r = RectTransform::Of(*row.GetChild(size_t(i))).GetScreenRect();
    EXPECT_NEAR(r.x, left + i * 110, 1e-3f);
    EXPECT_NEAR(r.y, 960 - 25, 1e-3f);
  }
  // An inactive child takes no room: 100 + 10 + 100 = 210 starts at 540 - 105 = 435 and puts the
  // third child at 545.
  row.GetChild(1)->SetActive(false);
  s.Frame();
  EXPECT_NEAR(RectTransform::Of(*row.GetChild(2)).GetScreenRect().x, 540 - 105 + 110, 1e-3f);

  // A rectangle anchored to the top-right corner follows it when the screen grows.
  Node& corner = s.Element(*s.canvas, "corner", {100, 100});
  auto& crt = RectTransform::Of(corner);
  crt.SetAnchors({1, 1}, {1, 1});
  // With the pivot in its own top right corner, the offset is the gap to the screen's edges: right
  // edge 1080 - 20 = 1060, left edge 960.
  crt.SetPivot({1, 1});
  crt.SetAnchoredPosition({-20, -20});
  s.Frame();
  EXPECT_EQ(crt.GetScreenRect(), (Rect{960, 1800, 100, 100}));
  Screen::SetSize(2160, 3840);  // scale 2
  s.Frame();
  EXPECT_EQ(crt.GetScreenRect(), (Rect{1920, 3600, 200, 200}));
  // The offset stays in canvas units; only the screen rectangle doubles: 3840 - 40 - 200 = 3600.
  EXPECT_EQ(crt.GetAnchoredPosition(), (Vec2{-20, -20}));

  Screen::SetSize(1080, 1920);
  Screen::SetSafeArea({0, 80, 1080, 1760});
  Node& safe = s.canvas->CreateChild("safe");
  safe.AddComponent<SafeAreaFitter>();
  s.Frame();
  const Rect sr = RectTransform::Of(safe).GetScreenRect();
  EXPECT_NEAR(sr.y, 80, 1e-3f);
  EXPECT_NEAR(sr.h, 1760, 1e-3f);
  EXPECT_NEAR(sr.w, 1080, 1e-3f);
  Screen::SetSize(1080, 1920);
}

namespace {

// Items 200 high; remembers which indices were made and which are alive.
struct ListSource : ScrollListSource {
  std::set<int> alive;
  int made = 0;
  // The node's name is its index, which ReturnObject parses to find the entry to erase, so it must
  // stay a plain number.
  Node& GetObject(Node& parent, int index) override {
    ++made;
    alive.insert(index);
    Node& n = parent.CreateChild(std::to_string(index));
    RectTransform::Of(n).SetSizeDelta({1000, 200});
    return n;
  }
  void ReturnObject(Node& item) override {
    alive.erase(std::stoi(item.GetName()));
    item.DestroyImmediate();
  }
  void ProvideData(Node&, int) override {}
};

struct ListScene : UiScene {
  ListSource source;
  RecyclingScrollList* list;
  int steps = 0;
  ListScene() {
    Node& view = Element(*canvas, "list", {1080, 1000});  // screen y 460 .. 1460
    list = &view.AddComponent<RecyclingScrollList>();
    list->SetSource(&source);
    list->SetTotalCount(50);
    list->SetStepListener([this] { ++steps; });
    // Source and count must be set by now, as the fill asks the source for the first items at
    // once.
    list->RefillCells(0);
  }
  // Compares whole sets, so an item left alive outside the range fails just as a missing one
  // inside it does.
  void Range(int first, int last) {
    EXPECT_EQ(list->GetFirstVisibleIndex(), first);
    EXPECT_EQ(list->GetLastVisibleIndex(), last);
    std::set<int> want;
    for (int i = first; i <= last; ++i) want.insert(i);
    EXPECT_EQ(source.alive, want);
  }
  // A finger pressed at y, pulled up by dy in even steps, held for a frame.
  void Pull(float y, float dy) {
    // The finger stays down at the end, so the caller must release it with Up. Pull(700, 300)
    // moves 30 a frame up to 1000; a negative dy pulls down.
    Down({540, y});
    for (int i = 1; i <= 10; ++i) Move({540, y + dy * i / 10});
    Move({540, y + dy});
  }
};

}  // namespace

TEST(ScrollList, MakesOnlyVisibleItemsAndRecyclesAsItScrolls) {
  ListScene s;
  s.Range(0, 4);  // five 200-high items fill the 1000-high view
  EXPECT_EQ(s.source.made, 5);
  s.Pull(700, 300);
  // The content moved up by 300, so the view shows 300 to 1300 of it: item 1 spans 200 to 400 and
  // item 6 begins at 1200.
  s.Range(1, 6);  // item 0 went off the top, 5 and 6 came in
  EXPECT_GT(s.steps, 0);
  // Its top is 100 above the view's: item 1 reaches from 1460 + 100 down.
  EXPECT_NEAR(RectTransform::Of(*s.list->GetItem(1)).GetScreenRect().y, 1460 + 100 - 200, 1e-3f);
  s.Up({540, 1000});
  // Where the list is after the release is left open; passing its own range back tests only that
  // the living items match it.
  s.Range(s.list->GetFirstVisibleIndex(), s.list->GetLastVisibleIndex());

  // Dragging down past the top stops at item 0.
  s.Pull(1400, -1300);
  s.Up({540, 100});
  for (int i = 0; i < 120; ++i) s.Frame();
  s.Range(0, 4);
}

TEST(ScrollList, ScrollsToAnIndexAndStopsAtTheEnd) {
  ListScene s;
  s.list->ScrollToIndex(30, 6000);
  // The cap of 120 frames, two seconds, makes a scroll that does not end fail the next check
  // instead of hanging the test.
  for (int i = 0; i < 120 && s.list->IsAutoScrolling(); ++i) s.Frame();
  EXPECT_FALSE(s.list->IsAutoScrolling());
  s.Range(30, 34);
  EXPECT_NEAR(RectTransform::Of(*s.list->GetItem(30)).GetScreenRect().y + 200, 1460, 1e-2f);
  const int steps = s.steps;
  EXPECT_GT(steps, 5);
  // The last item cannot reach the top: the list stops with it at the bottom.
  s.list->ScrollToIndex(49, 6000);
  for (int i = 0; i < 120 && s.list->IsAutoScrolling(); ++i) s.Frame();
  EXPECT_FALSE(s.list->IsAutoScrolling());
  // 50 items are 10000 high and the view 1000, so the list goes no further than 9000, where item
  // 45 begins.
  s.Range(45, 49);
  EXPECT_NEAR(RectTransform::Of(*s.list->GetItem(49)).GetScreenRect().y, 460, 1e-2f);

  // While inactive the list ignores drags.
  s.list->RefillCells(10);
  // The refill took the list away from its end, where an upward pull could not move it anyway;
  // from item 10 a pull of 400 would pass two items.
  s.list->SetActive(false);
  s.Pull(700, 400);
  s.Up({540, 1100});
  for (int i = 0; i < 30; ++i) s.Frame();
  s.Range(10, 14);
}

TEST(DigitsInputField, TypesDigitsFromKeysAndThePad) {
  UiScene s;
  Node& f = s.Element(*s.canvas, "field", {400, 120});
  f.AddComponent<Image>();
  s.Element(f, "text", {400, 120}).AddComponent<Text>();
  auto& field = f.AddComponent<DigitsInputField>();
  field.SetCharacterLimit(3);
  std::string ended;
  field.OnEndEdit([&](const std::string& v) { ended = v; });
  s.Down(kOn);
  s.Up(kOn);
  ASSERT_TRUE(field.IsFocused());
  for (int key : {'4', 'x', '2'}) s.Frame([key] { Input::FeedKey(key); });
  EXPECT_EQ(field.GetText(), "42");
  s.Frame([] { Input::FeedKey(KeyBackspace); });
  EXPECT_EQ(field.GetText(), "4");
  // The pad's "7" key: first column of the third row of the 760-high pad at the bottom.
  const Vec2 seven{540 - 360, 760 - 190 * 2 - 95};
  // Four rows of 190 make up the pad, so the third spans y 190 to 380 with its middle at 285. The
  // tap lands outside the field, which must still keep its focus to take the digit.
  s.Down(seven);
  s.Up(seven);
  EXPECT_EQ(field.GetText(), "47");
  field.SetText("98765");
  EXPECT_EQ(field.GetText(), "987");  // the limit holds
  s.Frame([] { Input::FeedKey(KeyReturn); });
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, "987");
}
