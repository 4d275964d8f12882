#include "core/controls.h"

#include <array>
#include <charconv>

namespace sorbalem {
namespace {

struct Run {
  Control first;
  std::string_view prefix;
  int count;
};

constexpr std::array kRuns = {
    Run{Control::Edit1, "Edit", kEditCount},
    Run{Control::Label1, "Label", kLabelCount},
    Run{Control::Button1, "Button", kButtonCount},
    Run{Control::Image1, "Image", static_cast<int>(Control::Notebook) - static_cast<int>(Control::Image1)},
};

constexpr std::string_view kNotebookName = "TabbedNotebook1";

}  // namespace

std::string controlName(Control control) {
  for (const Run& run : kRuns) {
    const int number = static_cast<int>(control) - static_cast<int>(run.first) + 1;
    if (number >= 1 && number <= run.count) return std::string(run.prefix) + std::to_string(number);
  }
  return std::string(kNotebookName);
}

std::optional<Control> controlFromName(std::string_view name) {
  if (name == kNotebookName) return Control::Notebook;
  for (const Run& run : kRuns) {
    if (!name.starts_with(run.prefix)) continue;
    const std::string_view digits = name.substr(run.prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // "Edit07" is no control's name: digits without a leading zero only.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0')) continue;
    if (number >= 1 && number <= run.count)
      return static_cast<Control>(static_cast<int>(run.first) + number - 1);
  }
  return std::nullopt;
}

}  // namespace sorbalem
