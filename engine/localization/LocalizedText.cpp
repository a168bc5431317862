/*
 * Holds a text and the term it came from, if any. SetText and SetTerm both go through Change,
 * which runs onChanged_ only when the text really differs.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"

namespace engine {

void LocalizedText::Describe(Fields& fields) {
    fields.Optional("text", text_);
    fields.Optional("term", term_);
    if (term_.empty()) return;
    fields.Check(Localization::HasTerm(term_), "unknown term \"" + term_ + "\": expected one of those in terms/");
    // The term wins over a fixed text. Assigning directly, not through Change, keeps onChanged_
    // from running.
    text_ = Translate(term_);
    FollowLanguage();
}

void LocalizedText::SetText(std::string text) {
    term_.clear();
    Change(std::move(text));
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    FollowLanguage();
    Change(Translate(term_));
}

// Connects once and stays connected even after SetText, when the empty term makes the listener do
// nothing. The listener holds `this`, so it must end with owner_.
void LocalizedText::FollowLanguage() {
    if (std::exchange(listening_, true)) return;
    Localization::OnLanguageChanged().Connect(owner_, [this] {
        if (!term_.empty()) Change(Translate(term_));
    });
}

void LocalizedText::Change(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    onChanged_();
}

}  // namespace engine
