#include <iostream>
#include <string>

#include "app/App.h"
#include "app/BotReport.h"
#include "app/BotVerify.h"
#include "app/CommandLine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/Bot.h"
#include "board/Board.h"
#include "engine/Camera.h"
#include "flow/GameEntryPoint.h"

namespace {
hl::App* page = nullptr;  // the page's game, once started

// A page draws and takes input only between calls from the browser: one
// frame per animation frame, the app on the heap, as main returns at once.
void BrowserFrame(void* arg) {
  auto* app = static_cast<hl::App*>(arg);
  if (app->Tick()) return;
  emscripten_cancel_main_loop();
  const int code = app->Finish();
  page = nullptr;
  delete app;
  emscripten_force_exit(code);
}

bool RunInPage(hl::AppOptions& options, int& code) {
  if (options.headless || !options.replay.empty()) return false;  // under node: the plain loop
  auto* app = new hl::App(std::move(options));
  if (auto failed = app->Start()) {
    delete app;
    code = *failed;
    return true;
  }
  app->Begin();
  page = app;
  emscripten_set_main_loop_arg(BrowserFrame, app, 0, 0);
  code = 0;
  return true;
}
}  // namespace

// The end state's lines (--state-out) of the running game, for the page's
// tests to wait on.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hueloop_state() {
  static std::string state;
  state = page ? page->GetState() : std::string();
  return state.c_str();
}

// What a player would do now, as "x,y" view pixels (y up) apart by blanks:
// one place to tap the goal introduction away, or the chain to draw (the
// lesson's, else the bot's best); empty while the game takes neither.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hueloop_next_chain() {
  static std::string chain;
  chain.clear();
  if (!page) return "";
  if (const std::optional<hl::Vec2> tap = hl::Bot::IntroductionTap()) {
    chain = std::to_string(int(tap->x)) + ',' + std::to_string(int(tap->y));
    return chain.c_str();
  }
  const std::optional<hl::BotMove> move = hl::Bot::NextMove();
  if (!move) return "";
  const hl::Board& board = hl::GameEntryPoint::Instance->GetBoard();
  for (const hl::GridPos& p : move->path) {
    const hl::Vec3 at = hl::Camera::Main()->WorldToScreenPoint(board.GetCellsPositonsMap()(p.y, p.x));
    chain += (chain.empty() ? "" : " ") + std::to_string(int(at.x)) + ',' + std::to_string(int(at.y));
  }
  return chain.c_str();
}
#endif

int main(int argc, char** argv) {
  hl::AppOptions options;
  if (auto code = hl::CommandLine::Parse(argc, argv, options)) return *code;
  if (options.verify) return hl::BotVerify::Run(options, std::cout);
#ifdef __EMSCRIPTEN__
  if (int code = 0; RunInPage(options, code)) return code;
#endif
  const bool autoplay = options.autoplay;
  hl::App app(std::move(options));
  const int code = app.Run();
  if (autoplay && app.GetReport()) std::cout << app.GetReport()->Summary() << std::endl;
  return code;
}
