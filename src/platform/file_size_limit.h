#pragma once
// A size limit on files (`ulimit -f`) sends SIGXFSZ to a process that writes
// past it, and that signal ends the process by default. The game ignores it:
// the write then fails with EFBIG, and the store handles that as any other
// failed write (the game goes on, the file stays whole). Every writer of
// the player's files calls this before its first write.

namespace orbitrek {

void ignoreFileSizeLimitSignal();

}  // namespace orbitrek
