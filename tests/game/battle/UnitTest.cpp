#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "game/battle/CacheManager.h"
#include "game/battle/maps/MapBoundary.h"
#include "game/battle/squads/Squad.h"
#include "game/battle/squads/SquadController.h"
#include "game/battle/units/Collision.h"
#include "game/battle/units/FindTarget.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using State = Entity::State;
using zublib::quadtree::QuadBounds;

class UnitTest : public tests::BattleFixture {
protected:
    UnitTest() { BootEmptyField(); }

    /// A running battle of two dummies far apart. Returns the enemy.
    Entity* StartStandOff() {
        Add("sword", kOurs, 0, -10);
        Entity* enemy = Add("sword", kTheirs, 0, 10);
        Start();
        for (Entity* unit : battle_->entities) MakeDummy(unit);
        return enemy;
    }
};

TEST_F(UnitTest, EveryTypeDealsItsDamageThroughItsClipAndOnlySplashesHurtTheNeighbour) {
    const std::pair<const char*, bool> cases[] = {{"sword", false}, {"gun", false},   {"knight", false},
                                                  {"bow", false},   {"hammer", true}, {"mage", true}};
    for (const auto& [type, splashes] : cases) {
        SCOPED_TRACE(type);
        Entity* attacker = Add(type, kOurs, 0, 0);
        Entity* target = Add("sword", kTheirs, 0, 14);
        Entity* neighbour = Add("sword", kTheirs, 0.6f, 14.1f);
        Start();
        MakeDummy(target), MakeDummy(neighbour);

        ASSERT_TRUE(AdvanceUntil(10, [&] { return attacker->attack.attacking; }));
        EXPECT_EQ(DamageTaken(target), 0);
        ASSERT_TRUE(AdvanceUntil(1.5, [&] { return DamageTaken(target) > 0; }));
        EXPECT_EQ(DamageTaken(target), attacker->attack.damage);
        EXPECT_EQ(DamageTaken(neighbour), splashes ? attacker->attack.damage : 0);

        battle_->battleStarted = false;
        battle_->ClearBattleFields();
        battle_->battleFieldInited = true;
    }
}

TEST_F(UnitTest, EveryAttackLandsOnceHoweverFastTheyFollow) {
    Entity* attacker = Add("sword", kOurs, 0, 0);
    Entity* target = Add("sword", kTheirs, 0, 1.7f);
    Start();
    MakeDummy(target);
    attacker->movement.maxSpeed = 0;
    attacker->attack.attackInterval = 0.05f;

    int attacks = 0;
    for (int step = 0; step < 120; ++step) {
        const double before = attacker->attack.lastAttackTime;
        Step();
        attacks += attacker->attack.lastAttackTime != before;
    }
    attacker->attack.attackInterval = kSturdy;
    Advance(1);
    EXPECT_GE(attacks, 30);
    EXPECT_EQ(DamageTaken(target), attacks * attacker->attack.damage);
}

TEST_F(UnitTest, NeighboursAndBoundariesPush) {
    Entity* unit = StartStandOff();
    Entity* other = battle_->players[0];
    const auto forceAt = [&](Vec3 position) {
        unit->Owner()->SetPosition(position);
        Step();
        return unit->movement.foreignForce;
    };
    other->Owner()->SetPosition({});
    EXPECT_EQ(forceAt({}), Vec3(100, 0, 0));
    EXPECT_NEAR(forceAt({0, 0, 0.5f}).z, 100, 0.01);
    EXPECT_NEAR(forceAt({-1.25f, 0, 0}).x, -20 / (0.25 * 0.25), 0.01);
    EXPECT_EQ(forceAt({3, 0, 0}), Vec3{});

    zubg_brannock::MapBoundary* boundary = battle_->mapBoundary;
    const Vec3 center = boundary->trf->Position();
    const float outside = boundary->safeDist + 2;
    EXPECT_NEAR(forceAt(center + kRight * outside).x, -outside * 200 * 2, 1);
    EXPECT_NEAR(glm::length(unit->movement.acceleration), 6, 0.001);
    boundary->isSquare = true;
    EXPECT_NEAR(forceAt(center + kRight * (boundary->lengthOfSquare + 2)).x, -4000, 1);
    EXPECT_GT(glm::length(unit->movement.acceleration), 3000);
}

TEST_F(UnitTest, ARushingUnitTakesTheFirstOpponentInSightAndAnyOtherTheNearest) {
    Entity* seeker = Add("sword", kOurs, 0, 0);
    Add("sword", kOurs, 0, 1);
    Add("sword", kTheirs, 3.5f, 3.5f);
    Entity* first = Add("sword", kTheirs, 0, 3.9f);
    Entity* nearest = Add("sword", kTheirs, 0, -2);
    Start();
    EXPECT_EQ(zubg_brannock::ai::FindTarget::SearchTarget(seeker, 4), first);
    EXPECT_EQ(zubg_brannock::ai::FindTarget::SearchTarget(seeker, 1.5f), nullptr);
    EXPECT_EQ(battle_->GetAttackTarget(seeker), nearest);

    zubg_brannock::Collision pairs;
    EXPECT_TRUE(pairs.TryInsert(seeker, first));
    EXPECT_FALSE(pairs.TryInsert(first, seeker));
    pairs.Remove(first, nearest);
    EXPECT_EQ(pairs.CollisionNum(), 1);
    pairs.Remove(first, seeker);
    EXPECT_EQ(pairs.CollisionNum(), 0);
}

TEST_F(UnitTest, WalksThatNestAndKillDoNotDisturbOneAnother) {
    Add("sword", kOurs, 0, -30);
    for (int i = 0; i < 12; ++i) Add("sword", kTheirs, static_cast<float>(i), 5);
    Start();

    const QuadBounds row{-5, 0, 30, 10};
    std::vector<int> seenInside;
    battle_->TraverseAllEntity(row, [&](Entity* unit) {
        unit->KillSelf();
        seenInside.push_back(0);
        battle_->TraverseAllEntity(row, [&](Entity*) { ++seenInside.back(); });
    });
    EXPECT_THAT(seenInside, testing::ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
}

TEST_F(UnitTest, TheDeadPayTheirCoinsAndLeaveAGrave) {
    const Ref<Entity> victim = Add("bow", kTheirs, 8, 0);
    Add("sword", kTheirs, 0, 30);
    Entity* hunter = Add("sword", kOurs, 0, 0);
    PlayerData::Instance()->SetDoubleCoinTimeCold(100);
    Start();
    for (Entity* unit : battle_->entities) MakeDummy(unit);
    Step();
    ASSERT_EQ(hunter->attack.target, victim.Get());

    victim->TakeDamage(kSturdy + 5);
    EXPECT_EQ(victim->health.hp, 0);
    EXPECT_FALSE(hunter->attack.hasTarget);
    Advance(2.3);
    EXPECT_TRUE(victim);
    EXPECT_EQ(GameData::Instance()->CurrFightGotGold,
              2 * MapTypeModel::GetDataById(static_cast<int>(UnitCategory::Archer))->gold);
    Advance(0.2);
    EXPECT_FALSE(victim);
    EXPECT_EQ(battle_->graves.Count(), 1);
}

TEST_F(UnitTest, AKnockBackSlidesAfterAPauseAndOneWithoutDistanceChangesNothing) {
    Entity* unit = StartStandOff();
    unit->Repel({}, 0, 1);
    EXPECT_EQ(log_.TakeErrors("Repel"), 1);
    EXPECT_EQ(unit->currState, State::Battle);

    unit->Repel({}, 5, 1);
    Advance(0.3);
    EXPECT_EQ(unit->Owner()->Position().z, 10);
    ASSERT_TRUE(AdvanceUntil(2, [&] { return unit->currState == State::Battle; }));
    EXPECT_NEAR(unit->Owner()->Position().z, 15, 0.25);
}

TEST_F(UnitTest, OverlappingBlowsEndInTheStateBeforeTheFirst) {
    Entity* unit = StartStandOff();
    unit->Repel({}, 3, 1);
    Advance(0.4);
    unit->KnockOut(1, {});
    unit->Repel({}, 3, 1);
    EXPECT_EQ(unit->currState, State::KnockOut);
    ASSERT_TRUE(AdvanceUntil(1, [&] { return unit->currState != State::KnockOut; }));
    EXPECT_EQ(unit->currState, State::Repel);
    Advance(2);
    EXPECT_EQ(unit->currState, State::Battle);
    EXPECT_LT(unit->Owner()->Position().y, 0.02);
    EXPECT_EQ(unit->Owner()->GetComponentInChildren<Animator>()->Speed(), 1);
}

TEST_F(UnitTest, NoBlowBringsBackTheDeadOrTheHaltedAndALateLandingEndsNothing) {
    Entity* pushed = Add("sword", kOurs, -8, -10);
    Entity* thrown = Add("sword", kOurs, 8, -10);
    Entity* doomed = Add("sword", kOurs, 16, -10);
    Entity* enemy = StartStandOff();
    pushed->Repel({}, 3, 1);
    thrown->KnockOut(1, {});
    doomed->KnockOut(kSturdy, {});
    doomed->TakeDamage(kSturdy);
    enemy->Repel({}, 3, kSturdy);
    enemy->TakeDamage(kSturdy);
    EXPECT_TRUE(doomed->alive);

    Advance(6);
    EXPECT_EQ(pushed->currState, State::Standby);
    EXPECT_EQ(thrown->currState, State::Standby);
    EXPECT_EQ(doomed->currState, State::Dead);
    EXPECT_EQ(enemy->currState, State::Dead);
    EXPECT_EQ(Heard(GameEvt::kVictory), 1);
    EXPECT_EQ(Heard(GameEvt::kLose), 0);
}

TEST_F(UnitTest, AShotInTheAirIsHarmlessOnceTheBattleIsOver) {
    Entity* archer = Add("bow", kOurs, 0, 0);
    Entity* target = Add("sword", kTheirs, 0, 10);
    Start();
    MakeDummy(target);
    const auto shotFlies = [&] { return battle_->trfProjectileParent->FindInTree("Body") != nullptr; };
    ASSERT_TRUE(AdvanceUntil(3, shotFlies));
    archer->KillSelf();
    Advance(1);
    EXPECT_FALSE(shotFlies());
    EXPECT_EQ(DamageTaken(target), 0);
}

TEST_F(UnitTest, SkillsKnockUpKnockBackAndStrengthenUpToTheLimit) {
    Entity* victim = Add("sword", kOurs, 0, 0);
    auto* boss = Template::Require("Boss/Boss_Axe_1")
                     .Instantiate({0, 0, 1.6f}, {}, battle_->enemyFormationGrid)
                     ->RequireComponent<Entity>();
    boss->isEnemy = true;
    Entity* ally = Add("sword", kTheirs, 0, 30);
    Start();
    MakeDummy(victim), MakeDummy(ally);
    boss->attack.damage = 10;
    const auto arm = [&](int type) {
        boss->SetSkillData(
            {.cd = 1, .skillRange = 6, .type = type, .buffnum = 1000, .damagenum = 3, .repel = 4, .casttime = 0.5f},
            "");
    };

    for (const auto& [type, state] : {std::pair{4, State::KnockOut}, std::pair{2, State::Repel}}) {
        arm(type);
        ASSERT_TRUE(AdvanceUntil(10, [&] { return boss->currState == State::doSkill; }));
        const int before = DamageTaken(victim);
        ASSERT_TRUE(AdvanceUntil(1, [&] { return victim->currState == state; }));
        EXPECT_EQ(DamageTaken(victim) - before, 30);
        ASSERT_TRUE(AdvanceUntil(3, [&] { return boss->currState == State::Battle; }));
    }

    arm(3);
    victim->SetMaxHp(std::numeric_limits<int>::max());
    ally->attack.damage = std::numeric_limits<int>::max() / 2000;
    ASSERT_TRUE(AdvanceUntil(20, [&] { return ally->attack.damage == std::numeric_limits<int>::max(); }));
    const Ref<SceneObject> aura = ally->Owner()->Children().back();
    EXPECT_EQ(ally->Owner()->ChildCount(), victim->Owner()->ChildCount() + 1);
    ally->KillSelf();
    Advance(3);
    ASSERT_TRUE(aura);
    EXPECT_FALSE(aura->IsActive());
}

TEST_F(UnitTest, SquadsRushBreakUpOnContactAndTheBattleEnds) {
    GameData::Instance()->gameSettings.enableSquadRushTest = true;
    for (int i = 0; i < 6; ++i) Add("sword", kOurs, static_cast<float>(i), 0);
    for (int i = 0; i < 4; ++i) Add("sword", kTheirs, static_cast<float>(i + 1), 16);
    Start();
    ASSERT_EQ(battle_->squadController->squads.Count(), 2);
    const zubg_brannock::Squad* ours = battle_->squadController->squads[0];
    Advance(0.5);
    EXPECT_TRUE(ours->isRushing);
    EXPECT_GT(battle_->players[0]->Owner()->Position().z, 1);
    EXPECT_NEAR(glm::distance(battle_->players[0]->Owner()->Position(), battle_->players[5]->Owner()->Position()), 5,
                0.001);

    EXPECT_TRUE(AdvanceUntil(10, [&] { return ours->members.Count() < 6; }));
    EXPECT_EQ(battle_->players.Count(), 6);
    EXPECT_TRUE(AdvanceUntil(60, [&] { return battle_->isGameOver; }));
    NextField();
    EXPECT_EQ(battle_->squadController->squads.Count(), 0);
}

TEST_F(UnitTest, PoolsHandOutWhatIsFreeAndGrowOnDemand) {
    CacheManager* cache = CacheManager::Instance();
    const auto shoot = [&] { return cache->Spawn("Unit_Archer", CacheManager::kWeapon, cache->Archer_W, {}, nullptr); };
    const int objects = Scene::ObjectCount();
    shoot(), shoot(), shoot();
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_NE(cache->GetGameObj("Unit_Archer", CacheManager::kHit), nullptr);
    SceneObject* fourth = shoot();
    EXPECT_GT(Scene::ObjectCount(), objects);
    fourth->SetActive(false);
    EXPECT_EQ(shoot(), fourth);
    EXPECT_EQ(cache->GetGameObj("Unit_Dragon"), nullptr);
    EXPECT_EQ(log_.Count("Unit_Dragon"), 1);

    // A coin label is taken while it still waits, switched off, for its turn.
    for (int i = 0; i < 3; ++i) battle_->PlayGoldDrop({}, 5);
    EXPECT_EQ(cache->GetGameObj(PoolTags::kGold), nullptr);
    Advance(1.6);
    EXPECT_NE(cache->GetGameObj(PoolTags::kGold), nullptr);
}

TEST_F(UnitTest, AFieldKeepsAProjectileAndAHitEffectReadyForEverySecondUnit) {
    for (int i = 0; i < 10; ++i) Add("bow", kOurs, 2.f * static_cast<float>(i), -10);
    for (int i = 0; i < 10; ++i) Add("mage", kTheirs, 2.f * static_cast<float>(i), 10);
    battle_->ReservePools();
    const int objects = Scene::ObjectCount();
    battle_->ReservePools();
    EXPECT_EQ(Scene::ObjectCount(), objects) << "pools that are full enough stay as they are";

    CacheManager* cache = CacheManager::Instance();
    const auto takeFive = [&](std::string_view tag, std::string_view kind, Template origin) {
        for (int i = 0; i < 5; ++i) cache->Spawn(tag, kind, origin, {}, nullptr);
    };
    takeFive("Unit_Archer", CacheManager::kWeapon, cache->Archer_W);
    takeFive("Unit_Archer", CacheManager::kHit, cache->Archer_H);
    takeFive("Unit_Mage", CacheManager::kWeapon, cache->Mage_W);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    // A reused hit effect of a mage is shown larger than a new one, so that pool grows only as it did.
    takeFive("Unit_Mage", CacheManager::kHit, cache->Mage_H);
    EXPECT_GT(Scene::ObjectCount(), objects);
}

}  // namespace
