#pragma once

// A window without a window: texts in an array, boxes in a list, and the
// application's handling around every event.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/pages/pages.h"

namespace sorbalem::testing {

class PageFixture : public ::testing::Test, protected TextPort, protected Dialogs {
 protected:
  PageFixture() { pages.setStartTexts(); }
  ~PageFixture() override { fpu::reset(); }

  std::string text(Control c) const override { return texts[static_cast<int>(c)]; }
  void setText(Control c, const std::string& t) override { texts[static_cast<int>(c)] = t; }
  void showMessage(const std::string& t) override { boxes.push_back("message: " + t); }

  // Typing: the field's text changes and its change handler, if any, runs.
  void type(Control field, const std::string& t) {
    if (t == text(field)) return;
    setText(field, t);
    if (Pages::hasChangeHandler(field)) pages.textChanged(field);
  }

  // A click as the application runs it: an escaping error goes to the error box.
  void click(Button b) {
    fpu::ScopedMathErrorReporter math([this](const std::string& t) { boxes.push_back("math: " + t); });
    try {
      pages.click(b);
    } catch (const Exception& e) {
      boxes.push_back("error: " + errorBoxText(e.message()));
    }
    fpu::reset();
  }

  std::vector<std::string> takeBoxes() { return std::exchange(boxes, {}); }

  std::array<std::string, kControlCount> texts{};
  std::vector<std::string> boxes;
  FormatSettings format;
  Pages pages{PageContext{*this, *this, format}};
};

inline const char* const kDivisionByZero = "error: Floating point division by zero.";
inline const char* const kInvalidOp = "error: Invalid floating point operation.";
inline const char* const kOverflow = "error: Floating point overflow.";

}  // namespace sorbalem::testing
