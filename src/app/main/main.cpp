#include <iostream>

#include "app/App.h"
#include "app/BotVerify.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  hl::AppOptions options;
  if (auto code = hl::CommandLine::Parse(argc, argv, options)) return *code;
  if (options.verify) return hl::BotVerify::Run(options, std::cout);
  hl::App app(std::move(options));
  return app.Run();
}
