/*
 * Runs the same life cycle on a counted and on a plain class: made on the first get, returned
 * unchanged by the second, destroyed by drop. The services report to one shared set of counters,
 * which is cleared before each test.
 */
#include "game/services/SingleInstance.h"

#include <gtest/gtest.h>

namespace {

struct Counts {
  int setUps = 0;
  int destroyed = 0;
  bool foundItselfWhileGoing = false;
};

Counts counts;

template <typename Base>
struct Service : Base {
  // One slot for each instantiation, so the two kinds never see each other's instance.
  static SingleInstance<Service>& slot() {
    static SingleInstance<Service> instance;
    return instance;
  }
  void setUp() { ++counts.setUps; }
  ~Service() override {
    ++counts.destroyed;
    // Asks the slot from inside the destructor: it must already be empty, or code running during
    // destruction could reach a half-destroyed object.
    counts.foundItselfWhileGoing = slot().find() != nullptr;
  }
};

struct Plain {
  virtual ~Plain() = default;
};

template <typename T>
class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { counts = {}; }
};

using Kinds = ::testing::Types<Service<engine::Ref>, Service<Plain>>;
TYPED_TEST_SUITE(SingleInstanceTest, Kinds);

// Counted (released) and plain (deleted) instances alike.
TYPED_TEST(SingleInstanceTest, MadeOnceSetUpOnceAndGoneWithoutFindingItself) {
  SingleInstance<TypeParam>& slot = TypeParam::slot();
  EXPECT_EQ(slot.find(), nullptr);
  const auto make = [] { return new TypeParam(); };
  TypeParam* first = slot.get(make, &TypeParam::setUp);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(slot.get(make, &TypeParam::setUp), first);
  EXPECT_EQ(slot.find(), first);
  EXPECT_EQ(counts.setUps, 1);
  slot.drop();
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_FALSE(counts.foundItselfWhileGoing);
  EXPECT_EQ(slot.find(), nullptr);
  slot.drop();
  EXPECT_EQ(counts.destroyed, 1) << "dropping nothing does nothing";
}

}  // namespace
