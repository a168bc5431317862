// Preparing the field of a special challenge, and rewarding its victory.

#include "game/battle/BattleController.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "game/battle/CacheManager.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/battle/camera/CameraMultitarget.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/battle/units/Entity.h"
#include "game/battle/units/EntityHitPoint.h"
#include "game/battle/units/Projectile.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/gold/GoldBoxItem.h"
#include "game/screens/home/MainWindow.h"

namespace zubdemo::vorn {
namespace {

constexpr std::string_view kLastChallengeSetting = "ChallengeLevelIndex";
constexpr float kBossHeight = 0.5f;
constexpr float kGoldBoxDelay = 2;
constexpr float kGoldBoxHeight = 38;

// Looks a row up by the given key member. The first match wins if an id occurs twice, and the
// result is null if there is none. It points into the table's vector, so it must not outlive a
// change to it.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::*key, int id) {
    const auto found = std::ranges::find(rows, id, key);
    return found != rows.end() ? &*found : nullptr;
}

}  // namespace

// The order of the tests matters: a name that contains both words is loaded from the boss folder.
// A name with neither, such as "Archer", becomes "Unit/Archer".
Template BattleController::BossTemplate(const std::string& model) {
    if (Contains(model, "Boss")) return Template::Load("Boss/" + model);
    if (Contains(model, "EnemyGeneral")) return GameData::Instance()->testPlayerGeneralPrefab;
    return Template::Load("Unit/" + model);
}

const SpacialMapData* BattleController::GetSpecialMapData(int id) {
    return FindRow(ReadTablesManager::Instance()->spacialMapDatas, &SpacialMapData::id, id);
}

const SpacialBossData* BattleController::GetCurrentBossData(int id) {
    return FindRow(ReadTablesManager::Instance()->spacialBossDatas, &SpacialBossData::bossId, id);
}

const BossSkillData* BattleController::GetCurrentBossKillData(int id) {
    return FindRow(ReadTablesManager::Instance()->bossSkillDatas, &BossSkillData::skillid, id);
}

// Reads pairs of x and z: {3, 8, -3, 8} gives (3, 0.5, 8) and (-3, 0.5, 8). An odd value at the
// end is dropped. Comparing i + 1 with the size, instead of i with size - 1, keeps an empty list
// from wrapping round.
std::vector<Vec3> BattleController::IntArrayParseVectorArray(std::span<const int> values) {
    std::vector<Vec3> positions;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        positions.emplace_back(values[i], kBossHeight, values[i + 1]);
    return positions;
}

bool BattleController::IsSpecialLevelOf(int levelType) const {
    return isSpecial && specialLevelData && specialLevelData->type == levelType;
}

// An unknown id is logged and changes nothing. Otherwise the result flag is cleared, without which
// StopArrowAndStart would ignore the fight button, and the id and times are kept for
// FightSpecialAgain.
void BattleController::StartSpecialLevel(int id, int times) {
    const SpacialMapData* level = GetSpecialMapData(id);
    if (!level) return Log::Error("There is no special level {0}", id);
    gameResultStarted_ = false;
    _gameStageSpecial = id;
    _gameTimesSpecial = times;
    InitChallengeBattleFields(*level);
}

void BattleController::FightSpecialAgain() {
    StartSpecialLevel(_gameStageSpecial, _gameTimesSpecial);
}

void BattleController::ClearEnemyGrid() {
    DestroyUnitsUnder(enemyFormationGrid);
}

void BattleController::InitChallengeBattleFields(const SpacialMapData& level) {
    // A reset still pending from the last battle must not fire into the new field.
    resetTimer_.Kill();
    isCombat = false;
    isSpecial = true;
    ClearBattleFields();
    HideAltarItem();
    SuspendAir_Drop();
    boardMarker_->enableTracking = true;
    MainWindow::Instance()->SetCommonSpeedBtnState(true);
    MainWindow::Instance()->SetSpecialBtnActive(false);
    StoredSettings::SetInt(kLastChallengeSetting, level.id);
    EventUtil::Send(Msg::kGkChange);
    // Only the address is kept, so the row has to stay in place until AnnounceResult lets go of
    // it. It must be set before CreateBosses, because CreateBoss asks for the level's type.
    specialLevelData = &level;

    EnemyMapController::Instance()->InitEnemyMap(level.mapId, level.type);
    PlayerDrapScene::Instance()->InitSoldierView();
    UseScenery(MapSelect::SelectBossMap(GameData::Instance()->trfMapParent, level.type));
    CreateBosses(level);
    CreatePlayerGeneral()->isShowBloodUI = level.type == SpecialLevelType::kHero;
    // Set last, since StartBattle takes it as the sign that the field is complete.
    battleFieldInited = true;
}

void BattleController::CreateBosses(const SpacialMapData& level) {
    // Drawn once, so that the bosses of a level share one look; those of a hero level draw their
    // own in CreateBoss.
    const Material material = EnemyMapController::RandomEnemyMaterial();
    const std::vector<Vec3> positions = IntArrayParseVectorArray(level.bossSpawn);
    // Ids and positions are paired by index, so no boss is created when their counts differ. An id
    // without a row leaves out that boss alone.
    if (positions.size() != level.bossId.size()) return;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (const SpacialBossData* row = GetCurrentBossData(level.bossId[i])) CreateBoss(*row, positions[i], material);
}

void BattleController::CreateBoss(const SpacialBossData& row, Vec3 position, Material material) {
    const Template origin = BossTemplate(row.model);
    if (!origin) return Log::Error("Boss {0} has no model \"{1}\"", row.bossId, row.model);
    SceneObject* object = origin.Instantiate(enemyGeneralSpawnPoint);
    object->SetLocalPosition(position);
    // The row's scale multiplies the template's own: 1.5 on a template of scale 2 gives 3.
    object->SetLocalScale(object->LocalScale() * row.scale);
    auto* boss = object->RequireComponent<Entity>();
    boss->hitPoint->SetScale(row.scale);

    // In a hero level the boss becomes an enemy general with a visible health display. It takes
    // its statistics from the row and returns before any skill is set.
    if (HaveEnemyGeneral && IsSpecialLevelOf(SpecialLevelType::kHero)) {
        boss->isGeneral = boss->isShowBloodUI = true;
        boss->SetBossStatistics(row);
        boss->SetToEnemy(EnemyMapController::RandomEnemyMaterial());
        return;
    }
    boss->SetBossData(row);
    boss->SetToEnemy(material);
    // A boss without a skill row simply fights without one. Only a knock-back skill passes on the
    // pool tag of the ground effect.
    if (const BossSkillData* skill = GetCurrentBossKillData(row.skillid))
        boss->SetSkillData(*skill, skill->type == SkillType::kKnockBack ? PoolTags::kGroundEffect : "");
}

// Must run while specialLevelData is still set. The box falls after 2 seconds, well inside the 8
// that OnGameOver waits before announcing the victory.
void BattleController::RewardSpecialVictory() {
    // In the tally at once but unannounced, so that it is paid whatever becomes of the gold box and its coins.
    GameData::Instance()->SetAllGold(specialLevelData->rewardNum, false, false);
    battleCamera->minDistanceToTarget = specialMinDistance;
    After(kGoldBoxDelay, [this] { DropGoldBox(); });
}

void BattleController::DropGoldBox() {
    const Camera* camera = Camera::Main();
    // The ray through the middle pixel finds the ground that the camera looks at. A hit at (3, 0,
    // 5) puts the box at (3, 38, 5). With no hit there is no box, and the coin result is shown
    // directly.
    const std::optional<RayHit> hit = Physics::CastRay(camera->ScreenRay(glm::floor(camera->PixelRect().Center())));
    if (!hit) return WindowsManager::_instance()->SpecialResultCoin();

    BoxOldObj = Template::Require("GoldBox").Instantiate();
    BoxOldObj->SetPosition({hit->point.x, kGoldBoxHeight, hit->point.z});
    BoxOldObj->SetLocalEuler({0, 180, 0});
    BoxOldObj->RequireComponent<GoldBoxItem>()->SetSelfPosition(0);
}

}  // namespace zubdemo::vorn
