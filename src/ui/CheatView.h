#pragma once
// A hidden panel for testers: type a level's number and it starts at once,
// with no progress stored and no screenshot taken. Numbers past the levels
// the content has are refused, like 0, so the player is never sent to a
// level that cannot load.
#include <string>

#include "records/HeadLevelNumerationDataP.h"
#include "ui/BaseView.h"

namespace hl {

namespace ui {
class Button;
class DigitsInputField;
}  // namespace ui

class CheatView : public BaseView {
 public:
  static constexpr int kMaxLevel = 236;

  // The view, hidden, filling canvas; the map tells how many levels there are.
  static CheatView& Create(Node& canvas, const HeadLevelNumerationDataP& map);

  // The hidden button's sequence opens the panel, but only from the gallery.
  static void OpenFromGallery();

  void OnValueChanging(const std::string& s);
  void SelectLevel();
  void BackClick();

  ui::DigitsInputField& GetInputField() const { return *_inputFieldTmp; }
  ui::Button& GetSelectButton() const { return *_selectInputLevel; }
  ui::Button& GetBackButton() const { return *_backButton; }
  // The highest number the panel starts.
  int GetHighestLevel() const { return _highestLevel; }

 private:
  ui::DigitsInputField* _inputFieldTmp = nullptr;
  ui::Button* _selectInputLevel = nullptr;
  ui::Button* _backButton = nullptr;
  int _highestLevel = kMaxLevel;
};

}  // namespace hl
