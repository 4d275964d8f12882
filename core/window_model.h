#pragma once

// The main window without a window: the texts of its fields and labels in
// the text store the window keeps too, the pages behind them, and every event
// run as the application runs it. The replay tool, the tests, the fuzzers,
// the benchmarks and the browser edition all drive the pages through this,
// and see what an event did as the ordered list of its writes and boxes.
//
//   WindowModel w;
//   w.type(Control::Edit1, "7");
//   w.click(Control::Button1);   // -> Step{Box, Error, "'' is not a valid floating point value."}

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/control_table.h"
#include "core/event_runner.h"
#include "core/number_text.h"
#include "core/pages/pages.h"
#include "core/text_store.h"

namespace sorbalem {

enum class BoxKind { Error, Message, Math };

// "error", "message", "math": the names page-replay and the browser edition use.
std::string_view boxName(BoxKind kind);

// What an event shows, in order: a text written into a control, or a box.
struct Step {
  enum Kind { Write, Box } kind;
  Control control = Control::Edit1;  // of a write
  BoxKind box = BoxKind::Error;      // of a box
  std::string text;
};

class WindowModel : private TextStore::Holder, private Dialogs {
 public:
  // As the window starts: the labels' design texts, then the start texts,
  // the stored values 0, "." as the decimal separator.
  WindowModel();
  WindowModel(const WindowModel&) = delete;
  WindowModel& operator=(const WindowModel&) = delete;

  // The field's whole text becomes `text`, as one change: when it differs,
  // the field's change handler runs, if it has one.
  void type(Control field, const std::string& text) { store_.type(field, text); }
  // Writes as a handler does: a step, and a field's change runs its handler.
  void write(Control control, const std::string& text) { store_.setText(control, text); }
  // Runs the button's page handler; the window's own buttons (exit, About)
  // do nothing here.
  void click(Control button);
  // Runs a handler from the control table, as the event of its control.
  void run(Handler handler);

  // From the next conversion on.
  void setSeparator(const std::string& separator) { format_.decimalSeparator = separator; }
  const FormatSettings& format() const { return format_; }

  std::string text(Control control) const { return store_.text(control); }
  // Fields and labels, as the window shows them: the labels' design texts included.
  const std::array<std::string, kTextControlCount>& texts() const { return store_.texts(); }
  // Puts a text in place without any event, as a test's starting point.
  void put(Control control, const std::string& text) { store_.put(control, text); }

  // The writes and boxes since the last call, in order.
  std::vector<Step> takeSteps() { return std::exchange(steps_, {}); }

  const InductancePage& inductance() const { return pages_.inductance(); }
  // What the coil pages' last results came from, for the figures physics
  // gives beside them.
  const PreciseRecord& precise() const { return pages_.precise(); }

 private:
  void written(Control control, const std::string& text) override {
    steps_.push_back({Step::Write, control, {}, text});
  }
  void runChange(Handler handler) override { run(handler); }
  void showMessage(const std::string& text) override {
    steps_.push_back({Step::Box, {}, BoxKind::Message, text});
  }
  void showError(const std::string& text) override {
    steps_.push_back({Step::Box, {}, BoxKind::Error, text});
  }
  void showMathError(const std::string& text) override {
    steps_.push_back({Step::Box, {}, BoxKind::Math, text});
  }

  TextStore store_{*this};
  std::vector<Step> steps_;
  FormatSettings format_;
  EventRunner runner_{*this};
  Pages pages_;
};

}  // namespace sorbalem
