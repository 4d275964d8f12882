#pragma once

// Speaks the page-replay protocol: JSON lines in, one JSON line out per line
// (see README). The pages run in a WindowModel, as in the window.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/window_model.h"

namespace sorbalem::replay {

// Runs one event ({"op": "type" | "click" | "separator", ...}) on `window`
// and returns {"boxes": [...], "texts": {...}} with the texts that changed.
nlohmann::json runEvent(WindowModel& window, const nlohmann::json& event);

// Handles one input line: an event for the shared window, or a case with a
// script that runs in a fresh window. Returns the output line's value.
nlohmann::json handleLine(WindowModel& shared, const std::string& line);

}  // namespace sorbalem::replay
