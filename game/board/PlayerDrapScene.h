#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/foundation/DataConfiger.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/player/SoldierLatticeModel.h"

namespace zubdemo::vorn {
class FormGridData;
}
class DropEffectController;
class SoldierDrag;

/// The army board: 6 x 6 cells, and a piece for each of the player's soldiers. The pieces are made anew from the
/// saved list whenever a field is prepared. Other screens hand their soldiers to it; the player drags them to merge,
/// swap, move or sell them.
class PlayerDrapScene : public Singleton<PlayerDrapScene> {
public:
    using FormGridData = zubdemo::vorn::FormGridData;

    static constexpr int kCellCount = 36;
    static constexpr int kNoCell = -1;

    void Describe(Fields& fields) override;

    // Cells (PlayerDrapScene.cpp)

    /// Opens the next cell of the table. The caller then counts it with PlayerData::ChangeLattice.
    void SetLatticeUnLock();
    void SetLatticeUnLock(FormGridData* cell);
    /// Both steps in one.
    void OpenNextCell();
    /// The first open cell without a soldier, or kNoCell.
    int GetSimpleLattice() const;
    int GetSimpleLatticeNum() const;
    bool HasFreeCell() const { return GetSimpleLattice() != kNoCell; }
    bool LatticeListInited() const { return latticeListInited_; }

    // Soldiers (PlayerDrapScene.Soldiers.cpp). One that finds the board full joins the player's waiting queue.

    /// Rebuilds the cells and the pieces from the player's record.
    void InitSoldierView();
    void BuySoldier(const std::string& type, int level);
    /// The soldier is safe in the waiting queue at once, and is placed after the delay at the latest.
    void BuySoldierLater(const std::string& type, int level, float delay);
    /// Saves a drawn card as a level-1 soldier and reserves its cell, or changes the type of the card so saved.
    void BuySoldier(const std::string& type, bool replaceLast);
    /// Makes the piece of the drawn card.
    void InitLastModel();
    void BuySoldierSoldierUnlock(const std::string& type, int level);
    /// Places the soldier that has waited longest; false when nobody waits or no cell is free.
    bool CreateModelInCache();
    void SetNavState(bool b);
    int SoldierMaxLevel() const { return soldierMaxLevel; }

    // Dragging (PlayerDrapScene.Drag.cpp)

    /// Switching it off puts a held piece back.
    void EnableDrags(bool enable);
    /// Lets touches through the user interface reach the board.
    void SetIgnoreUIBlock(bool ignore) { ignoreUIBlock = ignore; }
    /// The pieces cannot be picked up any more.
    void startBattle();
    /// The piece, and after it every piece that it can merge with.
    std::vector<Ref<SoldierDrag>> GetUpgradableTargets(SoldierDrag* piece) const;

    static Vec2 TouchPosition();
    /// A touch has just begun, and not on the user interface.
    bool IsTouchDown() const;
    bool IsTouchedUI() const;
    /// Nothing touches the screen.
    static bool IsTouchUp();

    /// The tutorial is showing two pieces to merge.
    bool UpgradeGuideStarted() const { return !guideSoldiers.empty(); }

    /// In the order of their numbers.
    std::vector<Ref<FormGridData>> LatticeList;
    /// In the order of their making.
    std::vector<Ref<SoldierDrag>> soldierDragList;
    /// The held piece, and the piece and the open cell under it.
    Ref<SoldierDrag> pickedCube, targetCube;
    Ref<FormGridData> targetFormGrid;
    /// The home screen ignores its buttons while this is set.
    bool isDraging = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void InitLatticeDefault();
    void InitLatticeList();
    void SetThelattceState(int index, bool isSimple);
    /// Switches every cell's highlight and merge glow off.
    void SetLatticeList();

    void MendSoldierList();
    void AddStarterSoldier();
    void CreateModel(const SoldierRecord& m, bool show);
    /// Gives the record the first free cell, or else queues it and tells the developer so with `fullBoardTip`.
    bool TakeFreeCell(const SoldierRecord& m, std::string_view fullBoardTip);
    void PlaceBought(const SoldierRecord& m);
    void PlaceWaitingSoldiers();
    /// Takes the piece and its record off the board.
    void RemoveSoldier(SoldierDrag* piece);
    void SetAverageCoins(int coinsPerMinute);

    void BeginDrag();
    void EndDrag();
    void TryPickupTarget();
    /// The piece that the player sees at the touch: its badge, else the nearest of the soldiers and tiles there.
    SoldierDrag* PieceDrawnUnderFinger() const;
    void MovePickedCube();
    /// Where a drop would land now: on the ground that the player sees the held piece over, which is neither under the
    /// finger nor straight below the piece.
    Vec3 DropPoint() const;
    void PackUP();
    void MergeIntoTarget();
    void UPLevel();
    void SwapWithTarget();
    void MoveToTargetCell();
    /// Sends the piece to its cell.
    void Back(SoldierDrag* piece);
    void ForgetDrag();
    void AnnouncePowerSoon();

    // Selling at the altar (PlayerDrapScene.Sale.cpp)
    void ShowAltarInvitation(bool show);
    void PreviewAltarPrice(float fingerX);
    /// Both are true when the player has been asked, and the piece has to stay where it is until the answer.
    bool OfferToAltar();
    bool AskIsDeleteSoldier(SoldierDrag* piece);
    /// Both are false when nothing was sold.
    bool DeleteThisSoldier(SoldierDrag* piece);
    bool JadeFormSellSoldier(SoldierDrag* piece);
    void AskPanelClickOK();
    void AskPanelClickNO();
    void EndQuestion();

    // The tutorial's merge lesson (PlayerDrapScene.MergeGuide.cpp)
    void HandleGuideMessage(const Message& message);
    void InitUpgradeGuide();
    void EndUpgradeGuide();
    void ShowHandAfter(float delay);
    void StopGuideHand();
    void OnPointerUp();

    Ref<SceneObject> AllParent;
    Ref<DropEffectController> dController;
    int LatticeWidth = 0;
    int LatticeHeight = 0;
    /// 1 for each open cell.
    std::array<int, kCellCount> lattice{};
    bool latticeListInited_ = false;
    int CurrGridOpenIndex = 0;
    int soldierMaxLevel = kMaxSoldierLevel;
    bool dragEnabled = true;
    bool ignoreUIBlock = false;
    /// Where the finger came down on the held piece, and whether it has moved from there since: a press that stays
    /// put drops the piece in its own cell, however far the zoom slides the board under it.
    Vec2 pressPosition_;
    bool fingerMoved_ = false;
    /// The pieces' coins a minute. A merge shows in it only at the next rebuild.
    int averageC = 0;
    /// A card that has been drawn but not yet taken: saved, but without a piece.
    SoldierRecord drawnCard_;

    static constexpr auto soldierTypes = DataConfiger::soldierTypes;

    /// A sale needs more soldiers than this, and is questioned from this level on.
    static constexpr int MaxSoldierDeleteCount = 6;
    static constexpr int MaxSoldierDeleteLevel = 4;
    /// The held soldier's price.
    int currentJade = 0;
    /// A question is open, about this piece.
    bool isTips = false;
    Ref<SoldierDrag> currentAskDeleteSoldier;

    std::vector<Ref<SoldierDrag>> guideSoldiers;
    Tween guideHandDelayTimer;
    bool UpgradeHandShow = false;
};
