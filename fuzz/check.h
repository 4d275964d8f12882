#pragma once

// A failed property ends the run at once with a description: libFuzzer saves
// the input that led here, the replay program names the file.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace sorbalem::fuzz {

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void require(bool condition, const std::string& what) {
  if (!condition) fail(what);
}

// Shows bytes that may not be printable: "\x09" for a tab and the like.
std::string quoted(const std::string& text);

}  // namespace sorbalem::fuzz
