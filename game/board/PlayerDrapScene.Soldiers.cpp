/*
 * Keeps three things in step: the player's soldier records, the pieces on the board and the marks
 * on taken cells. A rebuild sifts the saved records and then makes a piece for each one kept; a
 * purchase makes a record, gives it a free cell or queues it, and then makes the piece. The
 * record's index ties it to its cell, so it must be valid before CreateModel runs. Waiting
 * soldiers are placed after a rebuild, a merge or a sale.
 */
#include "game/board/PlayerDrapScene.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/board/FormGridData.h"
#include "game/board/SoldierDrag.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/screens/home/MainWindow.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubdemo::vorn::BattleController;
using zubdemo::vorn::Entity;
using zubg_brannock::ZubAnalysis;

namespace {

constexpr char kBoardFullTip[] = "没有多余的格子可供购买了";
constexpr char kQueuedTip[] = "没有多余的格子可供购买了 加入缓存队列 下次有格子的时候将会生成该兵种";

SoldierRecord NewSoldier(std::string_view type, int level) {
    return std::make_shared<SoldierLatticeModel>(SoldierLatticeModel{.type = std::string(type), .level = level});
}

/// False, with a warning, for what only a damaged or edited save can hold.
bool CanExist(const SoldierRecord& soldier) {
    const bool known = GameData::NAME_TO_UNIT_CATEGORY.Contains(soldier->type);
    if (known && soldier->level >= 1 && soldier->level <= kMaxSoldierLevel) return true;
    Log::Warning("A saved soldier of type \"{0}\" and level {1} cannot exist, and is left out.", soldier->type,
                 soldier->level);
    return false;
}

}  // namespace

void PlayerDrapScene::InitSoldierView() {
    // CreateModel saves once for each soldier; the batch covers the whole rebuild.
    const Sav::Batch oneWrite;
    InitLatticeDefault();
    // Needs the open cells that InitLatticeDefault has just worked out. The starter below comes
    // after it, because mending may leave the list empty.
    MendSoldierList();
    PlayerData* player = PlayerData::Instance();
    if (player->SoldierModels().empty()) AddStarterSoldier();
    InitLatticeList();

    // A soldier that arrived after the field was cleared already has a piece.
    for (SoldierDrag* piece : std::exchange(soldierDragList, {}))
        if (piece) piece->Owner()->DestroyNow();
    // Each CreateModel adds its piece's coins, so the sum has to start from zero.
    averageC = 0;
    // Walks over a copy, since CreateModel works on the player's own list and may append to it.
    for (const SoldierRecord& soldier : SoldierList(player->SoldierModels())) CreateModel(soldier, false);
    PlaceWaitingSoldiers();
    SetNavState(false);
}

/// Leaves one soldier at most on each open cell, and marks those cells.
void PlayerDrapScene::MendSoldierList() {
    for (FormGridData* cell : LatticeList) cell->SetIsSimple(0);
    PlayerData* player = PlayerData::Instance();
    // Takes the whole list out first, so that the soldiers kept can be pushed back into it during
    // the loop.
    for (const SoldierRecord& soldier : std::exchange(player->SoldierModels(), {})) {
        if (!CanExist(soldier)) continue;
        const int cell = soldier->index;
        // An index of -1 or 36, a closed cell, or a second soldier on cell 5 sends the record to
        // the waiting queue instead of losing it. The range tests must stay in front, as they
        // guard the two lookups after them.
        if (cell < 0 || cell >= kCellCount || lattice[cell] != 1 || LatticeList[cell]->IsSimple() == 1) {
            player->SetSoldierCache(soldier);
            continue;
        }
        SetThelattceState(cell, true);
        player->SoldierModels().push_back(soldier);
    }
    player->SaveSoldierModels();
}

void PlayerDrapScene::AddStarterSoldier() {
    const auto open = std::ranges::find(lattice, 1);
    // With no open cell there is no starter, and the board stays empty.
    if (open == lattice.end()) return;
    const SoldierRecord starter = NewSoldier(soldierTypes[0], 1);
    starter->index = static_cast<int>(open - lattice.begin());
    SetThelattceState(starter->index, true);
    PlayerData::Instance()->SoldierModels().push_back(starter);
}

void PlayerDrapScene::CreateModel(const SoldierRecord& m, bool show) {
    const GameData* data = GameData::Instance();
    FormGridData* cell = LatticeList[m->index];
    auto* piece = data->SoldiersPrefab.Instantiate(data->SoldiersPrefabParent)->RequireComponent<SoldierDrag>();
    piece->Owner()->SetLocalPosition(cell->Owner()->LocalPosition());
    // For a soldier from the waiting queue this is where its cell becomes taken; for the others it
    // repeats a mark already made.
    SetThelattceState(m->index, true);
    if (show) cell->ShowUping();
    piece->SetData(m);
    piece->RefreshView();
    SetAverageCoins(SaturatingAdd(averageC, piece->AverageCoinNum));

    PlayerData* player = PlayerData::Instance();
    // Records are shared pointers, so this looks for the very same record and not an equal one.
    // After a rebuild or a drawn card it is already listed, and must not be added twice.
    if (std::ranges::count(player->SoldierModels(), m) == 0) player->SoldierModels().push_back(m);
    soldierDragList.emplace_back(piece);
    if (player->IsDoubleAtSpeed() && !BattleController::Instance()->isSpecial)
        MainWindow::Instance()->DoubleSpeedEffect(piece);
    EventUtil::Send(Msg::kLatticeChange);
    if (show) EventUtil::Send(Msg::kPowerChange);
    player->SaveSoldierModels();
}

// Neither saves nor lowers averageC; that is left to the caller. The piece is destroyed last
// because the lines before still need its record.
void PlayerDrapScene::RemoveSoldier(SoldierDrag* piece) {
    SetThelattceState(piece->GetData()->index, false);
    std::erase(PlayerData::Instance()->SoldierModels(), piece->GetData());
    std::erase(soldierDragList, piece);
    piece->Owner()->DestroyNow();
}

void PlayerDrapScene::SetAverageCoins(int coinsPerMinute) {
    averageC = coinsPerMinute;
    MainWindow::Instance()->UpdateAverageCoinTxt(averageC);
}

bool PlayerDrapScene::TakeFreeCell(const SoldierRecord& m, std::string_view fullBoardTip) {
    if (HasFreeCell()) {
        m->index = GetSimpleLattice();
        // Marked at once, before any piece exists, so that the next search cannot hand out the
        // same cell.
        SetThelattceState(m->index, true);
        return true;
    }
    PlayerData::Instance()->SetSoldierCache(m);
    EventUtil::Send(Msg::kTipMsg, fullBoardTip);
    return false;
}

void PlayerDrapScene::PlaceBought(const SoldierRecord& m) {
    CreateModel(m, true);
    AchievementMsg::Send(AchievementKeys::COND_BUY, AchievementKeys::COND_TARGET_ARMY);
}

void PlayerDrapScene::BuySoldier(const std::string& type, int level) {
    const SoldierRecord soldier = NewSoldier(type, level);
    // CanExist comes first, so that an impossible soldier neither takes a cell nor enters the
    // queue.
    if (CanExist(soldier) && TakeFreeCell(soldier, kBoardFullTip)) PlaceBought(soldier);
}

void PlayerDrapScene::BuySoldierLater(const std::string& type, int level, float delay) {
    // The type and level are not checked here but in CreateModelInCache, when the soldier leaves
    // the queue.
    PlayerData::Instance()->SetSoldierCache(NewSoldier(type, level));
    // Places whichever soldier is next in the queue, and does nothing if the queue has been
    // emptied in the meantime.
    After(delay, [this] { CreateModelInCache(); });
}

void PlayerDrapScene::BuySoldier(const std::string& type, bool replaceLast) {
    PlayerData* player = PlayerData::Instance();
    if (replaceLast && drawnCard_) {
        // The record in the player's list is this same object, so the new type shows there too and
        // the reserved cell stays.
        drawnCard_->type = type;
    } else {
        drawnCard_ = NewSoldier(type, 1);
        // Listed without a piece; InitLastModel makes that later. A card that found the board full
        // is in the queue instead.
        if (TakeFreeCell(drawnCard_, kBoardFullTip)) player->SoldierModels().push_back(drawnCard_);
    }
    player->SaveSoldierModels();
}

void PlayerDrapScene::InitLastModel() {
    // Empties drawnCard_ at once, so a second call does nothing and the next card starts a new
    // record.
    const SoldierRecord card = std::exchange(drawnCard_, nullptr);
    if (!card) return;
    PlayerData* player = PlayerData::Instance();
    const bool hasCell = std::ranges::count(player->SoldierModels(), card) > 0;
    const bool hasPiece =
        std::ranges::any_of(soldierDragList, [&](SoldierDrag* piece) { return piece && piece->GetData() == card; });
    // A queued card has no cell yet, and a rebuild since the draw may already have made the piece;
    // in both cases nothing is placed here.
    if (hasCell && !hasPiece) PlaceBought(card);
    // The card level has already gone up for this card.
    ZubAnalysis::QM_IOS_GetSoldier(card->type, ZubAnalysis::kSourceCoins,
                                   ReadTablesManager::Instance()->CardPrice(player->CardLevel() - 1));
}

void PlayerDrapScene::BuySoldierSoldierUnlock(const std::string& type, int level) {
    const SoldierRecord soldier = NewSoldier(type, level);
    if (!CanExist(soldier) || !TakeFreeCell(soldier, kQueuedTip)) return;
    PlaceBought(soldier);
    ZubAnalysis::QM_IOS_GetSoldier(type, ZubAnalysis::kSourceAd, PlayerData::Instance()->NextCardPrice());
}

bool PlayerDrapScene::CreateModelInCache() {
    // Must come before the queue is touched, or a soldier would be taken out with nowhere to
    // stand.
    if (!HasFreeCell()) return false;
    const Sav::Batch leavesQueueAndArrivesTogether;
    SoldierRecord soldier;
    // Drops impossible records until a usable one turns up or the queue is empty.
    do {
        soldier = PlayerData::Instance()->GetSoldierInCache();
        if (!soldier) return false;
    } while (!CanExist(soldier));
    soldier->index = GetSimpleLattice();
    PlaceBought(soldier);
    return true;
}

void PlayerDrapScene::PlaceWaitingSoldiers() {
    // Each success takes one more cell, so the loop ends with the queue empty or the board full.
    while (CreateModelInCache()) {
    }
}

void PlayerDrapScene::SetNavState(bool b) {
    for (Entity* entity : AllParent->GetComponentsInChildren<Entity>()) entity->EnableNavAgent(b);
}
