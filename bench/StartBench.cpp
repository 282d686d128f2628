// Start to the first drawn frame, side by side in one run: the game's window showing its menu,
// and a bare SDL window that draws one frame. Each round starts both programs afresh and
// times them from the start of the process to the first line of their output that says
// "first frame"; the medians and their ratio are printed.
//   start_bench [--rounds N] -- PROGRAM [ARGUMENTS...]
//   start_bench --bare-window      (the bare window itself; used by the rounds)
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
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 750, 1334, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr)
    return 1;
  SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fputs("first frame shown\n", stderr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Seconds from the start of the program to its first "first frame" line, or -1.
double secondsToFirstFrame(std::vector<std::string> command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    return -1;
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
  return seconds;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--bare-window") == 0)
    return bareWindow();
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
  const std::vector<std::string> bare{"/proc/self/exe", "--bare-window"};
  std::vector<double> gameTimes;
  std::vector<double> bareTimes;
  for (int round = 0; round < rounds; ++round) {
    const double b = secondsToFirstFrame(bare);
    const double g = secondsToFirstFrame(game);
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
