#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "tests/game/GameTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace std::string_view_literals;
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

TEST_F(ContentCheckTest, RefusesTheSoundsThatTheGameCannotDecodeWhole) {
    // tests/data/sounds/vorbis.ogg is the new-soldier chime, whole. The damage is past its first page, the Vorbis
    // identification header.
    const std::string ogg = Resources::ReadFile("sounds/vorbis.ogg").value();
    const std::string wave = Resources::ReadFile("sounds/getSoldier.wav").value();
    std::string flipped = ogg;
    for (const std::size_t at : {0, 7, 14, 21}) flipped[flipped.size() / 2 + at] ^= '\xff';
    struct Case {
        const char* file;
        std::string bytes;
        bool refused;
    };
    const Case cases[] = {
        {"sounds/cut.ogg", ogg.substr(0, ogg.size() / 3), true},
        {"sounds/flipped.ogg", flipped, true},
        {"sounds/noise.wav", std::string("\x52\x49\xc6\x0f\x93\x00\x27\xfe\x41\x9b"sv), true},
        // A whole first page of an Ogg stream, whose packet opens an Opus sound, and nothing after it.
        {"sounds/head.ogg",
         std::string("OggS\x00\x02"
                     "\x00\x00\x00\x00\x00\x00\x00\x00"  // granule position
                     "\x1d\x0c\x00\x00\x00\x00\x00\x00"  // stream, page number
                     "\x5a\x3e\x91\x07"                  // checksum
                     "\x01\x13"                          // one segment of 19 bytes
                     "OpusHead\x01\x02\x38\x01\x80\xbb\x00\x00\x00\x00\x00"sv),
         true},
        // The game plays what there is of a WAVE sound cut short.
        {"sounds/short.wav", wave.substr(0, wave.size() / 3), false},
        {"sounds/vorbis.ogg", ogg, false},
    };
    for (const Case& sound : cases) Resources::Override(sound.file, sound.bytes);

    const std::vector<std::string> problems = CheckContent();
    for (const Case& sound : cases) {
        SCOPED_TRACE(sound.file);
        if (sound.refused)
            EXPECT_THAT(problems, Contains(HasSubstr(std::string(sound.file) + ": cannot be played: ")));
        else
            EXPECT_THAT(problems, testing::Not(Contains(HasSubstr(sound.file))));
    }
}

TEST_F(ContentCheckTest, NamesARowThatRepeatsAKeyOrHasMoreCellsThanTheHeader) {
    struct Case {
        const char* file;
        std::string_view from;
        std::string_view to;
        const char* problem;  ///< Empty: the edit is sound.
    };
    const Case cases[] = {
        {"b_tables/cardvalue.csv", "800,1,19200,1", "800,1,19200,1\n800,1,99999,1",
         "b_tables/cardvalue.csv: row 804: time 800 is on row 803 already"},
        {"b_tables/shop.csv", "20000,3,0", "20000,3,0,7",
         "b_tables/shop.csv: row 11: expected at most 11 cells, as many as the header names, found 12"},
        {"b_tables/soldiersopen.csv", "3,hammer,7", "3,hammer,7,1",
         "soldiersopen.csv: row 6: expected at most 3 cells"},
        {"b_tables/achievements.csv", "Merge,2,2,", "Merge,2,1,", "achievements.csv: row 5: id 1 is on row 4 already"},
        {"b_tables/soldiersvalue.csv", "sword,2,", "sword,1,",
         "soldiersvalue.csv: row 3: type sword, level 1 is on row 2 already"},
        {"tables/JadeSoldierTable.csv", "2,1,20,hammer", "1,1,20,hammer",
         "JadeSoldierTable.csv: row 7: id 1 is on row 6 already"},
        // Values may repeat outside the key, and empty cells may trail.
        {"b_tables/commander.csv", "1,432,30,3.4,1,2,1,30", "1,432,30,3.4,1,2,1,30,,", ""},
        {"b_tables/multiple.csv", "\n1,2", "\n1,2,", ""},
    };
    for (const Case& edit : cases) Edit(edit.file, edit.from, edit.to);

    const std::vector<std::string> problems = CheckContent();
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.file);
        if (*edit.problem)
            EXPECT_THAT(problems, Contains(HasSubstr(edit.problem)));
        else
            EXPECT_THAT(problems, testing::Not(Contains(HasSubstr(edit.file))));
    }
    // The altar's reader keeps the first of the two offers, and says so.
    EXPECT_EQ(log_.TakeErrors("already have the key => id:1"), 1);
}

TEST_F(ContentCheckTest, RefusesANegativeAmountInEveryTableButNotASignedPlaceOrPush) {
    struct Case {
        const char* file;
        std::string_view from;
        std::string_view to;
        const char* problem;
        bool refused = true;
    };
    const Case cases[] = {
        {"b_tables/shop.csv", ",20000,3,0", ",-20000,3,0",
         "b_tables/shop.csv: row 11: value5 must be 0 or more, found -20000"},
        {"b_tables/shop.csv", "21,21,21,21,8,8", "21,21,-21,21,8,8",
         "b_tables/shop.csv: row 7: value4 must be 0 or more, found -21"},
        {"b_tables/gridopen.csv", "\n5,1,5,\"3,2\",1,50", "\n5,1,5,\"3,2\",1,-50",
         "b_tables/gridopen.csv: row 8: cost must be 0 or more, found -50"},
        {"b_tables/soldiersopen.csv", "\n2,bow,3", "\n2,bow,-3",
         "b_tables/soldiersopen.csv: row 5: level must be 0 or more, found -3"},
        {"b_tables/commander.csv", "\n2,464,32,3.4,1,2,1,35", "\n2,464,32,3.4,1,2,1,-35",
         "b_tables/commander.csv: row 5: coinNum must be 0 or more, found -35"},
        {"b_tables/cardvalue.csv", "\n1,1,25,1\n", "\n1,1,-25,1\n",
         "b_tables/cardvalue.csv: row 4: coinNum must be 0 or more, found -25"},
        {"b_tables/attribute.csv", "\n1,1,2,sword,at,0,10", "\n1,1,2,sword,at,0,-10",
         "b_tables/attribute.csv: row 4: percentage must be 0 or more, found -10"},
        {"b_tables/achievements.csv", "monster,0,0,0,50,0,0,60", "monster,0,0,0,50,0,0,-60",
         "b_tables/achievements.csv: row 4: goldAward must be 0 or more, found -60"},
        {"b_tables/cycle.csv", "\n2,1.75,", "\n2,-1.75,",
         "b_tables/cycle.csv: row 5: hpBuff must be 0 or more, found -1.75"},
        {"b_tables/multiple.csv", "\n3,3\n", "\n-3,3\n",
         "b_tables/multiple.csv: row 6: level must be 0 or more, found -3"},
        {"b_tables/spacialMap.csv", ",1,750,", ",1,-750,",
         "b_tables/spacialMap.csv: row 3: rewardNum must be 0 or more, found -750"},
        {"b_tables/boss.csv", "\n21,42,1122,", "\n21,42,-1122,",
         "b_tables/boss.csv: row 4: hp must be 0 or more, found -1122"},
        {"b_tables/bossskill.csv", "\n3,13,", "\n3,-13,",
         "b_tables/bossskill.csv: row 5: cd must be 0 or more, found -13"},
        {"b_tables/Box.csv", ",0,600,1", ",0,-600,1",
         "b_tables/Box.csv: row 13: awardItem_3 must be 0 or more, found -600"},
        {"b_tables/soldierSell.csv", "\n2,sword,2,22", "\n2,sword,2,-22",
         "b_tables/soldierSell.csv: row 5: price must be 0 or more, found -22"},
        {"b_tables/levelPower.csv", "\n2,7652", "\n2,-7652",
         "b_tables/levelPower.csv: row 4: value must be 0 or more, found -7652"},
        {"b_tables/soldiersvalue.csv", "\nsword,2,260,23,3.4,1.0,1.3,0,3,", "\nsword,2,260,23,3.4,1.0,1.3,0,-3,",
         "b_tables/soldiersvalue.csv: row 3: coinNum must be 0 or more, found -3"},
        {"tables/AdUpgrade.csv", "\n3,15,", "\n3,-15,",
         "tables/AdUpgrade.csv: row 4: exp must be 0 or more, found -15"},
        {"tables/JadeSoldierTable.csv", "\n2,1,20,hammer,2,", "\n2,1,20,hammer,-2,",
         "tables/JadeSoldierTable.csv: row 7: level must be 0 or more, found -2"},
        {"tables/JadePropertyTable.csv", "\n1,1,10,sword,at,3,", "\n1,1,10,sword,at,-3,",
         "tables/JadePropertyTable.csv: row 6: gain_num must be 0 or more, found -3"},
        // A renamed column would no longer be checked.
        {"b_tables/cycle.csv", "hpBuff,atBuff", "hpBuff,attackBuff",
         "b_tables/cycle.csv: the header names no column atBuff"},
        // A boss may stand left of the field's middle, and a skill may pull rather than push.
        {"b_tables/spacialMap.csv", "\n2,2,2,21,\"0,0\"", "\n2,2,2,21,\"-4,0\"", "bossSpawn", false},
        {"b_tables/bossskill.csv", ",0,6,0.8", ",0,-6,0.8", "repel", false},
    };
    for (const Case& edit : cases) {
        ASSERT_TRUE(engine::Contains(Resources::ReadFile(edit.file).value(), edit.from)) << edit.from;
        Edit(edit.file, edit.from, edit.to);
    }

    const std::vector<std::string> problems = CheckContent();
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.to);
        if (edit.refused)
            EXPECT_THAT(problems, Contains(edit.problem));
        else
            EXPECT_THAT(problems, testing::Not(Contains(HasSubstr(edit.problem))));
    }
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
