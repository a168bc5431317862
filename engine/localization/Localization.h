#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

/// The texts of data/terms/*.json, where each term lists its translations in the order of Languages().
namespace engine::Localization {

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChinese = "Chinese";

const std::vector<std::string>& Languages();
/// The player's stored choice, or else the language of the system's locale.
const std::string& CurrentLanguage();
/// The current language's place in Languages().
int CurrentLanguageIndex();
/// Stores the choice. An unknown language logs an error and changes nothing.
void SetCurrentLanguage(std::string_view language);
Signal<>& OnLanguageChanged();

bool HasTerm(std::string_view term);
/// The empty term gives the empty text. An unknown one logs an error and comes back as it is.
std::string Translate(std::string_view term);

/// Every text of the current language, as for making its glyphs ahead.
std::vector<std::string> CurrentTexts();

/// What is wrong with the term files: duplicates, missing or empty texts, and placeholders that differ.
std::vector<std::string> CheckTerms();

}  // namespace engine::Localization

namespace engine {
using Localization::Translate;
}
