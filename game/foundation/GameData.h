#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/foundation/BuffUtil.h"
#include "game/foundation/GameMapList.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/Messages.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/UnitCategory.h"
#include "game/foundation/tables/AdButtonConf.h"
#include "game/foundation/tables/UnitData.h"

class SoldierDrag;

namespace zubdemo::vorn {

class Entity;

/// The game's state and tuning that is not the player's saved record: unit statistics, the start arrow's table, the
/// battle's coin tally, the power formulas, the screen shake, the tutorial's switches and the scene's references.
class GameData : public Singleton<GameData> {
public:
    static const OrderedMap<std::string_view, UnitCategory> NAME_TO_UNIT_CATEGORY;
    static const OrderedMap<UnitCategory, std::string_view> UNIT_CATEGORY_TO_NAME;
    /// From a soldier type to the start of its templates' names.
    static const OrderedMap<std::string_view, std::string_view> UNIT_ORIGINS;
    static constexpr std::string_view EVT_ADBUTTON_UPGRADE = Msg::kAdButtonUpgrade;
    static constexpr std::string_view EVT_ADBUTTON_EXP = Msg::kAdButtonExp;
    /// Open cells that the altar needs.
    static constexpr int latticeMinNum = 12;
    /// The player's group in a trial of the reward wheel's odds; empty for none.
    static inline RunStatic<std::string> ABValue{""};

    void Describe(Fields& fields) override;
    void Initialize();

    bool IsAltarModeOpen() const;

    // Units and power

    /// Null when the table has no such row.
    const UnitConf* GetUnitConf(UnitCategory unitCat, int level) const;
    /// Logs an error, and gives zeros, when the tables have no such row.
    UnitAttrs GetUnitAttrs(UnitCategory unitCat, int level, bool isGeneral) const;
    static int EntityPower(int hp, int damage, float interval, float speed);
    static int EntityPower(const Entity& unit);
    /// Of all the piece's units.
    static int EntityPower(const SoldierDrag* soldier);
    /// Of the player's army on the field. On the way it gives the soldiers their bonuses.
    int CountPower() const;
    /// The power recommended for the player's stage.
    int GetCurrentLevelPower() const;

    // The start arrow. Angles are degrees from the middle.

    /// From 0, a perfect stop, to 3, a miss.
    int GetArrowPowerupLevel(float angle) const;
    float GetArrowPowerup(float angle) const;

    // The result screen's video button

    /// Null outside 1 to AdButtonMaxLevel.
    const AdButtonConf* GetAdButtonConf(int level) const;
    float GetAdButtonBonusRatio() const;
    int AdButtonMaxLevel() const { return static_cast<int>(_adButtonConf.size()); }
    void GainAdButtonExp();

    // The battle's coin tally

    /// Adds to the tally.
    void SetGold(int g);
    /// Replaces the tally; kShowTally leaves it and shows its counter.
    void SetAllGold(int g, bool isInform, bool notifyChanges);
    static constexpr int kShowTally = -1;
    /// Credits the tally, less what AdvanceGold has paid of it, and starts a new one.
    void IniGold();
    /// Credits what has been won so far but leaves the tally standing, so that the result screen can still multiply it.
    void AdvanceGold();

    int SoldierLatticeWidth = 6;
    int SoldierLatticeHeight = 6;
    /// From a miss to a perfect stop.
    std::array<float, 4> BATTLE_POWERUP{1.0f, 1.1f, 1.3f, 2.0f};
    std::array<float, 4> ARROW_ANGLE_LEVELS{-1, 30, 20, 8};
    float arrowSwayTime = 0.8f;

    // Switched by the tutorial.
    bool ShouldShowGameResult = true;
    bool EnemyDropCoins = true;
    bool ShouldShowHomePanel = true;
    bool ShouldShowStageUI = true;
    bool ShouldShowEarningsX2 = true;
    bool ShouldShowAttackSpeedX2 = true;
    bool IsGuideBattle = false;
    bool ShopNavToSoldiers = false;

    int BattleLevel = 0;
    int CurrLevelChallenges = 0;
    bool IsFirstDefeat = false;
    bool LastFightDefeated = false;
    /// The tally. Change it through SetGold, SetAllGold and IniGold only.
    int CurrFightGotGold = 0;
    /// Seconds of screen shake left.
    float ShakeTime = 0;

    zubg_brannock::GameSettings gameSettings;
    zubg_brannock::GameMapList gameMapList;
    Template graveOrigin;

    // Set by the scene.
    Ref<Camera> gameCamera;
    Ref<SceneObject> trfMapParent;
    Ref<SceneObject> SoldierSpawnParent;
    Ref<SceneObject> SoldiersPrefabParent;
    Ref<SceneObject> effect_addGold_Parent;
    Template effect_AddGold;
    Template testPlayerGeneralPrefab;
    Template SoldiersPrefab;
    Template BloodUIObj;
    Template Air_DropObject;
    Template AltarItem;
    Template AltarTest;
    /// One for each category, for the demonstration formations.
    std::vector<Template> unitPrefabs;
    std::vector<Material> enemyModelMats;
    std::vector<Sprite> soldierSprites;
    /// One for each kind of special level: boss, hero and raid.
    std::array<Sprite, 3> SpecialMapSprite;
    std::vector<Sprite> SpecialMapIcons;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void LoadAdButtonConf();
    void LoadUnitConf();

    std::vector<AdButtonConf> _adButtonConf;
    OrderedMap<UnitCategory, UnitData> unitConfig;
    /// The part of the tally that the player has already been paid.
    int advancedGold_ = 0;
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::GameData;
