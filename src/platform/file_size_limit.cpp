/*
 * Makes the whole process ignore SIGXFSZ from the call onwards.
 */
#include "platform/file_size_limit.h"

#include <csignal>

namespace orbitrek {

void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace orbitrek
