// Stands in for libFuzzer's main in ordinary builds: runs the target over every seed of a
// corpus folder and over a fixed number of deterministic mutations of each.
//
//   <target> <corpus-folder> [mutations-per-seed]   replay, as CTest does
//   <target> <file>...                              run single inputs, e.g. a saved crash

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Mutator.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces AddressSanitizer through __has_feature, GCC through the macro tested below. The
// nested #if keeps compilers without __has_feature from having to parse it.
#define ZELMO_REPLAY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZELMO_REPLAY_ASAN 1
#endif
#ifdef ZELMO_REPLAY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMutationSeed = 0x5A454C4D4FULL;
constexpr int kDefaultMutations = 1000;

// The input being run, so a crash can leave it behind for replay.
const std::string* currentInput = nullptr;
// Fixed buffers filled before a crash, so the handler needs no allocation to name the input or its
// file.
char currentLabel[512] = "";
char crashFile[512] = "fuzz-crash.bin";

// Calls write directly because stdio is not safe inside a signal handler.
void say(const char* text) {
  [[maybe_unused]] const auto ignored =
      ::write(STDERR_FILENO, text, std::char_traits<char>::length(text));
}

// Reached from the signal handler and, under AddressSanitizer, from its death callback. Clearing
// currentInput at the end makes a second call do nothing.
void saveCurrentInput() {
  if (!currentInput)
    return;
  const int fd = ::open(crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0)
    return;
  const char* bytes = currentInput->data();
  std::size_t left = currentInput->size();
  while (left > 0) {
    // write may take fewer bytes than asked, so the loop moves on by what was written.
    const ssize_t written = ::write(fd, bytes, left);
    if (written <= 0)
      break;
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  ::close(fd);
  say("fuzz replay: the failing input (");
  say(currentLabel);
  say(") is saved as ");
  say(crashFile);
  say("\n");
  currentInput = nullptr;
}

extern "C" void onFatalSignal(int signal) {
  saveCurrentInput();
  // Restoring the default action before raising again lets the process still die of the same
  // signal, so the caller sees the crash.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void installCrashHandlers(const char* program) {
  // Uses only the program's file name: build/PlistFuzz gives crash-PlistFuzz.bin in the working
  // directory.
  std::snprintf(crashFile, sizeof crashFile, "crash-%s.bin", fs::path(program).filename().c_str());
  for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
    std::signal(signal, onFatalSignal);
#ifdef ZELMO_REPLAY_ASAN
  // A sanitizer report can end the process without one of the signals above, so the input is saved
  // from here as well.
  __sanitizer_set_death_callback(saveCurrentInput);
#endif
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps only a pointer, so input must live until the target returns; a temporary argument does.
// Resetting the pointer afterwards keeps a later crash outside the target from being blamed on
// this input.
void run(const std::string& input, const std::string& label) {
  std::snprintf(currentLabel, sizeof currentLabel, "%s", label.c_str());
  currentInput = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  currentInput = nullptr;
}

int replayFolder(const fs::path& folder, int mutations) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file())
      files.push_back(entry.path());
  }
  // Directory order is unspecified, and the order of seeds decides which mutations each one gets.
  std::sort(files.begin(), files.end());
  // An empty corpus is an error, since otherwise the replay would succeed without testing
  // anything.
  if (files.empty()) {
    std::fprintf(stderr, "fuzz replay: no seeds in %s\n", folder.c_str());
    return 1;
  }
  std::vector<std::string> seeds;
  for (const auto& file : files)
    seeds.push_back(readFile(file));

  // One generator serves all seeds in turn, so adding a seed or changing the count alters the
  // mutations of the seeds after it.
  fuzz::Mutator mutator(kMutationSeed);
  std::size_t runs = 0;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::string name = files[i].filename().string();
    run(seeds[i], name);
    ++runs;
    // Each seed runs once unchanged and then mutated: 3 seeds with the default count make 3003
    // runs.
    for (int m = 0; m < mutations; ++m) {
      run(mutator.mutate(seeds[i], seeds), name + " mutation " + std::to_string(m));
      ++runs;
    }
  }
  std::printf("fuzz replay: %zu inputs from %zu seeds in %s\n", runs, seeds.size(), folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus-folder> [mutations-per-seed] | <file>...\n", argv[0]);
    return 2;
  }
  installCrashHandlers(argv[0]);
  if (fs::is_directory(argv[1])) {
    const int mutations = argc > 2 ? std::atoi(argv[2]) : kDefaultMutations;
    return replayFolder(argv[1], mutations);
  }
  for (int i = 1; i < argc; ++i) {
    // readFile gives an empty string for a file it cannot open, so without this test a mistyped
    // name would run as empty input.
    if (!fs::is_regular_file(argv[i])) {
      std::fprintf(stderr, "fuzz replay: no file %s\n", argv[i]);
      return 1;
    }
    run(readFile(argv[i]), argv[i]);
  }
  std::printf("fuzz replay: %d inputs\n", argc - 1);
  return 0;
}
