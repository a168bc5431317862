/*
 * Keeps lists of reusable scene objects and hands them out by tag and kind. One table ties each
 * tag and kind to its list, its template and the template's field name; describing, filling and
 * lookup all go through it. Init fills the lists with switched-off objects, Take picks a free one
 * or adds a new one, and Spawn also places it and switches it on. Nothing here removes an entry,
 * so an object becomes free again just by being switched off, or for coin labels by clearing their
 * flag.
 */
#include "game/battle/CacheManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace {

constexpr std::string_view kMageTag = "Unit_Mage";
constexpr float kMageHitScale = 2;

}  // namespace

REGISTER_COMPONENT(CacheManager);
REGISTER_COMPONENT(CacheLable);

// One row of the table. It holds pointers to members, so a single constant table serves the class
// and each use applies them to `this`.
struct CacheManager::Pool {
    std::string_view tag;
    /// The projectiles of a tag that has hit effects too.
    bool isWeapon;
    List CacheManager::*list;
    std::string_view field;
    Template CacheManager::*origin;
};

std::span<const CacheManager::Pool> CacheManager::Pools() {
    using Self = CacheManager;
    // A tag's projectiles come before its hit effects: FindList takes the first that fits.
    static constexpr Pool kPools[] = {
        {"Unit_Archer", true, &Self::ArcherList_W, "Archer_W", &Self::Archer_W},
        {"Unit_Archer", false, &Self::ArcherList_H, "Archer_H", &Self::Archer_H},
        {"Unit_Axe", false, &Self::AxeList_H, "Axe_H", &Self::Axe_H},
        {kMageTag, true, &Self::MageList_W, "Mage_W", &Self::Mage_W},
        {kMageTag, false, &Self::MageList_H, "Mage_H", &Self::Mage_H},
        {"Unit_Paladin", false, &Self::PaladinList_H, "Paladin_H", &Self::Paladin_H},
        {"Unit_Spearman", false, &Self::SpearmanList_H, "Spearman_H", &Self::Spearman_H},
        {"Unit_Swordman", false, &Self::SwordmanList_H, "Swordman_H", &Self::Swordman_H},
        {PoolTags::kGold, false, &Self::GoldList, "GoldObj", &Self::GoldObj},
        {PoolTags::kBossSkill, false, &Self::BossSkillList, "BossSkill", &Self::BossSkill},
        {PoolTags::kGroundEffect, false, &Self::Mage_1_AttachList, "Boss_Mage_1_Attach", &Self::Boss_Mage_1_Attach},
        {"Boss_Mage_1", true, &Self::Boss_Mage_1List_W, "Boss_Mage_1_W", &Self::Boss_Mage_1_W},
        {"Boss_Mage_1", false, &Self::Boss_Mage_1List_H, "Boss_Mage_1_H", &Self::Boss_Mage_1_H},
        {"Boss_Axe_1", false, &Self::Boss_Axe_1List_H, "Boss_Axe_1_H", &Self::Boss_Axe_1_H},
        {"Boss_Mage_2", true, &Self::Boss_Mage_2List_W, "Boss_Mage_2_W", &Self::Boss_Mage_2_W},
        {"Boss_Mage_2", false, &Self::Boss_Mage_2List_H, "Boss_Mage_2_H", &Self::Boss_Mage_2_H},
        {PoolTags::kFlash, false, &Self::FlashSoldierList, "FlashSoldier", &Self::FlashSoldier},
        {PoolTags::kAura, false, &Self::BossMage2BuffAddList, "BossMage2BuffAdd", &Self::BossMage2BuffAdd},
    };
    return kPools;
}

bool CacheManager::HasPool(std::string_view tag) {
    return std::ranges::count(Pools(), tag, &Pool::tag) > 0;
}

void CacheManager::Describe(Fields& fields) {
    for (const Pool& pool : Pools()) fields.Required(pool.field, this->*pool.origin);
    fields.Optional("GoldParent", GoldParent);
}

// Adds `n` objects per row and clears nothing, so a second call adds `n` more. With 18 rows, `n` =
// 10 makes 180 objects.
void CacheManager::Init(int n) {
    Log::Info("CacheManager.Init");
    for (const Pool& pool : Pools()) {
        const bool isLabel = pool.tag == PoolTags::kGold;
        for (int i = 0; i < n; ++i) {
            SceneObject* object = (this->*pool.origin).InstantiateInactive(isLabel ? GoldParent.Get() : Owner());
            // getObjItem requires this component on the entries of GoldList.
            if (isLabel) object->AddComponent<CacheLable>();
            (this->*pool.list).push_back(object);
        }
    }
}

// The kind is checked only on weapon rows. "Unit_Archer" with "H" passes over the first row and
// gets ArcherList_H; "Unit_Axe" with "W" still gets AxeList_H.
CacheManager::List* CacheManager::FindList(std::string_view tag, std::string_view kind) {
    for (const Pool& pool : Pools())
        if (pool.tag == tag && (!pool.isWeapon || kind == kWeapon)) return &(this->*pool.list);
    return nullptr;
}

// Does not mark the object as taken. Until the caller switches it on, or sets the flag of a coin
// label, the next call can return the same one.
SceneObject* CacheManager::GetGameObj(std::string_view tag, std::string_view kind) {
    const List* list = FindList(tag, kind);
    if (!list) {
        Log::Warning("未查找到的类型：{0}", tag);
        return nullptr;
    }
    obj_test = getObjItem(*list, list == &GoldList);
    // Reached only for an object found in the pool; one that Take has just made keeps its
    // template's scale until it is reused.
    if (obj_test && list == &MageList_H) obj_test->SetLocalScale(kMageHitScale);
    return obj_test;
}

SceneObject* CacheManager::getObjItem(const List& list, bool byLabel) {
    const auto found = std::ranges::find_if(list, [byLabel](const SceneObject* object) {
        return object && !(byLabel ? object->RequireComponent<CacheLable>()->isLableCache : object->IsActive());
    });
    obj_Item = found != list.end() ? *found : nullptr;
    return obj_Item;
}

// Does not look for duplicates. With an unknown tag the object is left as it is, outside every
// pool.
void CacheManager::AddObjToList(std::string_view tag, SceneObject* object, std::string_view kind) {
    if (List* list = FindList(tag, kind))
        list->push_back(object);
    else
        Log::Warning("未添加的类型：{0}", tag);
}

// `origin` matters only when nothing is free. An unknown tag still yields a new object on each
// call, but no list keeps it.
SceneObject* CacheManager::Take(std::string_view tag, std::string_view kind, Template origin) {
    if (SceneObject* free = GetGameObj(tag, kind)) return free;
    SceneObject* made = origin.InstantiateInactive(Owner());
    AddObjToList(tag, made, kind);
    return made;
}

SceneObject* CacheManager::Spawn(std::string_view tag, std::string_view kind, Template origin, Vec3 position,
                                 SceneObject* parent) {
    SceneObject* object = Take(tag, kind, origin);
    // Keeping the local placement can move the object in the world, so the parent is set before
    // the position and rotation.
    object->SetParent(parent, Keep::Local);
    object->SetPosition(position);
    object->SetRotation({});
    // Comes last, so the object is already in place when it appears; this also marks it as taken.
    object->SetActive(true);
    return object;
}

// Counts the objects in use as well as the free ones: a list of 12 with `count` 20 gains 8, and
// one of 25 stays as it is.
void CacheManager::Reserve(std::string_view tag, std::string_view kind, Template origin, int count) {
    List* list = FindList(tag, kind);
    if (!list || list == &MageList_H) return;
    while (std::ssize(*list) < count) list->push_back(origin.InstantiateInactive(Owner()));
}

void CacheManager::ShowFlash(Vec3 position) {
    Spawn(PoolTags::kFlash, kHit, FlashSoldier, position, Owner());
}
