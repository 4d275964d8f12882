#include "tools/page-replay/replay.h"

#include <stdexcept>

#include "core/exceptions.h"

namespace sorbalem::replay {

using nlohmann::json;

Session::Session() : pages_(PageContext{*this, *this, format_}) { pages_.setStartTexts(); }

std::string Session::text(Control control) const { return texts_[static_cast<int>(control)]; }

void Session::setText(Control control, const std::string& text) { texts_[static_cast<int>(control)] = text; }

void Session::showMessage(const std::string& text) { boxes_.push_back({"message", text}); }

json Session::run(const json& event) {
  const auto before = texts_;
  boxes_.clear();
  {
    fpu::ScopedMathErrorReporter math([this](const std::string& text) { boxes_.push_back({"math", text}); });
    // What the application does around every handler: an escaping error is
    // shown in the error box and the unit is reset; nothing is undone.
    try {
      handle(event);
    } catch (const Exception& e) {
      boxes_.push_back({"error", errorBoxText(e.message())});
    }
    fpu::reset();
  }

  json out = {{"boxes", json::array()}, {"texts", json::object()}};
  for (const Box& box : boxes_) out["boxes"].push_back({{"box", box.kind}, {"text", box.text}});
  for (int i = 0; i < kControlCount; ++i)
    if (texts_[i] != before[i]) out["texts"][std::string(controlName(static_cast<Control>(i)))] = texts_[i];
  return out;
}

void Session::handle(const json& event) {
  const std::string op = event.at("op").get<std::string>();
  if (op == "separator") {
    format_.decimalSeparator = event.at("char").get<std::string>();
  } else if (op == "type") {
    const auto field = controlFromName(event.at("control").get<std::string>());
    if (!field || !isEdit(*field)) throw std::invalid_argument("not a field: " + event.at("control").dump());
    const std::string newText = event.at("text").get<std::string>();
    if (newText == text(*field)) return;
    setText(*field, newText);
    if (Pages::hasChangeHandler(*field)) pages_.textChanged(*field);
  } else if (op == "click") {
    const auto button = buttonFromName(event.at("control").get<std::string>());
    if (!button) throw std::invalid_argument("not a button: " + event.at("control").dump());
    pages_.click(*button);
  } else {
    throw std::invalid_argument("unknown op: " + op);
  }
}

json handleLine(Session& shared, const std::string& line) {
  try {
    const json input = json::parse(line);
    if (input.contains("script")) {
      Session session;
      json outputs = json::array();
      for (const json& event : input.at("script")) outputs.push_back(session.run(event));
      json out = {{"outputs", outputs}};
      if (input.contains("name")) out["name"] = input["name"];
      return out;
    }
    return shared.run(input);
  } catch (const std::exception& e) {
    // A malformed line still gets its one line of output.
    return {{"invalid", e.what()}};
  }
}

}  // namespace sorbalem::replay
