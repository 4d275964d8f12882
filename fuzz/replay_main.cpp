// Runs a fuzz target over saved inputs without libFuzzer, so a build with any
// compiler can replay the corpus and the regressions:
//
//   fuzz_read fuzz/corpus/fuzz_read fuzz/regressions/some-input
//
// Directories are read file by file in name order. A property that fails
// aborts, and the input it failed on is named on the way out.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string gCurrent;  // the input being replayed, for the abort message

extern "C" void nameInputAndAbort(int signal) {
  const std::string line = "while replaying " + gCurrent + "\n";
  [[maybe_unused]] auto written = write(STDERR_FILENO, line.data(), line.size());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void replay(const std::filesystem::path& file, bool verbose) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    std::exit(2);
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (verbose) std::fprintf(stderr, "replaying %s\n", file.c_str());
  gCurrent = file.string();
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  bool verbose = false;
  std::vector<std::filesystem::path> files;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "-v") {
      verbose = true;
      continue;
    }
    if (arg.starts_with("-")) continue;  // libFuzzer options are accepted and ignored
    const std::filesystem::path path(arg);
    if (std::filesystem::is_directory(path)) {
      std::vector<std::filesystem::path> inside;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file()) inside.push_back(entry.path());
      std::sort(inside.begin(), inside.end());
      files.insert(files.end(), inside.begin(), inside.end());
    } else {
      files.push_back(path);
    }
  }
  std::signal(SIGABRT, nameInputAndAbort);
  for (const auto& file : files) replay(file, verbose);
  std::printf("replayed %zu inputs\n", files.size());
  return 0;
}
