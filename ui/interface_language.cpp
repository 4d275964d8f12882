#include "ui/interface_language.h"

#include "ui/control_builder.h"

namespace sorbalem::ui {

namespace {
Language language = Language::Russian;
}

Language interfaceLanguage() { return language; }

void setInterfaceLanguage(Language chosen) { language = chosen; }

QString uiText(std::string_view russian) { return qText(translate(russian, language)); }

QString uiText(Control control, const std::string& written) {
  return QString::fromStdString(displayText(control, written, language));
}

}  // namespace sorbalem::ui
