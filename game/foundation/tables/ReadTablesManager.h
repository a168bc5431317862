#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/tables/EnmyMapInfoModel.h"
#include "game/foundation/tables/TableRecords.h"
#include "game/foundation/tables/TileSets.h"

/// Reads the designers' tables at the start, keeps their rows unchanged for the run, and parses stage maps on request.
/// A lookup that returns a pointer returns null when it finds nothing.
class ReadTablesManager : public Singleton<ReadTablesManager> {
public:
    /// "JadeSoldierTable": a soldier that the altar may offer.
    struct Jade_SoldierModel {
        int id = 0;
        int group = 0;
        int weight = 0;
        std::string type;
        int level = 0;
        std::uint64_t price = 0;
    };
    /// "JadePropertyTable": a bonus that the altar may offer.
    struct Jade_PropertyModel {
        int id = 0;
        int group = 0;
        int weight = 0;
        std::string soldier;
        std::string gain_type;
        int gain_num = 0;
        std::uint64_t price = 0;
    };
    /// By group, then by id.
    template <class Offer>
    using JadeGroups = OrderedMap<int, OrderedMap<int, Offer>>;

    // The rows above a table's data: what the table is, the columns' names and, in most tables, their types.
    static constexpr int kHeaderRows = 3;
    static constexpr int kShortHeaderRows = 2;
    /// The jade tables tell their groups' first stages on this row, then a title, the names and the types.
    static constexpr int kJadeIntervalRow = 1;
    static constexpr int kJadeHeaderRows = 5;

    /// Throws a ContentError for a missing table or a malformed cell.
    void MyAwake();

    /// The shipped folder for "maps" or "tables".
    static std::string AB(std::string_view str);
    /// The data lines of a table without quoting, split at their commas.
    static std::vector<std::vector<std::string>> GetCSVArray2(std::string_view fileName);
    static std::vector<std::string> GetListByStr(std::string_view str);

    // Lookups. `ismax` starts at -1, and is 1 afterwards when the top of the table has been reached.

    /// The cell that opens next when `lattice` cells are open.
    const GridOpenData* GetGridOpenDataByOrder(int& ismax, int lattice) const;
    /// What this very stage unlocks; nothing at stage 1.
    std::vector<SoldierUnlockData> GetUnlockByTheLevel(int GK) const;
    /// The soldier types unlocked up to this stage.
    std::vector<SoldierUnlockData> GetAllUnlockByTheLevel(int GK) const;
    const GeneralLevelModel* GetGeneralData(int level) const;
    /// The last row at the top level.
    const GeneralLevelModel* GetNextGeneralData(int level) const;
    /// Null at the top level.
    const GeneralLevelModel* GetCurrGeneralData(int level) const;
    bool GeneralLevelMax(int level) const;
    const CardCostModel* GetNextCardData(int& ismax, int level) const;
    /// The coins of that row.
    int CardPrice(int level) const;
    std::vector<ShopData> GetShopDataListByShopType(int type) const;
    const ShopData* GetShopDataById(int id) const;
    const MapCycleData* GetMapCycleData(int id) const;
    /// 0 when the wheel is left to chance.
    int GetTurnTableIntByLevel(int level) const;

    // Maps. One that is missing or cannot be parsed gives none, and a warning that says why.

    /// Types 1 to 3 are special challenges.
    static std::string GetMapAssetPath(int mapId, int mapType);
    static std::string GetGuideMapPath(bool isEnemy);
    static std::optional<EnmyMapInfoModel> readMapsDataByIndex(int index, int mapType);
    static std::optional<EnmyMapInfoModel> LoadGuideMap(bool isEnemy);
    static std::optional<EnmyMapInfoModel> readMapsDataByContent(std::string_view content, std::string file = "map");
    static void readTypeJson();
    static void readLevelJson();

    const JadeGroups<Jade_SoldierModel>& Jade_SoldierGroup() const { return soldierGroups_; }
    const JadeGroups<Jade_PropertyModel>& Jade_PropertyGroup() const { return propertyGroups_; }

    std::vector<GridOpenData> GridOpenDataDic;
    std::vector<SoldierUnlockData> SoldierUnlockDataDic;
    std::vector<GeneralLevelModel> GeneralLevelModelList;
    std::vector<CardCostModel> CardCostModelList;
    std::vector<ShopBuffData> ShopBuffDataList;
    std::vector<ShopData> ShopDataList;
    std::vector<AchievementData> AchievementDataList;
    std::vector<MapCycleData> mapCycleDatas;
    std::vector<TurnTableRandom> turnTableRandoms;
    std::vector<SpacialMapData> spacialMapDatas;
    std::vector<SpacialBossData> spacialBossDatas;
    std::vector<BossSkillData> bossSkillDatas;
    std::vector<Air_DropAwardModel> air_DropAwardDatas;
    std::vector<SoldierSellData> soldierSellDatas;
    /// Starts with a record for stage 0, so that a stage is its own index.
    std::vector<LevelPowerData> levelPowerDatas;
    OrderedMap<int, Jade_SoldierModel> Jade_SoldierDic;
    OrderedMap<int, Jade_PropertyModel> Jade_PropertyDic;
    /// The stages at which the altar moves on to the next group.
    std::vector<int> Jade_Soldier_Interval;
    std::vector<int> Jade_Property_Interval;

    int LatticeWidth = 0;
    int LatticeHeight = 0;

private:
    JadeGroups<Jade_SoldierModel> soldierGroups_;
    JadeGroups<Jade_PropertyModel> propertyGroups_;
};
