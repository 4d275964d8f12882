#pragma once

class QLabel;

namespace sorbalem::ui {

// Lets the user select a label's text with the mouse or, once clicked, the
// keyboard, and copy it with Ctrl+C or the context menu («Копировать»,
// «Выделить все»). The label looks as before and stays out of the Tab chain.
void makeCopyable(QLabel* label);

}  // namespace sorbalem::ui
