#pragma once

// Beside each coil page's result, the line with what physics gives for the
// same coil, and the switch that shows or hides it. The line always belongs
// to the result beside it: it is written when a calculation writes that
// result and is empty while the result is. The user's choice to show it is
// kept in the settings, shown by default.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "core/number_text.h"
#include "core/physics/precise_figures.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace sorbalem::ui {

class PreciseLines : public QObject {
  Q_OBJECT

 public:
  PreciseLines(const PreciseRecord& record, const FormatSettings& format, QObject* parent = nullptr);

  // Makes the page's switch and line on its sheet; nothing for a page without
  // a coil result.
  void buildOn(int page, QWidget* sheet);
  // Brings every line made so far up to its page's last result.
  void refresh();

  bool shown() const { return shown_; }
  void setShown(bool shown);

  // The page's switch (for the Tab chain) and line; nullptr before the page is made.
  QCheckBox* switchOf(int page) const { return built_[static_cast<std::size_t>(page)].toggle; }
  QLabel* lineOf(int page) const { return built_[static_cast<std::size_t>(page)].line; }

  // Where the choice is kept, as true or false.
  static constexpr const char* kSettingsKey = "figures/precise";

 private:
  static constexpr int kPages = 6;
  struct Built {
    QCheckBox* toggle = nullptr;
    QLabel* line = nullptr;
    CoilPage coil = CoilPage::SingleLayer;
  };
  void show(const Built& built);

  const PreciseRecord& record_;
  const FormatSettings& format_;
  std::array<Built, kPages> built_{};
  bool shown_ = true;
};

}  // namespace sorbalem::ui
