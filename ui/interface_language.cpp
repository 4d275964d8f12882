#include "ui/interface_language.h"

namespace sorbalem::ui {

namespace {
Language language = Language::Russian;
}

QString qText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Language interfaceLanguage() { return language; }

void setInterfaceLanguage(Language chosen) { language = chosen; }

QString uiText(std::string_view russian) { return qText(translate(russian, language)); }

QString uiText(Control control, const std::string& written) {
  return QString::fromStdString(displayText(control, written, language));
}

}  // namespace sorbalem::ui
