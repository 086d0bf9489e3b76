/*
 * Keeps a centred row of goal chips and later flies them out of it. PlaceTasks makes the chips,
 * StetUpAnimation stores the targets and timing, and StartAnimation pairs chips with targets by
 * index, so they are called in that order. PlaceTasks begins with Clear, so a new set of goals
 * replaces the old one.
 */
#include "ui/TaskIniter.h"

#include "engine/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/Task.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {

TaskIniter& TaskIniter::Create(Node& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  Node& node = UiStyle::Box(parent, "TaskIniter", anchor, {0.5f, 0.5f}, pos, size);
  auto& row = node.AddComponent<ui::HorizontalLayoutGroup>();
  row.SetChildAlignment(TextAnchor::MiddleCenter);
  row.SetSpacing(18);
  const UiArt& art = UiArt::Get();
  return node.AddComponent<TaskIniter>(&Task::Create, Icons{art.GoalAnchor, art.GoalWater, art.GoalGlass, art.GoalDot});
}

void TaskIniter::PlaceTasks(const std::vector<TaskData>& taskDatas) {
  Clear();
  for (const TaskData& goal : taskDatas) {
    Task& chip = _task(GetNode());
    chip.Init(goal.Color, goal.Count, GetIcon(goal), goal.Symbol);
    _pullTasks.push_back(&chip);
  }
  UiStyle::FitRow(GetNode());
}

SpritePtr TaskIniter::GetIcon(const TaskData& taskData) const {
  switch (taskData.ColorType) {
    case ColorType::Glass: return _icons.glass;
    case ColorType::Water: return _icons.water;
    case ColorType::Anchor: return _icons.anchor;
    case ColorType::Simple: break;
  }
  return _icons.deff;
}

void TaskIniter::StetUpAnimation(std::vector<Vec3> newPositionsData, float speed, float commonDelay, float wight, float height) {
  _newPositionsData = std::move(newPositionsData);
  _speed = speed;
  _commonDelay = commonDelay;
  _baseWight = wight;
  _baseHeight = height;
}

void TaskIniter::StartAnimation() {
  // An earlier flight would go on driving the same chips against the new one.
  _flight.Kill();
  _flight = Tweens::NewSequence();
  _flight.SetTarget(GetNode());
  // Stops at the shorter list: with three chips and two positions the third chip stays in the row.
  for (size_t i = 0; i < _pullTasks.size() && i < _newPositionsData.size(); ++i) {
    Node& chip = _pullTasks[i]->GetNode();
    // From here on the chip flies free of the row's layout.
    chip.AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
    Vec3 to = _newPositionsData[i];
    // The chip keeps its own depth and moves only in x and y.
    to.z = chip.GetWorldPosition().z;
    ui::RectTransform* rt = &ui::RectTransform::Of(chip);
    _flight.Join(Tweens::Move(chip, to, _speed));
    // The slot's size as it shows, in the row's own (maybe shrunk) units.
    const Vec2 size = Vec2{_baseWight, _baseHeight} / GetNode().GetLocalScale().x;
    // The size changes rather than the scale, so Task::Update sees the new height and refits the
    // count. In a row scaled to 0.5, a slot 93 wide asks for a chip 186 wide.
    _flight.Join(Tweens::To([rt] { return rt->GetSize(); }, [rt](Vec2 s) { rt->SetSize(s); }, size, _speed).SetTarget(chip));
  }
  _flight.SetDelay(_commonDelay);
}

void TaskIniter::Clear() {
  // The flight goes first, because its tweens hold plain pointers into the chips destroyed below.
  _flight.Kill();
  for (Task* chip : _pullTasks) {
    chip->GetNode().SetActive(false);
    chip->GetNode().Destroy();
  }
  _pullTasks.clear();
}

}  // namespace hl
