/*
 * Parses CSV text from memory and checks what the cells give as text, numbers and lists, and where
 * a ContentError places a fault.
 */
#include "engine/storage/Spreadsheet.h"

#include <gmock/gmock.h>

#include "engine/core/Resources.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

TEST(SpreadsheetTest, ReadsQuotedCellsListsAndEitherLineEnd) {
    const Spreadsheet sheet("t.csv", "\xEF\xBB\xBFhead\r\n7,\"1,2\",\"a \"\"b\"\"\nc\",\r\n\n,,\n1.5");

    // The count takes in the empty line and the line of bare commas, while RowsFrom(1) leaves both
    // out, so rows[1] is the 1.5.
    EXPECT_EQ(sheet.RowCount(), 5);
    EXPECT_EQ(sheet.Row(0).Get<std::string>(0), "head");
    const std::vector<SheetRow> rows = sheet.RowsFrom(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].Cells(), ElementsAre("7", "1,2", "a \"b\"\nc", ""));
    EXPECT_THAT(rows[0].Get<std::vector<int>>(1), ElementsAre(1, 2));
    EXPECT_THAT(rows[0].Get<std::vector<int>>(3), ElementsAre());
    EXPECT_EQ(rows[1].Get<float>(0), 1.5f);
}

TEST(SpreadsheetTest, AFaultNamesFileRowAndColumn) {
    for (const char* row : {"1,x", "1,2.5", "1,99999999999", "1,", "1", "1,\"open"}) {
        // The two line ends put the bad row at index 2, and the message counts rows and columns
        // from one.
        EXPECT_THAT([&] { Spreadsheet("t.csv", std::string("head\n\n") + row).Row(2).Get<int>(1); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("t.csv: row 3, column 2: ")))
            << row;
    }
}

}  // namespace
}  // namespace tests
