#pragma once

#include <string>

// For the debug checks of the rules, which know no log: nothing for an empty fault; any other
// is printed after `what` on the standard error stream and stops the program at once.
void stopOnFault(const char* what, const std::string& fault);
