/*
 * Prints a non-empty fault to stderr and aborts; an empty one returns.
 */
#include "game/rules/StopOnFault.h"

#include <cstdio>
#include <cstdlib>

void stopOnFault(const char* what, const std::string& fault) {
  if (fault.empty())
    return;
  std::fprintf(stderr, "%s: %s\n", what, fault.c_str());
  std::abort();
}
