#include "tools/Verbs.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Png.h"
#include "engine/Random.h"
#include "flow/AssetIO.h"
#include "tools/ContentBuild.h"
#include "tools/LevelCreator.h"
#include "tools/PartNode.h"
#include "tools/PictureDataCreator.h"
#include "tools/PictureGridCreator.h"
#include "tools/SvgPicture.h"
#include "tools/Triangulator.h"

namespace hl {
namespace {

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

LevelDataPPtr LoadLevel(const std::string& assets, int levelNum) {
  const AssetIO::LevelLink link = AssetIO::ReadLevelLink(assets, AssetIO::LevelDataId(levelNum));
  auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(link.group));
  return group->GetLevelDataPs().at(size_t(link.step));
}

SpritePtr PartSprite(const LevelDataP& level, int part) {
  SpritePtr sprite = level.GetSpriteAtlas() ? level.GetSpriteAtlas()->GetSprite(std::to_string(part)) : nullptr;
  if (!sprite) throw std::runtime_error("level " + std::to_string(level.GetLevelNum()) + " has no part " + std::to_string(part));
  return sprite;
}

Json Point(Vec3 p) { return Json::array({p.x, p.y, p.z}); }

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
    Random::Seed(grid->seed);
    auto level = LoadLevel(grid->assets, grid->level);
    auto node = MakePartNode(*PartSprite(*level, grid->part));
    PictureGridCreator creator;
    creator.CreateMultiplyValues({&PartOutline(*node)});
    creator._multiplyValues[0] = grid->density;
    creator.anchorsCount[0] = grid->targets;
    creator._isNeedRemove = grid->distance > 0;
    creator._distanceToBounds = grid->distance;
    creator.CreatePointsInCurrentPolygon(0);
    std::vector<LevelPointData> targets;
    for (const auto& d : creator.GetNewPointData()[0]) targets.emplace_back(d.AnchorPoint, d.ChildPoints);
    std::cout << Json{{"Radius", creator.GetPointsP()[0].Radius}, {"Positions", Targets(targets)}}.dump(1) << "\n";
  });

  struct Creator : PartArgs { int minPoints = 40; };
  auto lc = std::make_shared<Creator>();
  CLI::App* l = app.add_subcommand("level-creator", "Deal a part's grid points to its colour entry's targets again (JSON on stdout)");
  AddPartOptions(l, *lc);
  l->add_option("--min-points", lc->minPoints, "least grid points in the part")->capture_default_str();
  l->callback([lc] {
    auto level = LoadLevel(lc->assets, lc->level);
    const auto& colors = level->GetColorModel();
    if (lc->part < 1 || size_t(lc->part) > colors.size()) throw std::runtime_error("no colour entry for part " + std::to_string(lc->part));
    auto node = MakePartNode(*PartSprite(*level, lc->part));
    LevelCreator creator;
    creator._minPointCount = lc->minPoints;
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
      auto tris = Triangulator::Triangulate(outline.GetPath(i), 0);
      Json list = Json::array();
      for (const auto& tr : tris.value_or(std::vector<Triangulator::Triangle>{}))
        list.push_back(Json::array({Json::array({tr.a.x, tr.a.y}), Json::array({tr.b.x, tr.b.y}), Json::array({tr.c.x, tr.c.y})}));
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
    sprite->rect = {0, 0, float(tex->Width()), float(tex->Height())};
    PictureDataCreator creator;
    creator._picture = sprite;
    creator._levelName = px->name;
    creator._createAssetFolder = px->folder;
    creator.CreatePictureData();
    std::cout << creator.GetColorGroups().size() << " colours, " << creator.GetTotalPixelCount() << " pixels\n";
  });
}

}  // namespace

void AddVerbs(CLI::App& app) {
  struct BuildArgs { std::string content, out; };
  auto build = std::make_shared<BuildArgs>();
  CLI::App* b = app.add_subcommand("build", "Build the loadable assets from the authored content");
  b->add_option("CONTENT_DIR", build->content, "the authored content (pictures, groups, map.json, scene.json)")->required();
  b->add_option("OUT_DIR", build->out, "the assets folder to write (replaced whole)")->required();
  b->callback([build] { ContentBuild::Build(build->content, build->out); });

  AddToolVerbs(app);

  struct Render { std::string svg, out; bool white = false; };
  auto render = std::make_shared<Render>();
  CLI::App* r = app.add_subcommand("render", "Write a picture as PNG: the finished picture, or with --white as it looks unpainted");
  r->add_option("SVG", render->svg, "the picture")->required();
  r->add_option("PNG", render->out, "the PNG to write")->required();
  r->add_flag("--white", render->white, "leave every part white");
  r->callback([render] {
    SvgPicture pic = SvgPicture::Load(render->svg);
    std::map<std::string, Color> colors;
    if (!render->white)
      for (auto& level : pic.GetLevels())
        for (auto& part : level.parts) colors[part] = pic.PartColor(part);
    if (!Png::Save(render->out, *pic.Composite(colors))) throw std::runtime_error(render->out + ": cannot be written");
  });
}

}  // namespace hl
