/*
 * Keeps two per-run states, each made on first use: the current language as an index, together
 * with the signal for its changes, and the texts of all terms. Translate finds a term and takes
 * the text at that index, so the order of Languages() has to match the order of the texts in the
 * files. SetCurrentLanguage moves the index before it emits, so listeners that translate again get
 * the new language. CheckTerms reads the files afresh and leaves the loaded terms alone.
 */
#include "engine/localization/Localization.h"

#include <cstdlib>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/StoredSettings.h"

namespace engine::Localization {
namespace {

constexpr std::string_view kLanguageSetting = "Language";
const std::string kFolder = "terms";

std::optional<int> IndexOf(std::string_view language) {
    const auto found = std::ranges::find(Languages(), language);
    if (found == Languages().end()) return std::nullopt;
    return static_cast<int>(found - Languages().begin());
}

std::string_view SystemLanguage() {
    // The first variable that is set and not empty decides alone: with LC_ALL as "C" and LANG as
    // "zh_CN.UTF-8" the result is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string_view(locale).starts_with("zh") ? kChinese : kEnglish;
    }
    return kEnglish;
}

struct Choice {
    // A stored language that is not in Languages() gives way to the system's. The dereference
    // always finds a value, since SystemLanguage returns only names from that list.
    int language =
        IndexOf(StoredSettings::FindText(kLanguageSetting).value_or("")).value_or(*IndexOf(SystemLanguage()));
    Signal<> onChanged;
};

std::vector<std::string> ReadTexts(const JsonNode& node) {
    // Translate and CurrentTexts index the texts without a check of their own, so there must be
    // exactly one for each language.
    if (!node.IsArray() || node.Size() != Languages().size())
        node.Fail("expected [\"English text\", \"Chinese text\"]");
    std::vector<std::string> texts;
    for (const JsonNode& text : node.Elements()) texts.push_back(text.AsString());
    return texts;
}

// If a term is defined twice, emplace keeps the one read first. The transparent comparison lets a
// string_view be looked up without building a string.
struct Terms {
    Terms() {
        for (const std::string& file : Resources::List(kFolder, ".json"))
            for (const auto& [term, node] : JsonDocument::Load(kFolder + "/" + file).Members())
                texts.emplace(term, ReadTexts(node));
    }

    std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

// Takes each opening brace with what follows it up to a colon or closing brace, so formats, order
// and repeats make no difference: "{0:N0} of {1}" and "{1}, {0}" both give "{0" and "{1".
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        found.emplace(text.substr(open, text.find_first_of(":}", open) - open));
    return found;
}

/// With repeats, which a parsed document no longer shows.
std::vector<std::string> TermsAsWritten(const std::string& file) {
    std::vector<std::string> terms;
    // Keys of the outermost object arrive at depth 1. Those of nested objects lie deeper and are
    // no terms.
    const auto note = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key) terms.push_back(parsed.get<std::string>());
        return true;
    };
    std::ignore =
        Json::parse(Resources::ReadFile(file).value_or(""), note, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    return terms;
}

void CheckFile(const std::string& path, std::map<std::string, std::string>& fileOfTerm,
               std::vector<std::string>& problems) {
    const std::string file = path + ".json";
    const auto report = [&](std::string_view term, std::string_view problem) {
        problems.push_back(Format("{0}: {1}: {2}", file, term, problem));
    };
    for (const auto& [term, node] : JsonDocument::Load(path).Members()) {
        const std::vector<std::string> texts = ReadTexts(node);
        if (std::ranges::any_of(texts, [](const std::string& text) { return Trim(text).empty(); }))
            report(term, "a text is empty");
        else if (std::ranges::any_of(
                     texts, [&](const std::string& text) { return Placeholders(text) != Placeholders(texts[0]); }))
            report(term, "the languages have different placeholders");
    }
    // fileOfTerm is shared by all the files of one check, so a term repeated here or in a later
    // file is reported with the file that had it first.
    for (const std::string& term : TermsAsWritten(file))
        if (const auto [first, isNew] = fileOfTerm.emplace(term, file); !isNew)
            report(term, "already defined in " + first->second);
}

}  // namespace

const std::vector<std::string>& Languages() {
    // Constant, so it can outlive a run. Another language here makes ReadTexts demand another text
    // of every term.
    static const std::vector<std::string> languages{std::string(kEnglish), std::string(kChinese)};
    return languages;
}

int CurrentLanguageIndex() {
    return PerRun<Choice>().language;
}

const std::string& CurrentLanguage() {
    return Languages()[CurrentLanguageIndex()];
}

void SetCurrentLanguage(std::string_view language) {
    const auto index = IndexOf(language);
    if (!index) return Log::Error("Unknown language \"{0}\"", language);
    const bool changed = std::exchange(PerRun<Choice>().language, *index) != *index;
    // Stored even if the index stays the same: choosing the language that the locale had given
    // turns it into a stored choice.
    StoredSettings::SetText(kLanguageSetting, language);
    if (changed) OnLanguageChanged().Emit();
}

Signal<>& OnLanguageChanged() {
    return PerRun<Choice>().onChanged;
}

bool HasTerm(std::string_view term) {
    return PerRun<Terms>().texts.contains(term);
}

std::string Translate(std::string_view term) {
    if (term.empty()) return {};
    const auto& texts = PerRun<Terms>().texts;
    if (const auto found = texts.find(term); found != texts.end()) return found->second[CurrentLanguageIndex()];
    Log::Error("Unknown term \"{0}\"", term);
    return std::string(term);
}

std::vector<std::string> CurrentTexts() {
    std::vector<std::string> texts;
    for (const auto& [term, translations] : PerRun<Terms>().texts)
        texts.push_back(translations[CurrentLanguageIndex()]);
    return texts;
}

std::vector<std::string> CheckTerms() {
    std::vector<std::string> problems;
    std::map<std::string, std::string> fileOfTerm;
    for (const std::string& file : Resources::List(kFolder, ".json")) {
        // A ContentError ends the check of its own file only; its message joins the problems and
        // the next file follows.
        try {
            CheckFile(kFolder + "/" + file, fileOfTerm, problems);
        } catch (const ContentError& error) {
            problems.push_back(error.what());
        }
    }
    return problems;
}

}  // namespace engine::Localization
