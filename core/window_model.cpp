#include "core/window_model.h"

namespace sorbalem {

std::string_view boxName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Error: return "error";
    case BoxKind::Message: return "message";
    case BoxKind::Math: return "math";
  }
  return "";
}

WindowModel::WindowModel() : pages_(PageContext{store_, *this, format_}) {
  pages_.setStartTexts();
  steps_.clear();
}

void WindowModel::click(Control button) {
  if (isButton(button)) run(rowOf(button).handler);
}

void WindowModel::run(Handler handler) {
  if (handler == Handler::None) return;
  runner_.run([&] { pages_.run(handler); });
}

}  // namespace sorbalem
