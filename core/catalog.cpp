#include "core/catalog.h"

#include <algorithm>

#include "core/pages/page_texts.h"

namespace sorbalem {
namespace {

#include "english_catalog.inc"

bool startsWith(std::string_view text, std::string_view part) { return text.substr(0, part.size()) == part; }

bool endsWith(std::string_view text, std::string_view part) {
  return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

// Which of the texts a handler may write into `control` gave `written`: a
// literal equal to it, or the prefix and unit around a number. The longest
// prefix and unit win, so " Величина емкости = " is not taken for a shorter one.
const ShownText* shownTextOf(Control control, std::string_view written) {
  const ShownText* best = nullptr;
  std::size_t bestLength = 0;
  auto consider = [&](const ShownText& text) {
    if (text.control != control) return;
    const bool fits = text.precision == 0
                          ? written == text.prefix
                          : written.size() > text.prefix.size() + text.unit.size() &&
                                startsWith(written, text.prefix) && endsWith(written, text.unit);
    const std::size_t length = text.prefix.size() + text.unit.size();
    if (fits && (best == nullptr || length > bestLength)) {
      best = &text;
      bestLength = length;
    }
  };
  for (const HandlerFacts& facts : pageHandlers())
    for (const ShownText& text : facts.writes) consider(text);
  for (const ShownText& text : startTexts()) consider(text);
  return best;
}

}  // namespace

std::string_view languageCode(Language language) { return language == Language::English ? "en" : "ru"; }

std::optional<Language> languageFromCode(std::string_view code) {
  if (code == "ru") return Language::Russian;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::span<const CatalogEntry> englishCatalog() { return kEnglish; }

std::string_view translate(std::string_view russian, Language language) {
  if (language == Language::Russian || russian.empty()) return russian;
  const auto at =
      std::lower_bound(std::begin(kEnglish), std::end(kEnglish), russian,
                       [](const CatalogEntry& e, std::string_view text) { return e.russian < text; });
  return at != std::end(kEnglish) && at->russian == russian ? at->translated : russian;
}

std::string displayText(Control control, std::string_view written, Language language) {
  if (language == Language::Russian) return std::string(written);
  const ShownText* text = shownTextOf(control, written);
  if (text == nullptr || text->precision == 0) return std::string(translate(written, language));
  const std::string_view number =
      written.substr(text->prefix.size(), written.size() - text->prefix.size() - text->unit.size());
  return std::string(translate(text->prefix, language)) + std::string(number) +
         std::string(translate(text->unit, language));
}

}  // namespace sorbalem
