#pragma once

#include <stdexcept>
#include <string>

namespace sorbalem {

// The errors a calculation can raise. Every one carries the message the error
// box shows (the box itself appends the closing full stop).
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole text, even when a field text with a NUL in it cuts what() short.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A field text that is not a number; the message quotes the text exactly.
class EConvertError : public Exception {
 public:
  explicit EConvertError(const std::string& fieldText)
      : Exception("'" + fieldText + "' is not a valid floating point value") {}
};

// The floating-point traps.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace sorbalem
