#pragma once

#include <string>

/// The behaviours and targets by which the "achievements" table names what it counts.
struct AchievementKeys {
    static constexpr char COND_KILL[] = "kill";
    static constexpr char COND_MERGE[] = "merge";
    static constexpr char COND_LEVEL[] = "level";
    static constexpr char COND_UNLOCK[] = "unlock";
    static constexpr char COND_UPGRADE[] = "upgrade";
    static constexpr char COND_BUY[] = "buy";
    static constexpr char COND_COLLECT[] = "collect";
    static constexpr char COND_WATCH[] = "watch";
    static constexpr char COND_FIGHTING[] = "fighting";

    static constexpr char COND_TARGET_MONSTER[] = "monster";
    static constexpr char COND_TARGET_ARMY[] = "army";
    static constexpr char COND_TARGET_ARMYGRID[] = "armygird";
    static constexpr char COND_TARGET_PERFECT[] = "perfect";
    static constexpr char COND_TARGET_GOLD[] = "gold";
    static constexpr char COND_TARGET_HERO[] = "hero";
    static constexpr char COND_TARGET_COMBATFAIL[] = "Combat_failure";
    static constexpr char COND_TARGET_AD[] = "ad";
    static constexpr char COND_TARGET_SPECIAL[] = "special";
};

/// The data of a Msg::kAchievement message: something the player did.
struct AchievementMsg {
    /// Sends one over the bus.
    static void Send(std::string behavior, std::string target, int num = 1, bool isCover = false);

    std::string behavior;
    std::string target;
    int num = 0;
    /// The amount replaces the progress instead of adding to it.
    bool isCover = false;
};
