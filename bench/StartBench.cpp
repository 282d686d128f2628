// Start to the first drawn frame, side by side in one run: the game's window showing its menu,
// and a bare SDL window that draws one frame. Each round starts both programs afresh and
// times them from the start of the process to the first line of their output that says
// "first frame"; the medians and their ratio are printed. The bare window is as large as the
// game's and drawn by the renderer the game chose (read from the game's log line "window W x H
// for a ... frame, drawn by NAME"), so the floor does the same work a window of the game must.
//   start_bench [--rounds N] -- PROGRAM [ARGUMENTS...]
//   start_bench --bare-window W H RENDERER   (the bare window itself; used by the rounds)
#include <SDL.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What the game's window is, from its log.
struct WindowShape {
  int width = 750;
  int height = 1334;
  std::string renderer = "software";
};

std::optional<WindowShape> windowShapeIn(const std::string& log) {
  const std::size_t at = log.find("window ");
  const std::size_t by = log.find("drawn by ", at == std::string::npos ? 0 : at);
  WindowShape shape;
  if (at == std::string::npos || by == std::string::npos ||
      std::sscanf(log.c_str() + at, "window %d x %d", &shape.width, &shape.height) != 2) {
    return std::nullopt;
  }
  const std::size_t name = by + std::strlen("drawn by ");
  const std::size_t end = log.find_first_of(" \r\n", name);
  shape.renderer = log.substr(name, end == std::string::npos ? std::string::npos : end - name);
  return shape;
}

int bareWindow(int width, int height, const std::string& rendererName) {
  const bool software = rendererName == "software";
  if (software) {
    // As the game does: the window's pixels go straight to the display.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, rendererName.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1,
                                  software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
             : nullptr;
  if (renderer == nullptr)
    return 1;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && rendererName != info.name) {
    std::fprintf(stderr, "start_bench: the bare window got %s, not %s\n", info.name,
                 rendererName.c_str());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fputs("first frame shown\n", stderr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

struct FirstFrame {
  double seconds = -1;
  std::string output;  // up to the first frame
};

// Seconds from the start of the program to its first "first frame" line, or -1.
FirstFrame firstFrameOf(std::vector<std::string> command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (std::string& part : command)
    argv.push_back(part.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  double seconds = -1;
  std::string output;
  while (spawned == 0 && seconds < 0) {
    pollfd wait{pipeEnds[0], POLLIN, 0};
    if (poll(&wait, 1, 10000) <= 0)
      break;
    char buffer[4096];
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0)
      break;
    output.append(buffer, static_cast<std::size_t>(got));
    if (output.find("first frame") != std::string::npos)
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  close(pipeEnds[0]);
  if (spawned == 0) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  if (seconds < 0)
    std::fprintf(stderr, "start_bench: no first frame from %s:\n%s\n", command[0].c_str(),
                 output.c_str());
  return {seconds, output};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--bare-window") == 0)
    return bareWindow(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  int rounds = 10;
  int i = 1;
  if (i + 1 < argc && std::strcmp(argv[i], "--rounds") == 0) {
    rounds = std::max(1, std::atoi(argv[i + 1]));
    i += 2;
  }
  if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) {
    std::fputs("usage: start_bench [--rounds N] -- PROGRAM [ARGUMENTS...]\n", stderr);
    return 2;
  }
  const std::vector<std::string> game(argv + i + 1, argv + argc);
  // A first run of the game, not counted, says what the bare window must be.
  const FirstFrame probe = firstFrameOf(game);
  const std::optional<WindowShape> shape = windowShapeIn(probe.output);
  if (probe.seconds < 0 || !shape) {
    std::fputs("start_bench: the game's log does not say which window it opened\n", stderr);
    return 1;
  }
  std::printf("game window %d x %d, drawn by %s\n", shape->width, shape->height,
              shape->renderer.c_str());
  const std::vector<std::string> bare{"/proc/self/exe", "--bare-window",
                                      std::to_string(shape->width), std::to_string(shape->height),
                                      shape->renderer};
  std::vector<double> gameTimes;
  std::vector<double> bareTimes;
  for (int round = 0; round < rounds; ++round) {
    const double b = firstFrameOf(bare).seconds;
    const double g = firstFrameOf(game).seconds;
    if (b < 0 || g < 0)
      return 1;
    bareTimes.push_back(b);
    gameTimes.push_back(g);
  }
  const double bareMedian = median(bareTimes);
  const double gameMedian = median(gameTimes);
  std::printf("bare SDL window, first frame: %.3f s (median of %d)\n", bareMedian, rounds);
  std::printf("game, first menu frame:       %.3f s (median of %d)\n", gameMedian, rounds);
  std::printf("ratio:                        %.2f\n", gameMedian / bareMedian);
  return 0;
}
