#include "core/text_store.h"

#include <stdexcept>

namespace sorbalem {

TextStore::TextStore(Holder& holder) : holder_(holder) {
  for (const PageRow& page : notebookPages()) {
    for (const ControlRow& row : page.controls) {
      if (!hasText(row.id)) continue;
      if (isEdit(row.id))
        changeHandlers_[textIndex(row.id)] = row.handler;
      else
        texts_[textIndex(row.id)] = std::string(row.text);
    }
  }
}

int TextStore::indexOf(Control control) {
  if (!hasText(control)) throw std::logic_error(controlName(control) + " has no text");
  return textIndex(control);
}

bool TextStore::keep(Control control, const std::string& text) {
  std::string& kept = texts_[indexOf(control)];
  if (kept == text) return false;
  kept = text;
  return true;
}

void TextStore::setText(Control control, const std::string& text) {
  const bool changed = keep(control, text);
  holder_.written(control, text);
  // The platform's field reports a new text however it came.
  if (changed) runChange(control);
}

void TextStore::type(Control field, const std::string& text) {
  if (isEdit(field) && keep(field, text)) runChange(field);
}

void TextStore::runChange(Control control) {
  if (const Handler handler = changeHandler(control); handler != Handler::None) holder_.runChange(handler);
}

}  // namespace sorbalem
