/*
 * Returns the data header's constant through an externally linked function.
 */
#include "game/data/Data.h"

int rule() {
  return kData;
}
