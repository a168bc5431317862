#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

/// Collects what is wrong with the content. Each topic below is a source file of this folder; CheckContent runs them.
class ContentCheck {
public:
    /// Runs a topic, or any step that loads content. False, and a problem, when it throws a ContentError.
    bool Run(const std::function<void(ContentCheck&)>& topic);

    /// Names the file that the following rules are about.
    void In(std::string file) { file_ = std::move(file); }
    /// Returns `holds`; `rule` says what the content must be like.
    template <class... Args>
    bool Expect(bool holds, std::string_view rule, const Args&... args) {
        if (!holds) Add(file_ + ": " + engine::Format(rule, args...));
        return holds;
    }
    void ExpectSoldier(const std::string& type, int level = 1);
    void ExpectTerm(const std::string& term);

    /// A problem that has been found before is not listed again.
    void Add(std::string problem);
    void AddAll(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::string file_;
    std::vector<std::string> problems_;
};

void CheckBuildSettings(ContentCheck& check);
void CheckServices(ContentCheck& check);
void CheckTableRows(ContentCheck& check);

// These need GameData and ReadTablesManager to have loaded.

void CheckProgressTables(ContentCheck& check);
void CheckEconomyTables(ContentCheck& check);
void CheckChallengeTables(ContentCheck& check);
void CheckMaps(ContentCheck& check);
void CheckUnits(ContentCheck& check);
