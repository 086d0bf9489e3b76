#include <iostream>

#include "app/App.h"
#include "app/BotReport.h"
#include "app/BotVerify.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  hl::AppOptions options;
  if (auto code = hl::CommandLine::Parse(argc, argv, options)) return *code;
  if (options.verify) return hl::BotVerify::Run(options, std::cout);
  const bool autoplay = options.autoplay;
  hl::App app(std::move(options));
  const int code = app.Run();
  if (autoplay && app.GetReport()) std::cout << app.GetReport()->Summary() << std::endl;
  return code;
}
