#pragma once

// The language of the desktop interface, chosen once at start-up (Russian
// unless `--lang en` asks otherwise), and the texts in it.

#include <QString>
#include <string_view>

#include "core/catalog.h"
#include "core/controls.h"

namespace sorbalem::ui {

// UTF-8 to a QString.
QString qText(std::string_view utf8);

Language interfaceLanguage();
// Before the first window is built: windows take their texts when they are made.
void setInterfaceLanguage(Language language);

// A Russian text of the tables in the interface language.
QString uiText(std::string_view russian);
// A text a page wrote into `control`, in the interface language.
QString uiText(Control control, const std::string& written);

}  // namespace sorbalem::ui
