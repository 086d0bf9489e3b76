/*
 * Edits a string of digits through an on-screen pad or the keyboard. Both inputs go through
 * PressKey and then SetText, which filters, stores, redraws and reports a change. Focus and
 * EndEdit bracket the edit, opening and closing the pad, which lives under the canvas node and not
 * under the field.
 */
#include "engine/ui/DigitsInputField.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Shapes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hl::ui {
namespace {

bool IsUnder(Node* n, const Node* root) {
  for (; n; n = n->GetParent())
    if (n == root) return true;
  return false;
}

}  // namespace

DigitsInputField::~DigitsInputField() {
  // The pad is not a child of the field, so it would stay on the canvas if it were not destroyed
  // here.
  if (Node* pad = pad_.Get()) pad->Destroy();
}

void DigitsInputField::SetText(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9' && int(digits.size()) < limit_) digits += c;
  // With the default limit of 6, "12a34567" becomes "123456". If the result equals the current
  // value nothing is reported, so a digit typed into a full field has no effect.
  if (digits == value_) return;
  value_ = digits;
  ShowText();
  if (onChanged_) onChanged_(value_);
}

void DigitsInputField::SetPlaceholder(std::string text) {
  placeholder_ = std::move(text);
  ShowText();
}

void DigitsInputField::Focus() {
  if (focused_) return;
  focused_ = true;
  OpenPad();
  ShowText();
}

void DigitsInputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the callback runs, so a listener calling EndEdit again returns at once.
  focused_ = false;
  ClosePad();
  ShowText();
  if (onEnd_) onEnd_(value_);
}

void DigitsInputField::PressKey(int key) {
  if (key >= '0' && key <= '9') SetText(value_ + char(key));
  else if (key == KeyBackspace && !value_.empty()) SetText(value_.substr(0, value_.size() - 1));
  else if (key == KeyReturn) EndEdit();
}

void DigitsInputField::Update() {
  if (!focused_) return;
  for (int k = '0'; k <= '9'; ++k)
    if (Input::GetKeyDown(k)) PressKey(k);
  if (Input::GetKeyDown(KeyBackspace)) PressKey(KeyBackspace);
  if (Input::GetKeyDown(KeyReturn)) PressKey(KeyReturn);
  // Return may have ended the edit just above, hence the second look at focused_. A tap on the pad
  // or on the field itself keeps the edit open.
  if (focused_ && Input::GetPointerDown()) {
    Graphic* hit = Canvas::Raycast(Input::GetPointerPosition());
    Node* n = hit ? &hit->GetNode() : nullptr;
    if (!IsUnder(n, &GetNode()) && !IsUnder(n, pad_.Get())) EndEdit();
  }
  ShowText();  // the caret blinks
}

void DigitsInputField::ShowText() {
  Text* t = text_ ? text_ : GetNode().GetComponentInChildren<Text>();
  if (!t) return;
  // The caret shows during the first half of each second, in unscaled time.
  const bool caret = focused_ && std::fmod(Time::UnscaledTimeSinceStart(), 1.0) < 0.5;
  if (value_.empty() && !focused_) {
    t->SetText(placeholder_);
    t->SetTint({1, 1, 1, 0.5f});
  } else {
    t->SetText(value_ + (caret ? "|" : ""));
    t->SetTint(Color::White());
  }
}

void DigitsInputField::OpenPad() {
  if (pad_) return;
  Node* canvasNode = nullptr;
  for (Node* n = &GetNode(); n; n = n->GetParent())
    if (n->GetComponent<Canvas>()) { canvasNode = n; break; }
  // Outside a canvas no pad opens, but the field stays focused and the keyboard still edits it.
  if (!canvasNode) return;
  Node& pad = canvasNode->CreateChild("NumberPad");
  pad_ = pad.Ref();
  RectTransform& prt = RectTransform::Of(pad);
  prt.SetAnchors({0, 0}, {1, 0});
  prt.SetPivot({0.5f, 0});
  prt.SetSizeDelta({0, 760});
  auto& bg = pad.AddComponent<Image>(Shapes::RoundedRect(48));
  bg.SetType(Image::Type::Sliced);
  bg.SetColor({0.93f, 0.92f, 0.96f, 1});
  static const char* labels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0", "OK"};
  static const int keys[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', KeyBackspace, '0', KeyReturn};
  // The keys hold a reference to the node and look the field up on each press, so a key pressed
  // after the field is gone does nothing.
  const NodeRef field = GetNode().Ref();
  for (int i = 0; i < 12; ++i) {
    const int col = i % 3, row = i / 3;
    Node& key = pad.CreateChild(labels[i]);
    RectTransform& rt = RectTransform::Of(key);
    // Row 0 is at the top while anchors count from the bottom: "5" (i = 4, column 1, row 1) spans
    // x 1/3 to 2/3 and y 0.5 to 0.75.
    rt.SetAnchors({col / 3.0f, 1 - (row + 1) / 4.0f}, {(col + 1) / 3.0f, 1 - row / 4.0f});
    rt.SetSizeDelta({-28, -28});
    auto& img = key.AddComponent<Image>(Shapes::RoundedRect(36));
    img.SetType(Image::Type::Sliced);
    img.SetColor(i == 11 ? Color{0.36f, 0.62f, 0.95f, 1} : Color::White());
    auto& button = key.AddComponent<Button>();
    const int code = keys[i];
    button.AddListener([field, code] {
      if (Node* n = field.Get())
        if (auto* f = n->GetComponent<DigitsInputField>()) f->PressKey(code);
    });
    Node& label = key.CreateChild("Text");
    RectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<Text>(labels[i]);
    text.SetFontSize(72);
    text.SetColor(i == 11 ? Color::White() : Color{0.25f, 0.24f, 0.32f, 1});
  }
}

void DigitsInputField::ClosePad() {
  if (Node* pad = pad_.Get()) pad->Destroy();
  pad_ = {};
}

}  // namespace hl::ui
