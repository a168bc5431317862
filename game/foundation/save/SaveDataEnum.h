/*
 * Gives each entry of the save store a compile-time name, so that the code that stores a value and
 * the code that reads it back share a single spelling. The struct has no state and needs no
 * instance. Its constants view string literals, which last as long as the program, so a key can be
 * kept or passed on without a copy. A constant may be renamed freely, but a changed text would
 * leave values stored under the old one unfound. Two entries must not share a text, or they would
 * name the same value.
 */
#pragma once

#include <string_view>

/// The keys of the save store. Their spelling is part of every save; SaveCatalogue.cpp has the type of each.
struct SaveDataEnum {
    // The player record
    static constexpr std::string_view kCoin = "COIN";
    static constexpr std::string_view kJade = "JADE";
    // The text has nothing in common with the constant's name, so look for "GK" when reading a raw
    // save.
    static constexpr std::string_view kStage = "GK";
    static constexpr std::string_view kLattice = "LATTICE";
    static constexpr std::string_view kGeneralLevel = "GENERAL_LEVEL";
    static constexpr std::string_view kCardLevel = "CARD";
    static constexpr std::string_view kSoldiers = "SOLDIERS";
    static constexpr std::string_view kUnlockedSoldiers = "CurrUnlockSoldiers";
    static constexpr std::string_view kSoldierCache = "Soldier_Cache";
    // The letters of "Atrribute" belong to the stored key. With the usual spelling, a lookup would
    // miss what existing saves hold.
    static constexpr std::string_view kAttributeTask = "CurrAtrributeTask";
    static constexpr std::string_view kDailySelection = "DailySelectionList";
    static constexpr std::string_view kDailyRefreshTime = "DailyRefreshTime";
    static constexpr std::string_view kDoubleCoinTime = "DoubleCoinTime";
    static constexpr std::string_view kDoubleAtSpeed = "DoubleAtSpeed";
    static constexpr std::string_view kAchievements = "AchievementList";
    static constexpr std::string_view kAltarAttributes = "AltarAttributeList";
    // A different entry from "specialmap" below: this text has "SPACIAL" and capitals, and neither
    // can stand in for the other.
    static constexpr std::string_view kSpacialMapLevel = "SPACIALMAP_LEVEL";
    static constexpr std::string_view kTeachAltarTime = "TeachAltarTime";
    static constexpr std::string_view kGuideStage = "gust";
    static constexpr std::string_view kLastDefeat = "last-defeat";
    static constexpr std::string_view kPrevChallengedStage = "p-ch-st";
    static constexpr std::string_view kChallengeCount = "g-ch-cc";
    static constexpr std::string_view kSoldierUpgradeCount = "c_s_u";
    static constexpr std::string_view kBuyFieldCount = "c-b-fi";
    static constexpr std::string_view kFirstGetBoxAward = "Is_FirstGetBoxAward";
    static constexpr std::string_view kFirstBoxAwardShowTime = "FirstBoxAwardShowTime";
    static constexpr std::string_view kAdButtonLevel = "adblv";
    static constexpr std::string_view kAdButtonExp = "adep";
    static constexpr std::string_view kAdRewardCount = "AD_REWORD_COUNT";
    static constexpr std::string_view kAdCountNormalFeed = "AD_COUNT_NORMAL_FEED";
    static constexpr std::string_view kAdCountNormalFull = "AD_COUNT_NORMAL_FULL";
    static constexpr std::string_view kAdCountSpecialFeed = "AD_COUNT_SPECIAL_FEED";
    static constexpr std::string_view kAdCountSpecialFull = "AD_COUNT_SPECIAL_FULL";
    static constexpr std::string_view kJadeSoldierState = "JADE_PRODUCE_STATE_SOLDIER";
    // Has no underscores between its first words, unlike the soldier key above, so the one text
    // cannot be derived from the other by swapping the last word.
    static constexpr std::string_view kJadePropertyState = "JADEPRODUCESTATE_PROPERTY";
    static constexpr std::string_view kJadeRefreshTime = "JADE_REFRESH_TIME";
    static constexpr std::string_view kVersion = "Version";

    // Settings, the tutorial and other features
    static constexpr std::string_view kSound = "SOUND";
    static constexpr std::string_view kShake = "SHAKE";
    static constexpr std::string_view kLanguage = "LANGUAGE";
    static constexpr std::string_view kShoppingGuideDone = "g-s";
    static constexpr std::string_view kOpenFieldGuideDone = "g-o-f";
    static constexpr std::string_view kSpecialMapGuideDone = "specialmap";
    static constexpr std::string_view kIsNew = "isNew";
    static constexpr std::string_view kOffLineTimer = "offLineTimer";
    static constexpr std::string_view kGift = "Gift";
    static constexpr std::string_view kRateTip = "RateTip";
    static constexpr std::string_view kRewardsInFlight = "RewardsInFlight";
};
