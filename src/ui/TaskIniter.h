#pragma once
// Lays out the goal chips of the introduction and flies them into the goal
// slots of the level screen.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Sequence.h"
#include "engine/Types.h"
#include "ui/TaskData.h"

namespace hl {

class Task;

class TaskIniter : public Component {
 public:
  struct Icons {
    SpritePtr anchor, water, glass, deff;
  };
  // task: builds one chip under the initer.
  TaskIniter(std::function<Task&(Node& parent)> task, Icons icons) : _task(std::move(task)), _icons(std::move(icons)) {}
  // A row of chips with the game's chip and icons, under parent.
  static TaskIniter& Create(Node& parent, Vec2 anchor, Vec2 pos, Vec2 size);

  void PlaceTasks(const std::vector<TaskData>& taskDatas);
  SpritePtr GetIcon(const TaskData& taskData) const;
  void StetUpAnimation(std::vector<Vec3> newPositionsData, float speed, float commonDelay, float wight, float height);
  // Every chip that has a slot moves onto it and takes its size, all at once.
  void StartAnimation();
  void Clear();

  const std::vector<Task*>& GetTasks() const { return _pullTasks; }

 private:
  std::function<Task&(Node& parent)> _task;
  Icons _icons;
  std::vector<Task*> _pullTasks;
  std::vector<Vec3> _newPositionsData;
  float _speed = 0.8f;
  float _commonDelay = 0.1f;
  float _baseWight = 0, _baseHeight = 0;
  Sequence _flight;
};

}  // namespace hl
