#pragma once

// The main window: a notebook of six calculator pages, an exit button and an
// About button. It shows the pages' texts in its widgets and sends clicks and
// text changes to the page handlers.
//
// The texts live in the core's text store, which also decides what a change
// of a field's text runs; the widgets show them. Only the first page's
// controls are made with the window. Another page's are made when the page is
// first shown or one of its widgets is asked for, from the store's texts, so
// reading and writing them works the same at any time.

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "core/controls.h"
#include "core/event_runner.h"
#include "core/pages/pages.h"
#include "core/text_store.h"

class QTabWidget;

namespace sorbalem::ui {

class AboutBox;
class Desktop;
class PreciseLines;

class MainWindow : public QWidget, private TextStore::Holder {
  Q_OBJECT

 public:
  explicit MainWindow(Desktop& desktop);
  ~MainWindow() override;

  // The texts as the pages read and write them; a write is a handler's.
  std::string text(Control control) const { return store_.text(control); }
  void setText(Control control, const std::string& text) { store_.setText(control, text); }

  QTabWidget* notebook() const { return notebook_; }
  // The control's widget; makes its page's controls if they are not made yet.
  QWidget* widget(Control control);
  bool pageBuilt(int page) const { return sheets_[page] != nullptr; }
  // The About button shows it; made on first use.
  AboutBox& aboutBox();
  // The lines with what physics gives beside the coil pages' results.
  PreciseLines& preciseLines() { return *precise_; }

 signals:
  // The window has been closed: the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  static constexpr int kPageCount = 6;

  void buildNotebook();
  void buildPage(int page);
  void orderTabs();
  void connectRow(const ControlRow& row);
  void run(Handler handler);
  void placePages();
  void followSize();
  QPoint sheetPlace() const;
  void fitOuterSize();
  bool isBuilt(Control control) const;
  void written(Control control, const std::string& text) override;
  void runChange(Handler handler) override { run(handler); }

  Desktop& desktop_;
  EventRunner runner_;
  QTabWidget* notebook_ = nullptr;
  // Per page: the notebook's page, and the sheet with its controls once made.
  std::array<QWidget*, kPageCount> pageWidgets_{};
  std::array<QWidget*, kPageCount> sheets_{};
  std::array<QWidget*, static_cast<int>(Control::Notebook) + 1> widgets_{};
  TextStore store_{*this};
  // While a field shows what the store holds: its echo is no user's change.
  bool mirroring_ = false;
  std::unique_ptr<Pages> pages_;
  std::unique_ptr<PreciseLines> precise_;
  std::unique_ptr<AboutBox> about_;
  QMargins fittedFrame_;
  int sheetShift_ = 0;
  bool outerSizeFitted_ = false;
  bool pagesPlaced_ = false;
};

}  // namespace sorbalem::ui
