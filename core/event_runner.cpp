#include "core/event_runner.h"

#include <stdexcept>

#include "core/exceptions.h"

namespace sorbalem {

std::string messageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const Exception& e) {
    return e.message();  // whole, even with a NUL from a field text in it
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

std::string errorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void EventRunner::showError(std::exception_ptr error) noexcept {
  // The unit is reset before the box shows, so a trap still pending from the
  // failed handler cannot surface in the next one.
  fpu::reset();
  try {
    dialogs_.showError(errorBoxText(messageOf(std::move(error))));
  } catch (...) {
    // A box that cannot be shown must not take the event loop down with it.
  }
}

}  // namespace sorbalem
