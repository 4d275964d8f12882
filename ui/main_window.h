#pragma once

// The main window: a notebook of six calculator pages, an exit button and an
// About button. It shows the pages' texts in its widgets and sends clicks and
// text changes to the page handlers.

#include <QWidget>
#include <array>
#include <memory>

#include "core/controls.h"
#include "core/event_runner.h"
#include "core/pages/pages.h"

class QTabWidget;

namespace sorbalem::ui {

class AboutBox;
class Desktop;

class MainWindow : public QWidget, public TextPort {
  Q_OBJECT

 public:
  explicit MainWindow(Desktop& desktop);
  ~MainWindow() override;

  // The About button shows this box; the window does not own it.
  void setAboutBox(AboutBox* about) { about_ = about; }

  std::string text(Control control) const override;
  void setText(Control control, const std::string& text) override;

  Pages& pages() { return *pages_; }
  QTabWidget* notebook() const { return notebook_; }
  QWidget* widget(Control control) const { return widgets_[static_cast<int>(control)]; }

 signals:
  // The window has been closed: the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildNotebook();
  void connectControls();
  void run(Handler handler);
  void placePages();
  void fitOuterSize();

  Desktop& desktop_;
  EventRunner runner_;
  QTabWidget* notebook_ = nullptr;
  QList<QWidget*> sheets_;
  std::array<QWidget*, static_cast<int>(Control::Notebook) + 1> widgets_{};
  std::unique_ptr<Pages> pages_;
  AboutBox* about_ = nullptr;
  QMargins fittedFrame_;
  bool outerSizeFitted_ = false;
  bool pagesPlaced_ = false;
};

}  // namespace sorbalem::ui
