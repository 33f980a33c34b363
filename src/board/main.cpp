// orbitrek-board: the shared leaderboards' server.

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "board/board_options.h"
#include "board/board_server.h"
#include "game/content_folder.h"
#include "platform/content.h"

namespace {

// SIGINT and SIGTERM end the server. They are blocked in every thread and
// taken by one thread of their own, which stops the server as any thread
// may: nothing runs inside a signal handler. Blocked before the server
// starts its threads, which inherit the mask.
sigset_t stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orbitrek::board;
  BoardOptions options;
  try {
    options = parseBoardOptions(std::vector<std::string>(argv, argv + argc));
  } catch (const BoardOptionsError& e) {
    std::cerr << "orbitrek-board: " << e.what() << "\n" << kBoardUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kBoardUsage;
    return 0;
  }
  // Replays are flown in the game's scenes: without them no proof can be made.
  const std::string content =
      options.content.empty() ? orbitrek::builtInContentDir() : options.content;
  if (std::string fault = orbitrek::contentFolderFault(content); !fault.empty()) {
    std::cerr << "orbitrek-board: --content: expected the game's content folder, got \"" << content
              << "\" (" << fault << ")\n";
    return 2;
  }
  try {
    BoardStore store(openDatabase(options.db));
    BoardServerOptions serverOptions;
    serverOptions.submissionsPerMinute = options.submissionsPerMinute;
    serverOptions.submissionBurst = options.submissionBurst;
    serverOptions.replayFramesPerMinute = options.replayFramesPerMinute;
    serverOptions.replayFrameBurst = options.replayFrameBurst;
    serverOptions.replayFlyers = options.replayFlyers;
    serverOptions.contentDir = options.content;
    serverOptions.log = [](const std::string& line) {
      std::cerr << "orbitrek-board: " << line << std::endl;
    };
    BoardServer server(store, serverOptions);
    const int port = server.bind(options.host, options.port);
    if (port < 0) {
      std::cerr << "orbitrek-board: cannot listen on " << options.host << ":" << options.port
                << "\n";
      return 1;
    }
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread stopper([&server, signals] {
      int signal = 0;
      sigwait(&signals, &signal);
      server.stop();
    });
    // The first line says where it listens; tests and scripts read the port from it.
    std::cout << "orbitrek-board: listening on http://" << options.host << ":" << port << " with "
              << store.description() << std::endl;
    const bool ok = server.run();
    // A server that ended by itself wakes the stopper with a signal of its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "orbitrek-board: " << e.what() << "\n";
    return 1;
  }
}
