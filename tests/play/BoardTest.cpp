/*
 * Drives the soldier board through presses, drags and drops, and compares what the player sees
 * with what the save holds. A test writes its soldiers into a save with StartWith, moves pieces
 * through player_, and reads the result with Board, which also matches the pieces on the scene
 * against the player's records. Some tests kill and restart the game to prove that a move was
 * stored, others follow the held piece, the pointer, the drop signs or the coins. The board and
 * battle singletons belong to the running game, so they are fetched again after a start.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/board/FormGridData.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/UnitData.h"
#include "game/screens/WindowsManager.h"
#include "tests/play/PlayTest.h"

namespace {

using playtest::Cell;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using zubdemo::vorn::BattleController;

// The fields stand in the order in which ToJson unpacks them, so cases can be written as {8,
// "bow", 2}.
struct Soldier {
    int cell;
    const char* type;
    int level;
};

// The comma goes in front of an entry unless the list is still empty, so no soldiers give "[]" and
// two give one comma between them.
std::string ToJson(const std::vector<Soldier>& soldiers) {
    std::string list;
    for (const auto& [cell, type, level] : soldiers)
        list += Format(R"({0}{{"index":{1},"type":"{2}","level":{3}}})", list.empty() ? "" : ",", cell, type, level);
    return '[' + list + ']';
}

class BoardTest : public tests::PlayTest {
protected:
    /// The first four cells to open are 8, 9, 14 and 15.
    void StartWith(int openCells, const std::vector<Soldier>& soldiers, const std::vector<Soldier>& waiting = {}) {
        SkipGuides();
        Start({{"LATTICE", std::to_string(openCells)},
               {"SOLDIERS", ToJson(soldiers)},
               {"Soldier_Cache", ToJson(waiting)},
               {"COIN", "0"}});
        player_->Wait(2);
    }
    void Drag(int from, int to) {
        player_->Drag(Cell{from}, Cell{to});
        player_->Wait(1);
    }
    /// The same in steps, making sure on the way that the piece is drawn over the cell when it is let go.
    void DropOver(int from, int to) {
        // Split into press, move and release because the piece can only be compared with the tile
        // while it is held.
        player_->Press(Cell{from});
        player_->MoveTo(Cell{to});
        EXPECT_EQ(CellDrawnUnderHeldPiece(), to);
        player_->Release();
        player_->Wait(1);
    }

    /// The cell whose tile the held piece's foot is drawn on, by the picture alone; -1 when it is between tiles.
    static int CellDrawnUnderHeldPiece() {
        // Half a tile's side in world units. It leaves a gap between neighbouring tiles, where the
        // answer is -1.
        constexpr float kHalfTile = 1.15f;
        const engine::Camera* camera = engine::Camera::Main();
        const PlayerDrapScene* board = PlayerDrapScene::Instance();
        const auto onScreen = [&](Vec3 world) { return Vec2{camera->WorldToScreen(world)}; };
        // Needs a held piece: pickedCube is followed without a check.
        const Vec2 foot = onScreen(board->pickedCube->Owner()->Position());
        for (int cell = 0; cell < PlayerDrapScene::kCellCount; ++cell) {
            const Vec3 middle = board->LatticeList[cell]->Owner()->Position();
            // The corners go round the tile in one direction, which the side test below relies on.
            // In another order a point in the middle would fall on different sides of the edges.
            const Vec2 corners[] = {
                onScreen(middle + Vec3{-kHalfTile, 0, -kHalfTile}), onScreen(middle + Vec3{kHalfTile, 0, -kHalfTile}),
                onScreen(middle + Vec3{kHalfTile, 0, kHalfTile}), onScreen(middle + Vec3{-kHalfTile, 0, kHalfTile})};
            bool inside = true;
            for (int side = 0; side < 4; ++side) {
                const Vec2 edge = corners[(side + 1) % 4] - corners[side], toFoot = foot - corners[side];
                // The cross product is positive when the foot lies to the left of the edge. For a
                // tile from (0,0) to (10,10) and a foot at (5,5), the first edge gives 10*5 - 0*5
                // = 50, inside. A foot at (12,5) gives 0*5 - 10*2 = -20 on the second edge,
                // outside. A foot exactly on an edge gives 0 and counts as outside.
                inside = inside && edge.x * toFoot.y - edge.y * toFoot.x > 0;
            }
            if (inside) return cell;
        }
        return -1;
    }

    /// The pieces, as "sword2@14". Each must stand for a record of the player's list.
    static std::vector<std::string> Board() {
        // The strings keep the order of soldierDragList, so tests that compare with ElementsAre or
        // == also check that order.
        std::vector<std::string> pieces;
        const SoldierList& records = PlayerData::Instance()->SoldierModels();
        for (const SoldierDrag* piece : PlayerDrapScene::Instance()->soldierDragList) {
            const SoldierRecord& soldier = piece->GetData();
            EXPECT_THAT(records, testing::Contains(soldier));
            pieces.push_back(Format("{0}{1}@{2}", soldier->type, soldier->level, soldier->index));
        }
        // The loop finds pieces without a record; equal sizes also expose a record without a
        // piece.
        EXPECT_EQ(pieces.size(), records.size());
        return pieces;
    }
    static const SoldierList& Waiting() { return PlayerData::Instance()->SoldierModelsCache(); }
};

TEST_F(BoardTest, ADropMergesSwapsMovesOrFliesBackAndIsSavedAtOnce) {
    struct Case {
        const char* what;
        std::vector<Soldier> soldiers;
        int to;
        std::vector<std::string> expected;
    };
    // The dragged soldier stands in cell 8 in each case. The two cases with a partner in cell 9
    // make sure that a piece carried past an equal one merges only where it is let go.
    const Case cases[] = {
        {"merge", {{8, "bow", 2}, {15, "bow", 2}}, 15, {"bow3@15"}},
        {"other type", {{8, "bow", 2}, {9, "gun", 2}}, 9, {"bow2@9", "gun2@8"}},
        {"other level", {{8, "bow", 2}, {14, "bow", 1}}, 14, {"bow2@14", "bow1@8"}},
        {"top level", {{8, "mage", 5}, {9, "mage", 5}}, 9, {"mage5@9", "mage5@8"}},
        {"free cell, past a partner", {{8, "sword", 1}, {9, "sword", 1}}, 15, {"sword1@15", "sword1@9"}},
        {"locked cell, past a partner", {{8, "sword", 1}, {9, "sword", 1}}, 11, {"sword1@8", "sword1@9"}},
    };
    for (const auto& [what, soldiers, to, expected] : cases) {
        StartWith(4, soldiers);
        Drag(8, to);
        EXPECT_EQ(Board(), expected) << what;
        // Four cells are open, so a merge that leaves one piece gives 3 free cells and the other
        // cases give 2.
        EXPECT_EQ(PlayerDrapScene::Instance()->GetSimpleLatticeNum(), 4 - std::ssize(expected)) << what;
        // Killing the game straight after the drag shows that the drop itself was saved, and
        // reading the board again shows that the order of the pieces survives too.
        KillAndRestart();
        player_->Wait(1);
        EXPECT_EQ(Board(), expected) << what;
    }
}

TEST_F(BoardTest, APieceLandsOnTheCellThatItIsSeenOverInEveryCornerOfEveryScreen) {
    for (const auto& [width, height] : {std::pair{576, 1024}, {450, 1000}}) {
        options_.width = width;
        options_.height = height;
        StartWith(36, {{14, "sword", 1}});
        int from = 14;
        // With six cells to a row, the route climbs the first column from 0 to 30, then passes the
        // corners 35 and 5 on its way back to 0.
        for (const int to : {0, 6, 12, 18, 24, 30, 31, 35, 29, 5, 2, 0}) {
            // std::exchange hands over the old cell and stores the new one, so each drop starts
            // where the last one ended: 14 to 0, then 0 to 6.
            DropOver(std::exchange(from, to), to);
            EXPECT_THAT(Board(), ElementsAre(Format("sword1@{0}", to))) << width;
        }
    }
}

TEST_F(BoardTest, APieceDroppedOnTheLeftColumnMeetsTheSoldierThatItIsSeenOver) {
    struct Case {
        int to;
        std::vector<std::string> expected;
    };
    // Each cell has a neighbour below it and to its right that a drop beside the mark would move, swap or merge.
    const std::vector<Soldier> army = {{14, "sword", 1}, {0, "gun", 1},  {1, "sword", 1},  {6, "sword", 1},
                                       {7, "sword", 1},  {12, "bow", 1}, {13, "sword", 1}, {19, "sword", 1}};
    // The four drops cover a swap with another type (0 and 12), a merge (6) and a move to a free
    // cell (18). Only the merge leaves seven pieces instead of eight.
    const Case cases[] = {
        {0, {"gun1@14", "sword1@0", "sword1@1", "sword1@6", "sword1@7", "bow1@12", "sword1@13", "sword1@19"}},
        {6, {"gun1@0", "sword1@1", "sword2@6", "sword1@7", "bow1@12", "sword1@13", "sword1@19"}},
        {12, {"sword1@12", "gun1@0", "sword1@1", "sword1@6", "sword1@7", "bow1@14", "sword1@13", "sword1@19"}},
        {18, {"sword1@18", "gun1@0", "sword1@1", "sword1@6", "sword1@7", "bow1@12", "sword1@13", "sword1@19"}},
    };
    for (const auto& [to, expected] : cases) {
        StartWith(36, army);
        DropOver(14, to);
        // The order is left open here, since only the cells that were hit matter.
        EXPECT_THAT(Board(), UnorderedElementsAreArray(expected)) << "onto cell " << to;
    }
}

TEST_F(BoardTest, APressOnABadgeOrATileLiftsThatCellsSoldierAndNotTheOneInFront) {
    /// Of the tag's height, and of a cell's frame as drawn: 126 of its 128 pixels, 2.5 units wide.
    constexpr float kTagHalfHeight = 0.425f, kTileHalfDepth = 1.23f;
    /// Pixels inside an edge.
    constexpr float kInside = 1;
    constexpr const char* kTypes[] = {"sword", "hammer", "gun", "bow", "mage", "knight"};
    // A full board gives the pieces neighbours that could be lifted by mistake. Cell 20 gets type
    // 20 % 6 = 2, "gun", and level 1 + 20 / 6 % 5 = 4; the last row wraps round to level 1.
    std::vector<Soldier> army;
    for (int cell = 0; cell < PlayerDrapScene::kCellCount; ++cell)
        army.push_back({cell, kTypes[cell % std::size(kTypes)], 1 + cell / 6 % 5});
    for (const auto& [width, height] : {std::pair{576, 1024}, {450, 1000}}) {
        options_.width = width;
        options_.height = height;
        StartWith(36, army);
        const engine::Camera* camera = engine::Camera::Main();
        const auto onScreen = [&](Vec3 world) { return Vec2{camera->WorldToScreen(world)}; };
        ASSERT_THAT(Board(), testing::SizeIs(army.size()));
        for (const SoldierDrag* piece : PlayerDrapScene::Instance()->soldierDragList) {
            const int cell = piece->GetData()->index;
            // The tag's own matrix carries its scale and tilt, so a point given in the tag's space
            // lands where it is drawn. Its last column is the tag's origin.
            const Mat4 tag = piece->Owner()->Require("Badge/Tag")->WorldMatrix();
            const Vec3 middle = PlayerDrapScene::Instance()->LatticeList[cell]->Owner()->Position();
            // Two of the points lie one pixel above a lower edge, where a neighbour in front is
            // most likely to take the press.
            const std::pair<const char*, Vec2> presses[] = {
                {"the badge's foot", onScreen(Vec3{tag * Vec4{0, -kTagHalfHeight, 0, 1}}) + Vec2{0, kInside}},
                {"the badge's middle", onScreen(Vec3{tag[3]})},
                {"the tile's lower edge", onScreen(middle + Vec3{0, 0, -kTileHalfDepth}) + Vec2{0, kInside}},
            };
            for (const auto& [where, point] : presses) {
                player_->Press(point);
                const SoldierDrag* lifted = PlayerDrapScene::Instance()->pickedCube;
                // When nothing was lifted the index reads -1, which matches no cell, so the check
                // fails without following a null piece.
                EXPECT_EQ(lifted ? lifted->GetData()->index : -1, cell) << where << " at " << width << "x" << height;
                player_->Release();
                // The three points were worked out before the first press, so the piece has to be
                // back in its place before the next one.
                player_->Wait(0.6);
            }
        }
    }
}

TEST_F(BoardTest, APressThatDoesNotMoveLeavesThePieceInItsCellHoweverLongTheCameraZooms) {
    struct Case {
        int cell;
        double held;
        /// Pixels, less than a tap may wander.
        Vec2 wobble;
    };
    // The last case moves 4 pixels across and 3 down or up, 5 in all, which must still count as
    // holding still.
    for (const auto& [cell, held, wobble] : {Case{0, 1, {}}, {0, 2, {}}, {30, 2, {}}, {5, 2, {}}, {0, 2, {4, -3}}}) {
        StartWith(36, {{cell, "sword", 1}});
        // Kept from before the hold. Locating the cell again once the camera has zoomed would give
        // another point, and the move below would no longer stand for a finger at rest.
        const Vec2 press = player_->Locate(Cell{cell});
        player_->Press(press);
        player_->Wait(held);
        player_->MoveTo(press + wobble);
        player_->Release();
        player_->Wait(1);
        EXPECT_THAT(Board(), ElementsAre(Format("sword1@{0}", cell))) << "held " << held << " s";
    }
}

TEST_F(BoardTest, SoldiersWaitForACellInOrderAndSurviveAKill) {
    // The four open cells are all taken, so both soldiers bought next have to wait.
    StartWith(4, {{8, "sword", 1}, {9, "sword", 1}, {14, "gun", 1}, {15, "gun", 1}});
    PlayerDrapScene::Instance()->BuySoldier("mage", 3);
    PlayerDrapScene::Instance()->BuySoldierSoldierUnlock("bow", 1);
    KillAndRestart();
    player_->Wait(2);
    EXPECT_EQ(Waiting().size(), 2u);

    // The merge in cell 9 empties cell 8, and the mage, bought first, moves in. The next merge
    // empties cell 15 for the bow.
    Drag(8, 9);
    EXPECT_THAT(Board(), UnorderedElementsAre("mage3@8", "sword2@9", "gun1@14", "gun1@15"));
    Drag(15, 14);
    EXPECT_THAT(Board(), UnorderedElementsAre("mage3@8", "sword2@9", "gun2@14", "bow1@15"));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(BoardTest, AnImpossibleSaveIsMendedWithoutLosingARealSoldier) {
    // The second soldier in cell 8, the one in cell 99 and the one in the locked cell 0 are real
    // and only need another place. The unknown type and the levels 6 and 0 are dropped.
    StartWith(4, {{8, "sword", 1}, {8, "bow", 2}, {99, "gun", 3}, {0, "mage", 1}, {9, "dragon", 1}, {14, "bow", 6}},
              {{0, "bow", 0}, {0, "knight", 2}});
    // Five real soldiers share four cells: the sword keeps its own, the knight that was already
    // waiting and two displaced soldiers take the rest, and the mage is left to wait.
    EXPECT_THAT(Board(), ElementsAre("sword1@8", "knight2@9", "bow2@14", "gun3@15"));
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting().front()->type, "mage");
    // One line for the dragon, one for the bow of level 6 and one for the bow of level 0; soldiers
    // that were merely moved are not counted.
    EXPECT_EQ(log_.Count("cannot exist"), 3);
}

TEST_F(BoardTest, ADrawnCardKeepsItsCellAndItsIdentity) {
    StartWith(4, {{8, "sword", 1}});
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    board->BuySoldier("bow", false);
    board->BuySoldier("knight", 3);
    board->BuySoldier("gun", true);
    board->InitLastModel();
    // The gun ends in cell 9, the first one free after the sword, with no bow left on the board.
    // The knight bought in between keeps cell 14.
    EXPECT_THAT(Board(), ElementsAre("sword1@8", "knight3@14", "gun1@9"));
}

TEST_F(BoardTest, SwitchingDragsOffInMidAirPutsThePieceBackAndFreesTheButtons) {
    StartWith(4, {{8, "sword", 1}});
    player_->Press(Cell{8});
    player_->MoveTo(Cell{15});
    // The piece hangs over the free cell 15 at this moment, so a release that still counted as a
    // drop would show up as "sword1@15".
    PlayerDrapScene::Instance()->EnableDrags(false);
    player_->Release();
    player_->Wait(1);
    EXPECT_THAT(Board(), ElementsAre("sword1@8"));
    // A hold that had not been let go could swallow this tap; the button disappearing shows that
    // it got through.
    player_->Tap("FightButton");
    EXPECT_FALSE(player_->IsActive("FightButton"));
}

TEST_F(BoardTest, TheMousePointerHidesWhileAPieceIsHeldAndComesBackHoweverTheHoldEnds) {
    const std::vector<Soldier> pair = {{8, "bow", 2}, {9, "bow", 2}};
    // Enough for a sale; level 3 sells at once at stage 1, level 4 is asked about.
    const auto archers = [](int level) {
        std::vector<Soldier> soldiers;
        for (int cell = 0; cell < 8; ++cell) soldiers.push_back({cell, "bow", level});
        return soldiers;
    };
    const auto hidden = [] { return Input::IsCursorHidden(); };
    const auto release = [&] { player_->Release(); };
    // Each case starts a hold on its first soldier and carries it to `over`, and `end` finishes
    // the hold in its own way. The loop at the bottom makes the checks that are common to them.
    struct Case {
        const char* what;
        int openCells;
        std::vector<Soldier> soldiers;
        playtest::Place over;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"dropped on a free cell", 4, pair, Cell{15}, release},
        {"merged", 4, pair, Cell{9},
         [&] {
             player_->Release();
             EXPECT_THAT(Board(), ElementsAre("bow3@9"));
         }},
        {"dropped beside the board", 4, pair, Vec2{options_.width - 1.f, options_.height / 2.f}, release},
        {"sold at the altar", PlayerDrapScene::kCellCount, archers(3), "Altar(Clone)",
         [&] {
             player_->Release();
             // Eight archers less the one sold, with no wait in between: the sale is complete on
             // release.
             EXPECT_EQ(PlayerData::Instance()->SoldierModels().size(), 7u);
         }},
        {"dropped on the altar, which asks first", PlayerDrapScene::kCellCount, archers(4), "Altar(Clone)",
         [&] {
             player_->Release();
             EXPECT_TRUE(player_->IsActive("TipsText"));
             EXPECT_FALSE(hidden()) << "the question's buttons want the pointer";
             player_->Tap("NoBtn");
         }},
        {"put back for a battle", 4, pair, Cell{15},
         [&] {
             BattleController::Instance()->SetFightStartState(true, 1, 1);
             // The button is still down here. The battle has to end the hold by itself, as do the
             // rebuild, the minimising and the lost focus below.
             player_->Wait(0.1);
         }},
        {"dropped under a window that opened", 4, pair, Cell{15},
         [&] {
             WindowsManager::_instance()->OpenSettingWindow();
             player_->Wait(0.5);
             // Opening a window does not end a hold, so the pointer returns only with the release.
             EXPECT_TRUE(hidden()) << "the button still holds the piece";
             player_->Release();
         }},
        {"destroyed with the pieces rebuilt", 4, pair, Cell{15},
         [&] {
             PlayerDrapScene::Instance()->InitSoldierView();
             player_->Wait(0.1);
             // The held piece is among those rebuilt, so the board must no longer point to it.
             EXPECT_FALSE(PlayerDrapScene::Instance()->pickedCube);
         }},
        {"cancelled by minimising", 4, pair, Cell{15},
         [&] {
             player_->Away(60);
             player_->Wait(0.1);
         }},
        {"cancelled by losing the focus", 4, pair, Cell{15},
         [&] {
             Input::FeedCancel();
             player_->Wait(0.1);
         }},
    };
    // A check without a hold comes first: cell 15 is empty, so dragging from it must leave the
    // pointer visible.
    StartWith(4, pair);
    player_->Press(Cell{15});
    player_->MoveTo(Cell{14});
    EXPECT_FALSE(hidden()) << "a press on a free cell holds nothing";
    player_->Release();

    for (const auto& [what, openCells, soldiers, over, end] : cases) {
        SCOPED_TRACE(what);
        StartWith(openCells, soldiers);
        player_->Press(Cell{soldiers.front().cell});
        player_->MoveTo(over);
        // Stops here if nothing was picked up, since the pointer checks would then say nothing
        // about a hold.
        ASSERT_TRUE(PlayerDrapScene::Instance()->pickedCube);
        EXPECT_TRUE(hidden());
        end();
        EXPECT_FALSE(hidden());
        // Where the button is still down, it comes up now, and nothing hides the pointer again.
        player_->Release();
        player_->Wait(1);
        EXPECT_FALSE(hidden());
    }
}

TEST_F(BoardTest, PiecesEarnTheirStatedRateAndTwiceThatWithDoubleCoins) {
    StartWith(4, {{8, "mage", 4}, {9, "bow", 3}});
    // std::stod reads the leading number and ignores what follows it.
    const double perMinute = std::stod(player_->Text("text_Average"));
    const auto earnedIn = [&](int minutes) {
        const std::uint64_t before = PlayerData::Instance()->Coin();
        player_->Wait(60 * minutes);
        return static_cast<double>(PlayerData::Instance()->Coin() - before) / minutes;
    };
    // Coins arrive in separate payments, so a window of two minutes may catch one more or one less
    // than the average. The margin is a tenth of the expected rate, here and in the doubled case.
    EXPECT_NEAR(earnedIn(2), perMinute, perMinute * 0.1);
    // 300 seconds outlast the two minutes measured next, so the bonus cannot run out halfway.
    PlayerData::Instance()->SetDoubleCoinTimeCold(300);
    EXPECT_NEAR(earnedIn(2), 2 * perMinute, perMinute * 0.2);
}

TEST_F(BoardTest, APieceShowsItsLevelOnTheBoardAndFightsAtFullSize) {
    StartWith(4, {{8, "sword", 3}, {9, "sword", 3}});
    Drag(8, 9);
    EXPECT_EQ(player_->Text("Badge/Tag"), "4");

    player_->Tap("FightButton");
    const auto* battle = zubdemo::vorn::BattleController::Instance();
    ASSERT_TRUE(player_->WaitFor([&] { return battle->battleStarted; }, 5));
    EXPECT_FALSE(player_->IsActive("Badge/Tag"));
    // Pieces may be scaled on the board, but a unit in battle must be back at 1.
    for (const auto& unit : battle->players) EXPECT_NEAR(unit->Owner()->LocalScale().x, 1, 1e-4);
}

TEST_F(BoardTest, WhileAPieceIsHeldItsSignsTellWhatLettingGoWouldDo) {
    StartWith(4, {{8, "bow", 2}, {9, "bow", 2}, {14, "gun", 2}});
    const auto signs = [&] {
        if (!player_->IsActive("DropEffect")) return std::string("none");
        int stars = 0;
        // Counts the stars that are lit, so "3 stars" over an equal level 2 piece announces the
        // level after the merge.
        for (int star = 1; star <= kMaxSoldierLevel; ++star) stars += player_->IsActive(Format("Star{0}", star));
        return Format("{0} stars{1}{2}", stars, player_->IsActive("effct_uplevel") ? ", level up" : "",
                      player_->IsActive("effct_turn") ? ", swap" : "");
    };
    struct Case {
        int over;
        const char* expected;
    };
    player_->Press(Cell{8});
    // Cell 8 is the piece's own and promises no change. Cell 9 comes up twice, the second time
    // after a swap and a free cell, to show that signs switched off come on again and old ones do
    // not linger.
    for (const auto& [over, expected] : {Case{8, "2 stars"}, Case{9, "3 stars, level up"}, Case{14, "2 stars, swap"},
                                         Case{15, "2 stars"}, Case{9, "3 stars, level up"}}) {
        player_->MoveTo(Cell{over});
        EXPECT_EQ(signs(), expected) << "over cell " << over;
    }
    player_->Release();
    // Read without waiting: the signs have to go in the same step as the release.
    EXPECT_EQ(signs(), "none");
    EXPECT_THAT(Board(), ElementsAre("bow3@9", "gun2@14"));
}

TEST_F(BoardTest, APieceDraggedPastTheBoardStopsAtItsEdgeUntilThereIsAnAltar) {
    constexpr float kBoardEdge = 6.7f;
    // The held piece stands one unit to the left of the point under the finger, so at the edge its
    // x is 6.7 - 1 = 5.7.
    constexpr float kBesideFinger = -1;
    for (const bool altar : {false, true}) {
        // Twelve open cells bring the altar and four do not, which decides how far to the right a
        // piece may go.
        StartWith(altar ? 12 : 4, {{8, "sword", 1}});
        player_->Press(Cell{8});
        player_->MoveTo(Vec2{static_cast<float>(options_.width - 1), options_.height / 2.f});
        const Vec3 held = PlayerDrapScene::Instance()->pickedCube->Owner()->Position();
        if (altar)
            EXPECT_GT(held.x, BattleController::Instance()->AltarItem_->Owner()->Position().x + kBesideFinger);
        else
            EXPECT_FLOAT_EQ(held.x, kBoardEdge + kBesideFinger);
        EXPECT_FLOAT_EQ(held.y, 2.5f);
        // Taken back to its own cell before the release, so that it is not let go at the altar.
        player_->MoveTo(Cell{8});
        player_->Release();
    }
}

TEST_F(BoardTest, AMergedPieceIsPaidAtItsNewLevelFromTheEndOfTheIntervalThatRuns) {
    StartWith(4, {{8, "gun", 2}, {9, "gun", 2}});
    const auto rate = [](int level) { return GameData::Instance()->GetUnitConf(UnitCategory::SwordMan, level); };
    // If both levels paid the same, the payments below could not tell them apart.
    ASSERT_NE(rate(2)->coinNum, rate(3)->coinNum);
    Drag(8, 9);
    std::vector<std::uint64_t> payments;
    std::uint64_t coins = PlayerData::Instance()->Coin();
    // Long enough for the interval already running when the merge happens and a whole one after
    // it, with two seconds to spare.
    const double longest = rate(2)->intervalTime + rate(3)->intervalTime + 2;
    // Steps of a tenth of a second keep two payments from being read as one sum.
    for (double waited = 0; waited < longest && payments.size() < 2; waited += 0.1) {
        player_->Wait(0.1);
        if (const std::uint64_t now = PlayerData::Instance()->Coin(); now != coins)
            payments.push_back(now - std::exchange(coins, now));
    }
    EXPECT_THAT(payments, ElementsAre(rate(3)->coinNum, rate(3)->coinNum));
}

/// What a player reads of a coin label: its coin and its text, which is narrower than the text's rectangle.
Bounds ShownPart(const SceneObject& label, const SceneObject& canvas) {
    Bounds shown = UiRect::Of(label.Find("Coin"))->BoundsIn(&canvas);
    SceneObject* text = label.Find("Text");
    Bounds words = UiRect::Of(text)->BoundsIn(&canvas);
    // The ratio turns the text's own units into canvas units. A rectangle 100 wide that covers 50
    // on the canvas has a ratio of 0.5, so text 30 wide covers 15, measured from the left edge.
    words.max.x =
        words.min.x + text->GetComponent<Label>()->TextSize().x * (words.Size().x / UiRect::Of(text)->Width());
    shown.Include(words);
    return shown;
}

TEST_F(BoardTest, TheCoinLabelsOfNeighbouringPiecesComeToRestApart) {
    constexpr int kRows = 3;
    constexpr int kRowLength = 6;
    std::vector<Soldier> soldiers;
    // Cells 0 to 17 fill three whole rows, so labels have neighbours beside them as well as above
    // and below.
    for (int cell = 0; cell < kRows * kRowLength; ++cell) soldiers.push_back({cell, "sword", 5});
    StartWith(PlayerDrapScene::kCellCount, soldiers);
    const SceneObject& canvas = player_->Require("UICanvas");
    const SceneObject& labels = player_->Require("GoldParent");

    // A label fades once it has risen: that is where it is read.
    std::size_t mostAtRest = 0;
    // Counted afresh in each sample, so one lasting overlap adds up; only zero passes.
    int overlaps = 0;
    // The condition returns false on purpose: the wait then runs its full two pay intervals and
    // serves to sample the labels along the way.
    player_->WaitFor(
        [&] {
            std::vector<Bounds> resting;
            for (const SceneObject* label : labels.Children()) {
                const float alpha = label->GetComponent<CanvasGroup>()->Alpha();
                if (label->IsActive() && alpha > 0 && alpha < 1) resting.push_back(ShownPart(*label, canvas));
            }
            for (std::size_t i = 0; i < resting.size(); ++i)
                for (std::size_t j = 0; j < i; ++j) overlaps += OverlapOnCanvas(resting[i], resting[j]);
            mostAtRest = std::max(mostAtRest, resting.size());
            return false;
        },
        2 * GameData::Instance()->GetUnitConf(UnitCategory::SwordMan, 5)->intervalTime);
    // Guards the check below, which would pass for nothing if the labels were never at rest
    // together.
    EXPECT_GE(mostAtRest, static_cast<std::size_t>(kRows));
    EXPECT_EQ(overlaps, 0);
}

}  // namespace
