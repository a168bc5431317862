/*
 * Looks after the board's cells: it collects them from the scene, works out from the player's
 * count and a table which are open, and finds free ones for new soldiers. The `lattice` array
 * holds what is open, while each cell itself knows whether it is taken. InitLatticeDefault fills
 * the array and InitLatticeList hands it on to the cells, so they must run in that order.
 */
#include "game/board/PlayerDrapScene.h"

#include "engine/scene/Fields.h"
#include "game/board/DropEffectController.h"
#include "game/board/FormGridData.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/ReadTablesManager.h"

REGISTER_COMPONENT(PlayerDrapScene);

void PlayerDrapScene::Describe(Fields& fields) {
    fields.Required("AllParent", AllParent);
    // The order in which the children are found becomes their numbering in InitLatticeList.
    for (FormGridData* cell : Owner()->GetComponentsInChildren<FormGridData>()) LatticeList.emplace_back(cell);
    fields.Check(LatticeList.size() == kCellCount, "expected 36 cells below the board");
}

void PlayerDrapScene::OnFirstFrame() {
    dController = DropEffectController::Instance();
    EventUtil::Subscribe(Msg::kGuides, {this, &PlayerDrapScene::HandleGuideMessage});
}

void PlayerDrapScene::InitLatticeDefault() {
    LatticeWidth = GameData::Instance()->SoldierLatticeWidth;
    LatticeHeight = GameData::Instance()->SoldierLatticeHeight;
    const int count = PlayerData::Instance()->Lattice();
    lattice.fill(0);
    for (const GridOpenData& row : ReadTablesManager::Instance()->GridOpenDataDic) {
        // Leaves at the first row beyond the count, which relies on rows in rising order: with a
        // count of 3, orders 1 to 3 open their cells and order 4 ends the loop.
        if (count <= 0 || row.order > count) break;
        // The table numbers cells from 1 and the array from 0, so row index 7 opens entry 6;
        // numbers outside the board are skipped.
        if (row.index >= 1 && row.index <= kCellCount) lattice[row.index - 1] = 1;
    }
}

void PlayerDrapScene::InitLatticeList() {
    latticeListInited_ = true;
    for (int i = 0; i < kCellCount; ++i) {
        LatticeList[i]->index = i;
        LatticeList[i]->InitState(lattice[i], false);
    }
    GuideEvent::SendAction(GuideAction::kLatticeInited);
}

void PlayerDrapScene::SetLatticeUnLock() {
    const int count = PlayerData::Instance()->Lattice();
    int isMax = -1;
    const GridOpenData* row = ReadTablesManager::Instance()->GetGridOpenDataByOrder(isMax, count);
    if (!row || row->index < 1 || row->index > kCellCount) return;
    CurrGridOpenIndex = row->order;
    SetLatticeUnLock(LatticeList[row->index - 1]);
    // The player's count does not include the new cell yet, so a count of 12 is reported as 13.
    AchievementMsg::Send(AchievementKeys::COND_UNLOCK, AchievementKeys::COND_TARGET_ARMYGRID, count + 1, true);
}

void PlayerDrapScene::SetLatticeUnLock(FormGridData* cell) {
    // The array and the cell each keep the open state, and have to change together.
    lattice[cell->index] = 1;
    cell->InitState(1, true);
}

void PlayerDrapScene::OpenNextCell() {
    // Reads the old count to choose the cell, so ChangeLattice must come after it.
    SetLatticeUnLock();
    PlayerData::Instance()->ChangeLattice();
}

int PlayerDrapScene::GetSimpleLattice() const {
    // Takes the first match in list order, so the lowest-numbered free cell is filled first.
    const auto free = std::ranges::find_if(LatticeList, [](const auto& cell) { return cell->IsFree(); });
    return free == LatticeList.end() ? kNoCell : (*free)->index;
}

int PlayerDrapScene::GetSimpleLatticeNum() const {
    return static_cast<int>(std::ranges::count_if(LatticeList, [](const auto& cell) { return cell->IsFree(); }));
}

void PlayerDrapScene::SetThelattceState(int index, bool isSimple) {
    // True stands for a taken cell: placing a soldier passes true, and removing one passes false.
    LatticeList[index]->SetIsSimple(isSimple ? 1 : 0);
}

void PlayerDrapScene::SetLatticeList() {
    for (FormGridData* cell : LatticeList) {
        cell->SetHeightLight(false);
        cell->ShowCanLevelUpEffect(false);
    }
}
