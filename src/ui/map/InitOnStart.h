#pragma once
// The level map: the data source of its scrolling list (one item per group,
// the highest group at the top, the shore where the journey starts at the
// bottom) and the conductor of its animation. Each time the map is shown it
// is rebuilt from the stored progress; when the player has moved on since
// the map was last shown, the line fills from there to the new place.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/ui/RecyclingScrollList.h"
#include "paint/BlackWhitePictureData.h"
#include "records/HeadLevelNumerationDataP.h"
#include "records/UIProgressData.h"
#include "ui/map/ProgressLinesData.h"

namespace hl {

class GalleryView;
class LevelSelectionButton;
class LoadGroupController;
class ProgressFiller;

class InitOnStart : public Component, public ui::ScrollListSource {
 public:
  static constexpr float kScrollSpeed = 500;

  using ItemTemplate = std::function<LevelSelectionButton&(Node& parent)>;

  InitOnStart(std::shared_ptr<const HeadLevelNumerationDataP> map, const BlackWhitePictureData& pictures,
              ui::RecyclingScrollList& list);
  // The map on `node`: its list, its controller and its animation, with
  // items made from the map's own template.
  static InitOnStart& Create(Node& node, std::shared_ptr<const HeadLevelNumerationDataP> map,
                             const BlackWhitePictureData& pictures);

  // The gallery's play button starts the player's level through the map.
  void Subscribe(GalleryView& gallery);

  void Init(int totalCount);
  // Every time the map is shown.
  void OnMapOpen();
  void ScrollToCurrent();
  void StopScroll();
  void GoToCurrentWithInTime();
  void RefillCells(int index);

  // The list's item index of a group.
  int ItemOfGroup(int group) const { return _totalCount - 2 - group; }
  // The stars each level of a group shows while the map's progress stands
  // at (posGroup, posLevel): the won levels before it.
  std::vector<int> CountStars(int group, int posGroup, int posLevel) const;

  Node& GetObject(Node& parent, int index) override;
  void ReturnObject(Node& item) override;
  void ProvideData(Node& item, int index) override;

  const HeadLevelNumerationDataP& GetHeadLevelNumerationDataP() const { return *_headLevelNumerationDataP; }
  ProgressFiller& GetProgressFiller() const { return *_progressFiller; }
  ui::RecyclingScrollList* GetList() const { return _list; }
  LoadGroupController& GetLoadGroupController() const { return *_loadGroupController; }
  const UIProgressData& GetUIProgressData() const { return _uIProgressData; }

 private:
  Routine RefilingCells(int index);
  void AnimationStar();

  ItemTemplate item;
  int _totalCount = -1;
  std::shared_ptr<const HeadLevelNumerationDataP> _headLevelNumerationDataP;
  ProgressLinesData _progressLinesData;
  ProgressFiller* _progressFiller = nullptr;
  GalleryView* _gallery = nullptr;
  LoadGroupController* _loadGroupController = nullptr;
  ui::RecyclingScrollList* _list;
  UIProgressData _uIProgressData;
  RoutineRunner _routines;
};

}  // namespace hl
