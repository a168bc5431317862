// The templates of soldiers, generals and bosses.

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/battle/units/Entity.h"
#include "game/battle/units/EntityHitPoint.h"
#include "game/foundation/DataConfiger.h"
#include "game/foundation/GameData.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/ReadTablesManager.h"

using zubdemo::vorn::BattleController;
using zubdemo::vorn::Entity;
using zubdemo::vorn::EntityHitPoint;

namespace {

// Every unit needs these; a boss needs "Skill" as well, which CheckClips asks for separately.
constexpr const char* kTriggers[] = {"Idle", "Walk", "Attack", "Dead", "Victory"};

template <class T>
bool HasChildWith(const SceneObject& unit, std::string_view name) {
    // A missing child and a child without the component both give false, so the caller's message
    // has to cover both.
    const SceneObject* child = unit.Find(name);
    return child && child->GetComponent<T>();
}

void ExpectEventOnce(ContentCheck& check, const AnimationSet& clips, const char* trigger, const char* event) {
    const AnimationState* const* state = clips.triggers.Find(trigger);
    // A missing trigger, a clip without the event and a clip that raises it twice all break this
    // one rule. The pointer is tested before the events are counted.
    check.Expect(state && std::ranges::count((*state)->events, event, &AnimationEvent::name) == 1,
                 "the clip of \"{0}\" must raise {1} once", trigger, event);
}

void CheckClips(ContentCheck& check, const AnimationSet& clips, bool isBoss) {
    for (const char* trigger : kTriggers)
        check.Expect(clips.triggers.Contains(trigger), "its animator needs the trigger \"{0}\"", trigger);
    ExpectEventOnce(check, clips, "Attack", "AttackTrigger");
    // Only bosses have a skill clip to check, and it must raise both events below.
    if (!isBoss) return;
    ExpectEventOnce(check, clips, "Skill", "SkillTrigger");
    ExpectEventOnce(check, clips, "Skill", "BackState");
}

// Works on a copy made by CheckUnit and only reports, so one run can list several faults of the
// same template.
void CheckParts(ContentCheck& check, const SceneObject& unit, std::optional<UnitCategory> category) {
    const auto* entity = unit.GetComponent<Entity>();
    const auto* animator = unit.GetComponent<Animator>();
    // Later rules read both components, so nothing more can be checked without them.
    if (!check.Expect(entity && animator, "expected an Entity and an Animator")) return;
    // The general and the bosses come without a category, and the rule then holds by itself.
    check.Expect(!category || entity->unitCat == category, "its unitCat must be that of its soldier type");
    check.Expect(CacheManager::HasPool(unit.Tag()), "no pool of hit effects has its tag \"{0}\"", unit.Tag());
    check.Expect(HasChildWith<EntityHitPoint>(unit, "_HitPoint"), "expected a hit circle on a child \"_HitPoint\"");
    check.Expect(HasChildWith<SpriteRenderer>(unit, "Shadow"), "expected a sprite on a child \"Shadow\"");
    // The copy is inactive, so the search has to include inactive objects.
    check.Expect(unit.GetComponentInChildren<CameraMultiTargetObjective>(Search::IncludeInactive),
                 "expected a camera marker");
    CheckClips(check, animator->Clips(), entity->isBoss);
}

/// `role` says what the game wants the template for.
void CheckUnit(ContentCheck& check, const std::string& role, const std::function<Template()>& load,
               std::optional<UnitCategory> category = {}) {
    // There is no file path to name here, so the problems are listed under the template's role, as
    // in "templates: the general".
    check.In("templates: " + role);
    // Loading happens inside Run, so a ContentError from one template is recorded and the next
    // unit still gets its turn.
    check.Run([&](ContentCheck&) {
        const Template origin = load();
        if (!check.Expect(static_cast<bool>(origin), "the template is missing")) return;
        // Components are inspected on an instance, and it is left inactive because it is never
        // meant to take part in a scene.
        SceneObject* unit = origin.InstantiateInactive();
        CheckParts(check, *unit, category);
        // CheckParts returns here even when it stops early, so the copy is removed before the next
        // template is loaded.
        unit->DestroyNow();
    });
}

}  // namespace

void CheckUnits(ContentCheck& check) {
    for (const auto& soldier : GameData::NAME_TO_UNIT_CATEGORY) {
        for (int level = 1; level <= kMaxSoldierLevel; ++level) {
            // The lambda holds references to the loop's variables. That works because CheckUnit
            // calls it before returning; it must not be kept for later.
            const auto load = [&] { return EnemyMapController::GetModelObjectBySoldierType(soldier.first, level); };
            CheckUnit(check, Format("{0} of level {1}", soldier.first, level), load, soldier.second);
        }
    }
    // Neither the general nor the bosses have a soldier type, so no category is passed and unitCat
    // is not compared.
    CheckUnit(check, "the general", [] { return GameData::Instance()->testPlayerGeneralPrefab; });
    for (const SpacialBossData& boss : ReadTablesManager::Instance()->spacialBossDatas)
        CheckUnit(check, "boss model " + boss.model, [&] { return BattleController::BossTemplate(boss.model); });
}
