#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Fields;

/// A label's text: a fixed one, or the translation of a term, which follows the language.
class LocalizedText {
public:
    /// `onChanged` runs after every change of the text. This object must be a member of `owner`.
    LocalizedText(const Object* owner, std::function<void()> onChanged)
        : owner_(owner), onChanged_(std::move(onChanged)) {}
    LocalizedText(const LocalizedText&) = delete;

    const std::string& Get() const { return text_; }
    void SetText(std::string text);
    void SetTerm(std::string term);

    /// The fields "text" and "term". Loading them does not count as a change.
    void Describe(Fields& fields);

private:
    void FollowLanguage();
    void Change(std::string text);

    const Object* owner_;
    std::function<void()> onChanged_;
    std::string text_;
    std::string term_;
    bool listening_ = false;
};

}  // namespace engine
