// hueloop-author: turns the authored content into the assets the game loads,
// and offers the authoring tools on the command line.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "engine/Log.h"
#include "tools/Verbs.h"

int main(int argc, char** argv) {
  CLI::App app{"hueloop-author: builds the game content and runs the authoring tools"};
  app.set_version_flag("--version", "hueloop-author " HUELOOP_VERSION);
  app.require_subcommand(1);
  hl::AddVerbs(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << "hueloop-author: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
