// The controls' names and the tables the window, the browser edition and
// the fuzzers build on.
#include "core/control_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/event_runner.h"
#include "core/pages/page_texts.h"
#include "core/window_model.h"

namespace sorbalem {
namespace {

TEST(ControlNames, RoundTripAndRejectWhatIsNoName) {
  for (int i = 0; i <= static_cast<int>(Control::Notebook); ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(controlFromName(controlName(c)), c) << controlName(c);
  }
  EXPECT_EQ(controlName(Control::Edit25), "Edit25");
  EXPECT_EQ(controlName(Control::Label1), "Label1");
  EXPECT_EQ(controlName(Control::Button13), "Button13");
  EXPECT_EQ(controlName(Control::Image6), "Image6");
  for (const char* name :
       {"Edit0", "Edit26", "Edit07", "Label52", "Button14", "Button", "edit1", "Edit1 ", "Image7", ""})
    EXPECT_FALSE(controlFromName(name).has_value()) << name;
}

TEST(ControlTable, EveryControlHasOneRowAndTabOrdersAreDense) {
  std::map<Control, int> rows;
  for (const PageRow& page : notebookPages()) {
    std::vector<int> tabs;
    for (const ControlRow& row : page.controls) {
      ++rows[row.id];
      if (row.tabOrder != kNoTab) tabs.push_back(row.tabOrder);
    }
    std::sort(tabs.begin(), tabs.end());
    for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i], static_cast<int>(i)) << page.caption;
  }
  for (const ControlRow& row : windowButtons()) ++rows[row.id];
  for (int i = 0; i < static_cast<int>(Control::Notebook); ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(rows[c], 1) << controlName(c);
  }
  EXPECT_EQ(rowOf(Control::Button12).text, "Расчет емкости");
  EXPECT_EQ(pageOf(Control::Edit24), 0);
  EXPECT_EQ(pageOf(Control::Edit23), 5);
  EXPECT_EQ(pageOf(Control::Button5), -1);
}

TEST(ControlTable, HandlerFactsMatchTheirPages) {
  std::set<Handler> seen;
  for (const HandlerFacts& facts : pageHandlers()) {
    EXPECT_TRUE(seen.insert(facts.handler).second);
    // The control whose event runs the handler, and its page.
    const ControlRow* trigger = nullptr;
    for (const PageRow& page : notebookPages())
      for (const ControlRow& row : page.controls)
        if (row.handler == facts.handler) trigger = &row;
    ASSERT_NE(trigger, nullptr);
    const int page = pageOf(trigger->id);
    for (Control field : facts.checked)
      EXPECT_TRUE(std::count(facts.converted.begin(), facts.converted.end(), field));
    for (Control field : facts.converted) {
      EXPECT_TRUE(isEdit(field));
      EXPECT_EQ(pageOf(field), page) << controlName(field);
    }
    for (const ShownText& text : facts.writes) EXPECT_TRUE(hasText(text.control));
  }
  // Only three fields have change handlers.
  std::vector<Control> changing;
  for (const PageRow& page : notebookPages())
    for (const ControlRow& row : page.controls)
      if (isEdit(row.id) && row.handler != Handler::None) changing.push_back(row.id);
  EXPECT_EQ(changing, (std::vector<Control>{Control::Edit2, Control::Edit4, Control::Edit5}));
}

// The runner shows what escapes a handler and nothing else; the window model
// records it in order with the writes made before.
TEST(EventRunner, ShowsEscapingErrorsAfterThePartialWrites) {
  WindowModel window;
  window.type(Control::Edit1, "x");
  window.type(Control::Edit24, "1");
  window.takeSteps();
  window.click(Control::Button1);
  const std::vector<Step> steps = window.takeSteps();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, Step::Write);
  EXPECT_EQ(steps[0].control, Control::Label50);
  EXPECT_EQ(steps[1].kind, Step::Box);
  EXPECT_EQ(steps[1].box, BoxKind::Error);
  EXPECT_EQ(steps[1].text, "'x' is not a valid floating point value.");
  EXPECT_EQ(fpu::pendingTrap(), fpu::PendingTrap::None);

  struct Recorder : Dialogs {
    std::vector<std::string> shown;
    void showMessage(const std::string& t) override { shown.push_back("message " + t); }
    void showError(const std::string& t) override { shown.push_back("error " + t); }
    void showMathError(const std::string& t) override { shown.push_back("math " + t); }
  } dialogs;
  EventRunner runner(dialogs);
  runner.run([] { fpu::sqrt(-1); });
  runner.run([] { throw std::runtime_error("not ours"); });
  runner.run([] { throw 42; });
  runner.run([] {});
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"math sqrt: DOMAIN error", "error not ours.", "error "}));
}

}  // namespace
}  // namespace sorbalem
