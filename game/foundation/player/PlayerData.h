#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/player/AchievementDataItem.h"
#include "game/foundation/player/ShopBuff.h"
#include "game/foundation/player/ShopItemData.h"
#include "game/foundation/player/SoldierAttributeInfo.h"
#include "game/foundation/player/SoldierLatticeModel.h"
#include "game/foundation/save/Sav.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/services/analytics/AnalysisType.h"

namespace zubdemo::vorn {
class GameData;
}

/// The player's lasting record. Single values live in the save store alone; collections live here and are written to
/// it when they change. A setter that is not said to flush reaches the file with the next flush, pause or quit.
class PlayerData : public Singleton<PlayerData> {
public:
    /// The developer panel's switches.
    struct DebugData {
        /// Ignored, and false, while the record is not enabled.
        void SetShowUnitAtkRng(UnitCategory ucat, bool show);
        bool ShowUnitAtkRng(UnitCategory ucat) const;

        bool enabled = false;
        bool goNextStage = true;    ///< Otherwise a victory leads to nextStage.
        float shockMargin = 0.12f;  ///< Least seconds between two vibrations.
        int nextStage = 0;          ///< Starts as the stage reached when the record is made.
        bool showDamages = false;
        bool reviewMapOnebyone = false;
        bool showDamageRange = false;
        bool showAttackRange = false;
        bool arrowPowerupHp = true;
        bool arrowPowerupSpeed = true;
        bool arrowPowerupDamage = true;
        bool enableShopBuff = true;
        bool showGeneralAtkRng = false;
        OrderedMap<UnitCategory, bool> showUnitAtkRng;
        float arrowAnimDelay = 1;
    };

    /// Values of `isPay`.
    static constexpr int kAdd = 0;
    static constexpr int kPay = 1;
    /// What PayOrAddCoin returns.
    static constexpr int kAccepted = 1;
    static constexpr int kRefused = -1;

    /// Loads the record and writes a new player's defaults. The tables must have been read.
    void MyAwake() { ReadSaveData(); }
    void SaveDatas();

    // Currencies and progress. These setters flush, and all but the stage's announce the change.

    std::uint64_t Coin() const { return Sav::Get<std::uint64_t>(SaveDataEnum::kCoin); }
    void SetCoin(std::uint64_t value);
    std::uint64_t Jade() const { return Sav::Get(SaveDataEnum::kJade, kStartingJade); }
    void SetJade(std::uint64_t value);
    /// The stage to be fought next.
    int CurrUnlockGK() const { return Sav::Get<int>(SaveDataEnum::kStage); }
    void SetCurrUnlockGK(int value);
    /// The number of open cells.
    int Lattice() const { return Sav::Get<int>(SaveDataEnum::kLattice); }
    void SetLattice(int value);
    int CurrGeneralLevel() const { return Sav::Get<int>(SaveDataEnum::kGeneralLevel); }
    void SetCurrGeneralLevel(int value);
    int CardLevel() const { return Sav::Get<int>(SaveDataEnum::kCardLevel); }
    void SetCardLevel(int value);
    /// What the next card costs, which is also the yardstick of most rewards.
    int NextCardPrice() const { return ReadTablesManager::Instance()->CardPrice(CardLevel()); }

    /// A payment beyond the balance, or any negative amount, is refused and changes nothing. `type` is an AnalysisType,
    /// or empty to keep the movement from analytics.
    int PayOrAddCoin(int coinNum, int isPay, std::string_view type);
    int PayOrAddCoin(std::int64_t coinNum, int isPay);

    // Each of these goes one up, as far as its table allows.
    void ChangeGK();
    void ChangeLattice();
    void ChangeGeneralLevel();
    void ChangeCardTimes();
    void ChangeSpacialMapLevel();

    /// Shows the altar if the board is large enough for it, and starts its lesson if that is due.
    void PresentAltar();

    /// Seconds of double coins left.
    int DoubleCoinTimeCold() const { return Sav::Get<int>(SaveDataEnum::kDoubleCoinTime); }
    void SetDoubleCoinTimeCold(int value) { Sav::Set(SaveDataEnum::kDoubleCoinTime, value); }
    bool GetDoubleCoinRunning() const { return DoubleCoinTimeCold() > 0; }
    /// The next fight has doubled attack speed. A video pays for it, so the setter flushes.
    bool IsDoubleAtSpeed() const { return Sav::Get(SaveDataEnum::kDoubleAtSpeed, false); }
    void SetDoubleAtSpeed(bool value);
    /// The special challenge to be fought next.
    int SpacialMapLevel() const { return Sav::Get(SaveDataEnum::kSpacialMapLevel, 1); }
    void SetSpacialMapLevel(int value) { Sav::Set(SaveDataEnum::kSpacialMapLevel, value); }
    /// The step of the altar's lesson; 0 before it.
    int TeachAltarTime() const { return Sav::Get(SaveDataEnum::kTeachAltarTime, 0); }
    void SetTeachAltarTime(int value) { Sav::Set(SaveDataEnum::kTeachAltarTime, value); }
    int CurrGuideStage() const { return Sav::Get(SaveDataEnum::kGuideStage, -1); }
    void SetCurrGuideStage(int value) { Sav::Set(SaveDataEnum::kGuideStage, value); }
    int LastDefeatLevel() const { return Sav::Get(SaveDataEnum::kLastDefeat, -1); }
    void SetLastDefeatLevel(int value) { Sav::Set(SaveDataEnum::kLastDefeat, value); }
    /// 1 once the first gift box has been taken.
    int FirstGetBoxAward() const { return Sav::Get(SaveDataEnum::kFirstGetBoxAward, 0); }
    void SetFirstGetBoxAward(int value) { Sav::Set(SaveDataEnum::kFirstGetBoxAward, value); }
    /// Gift boxes shown until then.
    int FirstBoxAwardShowTime() const { return Sav::Get(SaveDataEnum::kFirstBoxAwardShowTime, 0); }
    void SetFirstBoxAwardShowTime(int value) { Sav::Set(SaveDataEnum::kFirstBoxAwardShowTime, value); }
    int AdButtonLevel() const { return Sav::Get(SK_ADBUTTON_LEVEL, 1); }
    void SetAdButtonLevel(int value) { Sav::Set(SK_ADBUTTON_LEVEL, value); }
    int AdButtonExp() const { return Sav::Get(SK_ADBUTTON_EXP, 0); }
    void SetAdButtonExp(int value) { Sav::Set(SK_ADBUTTON_EXP, value); }
    /// Rewarded videos watched.
    int AdRewardCount() const { return Sav::Get(Ad_Reword_Count, 0); }
    void SetAdRewardCount(int value) { Sav::Set(Ad_Reword_Count, value); }
    int AdCounter_NormalFeed() const { return Sav::Get(Ad_Count_Normal_Feed, 0); }
    void SetAdCounter_NormalFeed(int value) { Sav::Set(Ad_Count_Normal_Feed, value); }
    int AdCounter_NormalFull() const { return Sav::Get(Ad_Count_Normal_Full, 0); }
    void SetAdCounter_NormalFull(int value) { Sav::Set(Ad_Count_Normal_Full, value); }
    int AdCounter_SpecialFeed() const { return Sav::Get(Ad_Count_Special_Feed, 0); }
    void SetAdCounter_SpecialFeed(int value) { Sav::Set(Ad_Count_Special_Feed, value); }
    int AdCounter_SpecialFull() const { return Sav::Get(Ad_Count_Special_Full, 0); }
    void SetAdCounter_SpecialFull(int value) { Sav::Set(Ad_Count_Special_Full, value); }
    int GetPrevChallengedStage() const { return Sav::Get(SaveDataEnum::kPrevChallengedStage, -1); }
    void SetPrevChallengedStage(int level) { Sav::Set(SaveDataEnum::kPrevChallengedStage, level); }
    int GetChallengeCount() const { return Sav::Get(SaveDataEnum::kChallengeCount, 0); }
    void SetChallengeCount(int count) { Sav::Set(SaveDataEnum::kChallengeCount, count); }
    /// Merges done and cells bought.
    int SoldierUpgradeCount() const { return Sav::Get(SaveDataEnum::kSoldierUpgradeCount, 0); }
    void AddSoldierUpgradeCount(unsigned num);
    int BuyFieldCount() const { return Sav::Get(SaveDataEnum::kBuyFieldCount, 0); }
    void AddBuyFieldCount(unsigned num);

    // The altar store's state. These setters flush.

    std::string JADEProduceState_Soldier() const;
    void SetJADEProduceState_Soldier(const std::string& value);
    std::string JADEProduceState_Property() const;
    void SetJADEProduceState_Property(const std::string& value);
    std::string JADERefreshTime() const;
    void SetJADERefreshTime(const std::string& value);

    // Soldiers

    /// The board changes the list in place, and then calls SaveSoldierModels, which flushes.
    SoldierList& SoldierModels() { return soldierModels; }
    void SetSoldierModels(SoldierList value) { soldierModels = std::move(value); }
    void SaveSoldierModels();
    /// At least 1.
    int GetCurrMaxSoldierLevel() const;

    /// The soldiers that wait for a free cell, oldest first.
    const SoldierList& SoldierModelsCache() const { return soldierModelsCache; }
    void SetSoldierModelsCache(SoldierList value) { soldierModelsCache = std::move(value); }
    /// Joins the queue, and flushes.
    void SetSoldierCache(SoldierRecord model);
    /// Takes the oldest out of the queue, and flushes; null when nobody waits. Place it within the same Sav::Batch.
    SoldierRecord GetSoldierInCache();

    std::vector<std::string> CurrUnlockSoldiers() const;
    void SetCurrUnlockSoldiers(const std::vector<std::string>& value);
    /// Appends a type.
    void SetUnlockSoldierList(std::string soldier);

    // Attribute tasks and altar bonuses

    const AttributeTask& CurrAttributeTask() const { return currAttributeTask; }
    /// Both flush.
    void SetCurrAttributeTask(const AttributeTask& task);
    void ChangeAttributeTask(const AttributeTask& task) { SetCurrAttributeTask(task); }
    /// Works the bonuses of the finished tasks out afresh; they are not saved.
    void InitAttributeList();
    void InitAttributeModels();
    void AddAttributeIntoList(const ShopBuffData& data);
    /// Counts a watched video on the current task.
    void OnAdTimesChange();
    void AddAltarAttribute(const ReadTablesManager::Jade_PropertyModel& data);
    /// A category's bonuses from the altar or from the tasks; null when it has none.
    const std::vector<AttributeItem>* GetUnitShopBuff(UnitCategory ut, bool altar) const;

    /// The attribute tasks, in their order.
    std::vector<ShopBuff>& AchievementModels() { return achievementModels; }
    const SoldierAttributeMap& SoldierAttributeInfoList() const { return soldierAttributeInfoList; }
    const SoldierAttributeMap& AltarAttributeInfoList() const { return altarAttributeInfoList; }
    void SetAltarAttributeInfoList(const SoldierAttributeMap& value);

    // The shop's and the achievements' lists. Their owners change them in place, and hand them to the setter to save.

    std::vector<ShopItemData>& DailySelectionDatas() { return dailySelectionDatas; }
    void SetDailySelectionDatas(const std::vector<ShopItemData>& value);
    OrderedMap<int, ShopItemData>& DailyRefreshTime() { return dailyRefreshTimes; }
    void SetDailyRefreshTime(const OrderedMap<int, ShopItemData>& value);
    std::vector<AchievementDataItem>& AchievementDataItemList() { return achievementDataItemList; }
    void SetAchievementDataItemList(const std::vector<AchievementDataItem>& value);

    // The developer's record

    void EnableDebug(bool value);
    bool DebugEnabled() const { return debugData_ && debugData_->enabled; }
    /// Null until it is first enabled.
    DebugData* CurrDebugData() { return debugData_ ? &*debugData_ : nullptr; }
    /// Seconds from the arrow's stop to the battle's start.
    float GetArrowDelay() const;
    void SetMapLevelByDebugData();

    static constexpr std::uint64_t kStartingJade = 70;

private:
    static constexpr std::string_view SK_ADBUTTON_LEVEL = SaveDataEnum::kAdButtonLevel;
    static constexpr std::string_view SK_ADBUTTON_EXP = SaveDataEnum::kAdButtonExp;
    static constexpr std::string_view Ad_Reword_Count = SaveDataEnum::kAdRewardCount;
    static constexpr std::string_view Ad_Count_Normal_Feed = SaveDataEnum::kAdCountNormalFeed;
    static constexpr std::string_view Ad_Count_Normal_Full = SaveDataEnum::kAdCountNormalFull;
    static constexpr std::string_view Ad_Count_Special_Feed = SaveDataEnum::kAdCountSpecialFeed;
    static constexpr std::string_view Ad_Count_Special_Full = SaveDataEnum::kAdCountSpecialFull;

    void OnPause(bool paused) override;
    void OnQuit() override;
    /// Credits everything that has been earned, and flushes.
    void SaveOnLeaving(void (zubdemo::vorn::GameData::*bankTally)());

    void StartAltarTeachMode1();
    void ReadSaveData();
    void CreditLegacyUser();
    void InitSavVersion();
    void WriteMissingDefaults();
    void ReadSoldiers();
    void ReadCollections();
    /// The ladder's last task stays the current one in the save when it is done.
    bool IsLadderFinished() const;
    void AnnouncePowerChange(float delay) const;

    SoldierList soldierModels;
    SoldierList soldierModelsCache;
    AttributeTask currAttributeTask{1, 0};
    std::vector<ShopBuff> achievementModels;
    SoldierAttributeMap soldierAttributeInfoList;
    SoldierAttributeMap altarAttributeInfoList;
    std::vector<ShopItemData> dailySelectionDatas;
    OrderedMap<int, ShopItemData> dailyRefreshTimes;
    std::vector<AchievementDataItem> achievementDataItemList;
    std::optional<DebugData> debugData_;
};
