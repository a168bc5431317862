/*
 * Checks how the game's tables and maps are read from text, mostly by replacing a resource and
 * then loading it. The CSV tests put rows in place before the tables are loaded, then query the
 * manager's fields and lookups. Two readers with different rules are covered: a plain line reader
 * addressed by position, and a record reader that matches columns to fields by name. The map tests
 * go from JSON text to tile ids, and check that unusable input yields an empty result instead of a
 * map.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "game/foundation/tables/CSVSerializer.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "tests/game/GameTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class TablesTest : public GameTest {
protected:
    static void Table(const std::string& name, const std::string& rows) {
        Resources::Override("b_tables/" + name + ".csv", "a\nb\nc\n" + rows);
    }
    static const ReadTablesManager& Read() {
        ReadTablesManager::Instance()->MyAwake();
        return *ReadTablesManager::Instance();
    }
};

TEST_F(TablesTest, AMissingTableOrAMalformedCellStopsTheStartAndSaysWhere) {
    // Row numbers count from 1 and include empty lines: in cardvalue.csv the empty second line
    // pushes the data to row 5, whose missing fourth cell is reported. In gridopen.csv the quoted
    // pair is split at its comma, so column 4 is the piece holding the 7. The UTF-16 text needs
    // its explicit length of 20, since a string built from a bare pointer ends at the first NUL.
    // Its literals are split because \0 followed by a digit would be read as one longer octal
    // escape.
    const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
        {"b_tables/shop.csv", std::nullopt, "b_tables/shop.csv: the file is missing"},
        {"b_tables/cycle.csv", "a\nb\nc\n1,1,1,1\n2,1,x,1", "b_tables/cycle.csv: row 5, column 3"},
        {"b_tables/cardvalue.csv", "a\r\n\r\nb\r\nc\r\n1,1,25", "b_tables/cardvalue.csv: row 5, column 4"},
        {"b_tables/gridopen.csv", "a\nb\nc\n1,0,1,\"7,1\",1,0", "b_tables/gridopen.csv: row 4, column 4"},
        {"b_tables/soldiersvalue.csv", "a\nspoon,1", "b_tables/soldiersvalue.csv: row 2, column 1"},
        {"b_maps/type.json", R"({"tiles": [{"id": 0, "properties": []}]})", "b_maps/type.json"},
        // UTF-16, as a spreadsheet may save it.
        {"b_tables/multiple.csv",
         std::string("\xff\xfe"
                     "a\0\n\0b\0\n\0c\0\n\0"
                     "1\0,\0"
                     "2\0",
                     20),
         "b_tables/multiple.csv: holds NUL bytes, as text saved as UTF-16 does; save it as UTF-8"},
    };
    // Each case starts a fresh engine and breaks one file. The message is matched as a substring,
    // so wording around it may change, but the file name and position may not.
    for (const auto& [file, content, message] : cases) {
        RestartEngine();
        Resources::Override(file, content);
        EXPECT_THAT([] { BootGame(); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(TablesTest, TheLineReaderIgnoresEmptyLinesAndKnowsNoQuotes) {
    // A lone \r ends a line just as \n and \r\n do, so a, b and c are the three header lines that
    // get dropped. The quotes stay in the cells, and the comma after 2 yields an empty last cell.
    Resources::Override("t.csv", "\na\r\n\r\nb\rc\n\n1,\"x,y\"\r\n\n2,\n");
    EXPECT_THAT(ReadTablesManager::GetCSVArray2("t"),
                ElementsAre(ElementsAre("1", "\"x", "y\""), ElementsAre("2", "")));
}

// FieldsAre matches members in declaration order, so reordering the fields also means reordering
// the expectations. The -1 defaults make a column that was not read distinguishable from one that
// held 0.
struct Sample {
    enum class Side { Left, Right };
    void Describe(const zubgame::util::CSVSerializer& columns) {
        columns.Optional("level", level);
        columns.Optional("bonusRatio", bonusRatio);
        columns.Optional("text", text);
        columns.Optional("list", list);
        columns.Choice("side", side, {"Left", "Right"});
    }

    int level = -1;
    float bonusRatio = -1;
    std::string text;
    std::vector<int> list;
    Side side = Side::Left;
};

TEST_F(TablesTest, TheRecordReaderFindsColumnsByName) {
    // Text and Le-vel find text and level, but BONUSRATIO does not find bonusRatio, so its 2 is
    // dropped and the field keeps -1. Inside quotes, both a doubled quote and a backslashed one
    // give a quote, and backslash n gives a line break. The second row is shorter than the header
    // and has empty cells, which leave the defaults alone.
    const auto samples = zubgame::util::CSVSerializer::Deserialize<Sample>(
        "Text,Le-vel,BONUSRATIO,list,side\r\n\r\n"
        R"("a,""b\"\nc",3.0,2,"1,2",Right)"
        "\nshort,,");
    EXPECT_THAT(samples, ElementsAre(FieldsAre(3, -1, "a,\"b\"\nc", ElementsAre(1, 2), Sample::Side::Right),
                                     FieldsAre(-1, -1, "short", ElementsAre(), Sample::Side::Left)));
}

TEST_F(TablesTest, JadeOffersAreGroupedInOrderAndARepeatedIdIsSkipped) {
    Resources::Override("tables/JadeSoldierTable.csv",
                        "a\n2,1,40\n\n\n\n9,1,5,bow,2,40\n3,1,5,gun,2,50\n9,2,5,mage,3,60");
    const ReadTablesManager& tables = Read();

    // The second cell is the group. The last row repeats id 9 under group 2 and is dropped, so
    // group 2 does not come into being and the bow record stays. Within group 1, id 9 precedes id
    // 3, which shows file order and not sorting by id.
    EXPECT_EQ(log_.TakeErrors("Jade_SoldierGroup data.group=2  already have the key => id:9 "), 1);
    EXPECT_THAT(tables.Jade_Soldier_Interval, ElementsAre(1, 40));
    EXPECT_THAT(*tables.Jade_SoldierDic.Find(9), FieldsAre(9, 1, 5, "bow", 2, 40u));
    EXPECT_EQ(tables.Jade_SoldierGroup().size(), 1u);
    EXPECT_EQ(tables.Jade_SoldierGroup().Find(1)->begin()->first, 9);
}

TEST_F(TablesTest, LookupsAtTheStartAndTheTopOfTheirTables) {
    Table("gridopen", "1,0,1,\"1,1\",1,0\n2,0,2,\"1,2\",1,0\n3,1,3,\"3,4\",4,50");
    Table("commander", "1,1,1,1,1,1,1,10\n2,1,1,1,1,1,1,20");
    Table("cardvalue", "1,1,10,1\n2,1,20,1");
    Table("soldiersopen", "1,sword,1\n2,commander,3\n3,bow,3\n4,gun,5");
    Table("multiple", "2,3");
    const ReadTablesManager& tables = Read();

    // Reaching the top of a table is reported by setting ismax to 1; the first two lookups leave
    // it at -1. The exchange reads the flag and puts -1 back, or the card lookup's 1 could pass
    // for the grid lookup's.
    int ismax = -1;
    EXPECT_THAT(*tables.GetGridOpenDataByOrder(ismax, 1), FieldsAre(3, 1, 3, 16, 4, 50));
    EXPECT_EQ(tables.GetNextCardData(ismax, 0)->coinNum, 10);
    EXPECT_EQ(ismax, -1);
    EXPECT_EQ(tables.GetNextCardData(ismax, 2)->coinNum, 20);
    EXPECT_EQ(std::exchange(ismax, -1), 1);
    EXPECT_EQ(tables.GetGridOpenDataByOrder(ismax, 3)->order, 3);
    EXPECT_EQ(ismax, 1);

    EXPECT_EQ(tables.GetCurrGeneralData(0)->level, 1);
    EXPECT_FALSE(tables.GetCurrGeneralData(2));
    EXPECT_EQ(tables.GetNextGeneralData(1)->level, 2);
    EXPECT_EQ(tables.GetNextGeneralData(2)->level, 2);

    // Level 1 reports no unlock although sword is listed there, while level 3 counts commander and
    // bow. The cumulative list for level 4 leaves out gun, which needs 5, and also commander.
    EXPECT_TRUE(tables.GetUnlockByTheLevel(1).empty());
    EXPECT_EQ(tables.GetUnlockByTheLevel(3).size(), 2u);
    EXPECT_THAT(tables.GetAllUnlockByTheLevel(4), ElementsAre(testing::Field(&SoldierUnlockData::type, "sword"),
                                                              testing::Field(&SoldierUnlockData::type, "bow")));
    EXPECT_EQ(tables.GetTurnTableIntByLevel(2), 3);
    EXPECT_EQ(tables.GetTurnTableIntByLevel(3), 0);
}

constexpr char kMap[] = R"({"width": 2, "height": 1, "version": 1.2, "layers": [{"data": [0, 10]}, {"data": [0, 3]}],
    "tilesets": [{"firstgid": 1, "source": "../level.tsx"}, {"firstgid": 6, "source": "type.tsx"}]})";

TEST_F(TablesTest, AMapDecodesWhateverTheOrderOfItsTileSets) {
    Read();
    Resources::Override("b_maps/Special_map77.json", kMap);
    const auto map = ReadTablesManager::readMapsDataByIndex(77, 2);

    ASSERT_TRUE(map);
    // Tile numbers are offset by the first id of their own set: 10 - 6 = 4 is looked up as a type
    // and 3 - 1 = 2 as a level. Taking the sets by position would subtract the wrong base.
    EXPECT_EQ(MapTypeModel::GetDataById(map->typeData.data[1] - map->GetTypeTilesetFirstGid())->type, "mage");
    EXPECT_EQ(MapLevelModel::GetDataById(map->levelData.data[1] - map->GetLevelTilesetFirstGid())->level, 3);
    // The second argument selects the file name: 2 read Special_map77 above, while 4 gives the
    // plain map77.
    EXPECT_EQ(ReadTablesManager::GetMapAssetPath(77, 4), "b_maps/map77");
}

TEST_F(TablesTest, AMapThatIsMissingOrOutOfShapeGivesNothing) {
    EXPECT_FALSE(ReadTablesManager::readMapsDataByIndex(9999, 0));
    // Each pair spoils one thing in a map that otherwise decodes: a layer is removed, a layer has
    // one cell for a 2 by 1 map, a layer claims 1 by 2 although its cell count fits, the tile sets
    // are absent, and the JSON loses its closing braces.
    const std::pair<const char*, const char*> faults[] = {{R"(, {"data": [0, 3]})", ""},
                                                          {"[0, 3]", "[3]"},
                                                          {"[0, 10]", R"([0, 10], "width": 1, "height": 2)"},
                                                          {"tilesets", "other"},
                                                          {"}", ""}};
    for (const auto& [from, to] : faults)
        EXPECT_FALSE(ReadTablesManager::readMapsDataByContent(ReplaceAll(kMap, from, to))) << from;
}

}  // namespace
}  // namespace tests
