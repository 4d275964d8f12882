// Each page's calculate handler end to end through the text interface: read
// and convert the fields, compute, render, write the labels. Per call, with
// the texts in a plain array.
//
// Two references per page, measured in the same run:
//   Interface: a handler that does the same reads and writes through the
//              same interface, with the texts already made (no conversion,
//              no arithmetic, no rendering);
//   Calc:      the page's Calc function on values already converted.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_report.h"
#include "core/pages/pages.h"

namespace {

using namespace sorbalem;

constexpr Control edit(int n) { return static_cast<Control>(n - 1); }

class ArrayWindow : public TextPort, public Dialogs {
 public:
  std::string text(Control c) const override { return texts[static_cast<int>(c)]; }
  void setText(Control c, const std::string& t) override { texts[static_cast<int>(c)] = t; }
  void showMessage(const std::string&) override {}
  std::array<std::string, kControlCount> texts{};
};

struct PageCase {
  const char* name;
  Button button;
  std::vector<std::pair<int, const char*>> fields;  // EditN := text
  int conversions;                                 // how often the handler reads a field
  bool clearEdit24;                                // the inductance calculation runs each time
};

// The first rows of each page's examples.
const std::vector<PageCase> kCases = {
    {"Inductance", Button::Button1, {{1, "7"}, {2, "100"}}, 2, true},
    {"Capacitance", Button::Button1, {{1, "3.5"}, {2, "100"}}, 1, false},
    {"SingleLayer", Button::Button6, {{3, "10"}, {4, "20"}, {5, "30"}}, 4, false},
    {"MultiLayer", Button::Button7, {{6, "100"}, {7, "10"}, {8, "10"}, {9, "5"}}, 6, false},
    {"ToroidTurns", Button::Button8, {{10, "10"}, {11, "20"}, {12, "10"}, {13, "5"}, {14, "100"}}, 7, false},
    {"ToroidInductance", Button::Button9, {{15, "20"}, {16, "20"}, {17, "10"}, {18, "5"}, {19, "100"}}, 7, false},
    {"TuningCapacitor", Button::Button10, {{20, "10"}, {21, "365"}, {22, "1000"}, {23, "500"}}, 8, false},
};

struct Setup {
  ArrayWindow window;
  FormatSettings format;
  Pages pages{PageContext{window, window, format}};
  std::vector<std::pair<Control, std::string>> written;  // what one click writes

  explicit Setup(const PageCase& c) {
    pages.setStartTexts();
    // The capacitance calculation needs a stored inductance first.
    if (!c.clearEdit24 && c.button == Button::Button1) {
      window.setText(edit(1), "7");
      window.setText(edit(2), "100");
      pages.click(Button::Button1);
    }
    for (const auto& [n, t] : c.fields) window.setText(edit(n), t);
    const auto before = window.texts;
    if (c.clearEdit24) window.texts[static_cast<int>(edit(24))].clear();
    pages.click(c.button);
    for (int k = 0; k < kControlCount; ++k)
      if (window.texts[k] != before[k]) written.emplace_back(static_cast<Control>(k), window.texts[k]);
  }
};

void BM_Handler(benchmark::State& state, const PageCase& c) {
  Setup s(c);
  if (s.written.empty()) state.SkipWithError("the handler wrote nothing");
  std::string& edit24 = s.window.texts[static_cast<int>(edit(24))];
  for (auto _ : state) {
    if (c.clearEdit24) edit24.clear();
    s.pages.click(c.button);
  }
}

// The same traffic through the interface, with nothing computed.
void noOpHandler(TextPort& ui, const PageCase& c, const std::vector<std::pair<Control, std::string>>& writes) {
  for (int k = 0; k < c.conversions; ++k)
    benchmark::DoNotOptimize(ui.text(edit(c.fields[k % c.fields.size()].first)));
  for (const auto& [control, text] : writes) ui.setText(control, text);
}

void BM_Interface(benchmark::State& state, const PageCase& c) {
  Setup s(c);
  TextPort& ui = s.window;
  std::string& edit24 = s.window.texts[static_cast<int>(edit(24))];
  for (auto _ : state) {
    if (c.clearEdit24) edit24.clear();
    noOpHandler(ui, c, s.written);
  }
}

Extended field(const PageCase& c, int k) { return StrToFloat(c.fields[k].second, FormatSettings{}); }

void BM_Calc(benchmark::State& state, const PageCase& c) {
  std::vector<Extended> v;
  for (std::size_t k = 0; k < c.fields.size(); ++k) v.push_back(field(c, static_cast<int>(k)));
  const float storedInductance = CalcInductance(CalcLcProduct(Ext(Extended{7})), Ext(Extended{100}));
  for (auto _ : state) {
    switch (c.button) {
      case Button::Button1:
        if (c.clearEdit24) {
          const float lc = CalcLcProduct(v[0]);
          benchmark::DoNotOptimize(CalcInductance(lc, v[1]));
        } else {
          const float lc = CalcLcProduct(v[0]);
          const float capacitance = CalcCapacitance(lc, storedInductance);
          benchmark::DoNotOptimize(CalcInductance(lc, capacitance));
        }
        break;
      case Button::Button6: benchmark::DoNotOptimize(CalcSingleLayerTurns(v[0], v[1], v[2])); break;
      case Button::Button7: benchmark::DoNotOptimize(CalcMultiLayerTurns(v[0], v[1], v[2], v[3])); break;
      case Button::Button8: benchmark::DoNotOptimize(CalcToroidTurns(v[0], v[1], v[2], v[3], v[4])); break;
      case Button::Button9: benchmark::DoNotOptimize(CalcToroidInductance(v[0], v[1], v[2], v[3], v[4])); break;
      default: benchmark::DoNotOptimize(CalcTuningRange(v[0], v[1], v[2], v[3])); break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const PageCase& c : kCases) {
    const std::string name = c.name;
    benchmark::RegisterBenchmark(("Handler/" + name).c_str(), BM_Handler, c);
    benchmark::RegisterBenchmark(("Interface/" + name).c_str(), BM_Interface, c);
    benchmark::RegisterBenchmark(("Calc/" + name).c_str(), BM_Calc, c);
    sorbalem::bench::addRatio(name + " handler / no-op handler", "Handler/" + name, "Interface/" + name);
    sorbalem::bench::addRatio(name + " handler / Calc", "Handler/" + name, "Calc/" + name);
  }
  return sorbalem::bench::runWithRatios(argc, argv);
}
