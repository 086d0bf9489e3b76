#include "tools/Verbs.h"

#include <CLI/CLI.hpp>

#include <map>
#include <memory>
#include <string>

#include "tools/PngFile.h"
#include "tools/SvgPicture.h"

namespace hl {

void AddVerbs(CLI::App& app) {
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
    WritePng(*pic.Composite(colors), render->out);
  });
}

}  // namespace hl
