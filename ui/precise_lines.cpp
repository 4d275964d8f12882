#include "ui/precise_lines.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>

#include "core/control_table.h"
#include "ui/copyable_label.h"
#include "ui/interface_language.h"
#include "ui/look.h"

namespace sorbalem::ui {

namespace {

QSettings settings() { return QSettings(QStringLiteral("sorbalem"), QStringLiteral("sorbalem")); }

}  // namespace

PreciseLines::PreciseLines(const PreciseRecord& record, const FormatSettings& format, QObject* parent)
    : QObject(parent), record_(record), format_(format) {
  shown_ = settings().value(QLatin1String(kSettingsKey), true).toBool();
}

void PreciseLines::buildOn(int page, QWidget* sheet) {
  const PreciseRow* row = preciseRowOf(page);
  if (row == nullptr || built_[static_cast<std::size_t>(page)].line != nullptr) return;
  Built& built = built_[static_cast<std::size_t>(page)];
  built.coil = *coilPageOfResult(row->result);

  built.toggle = new QCheckBox(uiText(precise_texts::kSwitch), sheet);
  built.toggle->setObjectName(QStringLiteral("PreciseSwitch%1").arg(page));
  built.toggle->setGeometry(row->switchLeft, row->switchTop, row->switchWidth, row->switchHeight);
  built.toggle->setChecked(shown_);
  built.toggle->adjustSize();
  connect(built.toggle, &QCheckBox::toggled, this, &PreciseLines::setShown);

  built.line = new QLabel(sheet);
  built.line->setObjectName(QStringLiteral("PreciseLine%1").arg(page));
  built.line->setTextFormat(Qt::PlainText);
  built.line->setWordWrap(true);
  built.line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  built.line->setGeometry(row->lineLeft, row->lineTop, row->lineWidth, row->lineHeight);
  setTextColour(built.line, row->colour);
  makeCopyable(built.line);
  built.line->setAccessibleDescription(uiText(precise_texts::kSwitch));
  show(built);
}

void PreciseLines::refresh() {
  for (const Built& built : built_)
    if (built.line != nullptr) show(built);
}

void PreciseLines::show(const Built& built) {
  const std::optional<PreciseFigure> figure = record_.figure(built.coil);
  const QString text =
      figure ? qText(preciseLine(*figure, interfaceLanguage(), format_.decimalSeparator)) : QString();
  if (built.line->text() != text) built.line->setText(text);
  built.line->setVisible(shown_);
}

void PreciseLines::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  settings().setValue(QLatin1String(kSettingsKey), shown);
  for (const Built& built : built_) {
    if (built.line == nullptr) continue;
    const QSignalBlocker quiet(built.toggle);
    built.toggle->setChecked(shown);
    built.line->setVisible(shown);
  }
}

}  // namespace sorbalem::ui
