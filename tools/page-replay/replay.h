#pragma once

// Drives the page models without a window, one event at a time, and reports
// what each event showed and changed. Speaks JSON lines (see README).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/pages/pages.h"

namespace sorbalem::replay {

struct Box {
  std::string kind;  // "error", "message" or "math"
  std::string text;
};

// One main window's worth of page state, starting as the window starts.
class Session : private TextPort, private Dialogs {
 public:
  Session();

  // Runs one event ({"op": "type" | "click" | "separator", ...}) and returns
  // {"boxes": [...], "texts": {...}} with the texts that changed.
  nlohmann::json run(const nlohmann::json& event);

  std::string text(Control control) const override;

 private:
  void setText(Control control, const std::string& text) override;
  void showMessage(const std::string& text) override;
  void handle(const nlohmann::json& event);

  std::array<std::string, kControlCount> texts_{};
  FormatSettings format_;
  Pages pages_;
  std::vector<Box> boxes_;
};

// Handles one input line: an event for the shared session, or a case with a
// script that runs in a fresh session. Returns the output line's value.
nlohmann::json handleLine(Session& shared, const std::string& line);

}  // namespace sorbalem::replay
