#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "tests/game/GameTest.h"

namespace tests {
namespace {

using namespace engine;
using ContentCheckTest = GameTest;
using testing::Contains;
using testing::HasSubstr;

void Edit(const std::string& file, std::string_view from, std::string_view to) {
    Resources::Override(file, ReplaceAll(Resources::ReadFile(file).value(), from, to));
}

TEST_F(ContentCheckTest, TheShippedContentIsSound) {
    Resources::SetFolders({SourcePath("data")});
    EXPECT_THAT(CheckContent(), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(saveDir_.Path() + "/game.sav"));
}

TEST_F(ContentCheckTest, ListsEveryFaultWithItsFile) {
    Edit("b_tables/soldiersopen.csv", "sword,1", "sword,2");
    Edit("b_tables/achievements.csv", "armygird", "armygrid");
    Edit("b_tables/boss.csv", "Boss_Mage_2", "Boss_Mage_1");
    Edit("tables/JadePropertyTable.csv", ",hp,", ",speed,");
    Edit("b_maps/map7.json", "level.tsx", "other.tsx");
    Resources::Override("b_maps/map20100.json", std::nullopt);
    Resources::Override("settings/Build.json", "{}");

    const std::vector<std::string> problems = CheckContent();
    for (const char* fault : {"soldiersopen.csv: stage 2", "achievements.csv: expected one row for unlock / armygird",
                              "no challenge has Boss_Mage_2", "JadePropertyTable.csv: id",
                              "map7.json: expected the tile sets", "map20100.json: the file is missing", "Build.json"})
        EXPECT_THAT(problems, Contains(HasSubstr(fault)));
}

TEST_F(ContentCheckTest, FindsWhatWouldBreakAUnitATextOrTheTutorial) {
    Edit("templates/Unit/Axe.json", "Unit_Axe", "Unit_Hatchet");
    Edit("templates/Unit/Base.json", R"("name": "Shadow")", R"("name": "Shade")");
    Resources::Override("templates/Unit/Mage_4.json", std::nullopt);
    Edit("animators/Soldier.json", "AttackTrigger", "Hit");
    Edit("b_tables/boss.csv", "Boss_Mage_2", "Boss_Mage_3");
    Edit("b_tables/spacialMap.csv", "D_BossDes_", "D_Des_");
    Edit("settings/GuideSettings.json", "\"shoppingGuideFinalLevel\": ", "\"shoppingGuideFinalLevel\": -");

    const std::vector<std::string> problems = CheckContent();
    for (const char* fault :
         {"hammer of level 5: no pool", "the general: expected a sprite", "mage of level 4: the template is missing",
          "must raise AttackTrigger once", "Boss_Mage_3: the template is missing", "there is no term D_Des_",
          "GuideSettings.json: the stages"})
        EXPECT_THAT(problems, Contains(HasSubstr(fault)));
}

}  // namespace
}  // namespace tests
