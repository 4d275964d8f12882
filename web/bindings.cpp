// The browser edition's entry points: one window model, the control tables as
// JSON for the page to lay itself out, and each event's writes and boxes as
// JSON in the order they happened. Strings cross as UTF-8; a returned string
// stays valid until the next call.

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "core/catalog.h"
#include "core/colours.h"
#include "core/control_table.h"
#include "core/controls.h"
#include "core/layout.h"
#include "core/physics/precise_figures.h"
#include "core/window_model.h"

namespace {

using namespace sorbalem;

// Hand-written rather than a JSON library: a few kilobytes less to download.
void quote(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void field(std::string& out, std::string_view key, std::string_view value) {
  quote(out, key);
  out += ':';
  quote(out, value);
}

void field(std::string& out, std::string_view key, int value) {
  quote(out, key);
  out += ':';
  out += std::to_string(value);
}

void field(std::string& out, std::string_view key, bool value) {
  quote(out, key);
  out += value ? ":true" : ":false";
}

std::string_view kindName(RowKind kind) {
  switch (kind) {
    case RowKind::Label: return "label";
    case RowKind::Edit: return "edit";
    case RowKind::Button: return "button";
    case RowKind::Picture: return "picture";
    case RowKind::Bevel: return "bevel";
  }
  return "";
}

// The face and text colour of app.css's dark scheme, which the designed
// colours are lightened for.
constexpr Rgb kDarkFace{0x33, 0x33, 0x33};
constexpr Rgb kDarkText{0xFF, 0xFF, 0xFF};

std::string hex(Rgb c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "#";
  for (const std::uint8_t v : {c.r, c.g, c.b}) {
    out += kHex[v >> 4];
    out += kHex[v & 0xF];
  }
  return out;
}

// CSS colours, as designed and for the dark scheme; "" keeps the parent's.
std::string colourValue(Colour colour) {
  const auto designed = designedRgb(colour);
  return designed ? hex(*designed) : "";
}

std::string darkColourValue(Colour colour) {
  return designedRgb(colour) ? hex(shownColour(colour, kDarkFace, kDarkText)) : "";
}

template <class Id>
void row(std::string& out, const Row<Id>& r, const std::string& name) {
  out += '{';
  field(out, "id", name), out += ',';
  field(out, "kind", kindName(r.kind)), out += ',';
  field(out, "left", r.left), out += ',';
  field(out, "top", r.top), out += ',';
  field(out, "width", r.width), out += ',';
  field(out, "height", r.height), out += ',';
  field(out, "fontHeight", r.fontHeight), out += ',';
  field(out, "bold", r.bold), out += ',';
  field(out, "colour", colourValue(r.colour)), out += ',';
  field(out, "darkColour", darkColourValue(r.colour)), out += ',';
  field(out, "tabOrder", r.tabOrder), out += ',';
  field(out, "text", r.text), out += ',';
  if (r.kind == RowKind::Picture) field(out, "description", drawingDescription(r.text)), out += ',';
  // The page carries out a window action itself; a handler goes to the core.
  field(out, "handler", handlerName(r.handler)), out += ',';
  field(out, "action", actionName(windowAction(r.handler)));
  out += '}';
}

template <class Rows, class Name>
void rows(std::string& out, std::string_view key, const Rows& list, Name name) {
  quote(out, key);
  out += ":[";
  bool first = true;
  for (const auto& r : list) {
    if (!first) out += ',';
    first = false;
    row(out, r, name(r.id));
  }
  out += ']';
}

WindowModel& window() {
  static WindowModel model;
  return model;
}

std::string layout() {
  const WindowDesign& w = mainWindowDesign();
  const AboutDesign& a = aboutDesign();
  std::string out = "{";
  // The boxes' caption is the program's name, as on the desktop.
  field(out, "title", std::string_view(SORBALEM_PROGRAM_NAME)), out += ',';
  out += "\"window\":{";
  field(out, "caption", w.caption), out += ',';
  field(out, "notebook", controlName(Control::Notebook)), out += ',';
  field(out, "left", w.left), out += ',';
  field(out, "top", w.top), out += ',';
  field(out, "outerWidth", w.outerWidth), out += ',';
  field(out, "outerHeight", w.outerHeight), out += ',';
  field(out, "notebookLeft", w.notebookLeft), out += ',';
  field(out, "notebookTop", w.notebookTop), out += ',';
  field(out, "notebookWidth", w.notebookWidth), out += ',';
  field(out, "notebookHeight", w.notebookHeight), out += ',';
  field(out, "fontHeight", w.fontHeight), out += ',';
  field(out, "notebookFontHeight", w.notebookFontHeight), out += ',';
  field(out, "tabFontHeight", w.tabFontHeight), out += ',';
  field(out, "helpContext", w.helpContext), out += ',';
  // Where the page's style sheet puts the tabs and the pages (core/layout.h).
  field(out, "tabStripWidth", tabStripWidth()), out += ',';
  field(out, "tabStripHeight", kTabStripHeight), out += ',';
  field(out, "pageFrame", kPageFrame), out += ',';
  field(out, "pageShift", browserPageShift()), out += ',';
  field(out, "sameLine", kSameLine);
  out += "},\"pages\":[";
  bool first = true;
  for (const PageRow& page : notebookPages()) {
    if (!first) out += ',';
    first = false;
    out += '{';
    field(out, "caption", page.caption), out += ',';
    field(out, "helpContext", page.helpContext), out += ',';
    rows(out, "rows", page.controls, controlName);
    out += '}';
  }
  out += "],";
  rows(out, "windowButtons", windowButtons(), controlName);
  // Beside each coil result: the switch and the line with what physics gives.
  out += ",\"precise\":{";
  field(out, "switchText", precise_texts::kSwitch), out += ",\"rows\":[";
  first = true;
  for (const PreciseRow& p : preciseRows()) {
    if (!first) out += ',';
    first = false;
    out += '{';
    field(out, "page", p.page), out += ',';
    field(out, "result", controlName(p.result)), out += ',';
    field(out, "switchLeft", p.switchLeft), out += ',';
    field(out, "switchTop", p.switchTop), out += ',';
    field(out, "switchWidth", p.switchWidth), out += ',';
    field(out, "switchHeight", p.switchHeight), out += ',';
    field(out, "lineLeft", p.lineLeft), out += ',';
    field(out, "lineTop", p.lineTop), out += ',';
    field(out, "lineWidth", p.lineWidth), out += ',';
    field(out, "lineHeight", p.lineHeight), out += ',';
    field(out, "colour", colourValue(p.colour)), out += ',';
    field(out, "darkColour", darkColourValue(p.colour));
    out += '}';
  }
  out += "]}";
  out += ",\"about\":{";
  field(out, "caption", a.caption), out += ',';
  field(out, "left", a.left), out += ',';
  field(out, "top", a.top), out += ',';
  field(out, "clientWidth", a.clientWidth), out += ',';
  field(out, "clientHeight", a.clientHeight), out += ',';
  field(out, "fontHeight", a.fontHeight), out += ',';
  rows(out, "rows", aboutControls(), aboutControlName);
  // The texts the pages put in place as the window starts, over the rows'.
  out += "},\"startTexts\":{";
  first = true;
  for (int i = 0; i < kTextControlCount; ++i) {
    const auto& text = window().texts()[i];
    if (text.empty()) continue;
    if (!first) out += ',';
    first = false;
    field(out, controlName(static_cast<Control>(i)), text);
  }
  out += "}}";
  return out;
}

std::string result;

const char* steps() {
  result = "{\"steps\":[";
  bool first = true;
  for (const Step& step : window().takeSteps()) {
    if (!first) result += ',';
    first = false;
    result += '{';
    if (step.kind == Step::Write)
      field(result, "write", controlName(step.control));
    else
      field(result, "box", boxName(step.box));
    result += ',';
    field(result, "text", step.text);
    result += '}';
  }
  result += "]}";
  return result.c_str();
}

// An unknown name is no event: the page only sends names it was given.
const char* unknown() {
  result = "{\"steps\":[],\"unknown\":true}";
  return result.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sb_controls() {
  result = layout();
  return result.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sb_type(const char* control, const char* text) {
  const auto id = controlFromName(control);
  if (!id || !isEdit(*id)) return unknown();
  window().type(*id, text);
  return steps();
}

EMSCRIPTEN_KEEPALIVE const char* sb_click(const char* control) {
  const auto id = controlFromName(control);
  if (!id || !isButton(*id)) return unknown();
  window().click(*id);
  return steps();
}

// A text in the language `lang` ("ru", "en"): with a control's name, a text
// a page wrote there (its number kept); with "", a text of the tables. The
// tables and the window model stay Russian; the page translates what it shows.
EMSCRIPTEN_KEEPALIVE const char* sb_text(const char* control, const char* text, const char* lang) {
  const Language language = languageFromCode(lang).value_or(Language::Russian);
  const auto id = controlFromName(control);
  result = id ? displayText(*id, text, language) : std::string(translate(text, language));
  return result.c_str();
}

// The line beside the result of the coil page whose result line is `control`
// ("Label16" …), in the language `lang`: what physics gives for the coil the
// page's last result came from; "" before the page's first result.
EMSCRIPTEN_KEEPALIVE const char* sb_precise(const char* control, const char* lang) {
  const Language language = languageFromCode(lang).value_or(Language::Russian);
  const auto id = controlFromName(control);
  const auto page = id ? coilPageOfResult(*id) : std::nullopt;
  const auto figure = page ? window().precise().figure(*page) : std::nullopt;
  result = figure ? preciseLine(*figure, language, window().format().decimalSeparator) : std::string();
  return result.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sb_separator(const char* separator) {
  window().setSeparator(separator);
  return steps();
}

}  // extern "C"
