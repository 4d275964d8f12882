// The six pages driven by random typing and clicking.
//
// Input: a sequence of operations (type a text into a field, click a button,
// fill a page's fields and click its calculate button, change the decimal
// separator), decoded byte by byte. Texts are numbers of every magnitude and
// sign, with and without blanks and exponents, written with the current or a
// foreign separator, words, raw bytes and the empty text.
// Each event runs as the application runs it: an escaping error is shown
// and the floating-point state is reset. Properties:
//   - only EConvertError, EZeroDivide, EInvalidOp and EOverflow escape a
//     handler, only from the handlers that convert or compute, and an
//     EConvertError names a text of one of the page's own fields that is not
//     a number;
//   - a handler that returns leaves no trap pending;
//   - LcProduct and Inductance change only in the inductance calculation,
//     RememberedLc only on "Запомнить индуктивность" (and then to LcProduct);
//   - each handler writes only its own controls, and every text is one its
//     control may hold: a literal, or a prefix, a number text of the page's
//     precision (or NAN, INF, -INF) and a unit;
//   - the inductance texts in the fields read back as the stored inductance.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/pages/pages.h"
#include "fuzz/byte_reader.h"
#include "fuzz/check.h"
#include "fuzz/number_grammar.h"

namespace {

using namespace sorbalem;
using fuzz::ByteReader;
using fuzz::fail;
using fuzz::quoted;
using fuzz::require;

constexpr Control edit(int n) { return static_cast<Control>(n - 1); }
constexpr Control label(int n) { return static_cast<Control>(kEditCount + n - 1); }
std::string name(Control c) { return std::string(controlName(c)); }

constexpr const char* kSeparators[] = {".", ",", "\xD9\xAB"};

// ---------------------------------------------------------------------------
// Texts a user might type.

const char* const kWords[] = {
    "", " ", "  ", "abc", "INF", "NAN", "-INF", "1,5", "1.5", "1 000", "0x10", "1E5000", "1E4933",
    "1e4932", "1E4999", "1e-4999", "\t1", "--1", "+", "-", ".", ",", "E5", "1e", "1E+", "007", "1.2.3",
    "Индуктивность", "3.4e38", "3.5e38", "1e39", "1e-45", "1e-46", "1e-40", "-0", "0", "0.0", "-.", "1e400",
    "1e308", "1e309", "1.34e154", "1.19e-152", "8.62e-18", "6e24", "1e25", "7", "100", "3.5", "0.25",
    "1000", "150", "50", "30", "10", "5", "2", "-7", "-100", "1E-4951", "1.18973e4932", "3.3621e-4932",
};

std::string digits(ByteReader& in, unsigned count) {
  std::string s;
  for (unsigned k = 0; k < count; ++k) s += static_cast<char>('0' + in.pick(10));
  return s;
}

std::string number(ByteReader& in, const std::string& sep) {
  const unsigned shape = in.byte();
  std::string s;
  if (shape & 1) s += (shape & 2) ? "-" : "+";
  s += digits(in, in.pick(5));
  if (shape & 4) s += sep + digits(in, in.pick(5));
  if (s.empty() || s == "-" || s == "+") s += "1";
  if (shape & 8) {
    s += (shape & 16) ? "E" : "e";
    if (shape & 32) s += (shape & 64) ? "-" : "+";
    // Exponents up to 4999 reach every magnitude of extended and beyond.
    const unsigned exponent = (shape & 128) ? in.word() % 5000 : in.pick(60);
    s += std::to_string(exponent);
  }
  return s;
}

std::string text(ByteReader& in, const std::string& sep) {
  const std::string& other = sep == "." ? "," : ".";
  switch (in.pick(8)) {
    case 0: return "";
    case 1:
    case 2: return number(in, sep);
    case 3: return std::string(in.pick(3), ' ') + number(in, sep) + std::string(in.pick(3), ' ');
    case 4: return number(in, other);
    case 5: {
      std::string word = kWords[in.pick(std::size(kWords))];
      if (sep != ".")
        for (std::size_t at; (at = word.find('.')) != std::string::npos;) word.replace(at, 1, sep);
      return word;
    }
    case 6: {
      std::string raw;
      for (unsigned n = in.pick(12); n > 0; --n) raw += static_cast<char>(in.byte());
      return raw;
    }
    default: return kWords[in.pick(std::size(kWords))];
  }
}

// ---------------------------------------------------------------------------
// What each event may write.

struct Format {
  const char* prefix;
  int precision;  // 0: the text is the prefix alone
  const char* unit;
};

constexpr Format literal(const char* t) { return {t, 0, ""}; }

constexpr const char* kHeading = "Результат расчета";
constexpr const char* kTurns = "Число витков катушки = ";

struct Event {
  enum Kind { Start, Click, Change } kind;
  Button button = Button::Button1;
  Control field = Control::Edit1;
  bool inductanceCalculation = false;  // Button1 with Edit24 empty
};

std::vector<Format> formats(const Event& e, Control c) {
  using B = Button;
  if (e.kind == Event::Start) {
    if (c == label(5)) return {literal("Для справки нажимать <F1>")};
    for (int n : {4, 6, 7, 8, 9, 13, 15, 16, 22, 23, 32, 33, 40, 41, 47, 48, 49, 50})
      if (c == label(n)) return {literal("")};
    return {};
  }
  if (e.kind == Event::Change) {
    if (e.field == edit(2) && c == label(4)) return {literal("Нажмите клавишу<Выполнить расчет>")};
    if ((e.field == edit(4) || e.field == edit(5)) && c == label(13))
      return {literal("Нажмите на клавишу <Выполнить расчет>")};
    return {};
  }
  const char* lc = "Вспомогательная величина LC =";
  switch (e.button) {
    case B::Button1:
      if (e.inductanceCalculation) {
        if (c == label(5)) return {literal("Результаты расчета")};
        if (c == label(6)) return {{"Величина индуктивности = ", 5, "  мкГн"}};
        if (c == label(7)) return {literal("Результаты расчета устраивают? (Да/Нет)")};
        if (c == label(9)) return {{lc, 5, ""}};
        if (c == edit(24)) return {{"", 15, ""}};
      } else {
        if (c == label(50)) return {literal("Индуктивность катушки, мкГн")};
        if (c == edit(24)) return {{"", 15, ""}};
        if (c == label(5)) return {literal("Результаты расчета")};
        if (c == label(6)) return {{"Величина емкости конденсатора = ", 5, "  пф"}};
        if (c == label(9)) return {{lc, 5, ""}};
      }
      return {};
    case B::Button3:
      if (c == label(8)) return {literal("Расчет выполнен")};
      if (c == edit(3) || c == edit(6) || c == edit(10)) return {{"", 15, ""}};
      return {};
    case B::Button4:
      if (c == label(7)) return {literal("Введите новую величину емкости ")};
      for (int n : {4, 5, 6, 8, 9})
        if (c == label(n)) return {literal("")};
      return {};
    case B::Button12:
      if (c == label(6)) return {{" Величина емкости = ", 5, " пФ"}};
      return {};
    case B::Button13:
      if (c == edit(25)) return {{"", 15, ""}};
      return {};
    case B::Button6:
      if (c == label(15)) return {literal(kHeading)};
      if (c == label(16)) return {{kTurns, 3, " витков"}};
      return {};
    case B::Button7:
      if (c == label(22)) return {literal(kHeading)};
      if (c == label(23)) return {{kTurns, 3, " витков"}};
      return {};
    case B::Button8:
      if (c == label(32)) return {literal(kHeading)};
      if (c == label(33)) return {{kTurns, 4, " витков"}};
      return {};
    case B::Button9:
      if (c == label(40)) return {literal(kHeading)};
      if (c == label(41)) return {{"Индуктивность катушки = ", 4, " мкГн"}};
      return {};
    case B::Button10:
      if (c == label(47)) return {literal(kHeading)};
      if (c == label(48)) return {{"Емкость С0min  =  ", 4, " пф"}};
      if (c == label(49)) return {{"Емкость С0max  =  ", 4, " пф"}};
      return {};
    default: return {};
  }
}

bool matches(const Format& f, const std::string& t, const std::string& sep, std::string& why) {
  if (f.precision == 0) return t == f.prefix;
  const std::string prefix = f.prefix, unit = f.unit;
  if (t.size() < prefix.size() + unit.size() || !t.starts_with(prefix) || !t.ends_with(unit)) {
    why = "prefix or unit";
    return false;
  }
  fuzz::RenderedNumber r;
  const std::string number = t.substr(prefix.size(), t.size() - prefix.size() - unit.size());
  if (auto problem = fuzz::parseRendered(number, sep, f.precision, r)) {
    why = *problem;
    return false;
  }
  return true;
}

// The fields a calculate button converts, the fields it tests for emptiness,
// and what the run-time functions may report while it runs.
struct PageInputs {
  Button button;
  std::vector<int> converted;
  std::vector<int> tested;
  bool pow, sqrt;
};

const PageInputs kPages[] = {
    {Button::Button1, {1, 2}, {1}, true, false},
    {Button::Button6, {3, 4, 5}, {3, 4, 5}, true, true},
    {Button::Button7, {6, 7, 8, 9}, {6, 7, 8}, true, true},
    {Button::Button8, {10, 11, 12, 13, 14}, {10, 11, 12, 13, 14}, true, true},
    {Button::Button9, {15, 16, 17, 18, 19}, {15, 16, 17, 18, 19}, true, false},
    {Button::Button10, {20, 21, 22, 23}, {20, 21, 22, 23}, false, false},
};

const PageInputs* inputsOf(Button b) {
  for (const PageInputs& p : kPages)
    if (p.button == b) return &p;
  return nullptr;
}

// ---------------------------------------------------------------------------
// The window: texts in an array; every write of a handler is checked.

class Window : public TextPort, public Dialogs {
 public:
  std::string text(Control c) const override { return texts_[static_cast<int>(c)]; }
  void setText(Control c, const std::string& t) override {
    require(event_ != nullptr, "a write outside any event");
    std::string why;
    const std::vector<Format> allowed = formats(*event_, c);
    require(!allowed.empty(), describe() + " wrote " + name(c) + " := " + quoted(t));
    bool ok = false;
    for (const Format& f : allowed) ok = ok || matches(f, t, format.decimalSeparator, why);
    require(ok, describe() + " wrote a malformed text into " + name(c) + ": " + quoted(t) +
                    (why.empty() ? "" : " (" + why + ")"));
    texts_[static_cast<int>(c)] = t;
    ++writes;
  }
  void showMessage(const std::string& t) override { messages.push_back(t); }

  void type(Control c, const std::string& t) { texts_[static_cast<int>(c)] = t; }

  std::string describe() const {
    if (!event_) return "no event";
    switch (event_->kind) {
      case Event::Start: return "the start";
      case Event::Change: return name(event_->field) + " changed";
      default: return buttonName(event_->button);
    }
  }

  void begin(const Event& e) {
    event_ = &e;
    writes = 0;
    messages.clear();
    mathErrors.clear();
  }
  void end() { event_ = nullptr; }

  FormatSettings format;
  int writes = 0;
  std::vector<std::string> messages;
  std::vector<std::string> mathErrors;

 private:
  std::array<std::string, kControlCount> texts_{};
  const Event* event_ = nullptr;
};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A 15-digit text of a single value reads back as that value.
void requireTextOf(const Window& w, Control field, float stored, const std::string& who) {
  const std::string t = w.text(field);
  bool ok;
  if (std::isnan(stored)) {
    ok = t == "NAN";
  } else if (std::isinf(stored)) {
    ok = t == (stored > 0 ? "INF" : "-INF");
  } else {
    Extended back = 0;
    ok = TextToFloat(t, w.format.decimalSeparator, back) && static_cast<float>(back) == stored;
  }
  require(ok, who + ": " + name(field) + " holds " + quoted(t) + ", not the stored inductance " +
                  std::to_string(stored));
}

class Session {
 public:
  Session() : pages_(PageContext{window_, window_, window_.format}) {}

  void start() {
    const Event e{Event::Start};
    window_.begin(e);
    pages_.setStartTexts();
    window_.end();
  }

  void type(Control field, const std::string& t) {
    if (window_.text(field) == t) return;
    window_.type(field, t);
    if (!Pages::hasChangeHandler(field)) return;
    Event e{Event::Change};
    e.field = field;
    run(e, [&] { pages_.textChanged(field); });
  }

  void click(Button b) {
    Event e{Event::Click, b};
    e.inductanceCalculation = b == Button::Button1 && window_.text(edit(24)).empty();
    run(e, [&] {
      const bool handled = pages_.click(b);
      const bool windowButton = b == Button::Button2 || b == Button::Button5 || b == Button::Button11;
      require(handled != windowButton, buttonName(b) + " handled by the wrong side");
    });
  }

  void setSeparator(const std::string& sep) { window_.format.decimalSeparator = sep; }
  const std::string& separator() const { return window_.format.decimalSeparator; }

 private:
  template <class Handler>
  void run(const Event& e, Handler handler) {
    const InductancePage& page = pages_.inductance();
    const float lc = page.lcProduct(), ind = page.inductance(), rem = page.rememberedLc();
    const std::array<std::string, 25> before = fields();
    window_.begin(e);
    const std::string who = window_.describe();
    bool escaped = false;
    {
      fpu::ScopedMathErrorReporter math([this](const std::string& t) { window_.mathErrors.push_back(t); });
      try {
        handler();
        require(fpu::pendingTrap() == fpu::PendingTrap::None, who + " returned with a trap pending");
      } catch (const EConvertError& error) {
        escaped = true;
        requireConvertError(e, error.message(), who);
      } catch (const EZeroDivide&) {
        escaped = true;
      } catch (const EInvalidOp&) {
        escaped = true;
      } catch (const EOverflow&) {
        escaped = true;
      } catch (const Exception& error) {
        fail(who + " raised an unexpected error: " + error.message());
      } catch (const std::exception& error) {
        fail(who + " raised a foreign exception: " + error.what());
      } catch (...) {
        fail(who + " raised something that is not an exception");
      }
    }
    if (escaped) {
      // The application shows the error, and the unit is reset.
      require(e.kind == Event::Click && (inputsOf(e.button) != nullptr || e.button == Button::Button12),
              who + " failed, but it has no step that can fail");
      fpu::reset();
    }
    window_.end();

    for (int n = 1; n <= 25; ++n)
      if (before[n - 1] != window_.text(edit(n)) && n != 3 && n != 6 && n != 10 && n != 24 && n != 25)
        fail(who + " changed the input field " + name(edit(n)));
    checkMessages(e, who, escaped);
    checkMathErrors(e, who);
    checkStoredValues(e, who, escaped, lc, ind, rem);
  }

  std::array<std::string, 25> fields() const {
    std::array<std::string, 25> f;
    for (int n = 1; n <= 25; ++n) f[n - 1] = window_.text(edit(n));
    return f;
  }

  void requireConvertError(const Event& e, const std::string& message, const std::string& who) {
    const PageInputs* page = e.kind == Event::Click ? inputsOf(e.button) : nullptr;
    require(page != nullptr, who + " raised EConvertError without converting a field: " + quoted(message));
    for (int n : page->converted) {
      const std::string t = window_.text(edit(n));
      Extended ignored;
      if (message == "'" + t + "' is not a valid floating point value" &&
          !TextToFloat(t, window_.format.decimalSeparator, ignored))
        return;
    }
    fail(who + " raised EConvertError naming no failing field of its page: " + quoted(message));
  }

  void checkMessages(const Event& e, const std::string& who, bool escaped) {
    if (window_.messages.empty()) return;
    require(window_.messages.size() == 1, who + " showed more than one message");
    const PageInputs* page = e.kind == Event::Click ? inputsOf(e.button) : nullptr;
    require(page != nullptr, who + " showed a message: " + window_.messages[0]);
    bool anyEmpty = false;
    for (int n : page->tested) anyEmpty = anyEmpty || window_.text(edit(n)).empty();
    require(anyEmpty, who + " reported a missing input with every tested field filled");
    const char* expected = e.button == Button::Button1 ? "Введите недостающую величину - частоту"
                                                       : "Введите недостающие величины";
    require(window_.messages[0] == expected, who + " showed " + quoted(window_.messages[0]));
    require(window_.writes == 0 && !escaped && window_.mathErrors.empty(),
            who + " went on after reporting a missing input");
  }

  void checkMathErrors(const Event& e, const std::string& who) {
    const PageInputs* page = e.kind == Event::Click ? inputsOf(e.button) : nullptr;
    for (const std::string& m : window_.mathErrors) {
      const bool ok = page && ((m == "pow: OVERFLOW error" && page->pow) || (m == "sqrt: DOMAIN error" && page->sqrt));
      require(ok, who + " reported the math error " + quoted(m));
    }
  }

  void checkStoredValues(const Event& e, const std::string& who, bool escaped, float lc, float ind, float rem) {
    const InductancePage& page = pages_.inductance();
    if (!(e.kind == Event::Click && e.inductanceCalculation)) {
      require(sameBits(lc, page.lcProduct()), who + " changed LcProduct");
      require(sameBits(ind, page.inductance()), who + " changed Inductance");
    }
    const bool remember = e.kind == Event::Click && e.button == Button::Button13;
    if (!remember) require(sameBits(rem, page.rememberedLc()), who + " changed RememberedLc");
    if (remember) require(sameBits(page.rememberedLc(), page.lcProduct()), who + ": RememberedLc is not LcProduct");

    if (escaped || e.kind != Event::Click) return;
    // After a complete handler the fields it filled show the stored inductance.
    if (e.button == Button::Button3) {
      require(window_.text(edit(3)) == window_.text(edit(6)) && window_.text(edit(6)) == window_.text(edit(10)),
              who + " wrote different texts into the coil pages");
      requireTextOf(window_, edit(3), page.inductance(), who);
    }
    if (e.button == Button::Button13) requireTextOf(window_, edit(25), page.inductance(), who);
    if (e.inductanceCalculation && window_.writes > 0) requireTextOf(window_, edit(24), page.inductance(), who);
  }

  Window window_;
  Pages pages_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  Session s;
  s.start();
  s.setSeparator(kSeparators[in.pick(3)]);
  for (int steps = 0; !in.empty() && steps < 400; ++steps) {
    switch (in.pick(10)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const Control field = edit(1 + static_cast<int>(in.pick(25)));
        s.type(field, text(in, s.separator()));
        break;
      }
      case 4:
      case 5:
      case 6:
      case 7: s.click(static_cast<Button>(1 + in.pick(13))); break;
      case 8: s.setSeparator(kSeparators[in.pick(3)]); break;
      default: {
        // A whole page at once: its fields filled (mostly with numbers), then
        // its calculate button; for the inductance page Edit24 chooses.
        const PageInputs& page = kPages[in.pick(6)];
        for (int n : page.converted) s.type(edit(n), in.pick(4) == 0 ? text(in, s.separator()) : number(in, s.separator()));
        if (page.button == Button::Button1) s.type(edit(24), in.flag() ? "" : "1");
        s.click(page.button);
        break;
      }
    }
  }
  return 0;
}
