#include "core/catalog.h"

#include <algorithm>

#include "core/pages/page_texts.h"

namespace sorbalem {
namespace {

#include "english_catalog.inc"

bool fits(const ShownText& text, std::string_view written) {
  if (text.precision == 0) return written == text.prefix;
  return written.size() > text.prefix.size() + text.unit.size() && written.starts_with(text.prefix) &&
         written.ends_with(text.unit);
}

}  // namespace

// No written text fits two of a control's texts (a test holds the tables to
// that), so the first that fits is the one.
const ShownText* shownTextOf(Control control, std::string_view written) {
  for (const HandlerFacts& facts : pageHandlers())
    for (const ShownText& text : facts.writes)
      if (text.control == control && fits(text, written)) return &text;
  for (const ShownText& text : startTexts())
    if (text.control == control && fits(text, written)) return &text;
  return nullptr;
}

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
