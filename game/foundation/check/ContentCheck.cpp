/*
 * Gathers problems as texts and keeps going, so that one run can report many. Rules and caught
 * errors both end up in Add, which keeps the list in order of discovery and free of repeats.
 */
#include "game/foundation/check/ContentCheck.h"

#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "game/foundation/DataConfiger.h"

bool ContentCheck::Run(const std::function<void(ContentCheck&)>& topic) {
    try {
        topic(*this);
        return true;
    } catch (const engine::ContentError& error) {
        // The error's text is added as it is, without the file named by In.
        Add(error.what());
        return false;
    }
}

void ContentCheck::ExpectSoldier(const std::string& type, int level) {
    Expect(std::ranges::count(DataConfiger::soldierTypes, type) > 0, "\"{0}\" is no soldier type", type);
    // Both rules are always tested, so a wrong type and a wrong level are reported together.
    Expect(level >= 1 && level <= kMaxSoldierLevel, "{0} is no soldier level", level);
}

void ContentCheck::ExpectTerm(const std::string& term) {
    Expect(engine::Localization::HasTerm(term), "there is no term {0}", term);
}

void ContentCheck::Add(std::string problem) {
    if (std::ranges::count(problems_, problem) == 0) problems_.push_back(std::move(problem));
}

void ContentCheck::AddAll(std::vector<std::string> problems) {
    for (std::string& problem : problems) Add(std::move(problem));
}
