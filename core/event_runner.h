#pragma once

// Runs one event handler the way the application does: pow and sqrt report
// their math errors through the dialogs while it runs; an error that escapes
// it resets the floating-point state and is shown in the error box, with the
// full stop the box appends. Whatever the handler wrote before stays.
//
//   runner.run([&] { pages.run(Handler::Button1Click); });
//   // 'abc' in Edit1 -> dialogs.showError("'abc' is not a valid floating point value.")

#include <exception>
#include <string>
#include <utility>

#include "core/controls.h"
#include "core/fpu.h"

namespace sorbalem {

// The text an escaping error shows: the message of one of ours, what() of
// any other standard exception, nothing for anything else.
std::string messageOf(std::exception_ptr error);

// The error box's text: the message with a full stop appended, unless it is
// empty or already ends in "." or a character below it (a blank, "!", ",", "-").
//   "Floating point overflow" -> "Floating point overflow."
//   "Wait!"                   -> "Wait!"
std::string errorBoxText(const std::string& message);

class EventRunner {
 public:
  explicit EventRunner(Dialogs& dialogs) : dialogs_(dialogs) {}

  template <class Handler>
  void run(Handler&& handler) noexcept {
    fpu::ScopedMathErrorReporter mathErrors(
        [this](const std::string& text) { dialogs_.showMathError(text); });
    try {
      std::forward<Handler>(handler)();
    } catch (...) {
      showError(std::current_exception());
    }
  }

 private:
  void showError(std::exception_ptr error) noexcept;

  Dialogs& dialogs_;
};

}  // namespace sorbalem
