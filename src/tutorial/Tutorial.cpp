/*
 * Builds a step object for each record at construction, then runs the steps by index. Init enters
 * the first; a step that hands over calls NextStep on the owner it got in Enter, and that enters
 * the following one. This happens inside the finished step's own call, so step objects stay in the
 * list instead of being freed on the way.
 */
#include "tutorial/Tutorial.h"

#include <type_traits>
#include <variant>

#include "engine/Log.h"
#include "tutorial/LearningHardMoveStep.h"
#include "tutorial/TutorialBoostStep.h"
#include "tutorial/TutorialCompleteStep.h"
#include "tutorial/TutorialNextSpawnStep.h"

namespace hl {

Tutorial::Tutorial(const TutorialData& data, Board& board) : _separateLevel(data._separateLevel) {
  for (const TutorialStepData& step : data._tutorialSteps)
    _tutorialSteps.push_back(std::visit(
        [&board](const auto& d) -> std::unique_ptr<TutorialStepBase> {
          using T = std::decay_t<decltype(d)>;
          // Chosen at compile time by record type. The last else takes what is left, here
          // TutorialMakeSquareStepData, so a new record type needs its own branch above it.
          if constexpr (std::is_same_v<T, LearningHardMoveStepData>) return std::make_unique<LearningHardMoveStep>(d, board);
          else if constexpr (std::is_same_v<T, TutorialNextSpawnStepData>) return std::make_unique<TutorialNextSpawnStep>(d, board);
          else if constexpr (std::is_same_v<T, TutorialCompleteStepData>) return std::make_unique<TutorialCompleteStep>(d, board);
          else if constexpr (std::is_same_v<T, TutorialBoostStepData>) return std::make_unique<TutorialBoostStep>(d, board);
          else return std::make_unique<TutorialMakeSquareStep>();
        },
        step));
}

void Tutorial::Init() {
  _tutorialIndex = 0;
  // With no steps this stays null, and Init and Transition then do nothing.
  _currentTutorialStep = _tutorialSteps.empty() ? nullptr : _tutorialSteps.front().get();
  HL_LOG(Debug, "INIT TUTORIAL");
  if (_currentTutorialStep) _currentTutorialStep->Enter(*this);
}

void Tutorial::NextStep() {
  ++_tutorialIndex;
  // With two steps the second call makes the index 2 and returns, leaving the current step on the
  // last one.
  if (_tutorialIndex >= int(_tutorialSteps.size())) return;
  _currentTutorialStep = _tutorialSteps[size_t(_tutorialIndex)].get();
  _currentTutorialStep->Enter(*this);
}

void Tutorial::Transition() {
  if (_currentTutorialStep) _currentTutorialStep->Transiiton();
}

}  // namespace hl
