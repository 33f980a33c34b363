#pragma once
// A real orbitrek-board started for a test on 127.0.0.1, on a free port,
// and stopped when the test is done.

#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace orbitrek::testing {

class BoardProcess {
 public:
  explicit BoardProcess(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<std::string> all = {ORBITREK_BOARD_BINARY, "--port", "0"};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    // The first line names the port: "orbitrek-board: listening on http://127.0.0.1:PORT with ...".
    FILE* f = fdopen(out[0], "r");
    char line[512] = {};
    if (!fgets(line, sizeof line, f)) {
      fclose(f);
      throw std::runtime_error("orbitrek-board did not start");
    }
    fclose(f);
    std::string text = line;
    auto at = text.find("127.0.0.1:");
    if (at == std::string::npos) throw std::runtime_error("orbitrek-board said: " + text);
    port_ = std::stoi(text.substr(at + 10));
  }
  ~BoardProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  // Sends SIGTERM and waits for the server to end, at most `seconds`; its
  // exit status, or -1 when it ran on (it is then killed).
  int stopWithin(int seconds) {
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < seconds * 100; ++i) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(10000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
  }
  BoardProcess(const BoardProcess&) = delete;
  BoardProcess& operator=(const BoardProcess&) = delete;

  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// The answer's status and JSON body (null when the body is no JSON).
struct Answer {
  int status = 0;
  nlohmann::json body;
  std::string header(const std::string& name) const {
    return headers.count(name) ? headers.at(name) : "";
  }
  std::map<std::string, std::string> headers;
};

inline Answer toAnswer(const httplib::Result& r) {
  Answer a;
  if (!r) return a;
  a.status = r->status;
  a.body = nlohmann::json::parse(r->body, nullptr, false);
  for (const auto& [k, v] : r->headers) a.headers[k] = v;
  return a;
}

}  // namespace orbitrek::testing
