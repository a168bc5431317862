#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/EngineTypes.h"
#include "game/foundation/Singleton.h"

/// The tags of the pools that do not belong to a unit; the others go by the tag of the unit's object.
namespace PoolTags {
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kBossSkill = "BossSkill";
inline constexpr std::string_view kGroundEffect = "Boss_Mage_1_Attach";
inline constexpr std::string_view kFlash = "FlashSoldier";
inline constexpr std::string_view kAura = "BossMage2BuffAdd";
}  // namespace PoolTags

/// Marks a coin label, which waits switched off for half a second and so cannot be judged by its switch.
class CacheLable : public Component {
public:
    /// The label is in use.
    bool isLableCache = false;
};

/// The battle's pools of projectiles, effects and coin labels. An object is free while it is switched off; pools
/// only grow.
class CacheManager : public Singleton<CacheManager> {
public:
    /// The kinds. They matter only for units that have both.
    static constexpr std::string_view kWeapon = "W";
    static constexpr std::string_view kHit = "H";

    static bool HasPool(std::string_view tag);
    /// Puts `n` objects into every pool.
    void Init(int n);
    /// The first free object; null when there is none or the tag is unknown.
    SceneObject* GetGameObj(std::string_view tag, std::string_view kind = kHit);
    void AddObjToList(std::string_view tag, SceneObject* object, std::string_view kind = kHit);

    /// A free object, or else a new copy of `origin` that joins the pool. Either way it is still switched off.
    SceneObject* Take(std::string_view tag, std::string_view kind, Template origin);
    /// The same, put upright at a place in the world and switched on.
    SceneObject* Spawn(std::string_view tag, std::string_view kind, Template origin, Vec3 position,
                       SceneObject* parent);
    /// Fills the pool of a tag and kind with copies of `origin` until it holds `count`, so that a battle at its peak
    /// takes objects instead of making them. The mage's hit effects are left alone: a reused one is shown larger.
    void Reserve(std::string_view tag, std::string_view kind, Template origin, int count);
    /// The flash with which someone appears on the field.
    void ShowFlash(Vec3 position);

    void Describe(Fields& fields) override;

    Template Archer_W, Archer_H, Axe_H, Mage_W, Mage_H, Paladin_H, Spearman_H, Swordman_H;
    Template Boss_Axe_1_H, Boss_Mage_1_W, Boss_Mage_1_H, Boss_Mage_2_W, Boss_Mage_2_H;
    Template BossSkill, Boss_Mage_1_Attach, FlashSoldier, BossMage2BuffAdd;
    Template GoldObj;
    Ref<SceneObject> GoldParent;

private:
    using List = std::vector<Ref<SceneObject>>;
    struct Pool;

    static std::span<const Pool> Pools();
    /// Null for an unknown tag.
    List* FindList(std::string_view tag, std::string_view kind);
    SceneObject* getObjItem(const List& list, bool byLabel);

    List ArcherList_W, ArcherList_H, AxeList_H, MageList_W, MageList_H, PaladinList_H, SpearmanList_H, SwordmanList_H;
    List Boss_Axe_1List_H, Boss_Mage_1List_W, Boss_Mage_1List_H, Boss_Mage_2List_W, Boss_Mage_2List_H;
    List BossSkillList, Mage_1_AttachList, FlashSoldierList, BossMage2BuffAddList;
    List GoldList;
    /// The last results of GetGameObj and of its scan.
    Ref<SceneObject> obj_test, obj_Item;
};
