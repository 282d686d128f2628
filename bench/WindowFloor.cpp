// The floors of the window's processor time: a bare SDL window of the game's size and renderer
// that, for SECONDS, either draws and shows a frame on the same 50-a-second timer as the game's
// loop (`loop`), or waits on its events and draws nothing after its first frame (`events`).
// It prints the share of one core it used, as bench/window-figures.sh prints the game's.
//   window_floor loop|events W H RENDERER SECONDS
#include <SDL.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double nowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void drawFrame(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 || (std::strcmp(argv[1], "loop") != 0 && std::strcmp(argv[1], "events") != 0)) {
    std::fputs("usage: window_floor loop|events W H RENDERER SECONDS\n", stderr);
    return 2;
  }
  const bool draws = std::strcmp(argv[1], "loop") == 0;
  const std::string rendererName = argv[4];
  const double seconds = std::atof(argv[5]);
  const bool software = rendererName == "software";
  if (software)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, rendererName.c_str());
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[2]),
                       std::atoi(argv[3]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1,
                                  software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
             : nullptr;
  if (renderer == nullptr)
    return 1;
  drawFrame(renderer);
  const double start = nowSeconds();
  const double startCpu = processorSeconds();
  const double interval = 1.0 / 50.0;
  double next = start;
  SDL_Event event;
  while (nowSeconds() - start < seconds) {
    if (!draws) {
      while (SDL_WaitEventTimeout(&event, 100) != 0) {
      }
      continue;
    }
    while (SDL_PollEvent(&event) != 0) {
    }
    drawFrame(renderer);
    next += interval;
    const double wait = next - nowSeconds();
    if (wait > 0)
      SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  const double used = processorSeconds() - startCpu;
  std::printf("%s floor: %.3f %% of a core over %.0f s\n", draws ? "drawing" : "event",
              100.0 * used / (nowSeconds() - start), seconds);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
