/*
 * Loads the player's record, changes its single values and saves it when the game is paused or
 * left. ReadSaveData runs its steps in an order that matters: the legacy credit reads the stored
 * version before InitSavVersion replaces it. Most progress setters go through SaveAndFlush, and
 * the Change methods raise a value by one on top of them. PayOrAddCoin checks a coin movement
 * before it reaches SetCoin.
 */
#include "game/foundation/player/PlayerData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/RewardsInFlight.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/services/analytics/UmengAnalysis.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubg_brannock::ZubAnalysis;

REGISTER_COMPONENT(PlayerData);

namespace {

/// Saves up to this version did not count videos, and are credited with a few.
constexpr char kLastLegacyVersion[] = "1.1.0";
constexpr int kLegacyVideoCredit = 5;
constexpr float kGeneralPowerDelay = 0.1f;

// The message is sent after Set, so a listener that reads the store finds the new value. Without
// an announcement the value is only written and flushed.
template <class T>
void SaveAndFlush(std::string_view key, const T& value, std::string_view announcement = {}) {
    Sav::Set(key, value);
    if (!announcement.empty()) EventUtil::Send(announcement);
    Sav::Flush();
}

// With a balance of 100, paying 100 is accepted and paying 101 or -5 is refused. Additions need
// only be non-negative. cmp_less_equal compares the signed amount with the unsigned balance
// without converting either.
bool IsAcceptable(std::int64_t coinNum, int isPay, std::uint64_t balance) {
    return coinNum >= 0 && (isPay != PlayerData::kPay || std::cmp_less_equal(coinNum, balance));
}

void AddToCounter(std::string_view key, unsigned num) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped to int: 2147483640
    // plus 100 is stored as 2147483647.
    Sav::Set(key, SaturatingCast<int>(std::int64_t{Sav::Get(key, 0)} + num));
}

}  // namespace

void PlayerData::ReadSaveData() {
    const Sav::Batch together;
    CreditLegacyUser();
    InitSavVersion();
    WriteMissingDefaults();
    ReadSoldiers();
    ReadCollections();
    RewardsInFlight::Restore();
}

// A save without a version belongs to a new player and gets no credit. Version 1.1.0 itself still
// counts as legacy. Once InitSavVersion has stored a later running version, the next start no
// longer passes the test, so the credit is given once.
void PlayerData::CreditLegacyUser() {
    if (!Sav::Has(SaveDataEnum::kVersion)) return;
    const std::uint64_t stored = ZubUtils::GetVersionCode(Sav::Get<std::string>(SaveDataEnum::kVersion));
    const std::uint64_t lastLegacy = ZubUtils::GetVersionCode(kLastLegacyVersion);
    Log::Info("VersionCode: {0} \t\t {1}", stored, lastLegacy);
    if (stored > lastLegacy) return;
    Log::Info("Legacy user detected.");
    SetAdRewardCount(SaturatingAdd(AdRewardCount(), kLegacyVideoCredit));
}

void PlayerData::InitSavVersion() {
    const std::string running(Application::Version());
    if (Sav::Get(SaveDataEnum::kVersion, std::string()) == running) return Sav::SetSavedVersion(running);
    Sav::Set(SaveDataEnum::kVersion, running);
    Log::Info("Sav version: {0}", running);
}

// Has tells a missing value from a stored 0, so existing progress is kept. The stage is stricter:
// anything below 1 is replaced. Its key also tells SaveOnLeaving that a record exists.
void PlayerData::WriteMissingDefaults() {
    if (!Sav::Has(SaveDataEnum::kCoin)) SetCoin(0);
    if (!Sav::Has(SaveDataEnum::kLattice)) {
        int ismax = -1;
        // If the row found has order 5, four cells start open. Without such a row the lattice
        // stays unset.
        if (const GridOpenData* firstLocked = ReadTablesManager::Instance()->GetGridOpenDataByOrder(ismax, 1))
            SetLattice(firstLocked->order - 1);
    }
    if (Sav::Get(SaveDataEnum::kStage, 0) <= 0) SetCurrUnlockGK(1);
    if (!Sav::Has(SaveDataEnum::kGeneralLevel)) SetCurrGeneralLevel(1);
    if (!Sav::Has(SaveDataEnum::kCardLevel)) SetCardLevel(1);
    if (!Sav::Has(SaveDataEnum::kUnlockedSoldiers)) SetCurrUnlockSoldiers({});
    if (!Sav::Has(SaveDataEnum::kDoubleCoinTime)) SetDoubleCoinTimeCold(0);
}

void PlayerData::SaveDatas() {
    SetDoubleCoinTimeCold(DoubleCoinTimeCold());
}

// Pausing and quitting share SaveOnLeaving and differ only in the GameData method that they pass
// to it. Resuming does nothing.
void PlayerData::OnPause(bool paused) {
    if (paused) SaveOnLeaving(&GameData::AdvanceGold);
}

void PlayerData::OnQuit() {
    SaveOnLeaving(&GameData::IniGold);
}

void PlayerData::SaveOnLeaving(void (GameData::*bankTally)()) {
    // The record was never loaded, or the developer panel has just wiped it.
    if (!Sav::Has(SaveDataEnum::kStage)) return;
    const Sav::Batch together;
    SaveDatas();
    // Rewards still on their way are paid out before the tally and the flush, so their coins are
    // in the file when the game is left.
    RewardsInFlight::SettleAll();
    (GameData::Instance()->*bankTally)();
    Sav::Flush();
}

void PlayerData::SetCoin(std::uint64_t value) {
    SaveAndFlush(SaveDataEnum::kCoin, value, Msg::kCoinChange);
}

void PlayerData::SetJade(std::uint64_t value) {
    SaveAndFlush(SaveDataEnum::kJade, value, Msg::kJadeChange);
}

void PlayerData::SetCurrUnlockGK(int value) {
    SaveAndFlush(SaveDataEnum::kStage, value);
}

void PlayerData::SetLattice(int value) {
    SaveAndFlush(SaveDataEnum::kLattice, value, Msg::kLatticeChange);
}

void PlayerData::SetCurrGeneralLevel(int value) {
    SaveAndFlush(SaveDataEnum::kGeneralLevel, value, Msg::kGeneralLevelChange);
    // Comes on top of the level message, after a short delay.
    AnnouncePowerChange(kGeneralPowerDelay);
}

void PlayerData::SetCardLevel(int value) {
    SaveAndFlush(SaveDataEnum::kCardLevel, value, Msg::kCardLevelChange);
}

void PlayerData::SetDoubleAtSpeed(bool value) {
    SaveAndFlush(SaveDataEnum::kDoubleAtSpeed, value);
}

void PlayerData::AnnouncePowerChange(float delay) const {
    After(delay, [] { EventUtil::Send(Msg::kPowerChange); });
}

int PlayerData::PayOrAddCoin(int coinNum, int isPay, std::string_view type) {
    // Tracking comes before the movement, so the same test is made here first; otherwise a refused
    // payment would be reported to analytics.
    if (!type.empty() && IsAcceptable(coinNum, isPay, Coin()))
        ZubAnalysis::QM_TrackCoin(coinNum, std::string(type), isPay);
    return PayOrAddCoin(coinNum, isPay);
}

// Any isPay other than kPay adds. Every refusal returns before the balance is touched.
int PlayerData::PayOrAddCoin(std::int64_t coinNum, int isPay) {
    const std::uint64_t balance = Coin();
    if (!IsAcceptable(coinNum, isPay, balance)) return kRefused;
    const auto amount = static_cast<std::uint64_t>(coinNum);
    if (isPay == kPay) {
        // Cannot wrap below zero, because IsAcceptable has compared the amount with this same
        // balance.
        SetCoin(balance - amount);
    } else {
        SetCoin(SaturatingAdd(balance, amount));
        // Only income counts towards the achievement. The message carries an int, so 3000000000
        // coins are credited in full but reported as 2147483647.
        AchievementMsg::Send(AchievementKeys::COND_COLLECT, AchievementKeys::COND_TARGET_GOLD,
                             SaturatingCast<int>(amount));
    }
    return kAccepted;
}

void PlayerData::ChangeGK() {
    SetCurrUnlockGK(SaturatingAdd(CurrUnlockGK(), 1));
    // Reads the stage again, so analytics receives the new one.
    ZubAnalysis::SetGameUserLevel(std::to_string(CurrUnlockGK()));
}

void PlayerData::ChangeLattice() {
    // With 20 rows in the table, 19 becomes 20 and 20 stays. The altar is presented in both cases,
    // and after the new size is stored.
    if (Lattice() < std::ssize(ReadTablesManager::Instance()->GridOpenDataDic)) SetLattice(Lattice() + 1);
    PresentAltar();
}

void PlayerData::ChangeGeneralLevel() {
    if (CurrGeneralLevel() < std::ssize(ReadTablesManager::Instance()->GeneralLevelModelList)) {
        SetCurrGeneralLevel(CurrGeneralLevel() + 1);
        UmengAnalysis::SetUserMaxLevel(CurrGeneralLevel());
    }
    // Sent even at the top level, where the level itself no longer rises.
    AchievementMsg::Send(AchievementKeys::COND_UPGRADE, AchievementKeys::COND_TARGET_HERO);
}

void PlayerData::ChangeCardTimes() {
    if (CardLevel() < std::ssize(ReadTablesManager::Instance()->CardCostModelList)) SetCardLevel(CardLevel() + 1);
}

// No table limits this one; it stops at the largest int.
void PlayerData::ChangeSpacialMapLevel() {
    SetSpacialMapLevel(SaturatingAdd(SpacialMapLevel(), 1));
}

void PlayerData::AddSoldierUpgradeCount(unsigned num) {
    AddToCounter(SaveDataEnum::kSoldierUpgradeCount, num);
}

void PlayerData::AddBuyFieldCount(unsigned num) {
    AddToCounter(SaveDataEnum::kBuyFieldCount, num);
}

std::string PlayerData::JADEProduceState_Soldier() const {
    return Sav::Get(SaveDataEnum::kJadeSoldierState, std::string());
}

// Like the other two altar store setters, this one flushes but sends no message.
void PlayerData::SetJADEProduceState_Soldier(const std::string& value) {
    SaveAndFlush(SaveDataEnum::kJadeSoldierState, value);
}

std::string PlayerData::JADEProduceState_Property() const {
    return Sav::Get(SaveDataEnum::kJadePropertyState, std::string());
}

void PlayerData::SetJADEProduceState_Property(const std::string& value) {
    SaveAndFlush(SaveDataEnum::kJadePropertyState, value);
}

std::string PlayerData::JADERefreshTime() const {
    return Sav::Get(SaveDataEnum::kJadeRefreshTime, std::string());
}

void PlayerData::SetJADERefreshTime(const std::string& value) {
    SaveAndFlush(SaveDataEnum::kJadeRefreshTime, value);
}
