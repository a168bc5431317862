// The tables of the special challenges.

#include <set>

#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace {

constexpr int kLeastChallenges = 12;
constexpr std::string_view kBossModels[] = {"Boss_Axe_1", "Boss_Mage_1", "Boss_Mage_2"};
constexpr int kSkillTypes[] = {2, 3, 4};

/// What the challenges put before the player, taken together.
struct Variety {
    std::set<int> types;
    // Views into the boss table's own texts, so the table must stay loaded and unchanged while
    // this is in use.
    std::set<std::string_view> models;
    std::set<int> skillTypes;
};

// Follows one boss id to its row and on to its skill, noting the model and the skill type on the
// way. An unknown boss ends the check early, as there is no row to read the skill from.
void CheckBoss(ContentCheck& check, const ReadTablesManager& tables, int bossId, Variety& variety) {
    const auto boss = std::ranges::find(tables.spacialBossDatas, bossId, &SpacialBossData::bossId);
    if (!check.Expect(boss != tables.spacialBossDatas.end(), "boss {0} is not in boss.csv", bossId)) return;
    variety.models.insert(boss->model);
    const auto skill = std::ranges::find(tables.bossSkillDatas, boss->skillid, &BossSkillData::skillid);
    // The type is noted only for a skill that was found; the end iterator must not be read.
    if (check.Expect(skill != tables.bossSkillDatas.end(), "the skill of boss {0} is not in bossskill.csv", bossId))
        variety.skillTypes.insert(skill->type);
}

}  // namespace

void CheckChallengeTables(ContentCheck& check) {
    const ReadTablesManager& tables = *ReadTablesManager::Instance();
    check.In("b_tables/spacialMap.csv");
    check.Expect(std::ssize(tables.spacialMapDatas) >= kLeastChallenges, "expected at least {0} challenges",
                 kLeastChallenges);

    Variety variety;
    for (const SpacialMapData& challenge : tables.spacialMapDatas) {
        variety.types.insert(challenge.type);
        check.ExpectTerm(challenge.BossName);
        check.ExpectTerm(challenge.BossDes);
        // Two bosses need four numbers. An odd count fails for any number of bosses.
        check.Expect(challenge.bossSpawn.size() == 2 * challenge.bossId.size(),
                     "id {0}: each boss needs two numbers in bossSpawn", challenge.id);
        for (const int bossId : challenge.bossId) CheckBoss(check, tables, bossId, variety);
        // All the random soldiers of a challenge share its one level, so each type must exist at
        // that level.
        for (const std::string& type : challenge.randomSoldier) check.ExpectSoldier(type, challenge.soldierLevel);
    }
    // Compares whole sets, so a missing type fails and so does an extra one such as 4.
    check.Expect(variety.types == std::set{1, 2, 3}, "expected challenges of the types 1, 2 and 3, and of no other");
    // Unlike the types above, models and skill types beyond the listed ones are allowed; only a
    // missing one is reported.
    for (const std::string_view model : kBossModels)
        check.Expect(variety.models.contains(model), "no challenge has {0}", model);
    for (const int type : kSkillTypes)
        check.Expect(variety.skillTypes.contains(type), "no boss has a skill of type {0}", type);
}
