#pragma once

#include <string>
#include <vector>

// The rows of the designers' tables, each with the name of its table. Those that have a Describe are also saved, inside
// the player's records.

/// "gridopen": the board's cells in the order in which they open.
struct GridOpenData {
    static constexpr int kOpenedByVideo = 4;  ///< A coinType.

    int id = 0;
    int defaultopen = 0;  ///< 0 for the starting cells, which the search for the next cell skips.
    int order = 0;
    int index = 0;  ///< The cell's number plus 1.
    int coinType = 0;
    int cost = 0;
};

/// "soldiersopen"
struct SoldierUnlockData {
    int id = 0;
    std::string type;
    int level = 0;  ///< The stage that unlocks the type.
    std::string name;
    std::string des;  ///< Not filled yet.
};

/// "commander"
struct GeneralLevelModel {
    int level = 0;
    int hp = 0;
    int attack = 0;
    float speed = 0;
    float attackSpeed = 0;
    float attackRange = 0;
    int coinType = 0;
    int coinNum = 0;  ///< The price of reaching this level.
};

/// "cardvalue"
struct CardCostModel {
    int time = 0;
    int coinType = 0;
    int coinNum = 0;
    int cardLevel = 0;
};

/// "attribute": the ladder of tasks that videos climb.
struct ShopBuffData {
    int id = 0;
    int order = 0;
    int num = 0;  ///< Videos to watch.
    std::string type;
    std::string attributetype;
    int reduce = 0;
    int percentage = 0;
};

/// "shop". What the values mean depends on the section, goodsType.
struct ShopData {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("id", id);
        fields.Optional("name", name);
        fields.Optional("goodsType", goodsType);
        fields.Optional("goodsInfo", goodsInfo);
        fields.Optional("value1", value1);
        fields.Optional("value2", value2);
        fields.Optional("value3", value3);
        fields.Optional("value4", value4);
        fields.Optional("value5", value5);
        fields.Optional("coinType", coinType);
        fields.Optional("price", price);
    }

    int id = 0;
    std::string name;
    int goodsType = 0;
    int goodsInfo = 0;
    int value1 = 0;
    int value2 = 0;
    std::vector<std::string> value3;
    std::vector<int> value4;
    int value5 = 0;
    int coinType = 0;
    int price = 0;
};

/// "achievements"
struct AchievementData {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("name", name);
        fields.Optional("visualOrder", visualOrder);
        fields.Optional("id", id);
        fields.Optional("desc_fmt", desc_fmt);
        fields.Optional("cond", cond);
        fields.Optional("target", target);
        fields.Optional("progress", progress);
        fields.Optional("progressGrow", progressGrow);
        fields.Optional("maxPhase", maxPhase);
        fields.Optional("goldAward", goldAward);
    }

    std::string name;
    int visualOrder = 0;
    int id = 0;
    std::string desc_fmt;  ///< A term, with {0} for the goal.
    std::string cond;
    std::string target;
    int progress = 0;  ///< The first goal.
    int progressGrow = 0;
    int maxPhase = 0;  ///< 0 for an achievement without end.
    int goldAward = 0;

    // Nothing fills these yet.
    int progressStepGrow = 0;
    int gemAward = 0;
    std::string argColor;
    std::string argType;
    std::string argQuality;
};

/// "cycle": how much stronger the enemy is in each round of the endless maps.
struct MapCycleData {
    int id = 0;
    double hpBuff = 0;
    double atBuff = 0;
    double powerValue = 0;
};

/// "multiple": where the reward wheel stops after a stage.
struct TurnTableRandom {
    int id = 0;  ///< Not in the table.
    int level = 0;
    int value = 0;  ///< 0 leaves it to chance.
};

/// "spacialMap": the special challenges.
struct SpacialMapData {
    int id = 0;
    int type = 0;
    int mapId = 0;
    std::vector<int> bossId;
    std::vector<int> bossSpawn;
    std::vector<int> soldierSpawn;
    int spawnInterval = 0;
    int spawnTimes = 0;
    std::vector<std::string> randomSoldier;
    int soldierLevel = 0;
    int soldierNum = 0;
    int advicePower = 0;
    int rewardType = 0;
    int rewardNum = 0;
    std::string BossName;
    std::string BossDes;
};

/// "boss"
struct SpacialBossData {
    int bossId = 0;
    float at = 0;
    float hp = 0;
    float speed = 0;
    float atspeed = 0;
    int skillid = 0;
    float atrange = 0;
    std::string model;
    float scale = 0;
    float attScope = 0;
};

/// "bossskill"
struct BossSkillData {
    int skillid = 0;
    int cd = 0;
    int skillRange = 0;
    int type = 0;
    int buffnum = 0;
    int damagenum = 0;
    int fly = 0;
    int repel = 0;
    float casttime = 0;
};

/// "Box": what a gift box may hold. The row with id 0 is the player's first box.
struct Air_DropAwardModel {
    int id = 0;
    std::string titleName;
    std::string strInfo;
    int weight = 0;
    std::string awardType;    ///< Any of "1" soldiers, "2" coins and "3" double coins, between commas.
    std::string awardItem_1;  ///< Soldiers: "type,level,count;..."
    int awardItem_2 = 0;      ///< Coins, in percent of the next card's price.
    int awardItem_3 = 0;      ///< Seconds of double coins.
    int isShowAd = 0;
};

/// "soldierSell": the jade that the altar pays.
struct SoldierSellData {
    int id = 0;
    std::string type;
    int level = 0;
    int price = 0;
};

/// "levelPower": the power recommended for a stage.
struct LevelPowerData {
    int id = 0;
    int value = 0;
};
