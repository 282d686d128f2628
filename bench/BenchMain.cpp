// The main of every benchmark program: the whole run goes on headless backends (a settings store
// in a temporary folder, never the user's), with every cache and singleton fresh.
#include <benchmark/benchmark.h>

#include "engine/testing/HeadlessEngine.h"

int main(int argc, char** argv) {
  engine::test::HeadlessEngine headless;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
