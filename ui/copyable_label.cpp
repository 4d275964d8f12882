#include "ui/copyable_label.h"

#include "ui/interface_language.h"
#include "ui/number_selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace sorbalem::ui {

void makeCopyable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Keyboard selection asks for strong focus, which would put every label into
  // the pages' Tab order; a click is enough to reach it.
  label->setFocusPolicy(Qt::ClickFocus);
  selectNumbersOnDoubleClick(label);
  // Qt's own menu would offer its own texts; the program's are in its language.
  label->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](const QPoint& at) {
    QMenu menu(label);
    menu.setObjectName(QStringLiteral("LabelMenu"));
    QAction* copy = menu.addAction(uiText(shell_texts::kCopy), label, [label] {
      // With nothing selected the whole text is meant.
      QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText() : label->text());
    });
    copy->setEnabled(!label->text().isEmpty());
    menu.addAction(uiText(shell_texts::kSelectAll), label,
                   [label] { label->setSelection(0, static_cast<int>(label->text().size())); })
        ->setEnabled(!label->text().isEmpty());
    menu.exec(label->mapToGlobal(at));
  });
}

}  // namespace sorbalem::ui
