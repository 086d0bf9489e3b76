/*
 * Runs the game's own drawing routines with recording on, then writes what was recorded to one
 * file. Recording has to start before the first of them draws.
 */
#include "tools/ArtBake.h"

#include "board/CellArt.h"
#include "board/GlassArt.h"
#include "board/GlassBoard.h"
#include "board/WaterArt.h"
#include "engine/BakedArt.h"
#include "paint/PaintComponent.h"
#include "tools/ContentError.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/TutorLine.h"
#include "ui/UiArt.h"
#include "ui/map/MapArt.h"

namespace hl {

void ArtBake::Write(const std::filesystem::path& file) {
  BakedArt::StartRecording();
  CellArt::Make();
  // Takes the hit count from the board's default settings, so the baked glass follows them when
  // they change.
  GlassArt::Draw(GlassBoardSettings{}.hitsToBreak);
  WaterArt::Draw();
  PaintComponent::Settings::DrawBrushes();
  UiArt::Draw();
  MapArt::Draw();
  TutorLine::DrawArt();
  LessonFocus::DrawRing();
  std::string why;
  if (!BakedArt::WriteRecorded(file, why)) throw ContentError(file.string(), "", "cannot be written");
}

}  // namespace hl
