#pragma once

// A failed property ends the run at once with a description: libFuzzer saves
// the input that led here, the replay program names the file.

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The separators users' locales give: point, comma, the Arabic decimal
// separator and the middle dot (both two bytes in UTF-8).
inline constexpr const char* kSeparators[] = {".", ",", "\xD9\xAB", "\xC2\xB7"};

// Equal bit for bit: a NaN equals itself, -0 differs from +0.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace sorbalem::fuzz
