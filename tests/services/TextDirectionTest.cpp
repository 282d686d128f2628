/*
 * Checks that of the tested language codes Arabic alone is right-to-left, and that an empty code
 * is not.
 */
#include "game/services/TextDirection.h"

#include <gtest/gtest.h>

namespace {

TEST(TextDirectionTest, OnlyRightToLeftLanguagesAreMirrored) {
  EXPECT_TRUE(isRightToLeftLanguage("ar"));
  for (const char* language : {"en", "zh", "ja", "ru", "uk", "tr", "ro", "es", ""})
    EXPECT_FALSE(isRightToLeftLanguage(language)) << language;
}

}  // namespace
