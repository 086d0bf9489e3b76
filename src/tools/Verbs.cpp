#include "tools/Verbs.h"

#include <CLI/CLI.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Png.h"
#include "tools/ContentBuild.h"
#include "tools/SvgPicture.h"

namespace hl {

void AddVerbs(CLI::App& app) {
  struct BuildArgs { std::string content, out; };
  auto build = std::make_shared<BuildArgs>();
  CLI::App* b = app.add_subcommand("build", "Build the loadable assets from the authored content");
  b->add_option("CONTENT_DIR", build->content, "the authored content (pictures, groups, map.json, scene.json)")->required();
  b->add_option("OUT_DIR", build->out, "the assets folder to write (replaced whole)")->required();
  b->callback([build] { ContentBuild::Build(build->content, build->out); });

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
