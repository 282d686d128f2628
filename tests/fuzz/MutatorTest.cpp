/*
 * Checks the promises that replay depends on: equal seeds repeat the same inputs, different seeds
 * diverge, and the size limit holds. Each test draws 200 mutations from one Mutator, cycling
 * through the seeds.
 */
#include "tests/fuzz/Mutator.h"

#include <set>

#include <gtest/gtest.h>

namespace fuzz {
namespace {

// The empty seed exercises edits that have no byte to change.
const std::vector<std::string> kSeeds = {
    "<plist><dict><key>a</key><integer>12</integer></dict></plist>", "{{1,2},{3,4}}", ""};

std::vector<std::string> run(std::uint64_t seed, std::size_t maxSize = 1 << 16) {
  Mutator mutator(seed);
  std::vector<std::string> out;
  for (int i = 0; i < 200; ++i)
    out.push_back(mutator.mutate(kSeeds[i % kSeeds.size()], kSeeds, maxSize));
  return out;
}

// A replay failure must reproduce from the seed alone.
TEST(MutatorTest, TheSameSeedGivesTheSameInputs) {
  EXPECT_EQ(run(7), run(7));
}

TEST(MutatorTest, InputsVaryAndChange) {
  const auto inputs = run(7);
  const std::set<std::string> distinct(inputs.begin(), inputs.end());
  EXPECT_GT(distinct.size(), inputs.size() / 2);
  EXPECT_NE(run(7), run(8));
}

// The plist seed is longer than 16 bytes, so the limit really cuts.
TEST(MutatorTest, InputsStayWithinTheSizeLimit) {
  for (const std::string& input : run(3, 16))
    EXPECT_LE(input.size(), 16u) << input;
}

}  // namespace
}  // namespace fuzz
