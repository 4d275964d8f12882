#include "fuzz/number_grammar.h"

#include <cstdio>

#include "fuzz/check.h"

namespace sorbalem::fuzz {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char ch : text) {
    if (ch < 0x20 || ch == 0x7f || ch == '"' || ch == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::size_t countDigits(std::string_view s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - from;
}

}  // namespace

std::optional<std::string> parseRendered(std::string_view text, std::string_view separator,
                                         int precision, RenderedNumber& out, bool leadingZero) {
  out = RenderedNumber{};
  if (text == "NAN") return out.kind = RenderedNumber::NaN, std::nullopt;
  if (text == "INF") return out.kind = RenderedNumber::PlusInf, std::nullopt;
  if (text == "-INF") return out.kind = RenderedNumber::MinusInf, std::nullopt;

  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    out.negative = true;
    ++i;
  }
  const std::size_t intStart = i;
  const std::size_t intCount = countDigits(text, i);
  if (intCount == 0) return "no digit where the number starts";
  const std::string_view intPart = text.substr(intStart, intCount);
  i += intCount;

  std::string_view fracPart;
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
    const std::size_t fracCount = countDigits(text, i);
    if (fracCount == 0) return "a separator without digits after it";
    fracPart = text.substr(i, fracCount);
    i += fracCount;
    if (fracPart.back() == '0') return "a trailing zero after the separator";
  }

  if (i < text.size() && text[i] == 'E') {
    out.scientific = true;
    ++i;
    if (intPart.size() != 1) return "scientific notation with more than one leading digit";
    if (intPart[0] == '0' && !leadingZero) return "scientific notation that starts with 0";
    bool expNegative = false;
    if (i < text.size() && text[i] == '-') {
      expNegative = true;
      ++i;
    }
    const std::size_t expCount = countDigits(text, i);
    if (expCount == 0) return "an exponent without digits";
    if (text[i] == '0') return "an exponent with a leading zero";
    if (expCount > 5) return "an exponent beyond the extended range";
    int shown = 0;
    for (std::size_t k = 0; k < expCount; ++k) shown = shown * 10 + (text[i + k] - '0');
    i += expCount;
    if (expNegative) shown = -shown;
    if (i != text.size()) return "characters after the exponent";
    if (shown >= -4 && shown < precision) return "scientific notation for a value of the fixed range";
    out.digits = std::string(intPart) + std::string(fracPart);
    out.exponent = shown + 1;
    if (out.digits[0] == '0') {
      if (fracPart.empty()) return "a scientific zero";
      out.digits.erase(0, 1);
      --out.exponent;
    }
  } else {
    if (i != text.size()) return "characters after the number";
    if (intPart.size() > 1 && intPart[0] == '0') return "a leading zero";
    if (intPart == "0") {
      if (fracPart.empty()) {
        if (out.negative) return "a negative zero";
        return std::nullopt;  // zero
      }
      std::size_t zeros = 0;
      while (zeros < fracPart.size() && fracPart[zeros] == '0') ++zeros;
      if (zeros > 3) return "fixed notation below 0.0001";
      out.digits = std::string(fracPart.substr(zeros));
      out.exponent = -static_cast<int>(zeros);
    } else {
      if (static_cast<int>(intPart.size()) > precision) return "more integer digits than the precision";
      out.digits = std::string(intPart) + std::string(fracPart);
      out.exponent = static_cast<int>(intPart.size());
    }
  }
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  if (static_cast<int>(out.digits.size()) > precision) return "more significant digits than the precision";
  return std::nullopt;
}

}  // namespace sorbalem::fuzz
