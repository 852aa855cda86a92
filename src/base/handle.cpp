/*
 * Prints a message and aborts when an empty handle is dereferenced.
 */
#include "base/handle.h"

#include <cstdio>
#include <cstdlib>

namespace Quorvane {

void AbortOnEmptyHandle() {
    std::fputs("An empty handle was followed.\n", stderr);
    std::abort();
}

}  // namespace Quorvane
