// page-replay: reads JSON lines (events or whole cases) on standard input and
// writes one JSON line per input line on standard output.
#include <iostream>
#include <string>

#include "replay.h"

int main() {
  std::ios::sync_with_stdio(false);
  sorbalem::WindowModel shared;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const auto out = sorbalem::replay::handleLine(shared, line);
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
  }
  return 0;
}
