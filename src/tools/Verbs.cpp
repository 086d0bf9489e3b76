/*
 * Registers the program's command-line verbs, each with its options and a callback that does the
 * work. Options are bound to fields of a struct, and the callback runs during the parse, after the
 * function that registered it has returned, so it holds the struct through a shared_ptr. The verbs
 * for one part load a level by number, take the part's sprite and build a node that carries its
 * outline. Results go to stdout as JSON, back into the assets folder through ReplaceGroup, to a
 * PNG or into a window. Failures leave a callback as exceptions.
 */
#include "tools/Verbs.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/HexColor.h"
#include "engine/Png.h"
#include "engine/Random.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"
#include "records/AssetIO.h"
#include "tools/BenchWindow.h"
#include "tools/ContentBuild.h"
#include "tools/LevelCreator.h"
#include "tools/LevelGenerator.h"
#include "tools/LevelPreview.h"
#include "tools/PartNode.h"
#include "tools/PictureDataCreator.h"
#include "tools/PictureGridCreator.h"
#include "tools/PointMove.h"
#include "tools/SoundSynth.h"
#include "tools/SvgPicture.h"
#include "tools/TestCreateSprites.h"
#include "tools/Triangulator.h"

namespace hl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A part of a built level, by level number and part number ("1", "2", ...).
struct PartArgs {
  std::string assets;
  int level = 0;
  int part = 1;
};

void AddPartOptions(CLI::App* verb, PartArgs& args) {
  verb->add_option("ASSETS_DIR", args.assets, "a built assets folder")->required();
  verb->add_option("LEVEL", args.level, "level number (from 0)")->required();
  verb->add_option("PART", args.part, "part number (from 1)")->required();
}

// A level number leads to a link that names the group and the step in it, and the level is that
// step's entry in the group's list. at() throws for a step outside the list.
LevelDataPPtr LoadLevel(const std::string& assets, int levelNum) {
  const AssetIO::LevelLink link = AssetIO::ReadLevelLink(assets, AssetIO::LevelDataId(levelNum));
  auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(link.group));
  return group->GetLevelDataPs().at(size_t(link.step));
}

// A missing atlas and a missing part end in the same error, so a caller gets a sprite it can
// dereference.
SpritePtr PartSprite(const LevelDataP& level, int part) {
  SpritePtr sprite = level.GetSpriteAtlas() ? level.GetSpriteAtlas()->GetSprite(std::to_string(part)) : nullptr;
  if (!sprite) throw std::runtime_error("level " + std::to_string(level.GetLevelNum()) + " has no part " + std::to_string(part));
  return sprite;
}

// Where a sprite drawn at the origin lies, in world units.
Rect SpriteBounds(const Sprite& s) {
  // The pivot is a fraction of the size: a sprite of 4 x 2 units with pivot (0.5, 0.5) lies at
  // {-2, -1, 4, 2}.
  const Vec2 size = s.SizeInUnits();
  return {-s.pivot.x * size.x, -s.pivot.y * size.y, size.x, size.y};
}

Rect Union(Rect a, Rect b) {
  // An empty first rectangle adds nothing, so a sum can start from Rect{} without pulling in the
  // origin. {0, 0, 2, 2} and {1, 1, 3, 3} give {0, 0, 4, 4}.
  if (a.w <= 0 || a.h <= 0) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Writes a group over its files in an assets folder: into a folder beside
// them first, then swapped in, so a failure leaves the old group whole.
void ReplaceGroup(const fs::path& assets, const HeadLevelDataP& group) {
  const std::string tag = std::to_string(::getpid());
  // The folder lies inside the assets folder so that the renames below stay on one file system;
  // the process id keeps two runs out of each other's way.
  const fs::path temp = assets / (".write-" + tag);
  // A run that was killed may have left a folder under the same process id.
  fs::remove_all(temp);
  try {
    AssetIO::WriteHeadLevelData(temp, group);
  } catch (...) {
    fs::remove_all(temp);
    throw;
  }
  const std::string id = AssetIO::HeadLevelDataId(group.GetLevelId());
  const fs::path old = assets / (id + ".old-" + tag);
  // A rename cannot replace a folder that has files in it, so the old group moves aside first. A
  // group that is new to the folder has nothing to move.
  if (fs::exists(assets / id)) fs::rename(assets / id, old);
  try {
    fs::rename(temp / id, assets / id);
  } catch (...) {
    // The old group goes back to its place before the error is passed on.
    if (fs::exists(old)) fs::rename(old, assets / id);
    fs::remove_all(temp);
    throw;
  }
  // With the group folder gone from temp, what remains there moves up beside it, replacing files
  // of the same name.
  for (const auto& link : fs::directory_iterator(temp)) fs::rename(link.path(), assets / link.path().filename());
  // The old group is deleted only once the new one and its links are in place.
  fs::remove_all(old);
  fs::remove_all(temp);
}

Json Point(Vec3 p) { return Json::array({p.x, p.y, p.z}); }

// Both grid-points and level-creator print through this, so their target lists have the same
// shape; a target without children gets an empty array.
Json Targets(const std::vector<LevelPointData>& targets) {
  Json list = Json::array();
  for (const LevelPointData& t : targets) {
    Json children = Json::array();
    for (Vec3 c : t.ChildPositions) children.push_back(Point(c));
    list.push_back({{"AnchorPosition", Point(t.AnchorPosition)}, {"ChildPositions", children}});
  }
  return list;
}

void AddToolVerbs(CLI::App& app) {
  struct Grid : PartArgs { float density = 50; int targets = 10; float distance = 0; uint64_t seed = 1; };
  auto grid = std::make_shared<Grid>();
  CLI::App* g = app.add_subcommand("grid-points", "Paint targets of one part from a grid, rows and nearest anchors (JSON on stdout)");
  AddPartOptions(g, *grid);
  g->add_option("--density", grid->density, "grid lines per world unit")->capture_default_str();
  g->add_option("--targets", grid->targets, "anchors wanted (capped at the points there are)")->capture_default_str();
  g->add_option("--distance-to-bounds", grid->distance, "drop points this close to an outline vertex");
  g->add_option("--seed", grid->seed, "seed of the anchor draws")->capture_default_str();
  g->callback([grid] {
    // Seeding comes before the anchors are drawn, so a run with the same seed and options can
    // repeat its targets.
    Random::Seed(grid->seed);
    auto level = LoadLevel(grid->assets, grid->level);
    auto node = MakePartNode(*PartSprite(*level, grid->part));
    PictureGridCreator creator;
    // One outline goes in, so the part has index 0 in the creator's lists. The density, count and
    // removal settings must be in place before the points are made.
    creator.CreateMultiplyValues({&PartOutline(*node)});
    creator._multiplyValues[0] = grid->density;
    creator.anchorsCount[0] = grid->targets;
    // A distance of 0, the default, turns the removal off.
    creator._isNeedRemove = grid->distance > 0;
    creator._distanceToBounds = grid->distance;
    creator.CreatePointsInCurrentPolygon(0);
    std::vector<LevelPointData> targets;
    for (const auto& d : creator.GetNewPointData()[0]) targets.emplace_back(d.AnchorPoint, d.ChildPoints);
    std::cout << Json{{"Radius", creator.GetPointsP()[0].Radius}, {"Positions", Targets(targets)}}.dump(1) << "\n";
  });

  struct GridLevel { std::string assets; int level = 0; float density = 50; float distance = 0; uint64_t seed = 1; };
  auto gl = std::make_shared<GridLevel>();
  CLI::App* gv = app.add_subcommand("grid-level",
                                    "Give every part of a built level grid targets (as many as it had) and write the level back");
  gv->add_option("ASSETS_DIR", gl->assets, "a built assets folder")->required();
  gv->add_option("LEVEL", gl->level, "level number (from 0)")->required();
  gv->add_option("--density", gl->density, "grid lines per world unit, every part")->capture_default_str()->check(CLI::PositiveNumber);
  gv->add_option("--distance-to-bounds", gl->distance, "drop points this close to an outline vertex");
  gv->add_option("--seed", gl->seed, "seed of the anchor draws")->capture_default_str();
  gv->callback([gl] {
    // One seed serves the whole level: the draws of a part follow on from those of the parts
    // before it.
    Random::Seed(gl->seed);
    const AssetIO::LevelLink link = AssetIO::ReadLevelLink(gl->assets, AssetIO::LevelDataId(gl->level));
    auto group = AssetIO::ReadHeadLevelData(gl->assets, AssetIO::HeadLevelDataId(link.group));
    std::vector<LevelDataPPtr> levels = group->GetLevelDataPs();
    // Work goes on in a copy of the level, which takes the original's place in the list of steps
    // further down.
    auto level = std::make_shared<LevelDataP>(*levels.at(size_t(link.step)));
    const auto& colors = level->GetColorModel();
    // The outlines are plain pointers into the nodes, so the nodes are kept here until the targets
    // are written.
    std::vector<std::unique_ptr<Node>> parts;
    std::vector<const OutlinePolygon*> outlines;
    for (size_t i = 0; i < colors.size(); ++i) {
      // Colour entry i belongs to part i + 1, as parts are numbered from 1.
      parts.push_back(MakePartNode(*PartSprite(*level, int(i) + 1)));
      outlines.push_back(&PartOutline(*parts.back()));
    }
    PictureGridCreator creator;
    creator.CreateMultiplyValues(outlines);
    creator._isNeedRemove = gl->distance > 0;
    creator._distanceToBounds = gl->distance;
    for (size_t i = 0; i < colors.size(); ++i) {
      creator._multiplyValues[i] = gl->density;
      creator.anchorsCount[i] = int(colors[i].Positions.size());
      creator.CreatePointsInCurrentPolygon(int(i));
      const size_t made = creator.GetNewPointData()[i].size();
      // The level must keep its number of targets: a part with 12 targets and 9 grid points stops
      // the verb here, before any file is touched.
      if (made < colors[i].Positions.size())
        throw std::runtime_error("level " + std::to_string(gl->level) + ", part " + std::to_string(i + 1) + ": " +
                                 std::to_string(made) + " grid points at density " + std::to_string(gl->density) +
                                 " for " + std::to_string(colors[i].Positions.size()) + " targets; raise --density");
    }
    // The new points go into the level only after the loop has passed for all parts, and before
    // the group is written.
    creator._levelDataP = level;
    creator._levelNum = level->GetLevelNum();
    creator.CreateLevelDataP();
    levels[size_t(link.step)] = level;
    // A level is stored with its group, so the whole group is written, the other steps and the
    // line art as they were read.
    ReplaceGroup(gl->assets, HeadLevelDataP(group->GetLevelId(), std::move(levels), group->GetLinearSprite()));
    for (size_t i = 0; i < colors.size(); ++i)
      std::cout << "part " << i + 1 << ": " << level->GetColorModel()[i].Positions.size() << " targets, radius "
                << level->GetColorModel()[i].Radius << "\n";
  });

  struct Creator : PartArgs { int minPoints = 40; };
  auto lc = std::make_shared<Creator>();
  CLI::App* l = app.add_subcommand("level-creator", "Deal a part's grid points to its colour entry's targets again (JSON on stdout)");
  AddPartOptions(l, *lc);
  l->add_option("--min-points", lc->minPoints, "least grid points in the part")->capture_default_str();
  l->callback([lc] {
    auto level = LoadLevel(lc->assets, lc->level);
    const auto& colors = level->GetColorModel();
    // The part number comes from the command line and is used as index part - 1 below, so 0 and
    // numbers past the last entry are turned away here.
    if (lc->part < 1 || size_t(lc->part) > colors.size()) throw std::runtime_error("no colour entry for part " + std::to_string(lc->part));
    auto node = MakePartNode(*PartSprite(*level, lc->part));
    LevelCreator creator;
    creator._minPointCount = lc->minPoints;
    // The count is the entry's present number of targets, and it serves both for making the points
    // and for dealing them out.
    const int targets = int(colors[size_t(lc->part - 1)].Positions.size());
    creator.CreatePoints({&PartOutline(*node)}, {targets});
    std::cout << Json{{"Radius", creator.GetRadiuses()[0]}, {"Positions", Targets(creator.CreateTargets(0, targets))}}.dump(1) << "\n";
  });

  auto tri = std::make_shared<PartArgs>();
  CLI::App* t = app.add_subcommand("triangulate", "Triangulate the outline of a part, path by path (JSON on stdout)");
  AddPartOptions(t, *tri);
  t->callback([tri] {
    auto level = LoadLevel(tri->assets, tri->level);
    auto node = MakePartNode(*PartSprite(*level, tri->part));
    const OutlinePolygon& outline = PartOutline(*node);
    Json paths = Json::array();
    for (int i = 0; i < outline.GetPathCount(); ++i) {
      // A path that cannot be cut still gets an entry, with an empty triangle list, so entry i
      // stays path i of the outline.
      auto tris = Triangulator::Triangulate(outline.GetPath(i), 0);
      Json list = Json::array();
      for (const auto& tr : tris.value_or(std::vector<Triangulator::Triangle>{}))
        list.push_back(Json::array({Json::array({tr.a.x, tr.a.y}), Json::array({tr.b.x, tr.b.y}), Json::array({tr.c.x, tr.c.y})}));
      // The vertex count tells whether the cut is complete: a simple path of 6 vertices gives 4
      // triangles, and fewer mean it stopped early.
      paths.push_back({{"vertices", outline.GetPath(i).size()}, {"triangles", list}});
    }
    std::cout << paths.dump(1) << "\n";
  });

  struct Pixels { std::string image, folder, name; };
  auto px = std::make_shared<Pixels>();
  CLI::App* p = app.add_subcommand("pixel-picture", "Store an image as a pixel picture: its colour groups and the image");
  p->add_option("IMAGE", px->image, "a PNG")->required();
  p->add_option("FOLDER", px->folder, "where the picture asset goes")->required();
  p->add_option("NAME", px->name, "the asset's name")->required();
  p->callback([px] {
    TexturePtr tex = Png::Load(px->image);
    if (!tex) throw std::runtime_error(px->image + ": not a PNG that can be read");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = px->name;
    sprite->texture = tex;
    // The rectangle is in pixels and covers the whole image.
    sprite->rect = {0, 0, float(tex->Width()), float(tex->Height())};
    PictureDataCreator creator;
    creator._picture = sprite;
    creator._levelName = px->name;
    creator._createAssetFolder = px->folder;
    creator.CreatePictureData();
    std::cout << creator.GetColorGroups().size() << " colours, " << creator.GetTotalPixelCount() << " pixels\n";
  });
}

// Gives the option's name in the error, as the text comes straight from the command line.
Color ParseColor(const std::string& hex) {
  const std::optional<Color> color = HexColor(hex);
  if (!color) throw std::runtime_error("--color: \"" + hex + "\" is not a colour like \"#d94033\"");
  return *color;
}

// The marker is larger than a dot, so it can be seen when it rests on one.
constexpr int kPointPixels = 10, kPainterPixels = 24;

void AddWindowVerbs(CLI::App& app) {
  struct Bench { std::string assets, color = "#d94033"; int group = 0; float brushScale = 0.1f; int maxSize = 512;
                 bool generator = false, outlinePart = false; BenchWindow::Options window; };
  auto bench = std::make_shared<Bench>();
  CLI::App* b = app.add_subcommand("paint-bench",
                                   "Paint a group's parts with the mouse: the primary button paints the 1st, 3rd, ... part "
                                   "of the list, the secondary one the 2nd, 4th, ...; Tab pulses the picture");
  b->add_option("ASSETS_DIR", bench->assets, "a built assets folder")->required();
  b->add_option("GROUP", bench->group, "group number (from 0)")->required();
  b->add_option("--color", bench->color, "the paint colour")->capture_default_str();
  b->add_option("--brush-scale", bench->brushScale, "stamp size for a part of --max-size pixels")->capture_default_str()
      ->check(CLI::PositiveNumber);
  b->add_option("--max-size", bench->maxSize, "the part size --brush-scale is meant for")->capture_default_str()
      ->check(CLI::PositiveNumber);
  b->add_flag("--generator", bench->generator,
              "make the meshes as the level generator does: every part paints itself where the left button holds it");
  b->add_flag("--outline-part", bench->outlinePart, "only turn the line art into a mesh, as the level generator's outline step");
  BenchWindow::AddOptions(*b, bench->window);
  b->callback([bench] {
    // A bad colour stops the verb before any assets are read or a window opens.
    const Color color = ParseColor(bench->color);
    auto group = AssetIO::ReadHeadLevelData(bench->assets, AssetIO::HeadLevelDataId(bench->group));
    // Every step paints parts of its own, tutorial stages too.
    std::vector<SpriteAtlasPtr> atlases;
    for (const LevelDataPPtr& level : group->GetLevelDataPs()) atlases.push_back(level->GetSpriteAtlas());
    // The view starts from the line art, or empty without one, and grows to hold the parts.
    Rect area = group->GetLinearSprite() ? SpriteBounds(*group->GetLinearSprite()) : Rect{};
    // A step may have no atlas; in the others the parts run from 1 to the first missing number.
    for (const SpriteAtlasPtr& atlas : atlases)
      for (int k = 1; atlas && atlas->GetSprite(std::to_string(k)); ++k) area = Union(area, SpriteBounds(*atlas->GetSprite(std::to_string(k))));
    // Both flags share this setup; when both are given, --generator decides.
    if (bench->generator || bench->outlinePart) {
      BenchWindow::Run(bench->window, area, [&](Node& root) {
        Node& node = root.CreateChild("LevelGenerator");
        LevelGenerator generator;
        generator.brushColor = color;
        // Parts go into the list in the order of steps and then of part numbers.
        for (const SpriteAtlasPtr& atlas : atlases)
          for (int k = 1; atlas && atlas->GetSprite(std::to_string(k)); ++k)
            generator.paintableSprite.push_back(
                &node.CreateChild(std::to_string(k)).AddComponent<SpriteRenderer>(atlas->GetSprite(std::to_string(k))));
        if (group->GetLinearSprite()) {
          generator.unpaintableSprite = &node.CreateChild("Linear").AddComponent<SpriteRenderer>(group->GetLinearSprite());
          generator.unpaintableSprite->SetSortingOrder(1);  // over every part
        }
        if (bench->generator) generator.GenerateLevel();
        else generator.CreateAndSetupOutlinePart();
      });
      return;
    }
    BenchWindow::Run(bench->window, area, [&](Node& root) {
      Node& node = root.CreateChild("TestCreateSprites");
      // The renderer is made even for a group without line art; CreateSpriteRenderers then gives
      // it no sprite.
      auto& linear = node.CreateChild("Linear").AddComponent<SpriteRenderer>();
      linear.SetSortingOrder(1);  // over every part
      auto& test = node.AddComponent<TestCreateSprites>();
      test._spriteAtlas = atlases;
      test._spritesAnchor = &node.CreateChild("Sprites");
      test._linearSR = &linear;
      test._linear = group->GetLinearSprite();
      test._paintColor = color;
      test._brushScale = bench->brushScale;
      test._maxSize = bench->maxSize;
      // Comes last because it reads the atlases, the anchor, the line art and the maximum size set
      // above; the colour and brush scale are read at each stamp.
      test.CreateSpriteRenderers();
    });
  });

  struct Preview : PartArgs { float radius = 0.2f; float distance = 0; BenchWindow::Options window; };
  auto pm = std::make_shared<Preview>();
  CLI::App* m = app.add_subcommand("point-move",
                                   "Show a part's spaced point layout and fly a marker to each point in turn");
  AddPartOptions(m, *pm);
  m->add_option("--radius", pm->radius, "half the spacing of the points, in world units")->capture_default_str()
      ->check(CLI::PositiveNumber);
  m->add_option("--distance-to-bounds", pm->distance, "drop points this close to an outline vertex");
  BenchWindow::AddOptions(*m, pm->window);
  m->callback([pm] {
    auto level = LoadLevel(pm->assets, pm->level);
    SpritePtr sprite = PartSprite(*level, pm->part);
    auto outlined = MakePartNode(*sprite);
    PictureGridCreator creator;
    creator.CreateMultiplyValues({&PartOutline(*outlined)});
    // Radius and removal must be set before CreatePointsByCount lays out the points; a radius of
    // 0.2 puts them 0.4 apart.
    creator._radius = pm->radius;
    creator._isNeedRemove = pm->distance > 0;
    creator._distanceToBounds = pm->distance;
    creator.CreatePointsByCount();
    // The marker rests at the picture's origin between points.
    BenchWindow::Run(pm->window, Union(SpriteBounds(*sprite), Rect{-0.5f, -0.5f, 1, 1}), [&](Node& root) {
      const auto& colors = level->GetColorModel();
      // A part past the last colour entry is shown in white: with 3 entries, part 4 has no colour
      // to look up.
      root.CreateChild(sprite->name).AddComponent<SpriteRenderer>(sprite).SetColor(
          size_t(pm->part) <= colors.size() ? colors[size_t(pm->part - 1)].Color : Color::White());
      for (const PictureGridCreator::Point& p : creator.GetPoints()) {
        // The list can hold empty places, and these get no dot.
        if (!p) continue;
        Node& dot = root.CreateChild("Point");
        dot.SetLocalPosition(*p);
        auto& r = dot.AddComponent<SpriteRenderer>(Shapes::Circle(kPointPixels));
        r.SetColor({0.3f, 0.3f, 0.3f, 1});
        r.SetSortingOrder(1);
      }
      Node& painter = root.CreateChild("Painter");
      auto& r = painter.AddComponent<SpriteRenderer>(Shapes::Circle(kPainterPixels));
      r.SetColor({0.85f, 0.25f, 0.2f, 1});
      // The marker is drawn over the dots, and the dots over the part.
      r.SetSortingOrder(2);
      // The creator belongs to the callback, so the points stay alive for PointMove until Run
      // returns.
      root.CreateChild("PointMove").AddComponent<PointMove>(creator, painter);
    });
  });
}

}  // namespace

void AddVerbs(CLI::App& app) {
  struct BuildArgs { std::string content, out; };
  auto build = std::make_shared<BuildArgs>();
  CLI::App* b = app.add_subcommand("build", "Build the loadable assets from the authored content");
  b->add_option("CONTENT_DIR", build->content, "the authored content (pictures, groups, map.json, scene.json)")->required();
  b->add_option("OUT_DIR", build->out, "the assets folder to write (replaced whole)")->required();
  b->footer(ContentBuild::BoardLegend());
  b->callback([build] {
    // Warnings do not fail the build and go to stderr, one per line.
    for (const std::string& w : ContentBuild::Build(build->content, build->out)) std::cerr << "warning: " << w << "\n";
  });

  auto soundsOut = std::make_shared<std::string>();
  CLI::App* snd = app.add_subcommand("sounds", "Write the game's synthesized effects and music loops as WAV files, to listen to");
  snd->add_option("OUT_DIR", *soundsOut, "the folder to write them in")->required();
  snd->callback([soundsOut] { SoundSynth::WriteAll(*soundsOut); });

  AddToolVerbs(app);
  AddWindowVerbs(app);

  struct Render { std::string svg, out; bool white = false; };
  auto render = std::make_shared<Render>();
  CLI::App* r = app.add_subcommand("render", "Write a picture as PNG: the finished picture, or with --white as it looks unpainted");
  r->add_option("SVG", render->svg, "the picture")->required();
  r->add_option("PNG", render->out, "the PNG to write")->required();
  r->add_flag("--white", render->white, "leave every part white");
  r->callback([render] {
    SvgPicture pic = SvgPicture::Load(render->svg);
    // Parts missing from the map are composed in white, so leaving it empty is all that --white
    // needs.
    std::map<std::string, Color> colors;
    if (!render->white)
      for (auto& level : pic.GetLevels())
        for (auto& part : level.parts) colors[part] = pic.PartColor(part);
    if (!Png::Save(render->out, *pic.Composite(colors))) throw std::runtime_error(render->out + ": cannot be written");
  });

  struct Preview {
    std::string source, out;
    int number = 0, width = 540;
    bool group = false;
  };
  auto preview = std::make_shared<Preview>();
  CLI::App* pv = app.add_subcommand(
      "preview", "Draw a level as PNG: its picture with every paint target marked in its part's colour and counted, over the "
                 "game's own screen of its board");
  pv->add_option("CONTENT_OR_ASSETS", preview->source, "an authored content folder (built first) or a built assets folder")
      ->required();
  pv->add_option("LEVEL", preview->number, "level number (from 0); with --group, a group number (from 0)")
      ->required()
      ->check(CLI::NonNegativeNumber);
  pv->add_option("PNG", preview->out, "the PNG to write")->required();
  pv->add_flag("--group", preview->group, "every level of the group, side by side");
  pv->add_option("--width", preview->width, "the width of a level's column in pixels")->capture_default_str()->check(
      CLI::Range(270, 1080));
  pv->callback([preview] {
    const fs::path scratch = fs::temp_directory_path() / ("hueloop-preview-assets-" + std::to_string(::getpid()));
    // Clean-up uses the error code form, so a scratch folder that is missing or cannot be removed
    // does not throw and hide a more useful error.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    std::string error;
    TexturePtr image;
    try {
      const fs::path assets = LevelPreview::Assets(preview->source, scratch);
      image = preview->group ? LevelPreview::Group(assets, preview->number, preview->width, error)
                             : LevelPreview::Level(assets, preview->number, preview->width, error);
    } catch (...) {
      fs::remove_all(scratch, ec);
      throw;
    }
    // The image is in memory by now, so the scratch folder goes before the result is checked and
    // is removed on failure too.
    fs::remove_all(scratch, ec);
    // Level and Group report a failure as a null image with the reason in error.
    if (!image) throw std::runtime_error(error);
    if (!Png::Save(preview->out, *image)) throw std::runtime_error(preview->out + ": cannot be written");
  });

  struct Raster { std::string svg, out; int size = 0; };
  auto raster = std::make_shared<Raster>();
  CLI::App* ra = app.add_subcommand("raster", "Write any SVG whole as a square PNG (the launcher icons)");
  ra->add_option("SVG", raster->svg, "the drawing")->required();
  // The range is checked during the parse, so Rasterize gets a size from 1 to 4096.
  ra->add_option("SIZE", raster->size, "the width and height in pixels")->required()->check(CLI::Range(1, 4096));
  ra->add_option("PNG", raster->out, "the PNG to write")->required();
  ra->callback([raster] {
    if (!Png::Save(raster->out, *SvgPicture::Rasterize(raster->svg, raster->size)))
      throw std::runtime_error(raster->out + ": cannot be written");
  });
}

}  // namespace hl
