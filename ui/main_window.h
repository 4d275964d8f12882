#pragma once

// The main window: a notebook of six calculator pages, an exit button and an
// About button. It shows the pages' texts in its widgets and sends clicks and
// text changes to the page handlers.

#include <QWidget>
#include <array>
#include <memory>

#include "core/controls.h"
#include "core/pages/pages.h"

class QTabWidget;

namespace sorbalem::ui {

class AboutBox;
class Shell;

class MainWindow : public QWidget, public TextPort {
  Q_OBJECT

 public:
  explicit MainWindow(Shell& shell);
  ~MainWindow() override;

  // The About button shows this box; the window does not own it.
  void setAboutBox(AboutBox* about) { about_ = about; }

  std::string text(Control control) const override;
  void setText(Control control, const std::string& text) override;

  Pages& pages() { return *pages_; }
  QTabWidget* notebook() const { return notebook_; }

 signals:
  // The window has been closed: the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildNotebook();
  void connectControls();
  void click(Button button);
  void placePages();
  void fitOuterSize();

  Shell& shell_;
  QTabWidget* notebook_ = nullptr;
  QList<QWidget*> sheets_;
  std::array<QWidget*, kControlCount> controls_{};
  std::unique_ptr<Pages> pages_;
  AboutBox* about_ = nullptr;
  QMargins fittedFrame_;
  bool outerSizeFitted_ = false;
  bool pagesPlaced_ = false;
};

}  // namespace sorbalem::ui
