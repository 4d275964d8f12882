#include "core/controls.h"

#include <array>

namespace sorbalem {
namespace {

constexpr std::array<std::string_view, kControlCount> kNames = {
#define SORBALEM_EDIT(n) "Edit" #n,
#define SORBALEM_LABEL(n) "Label" #n,
#include "core/controls.def"
#undef SORBALEM_EDIT
#undef SORBALEM_LABEL
};

}  // namespace

std::string_view controlName(Control control) { return kNames[static_cast<int>(control)]; }

std::optional<Control> controlFromName(std::string_view name) {
  for (int i = 0; i < kControlCount; ++i)
    if (kNames[i] == name) return static_cast<Control>(i);
  return std::nullopt;
}

std::string buttonName(Button button) { return "Button" + std::to_string(static_cast<int>(button)); }

std::optional<Button> buttonFromName(std::string_view name) {
  for (int i = 1; i <= 13; ++i)
    if (buttonName(static_cast<Button>(i)) == name) return static_cast<Button>(i);
  return std::nullopt;
}

}  // namespace sorbalem
