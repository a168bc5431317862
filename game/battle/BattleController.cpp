/*
 * Prepares the field before each battle and clears it afterwards. MyAwake sets up what outlives a
 * single battle and must run first; StartMe then prepares the first field, and OnDrawCallBack
 * clears the old one and prepares the next on a timer. Both go through InitBattleFields, which
 * resets the flags, changes the scenery, sets up the armies and generals, and announces the start
 * and the end of its work with messages. Units wait below the formation grids until they are
 * enlisted, so searches for waiting units go through the scene, while clearing also goes through
 * the unit lists. The rest serves the board, the altar, the camera and the guide.
 */
#include "game/battle/BattleController.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/battle/CacheManager.h"
#include "game/battle/StartBattleArrow.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/battle/camera/CameraMultitarget.h"
#include "game/battle/formations/Formation.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/battle/maps/MapBoundary.h"
#include "game/battle/spatial/QuadTree.h"
#include "game/battle/squads/SquadController.h"
#include "game/battle/units/Collision.h"
#include "game/battle/units/Entity.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/screens/home/MainWindow.h"

namespace zubdemo::vorn {
namespace {

// The comparison is strict, so map 6 is the first that can have an enemy general.
constexpr int kLastMapWithoutEnemyGeneral = 5;
constexpr int kMaxEnemyGeneralLevel = 500;

// The steps of a reset, in seconds.
constexpr float kFlushDelay = 0.01f;
constexpr float kClearDelay = 0.2f;
// Counted from the clearing, not from the call: the field is cleared after 0.2 seconds and
// prepared after 0.5.
constexpr float kPrepareDelay = 0.3f;

// The camera values that SetEnemysCamereFollow applies as one set.
struct CameraMode {
    float positionSpeed;
    float targetSpeed;
    float fieldOfView;
};
constexpr CameraMode kWholeField{1, 1, 30};
constexpr CameraMode kCloseOnBoard{-5, 1.5f, 22};
constexpr float kZoomSeconds = 0.6f;
/// A projectile and a hit effect ready for every second unit of a kind: no fewer are alive at once at the peak of a
/// melee of 90 swordsmen, and more than in one of 360 or 1440.
constexpr float kPooledPerUnit = 0.5f;

}  // namespace

REGISTER_COMPONENT(BattleController);

BattleController::BattleController() = default;
BattleController::~BattleController() = default;

void BattleController::Describe(Fields& fields) {
    fields.Required("playerFormationGrid", playerFormationGrid);
    fields.Required("enemyFormationGrid", enemyFormationGrid);
    fields.Required("MySoldierParent", MySoldierParent);
    fields.Required("EnemyParent", EnemyParent);
    fields.Required("playerGeneralSpawnPoint", playerGeneralSpawnPoint);
    fields.Required("enemyGeneralSpawnPoint", enemyGeneralSpawnPoint);
    fields.Required("trfGraveParent", trfGraveParent);
    fields.Required("trfProjectileParent", trfProjectileParent);
    fields.Required("TransformForGetCameraMultiTargetObject", TransformForGetCameraMultiTargetObject);
    fields.Required("battleCamera", battleCamera);
    fields.Required("battleArrow", battleArrow);
    fields.Required("boardMarker", boardMarker_);
    fields.Required("BattleGoldParent", BattleGoldParent);
    fields.Required("UIAir_DropParent", UIAir_DropParent);
    fields.Required("UIAir_DropItem", UIAir_DropItem);
    // The optional fields have initial values in the class, and an empty `formPrefab` makes
    // CreateFormation build a plain object instead.
    fields.Optional("HaveEnemyGeneral", HaveEnemyGeneral);
    fields.Optional("specialMinDistance", specialMinDistance);
    fields.Optional("intervalRefresh", intervalRefresh);
    fields.Optional("formPrefab", formPrefab);
}

void BattleController::OnEnabled() {
    // The receiver and method given here must match those in OnDisabled, which takes the same
    // subscription back.
    EventUtil::Subscribe(Msg::kGameEvt, {this, &BattleController::HandleMessage});
}

void BattleController::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kGameEvt, {this, &BattleController::HandleMessage});
}

// Builds the helpers and loads the templates that serve every battle. ClearBattleFields empties
// the squad and collision controllers but keeps them.
void BattleController::MyAwake() {
    squadController = std::make_unique<zubg_brannock::SquadController>(this);
    collision = std::make_unique<zubg_brannock::Collision>();
    entityParent = Owner();
    corePoint = Owner()->Require("CorePoint");

    powerupTrail = Template::Require("Effect/SoldierTrail");
    superPowerupTrail = Template::Require("Effect/SoldierSuperTrail");
    SoldierSuperEffect = Template::Require("Effect/SoldierSuperEffect");
    SoldierLightEffect = Template::Require("Effect/SoldierLightEffect");
    mapSelect.LoadMapList();

    CreateHolders();
    // Read before any battle can change it, because InitBattleFields restores the camera from this
    // value each time.
    initialMinDistance = battleCamera->minDistanceToTarget;
    EventUtil::Subscribe(Msg::kGuides, {this, &BattleController::HandleGuideMessage});
}

// The holders for units and effects are not part of the scene's fields; they are made here beside
// the graves' holder. All four are put at the origin, so that they add no offset of their own to
// what stands below them.
void BattleController::CreateHolders() {
    trfUnitParent = Scene::Create("UnitContainer", trfGraveParent->Parent());
    trfEffectParent = Scene::Create("EffectParent", trfGraveParent->Parent());
    for (SceneObject* holder : {trfGraveParent, trfProjectileParent, trfUnitParent, trfEffectParent})
        holder->SetPosition({});
}

void BattleController::StartMe() {
    InitBattleFields();
    battleArrow->StartSway(StartBattleArrow::kWideSway);
}

// The order matters: the pools are counted from the units on the grids, so ReservePools has to
// follow the armies and the generals. The flags and the camera distance are reset first, because
// the last battle may have been a special one.
void BattleController::InitBattleFields() {
    GameData* game = GameData::Instance();
    isCombat = false;
    isSpecial = false;
    battleCamera->minDistanceToTarget = initialMinDistance;
    boardMarker_->enableTracking = true;
    MainWindow::Instance()->SetCommonSpeedBtnState(false);
    MainWindow::Instance()->SetSpecialBtnActive(true);
    game->BattleLevel = PlayerData::Instance()->CurrUnlockGK();

    UseScenery(mapSelect.ChangeMap(game->trfMapParent));
    InitPlayerFormationGrids();
    EventUtil::Send(Msg::kGameEvt, GameEvt::kPrepare);

    CreateArmies();
    // Both conditions are needed: the scene must allow enemy generals, and the next map must be
    // late enough.
    if (HaveEnemyGeneral && game->gameMapList.GetNextMap() > kLastMapWithoutEnemyGeneral) CreateEnemyGeneral();
    CreatePlayerGeneral();
    PlayerData::Instance()->PresentAltar();
    ReservePools();
    ScheduleAir_DropCheck();
    ResetMainCameraPhysicsRaycaster(true);

    // Set before the message goes out, so that its receivers already see the field as ready.
    battleFieldInited = true;
    EventUtil::Send(Msg::kGameEvt, GameEvt::kPrepareEnd);
}

// Counts the units below both grids by tag, then reserves for each tag half as many projectiles
// and hit effects as it has units. Units with the same tag are taken to share their prefabs, since
// the last one visited supplies them for the whole kind.
void BattleController::ReservePools() {
    struct Kind {
        int units = 0;
        Template projectile, hitEffect;
    };
    OrderedMap<std::string, Kind> kinds;
    for (SceneObject* holder : {playerFormationGrid.Get(), enemyFormationGrid.Get()}) {
        for (const Entity* unit : holder->GetComponentsInChildren<Entity>()) {
            Kind& kind = kinds[unit->Owner()->Tag()];
            ++kind.units;
            kind.projectile = unit->ProjectilePrefab();
            kind.hitEffect = unit->HitEffectPrefab();
        }
    }
    CacheManager* pools = CacheManager::Instance();
    for (const auto& [tag, kind] : kinds) {
        // Rounded up, so that a single unit still gets 1 of each; seven units get 4.
        const auto count = static_cast<int>(std::ceil(static_cast<float>(kind.units) * kPooledPerUnit));
        // A kind that has no projectile, or no hit effect, gets no pool for it.
        if (kind.projectile) pools->Reserve(tag, CacheManager::kWeapon, kind.projectile, count);
        if (kind.hitEffect) pools->Reserve(tag, CacheManager::kHit, kind.hitEffect, count);
    }
}

// Without scenery, or without a boundary in it, `mapBoundary` becomes null rather than keeping the
// last map's.
void BattleController::UseScenery(SceneObject* scenery) {
    mapBoundary = scenery ? scenery->GetComponentInChildren<zubg_brannock::MapBoundary>() : nullptr;
}

// In a guide battle both calls lay out prepared maps. Otherwise the map brings only the enemy, and
// the player's soldiers come from the board.
void BattleController::CreateArmies() {
    EnemyMapController* maps = EnemyMapController::Instance();
    if (GameData::Instance()->IsGuideBattle) {
        maps->InitGuideMap(true);
        maps->InitGuideMap(false);
    } else {
        maps->InitEnemyMap(GameData::Instance()->gameMapList.GetNextMap(), EnemyMapController::kNormalMap);
        PlayerDrapScene::Instance()->InitSoldierView();
    }
}

void BattleController::CreateEnemyGeneral() {
    SceneObject* object = GameData::Instance()->testPlayerGeneralPrefab.Instantiate(enemyGeneralSpawnPoint);
    object->SetName("EnemyGeneral(Clone)");
    auto* general = object->RequireComponent<Entity>();
    // The general's level follows the player's stage up to the cap: stage 120 gives level 120,
    // stage 620 gives 500.
    general->SetLevel(std::min(PlayerData::Instance()->CurrUnlockGK(), kMaxEnemyGeneralLevel));
    general->SetToEnemy(EnemyMapController::RandomEnemyMaterial());
}

// The general becomes a child of the grid, where FindGeneralInScene and the clearing look for it,
// and only its position comes from the spawn point. The level-up effect belongs to this object, so
// the reference is renewed with each general.
Entity* BattleController::CreatePlayerGeneral() {
    SceneObject* object = GameData::Instance()->testPlayerGeneralPrefab.Instantiate(playerFormationGrid);
    object->SetPosition(playerGeneralSpawnPoint->Position());
    PlayerLevelUpEffect = object->Require("LevelUpEffect");
    auto* general = object->RequireComponent<Entity>();
    general->SetLevel(PlayerData::Instance()->CurrGeneralLevel());
    return general;
}

// Runs the reset in steps: the old gold box goes at once, the save is flushed shortly after, then
// the field is cleared and at last prepared again.
void BattleController::OnDrawCallBack() {
    if (BoxOldObj) BoxOldObj->Destroy();
    currAttackSpeed = 1;
    // This timer is not kept in `resetTimer_`, so a repeated call that cancels the reset does not
    // cancel the save.
    After(kFlushDelay, [] { Sav::Flush(); });

    // A second call must not put two armies on the field.
    resetTimer_.Kill();
    resetTimer_ = After(kClearDelay, [this] {
        gameResultStarted_ = false;
        ClearBattleFields();
        // The second step takes over the same handle, so that killing `resetTimer_` stops the
        // reset whichever step is pending. A call that comes between the two steps clears the
        // field once more, and still only one preparation follows.
        resetTimer_ = After(kPrepareDelay, [this] {
            EventUtil::Send(Msg::kGameEvt, GameEvt::kFieldCleared);
            battleArrow->StartSway(StartBattleArrow::kWideSway);
            InitBattleFields();
        });
    });
}

// Removes units in two groups: those in `entities`, and those still below the grids that never
// entered the battle. The lists are emptied only after the loop over them, and then hold no
// pointers to destroyed units. It can also run on a field where no fight took place, since with
// `entities` empty the tree is not touched.
void BattleController::ClearBattleFields() {
    squadController->RemoveAll();
    for (Entity* entity : entities) {
        // The dead left the tree in OnEntityKilled, so only the living are still to be taken out.
        if (entity->alive) unitTree->Remove(entity);
        entity->DestroyQuick();
    }
    DestroyUnitsUnder(playerFormationGrid);
    DestroyUnitsUnder(enemyFormationGrid);
    // The player's pieces on the board are objects of their own and need this separate pass.
    for (SoldierDrag* piece : playerFormationGrid->GetComponentsInChildren<SoldierDrag>()) piece->Owner()->DestroyNow();

    entities.Clear();
    enemies.Clear();
    players.Clear();
    deathPool.Clear();
    collision->RemoveAll();
    formations_.clear();
    RemoveGraves();
    battleFieldInited = false;
}

void BattleController::DestroyUnitsUnder(SceneObject* holder) {
    // At once, so that a field prepared in this very step does not count them.
    for (Entity* unit : holder->GetComponentsInChildren<Entity>(Search::IncludeInactive)) unit->Owner()->DestroyNow();
}

// Switches only the renderers and leaves the objects' active state alone. Inactive objects are
// included, so a frame that is hidden now has the right setting when its cell is activated later.
void BattleController::ShowCellFrames(bool show) {
    playerFormationGrid->Walk(Search::IncludeInactive, [show](SceneObject& object) {
        if (object.Name() != "Frame_Active" && object.Name() != "Frame_Lock") return;
        for (Renderer* sprite : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive))
            sprite->SetEnabled(show);
    });
}

void BattleController::ShowAltarItem() {
    if (!AltarItem_) AltarItem_ = GameData::Instance()->AltarItem.Instantiate()->RequireComponent<AltarItem>();
    AltarItem_->Owner()->SetActive(true);
}

void BattleController::HideAltarItem() {
    if (AltarItem_) AltarItem_->HideSelf();
}

// Looks only below the grid of the side. Enlist moves units to another holder, which is why
// nothing is found during a battle, and SetGeneralLevel then does nothing.
Entity* BattleController::FindGeneralInScene(bool isEnemy) const {
    for (Entity* unit : (isEnemy ? enemyFormationGrid : playerFormationGrid)->GetComponentsInChildren<Entity>())
        if (unit->isGeneral) return unit;
    return nullptr;
}

void BattleController::SetGeneralLevel(int newLevel, bool isEnemy) {
    if (Entity* general = FindGeneralInScene(isEnemy)) general->SetLevel(newLevel);
}

void BattleController::PlayerHeroLevelUp() {
    // There is no effect to play until the first player general has been made.
    if (PlayerLevelUpEffect) PlayerLevelUpEffect->Restart();
}

void BattleController::ResetMainCameraPhysicsRaycaster(bool enable) {
    const Camera* camera = Camera::Main();
    if (auto* raycaster = camera ? camera->Owner()->GetComponent<PhysicsRaycaster>() : nullptr)
        raycaster->SetEnabled(enable);
    else
        Log::Error("ResetMainCameraPhysicsRaycaster failed. The main camera has no PhysicsRaycaster.");
}

// The markers are looked up afresh on each call, because the units below EnemyParent change from
// field to field. They are switched even with `isPause`, which only holds back the changes to the
// camera itself.
void BattleController::SetEnemysCamereFollow(bool isFollow, bool isPause) {
    for (auto* marker : EnemyParent->GetComponentsInChildren<CameraMultiTargetObjective>())
        marker->enableTracking = isFollow;
    if (isPause) return;

    // Following the enemy sets both speeds to 1 and widens the lens to 30; closing in on the board
    // narrows it to 22. Either zoom takes 0.6 seconds.
    const CameraMode& mode = isFollow ? kWholeField : kCloseOnBoard;
    battleCamera->positionInterpolationSpeed = mode.positionSpeed;
    battleCamera->targetInterpolationSpeed = mode.targetSpeed;
    battleCamera->ZoomTo(mode.fieldOfView, kZoomSeconds).Eased(Ease::OutSine);
}

void BattleController::HandleGuideMessage(const Message& message) {
    const auto* event = message.As<GuideEvent>();
    // The channel carries other guide events too, and these are passed over.
    if (!event || event->name != GuideEvent::E_MASK_BATTLE_ARROW) return;
    // The value "1" under the cancel key puts the arrow back on the default layer; any other value
    // lifts it to the guide's layer.
    const int layer = Layers::Named(event->GetData(GuideEvent::kCancelKey) == "1" ? "Default" : "GuideElement");
    // The hidden parts too: the arrow and the words take turns, and would be left behind on the wrong layer.
    ZubUtils::ChangeLayerOfAll(battleArrow->Owner(), layer);
}

// Formation ids start at 1 and keep rising: clearing the field empties the list but not the
// counter.
Formation* BattleController::CreateFormation(bool isEnemy) {
    SceneObject* object = formPrefab ? formPrefab.Instantiate(Owner()) : Scene::Create("Formation", Owner());
    auto* formation = EngineExtensions::GetOrAddComponent<Formation>(object);
    formation->battleCtrl = this;
    formation->isEnemy = isEnemy;
    formation->formId = ++formationId_;
    formations_.push_back(formation);
    return formation;
}

Formation* BattleController::CreateFormation(bool isEnemy, std::span<Entity* const> members) {
    Formation* formation = CreateFormation(isEnemy);
    // InitFrom is given the whole group before the first member is added.
    formation->InitFrom(members);
    for (Entity* member : members) formation->AddMember(member);
    return formation;
}

Material BattleController::GetEnemyTestMaterial() {
    return EnemyMapController::RandomEnemyMaterial();
}

}  // namespace zubdemo::vorn
