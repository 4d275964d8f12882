#pragma once

// The main window as the window tests hold it, with its controls by name.
// Asking for a control of a page not shown yet makes the page, as showing it
// would.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <memory>
#include <optional>

#include "core/controls.h"
#include "ui/desktop.h"
#include "ui/main_window.h"

class WindowUnderTest {
 protected:
  std::unique_ptr<sorbalem::ui::Desktop> desktop_;
  std::unique_ptr<sorbalem::ui::MainWindow> window_;

  // A main-window control by its name; any other child of the window by its object name.
  template <typename T>
  T* find(const QString& name) const {
    const std::optional<sorbalem::Control> control = sorbalem::controlFromName(name.toStdString());
    T* widget = control ? qobject_cast<T*>(window_->widget(*control)) : window_->findChild<T*>(name);
    if (widget == nullptr) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
  QLabel* label(const QString& name) const { return find<QLabel>(name); }
  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QTabBar* tabs() const { return window_->notebook()->tabBar(); }
};
