#include "game/content_folder.h"

#include <filesystem>

#ifndef ORBITREK_CONTENT_DIR
#define ORBITREK_CONTENT_DIR "content"
#endif
#ifndef ORBITREK_BUILD_DIR
#define ORBITREK_BUILD_DIR "."
#endif

namespace orbitrek {

namespace fs = std::filesystem;

namespace {

fs::path runningProgram() {
#ifdef __EMSCRIPTEN__
  // A page or a node script: /proc/self/exe, where there is one, is node
  // itself. The files sit where the build put them (cmake/web.cmake).
  return fs::path();
#endif
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

// True when the program runs from the folder it was built in.
bool inBuildFolder(const fs::path& program) {
  std::error_code ec;
  return !program.empty() && fs::equivalent(program.parent_path(), ORBITREK_BUILD_DIR, ec);
}

// `sub` of the installed share folder when the program is installed, else
// `inBuild` when it runs from its build folder. An installed program never
// reads the build machine's folders: when its files are missing, the fault
// names the installed place.
std::string gameFolder(const std::string& sub, const std::string& inBuild) {
  fs::path program = runningProgram();
  if (program.empty()) return inBuild;
  fs::path installed = fs::path(installedShareDir(program.string())) / sub;
  std::error_code ec;
  if (fs::is_directory(installed, ec) || !inBuildFolder(program)) return installed.string();
  return inBuild;
}

}  // namespace

std::string installedShareDir(const std::string& program) {
  return (fs::path(program).parent_path().parent_path() / "share" / "orbitrek").string();
}

std::string builtInContentDir() {
  static const std::string dir = gameFolder("content", ORBITREK_CONTENT_DIR);
  return dir;
}

std::string builtInFontDir() {
  static const std::string dir =
      gameFolder("fonts", (fs::path(ORBITREK_BUILD_DIR) / "fonts").string());
  return dir;
}

}  // namespace orbitrek
