/*
 * Shows the challenges as a scrolling list and keeps one of them in the middle. Open rebuilds
 * currList from the table, refreshes the recycled list, and after a short delay brings the reached
 * challenge into view. The list asks OnGetItemByIndex for its entries, and OnLateFrame then sets
 * their prominence and the stage label from where they stand. The arrows start from the same
 * centre entry that the label names.
 */
#include "game/screens/special/SpacialMapWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/screens/UIUtil.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/home/MainWindow.h"
#include "game/screens/special/SpacialBattleItem.h"
#include "game/screens/special/SpecialRefs.h"

namespace {

constexpr float kFocusDelay = 0.1f;
// Distances from the middle, in world units.
constexpr float kCenterReach = 35;
constexpr float kFadeReach = 60;
constexpr float kProminenceAtReach = 0.6f;
constexpr float kProminenceBeyond = 0.3f;

// Falls evenly from 1 in the middle to 0.6 at a distance of 60, so 30 gives 0.8. Beyond 60 it
// drops straight to 0.3.
float ProminenceAt(float distance) {
    return distance <= kFadeReach ? std::lerp(1.f, kProminenceAtReach, distance / kFadeReach) : kProminenceBeyond;
}

}  // namespace

REGISTER_COMPONENT(SpacialMapWindow);

void SpacialMapWindow::OnAttached() {
    const auto* parts = Owner()->RequireComponent<zubgame::art::UIBattle>();
    closeBtn = parts->CloseBtn;
    leftBtn = parts->leftBtn;
    rightBtn = parts->rightBtn;
    stage = parts->BattleStageText;
    scrollRect = parts->ScrollRect;
    mLoopListView = scrollRect->Owner()->RequireComponent<RecycledList>();
    content1 = scrollRect->Owner()->Require("Viewport/1");

    closeBtn->onClick.Connect(this, &SpacialMapWindow::Close);
    for (const Ref<Button> button : {leftBtn, rightBtn})
        button->onClick.Connect(this, [this, button] { OnLeftOrRightBtnClick(button); });
}

void SpacialMapWindow::Open() {
    stage->Owner()->SetActive(true);
    WindowsManager::_instance()->SetStageActive(false);
    InitWindow();
    // Once every challenge is won, the last one stands in for the next.
    const int reached = std::min(PlayerData::Instance()->SpacialMapLevel(), EntryCount());
    After(kFocusDelay, [this, reached] { FocusOnCurrItem(reached - 1, true); });
}

void SpacialMapWindow::Close() {
    BaseWindow::Close();
    Owner()->SetActive(false);
    // Also lets go of the hold that SpecialResultWindow puts on the home buttons after a won
    // challenge.
    MainWindow::Instance()->HoldButtons(false);
    WindowsManager::_instance()->SetStageActive(true);
}

void SpacialMapWindow::InitWindow() {
    times = 1;
    currList.clear();
    // The list keeps pointers to the table's own rows, so they hold only as long as the table is
    // not reloaded or resized.
    for (int round = 0; round < times; ++round)
        for (const SpacialMapData& row : ReadTablesManager::Instance()->spacialMapDatas) currList.push_back(&row);

    // Set up once; later openings only refresh, and the callback then reads the refilled currList.
    if (!mLoopListView->IsInitialized())
        mLoopListView->Init(this, EntryCount(), [this](int index) { return OnGetItemByIndex(index); });
    mLoopListView->RefreshShown();
}

SceneObject* SpacialMapWindow::OnGetItemByIndex(int index) {
    if (index < 0 || index >= EntryCount()) return nullptr;
    SceneObject* object = mLoopListView->NewItem("UIBattleItem");
    // Its own name gives each entry's button a path of its own.
    object->SetName(Format("UIBattleItem_{0}", index + 1));
    // A recycled object may already carry the component, hence get or add. The fields must be set
    // before init, which reads currData at once.
    auto* entry = EngineExtensions::GetOrAddComponent<SpacialBattleItem>(object);
    entry->currData = currList[index];
    entry->window = this;
    entry->currMapLevel = index + 1;
    entry->currtimes = times;
    entry->init();
    return object;
}

// Works from the current positions in each late frame, so fading and label follow a drag as well
// as a button. With no centre entry the label keeps its last text.
void SpacialMapWindow::OnLateFrame() {
    for (int index = 0; index < EntryCount(); ++index)
        if (SpacialBattleItem* entry = ShownEntry(index))
            entry->SetProminence(ProminenceAt(DistanceFromCenter(*entry)));
    if (const SpacialBattleItem* center = GetTheCenterItem())
        stage->SetText(Format("{0}-{1}", Translate("ChallengeStage"), center->currMapLevel));
}

SpacialBattleItem* SpacialMapWindow::ShownEntry(int index) const {
    const SceneObject* object = mLoopListView->ShownItem(index);
    return object ? object->GetComponent<SpacialBattleItem>() : nullptr;
}

// Takes the first shown entry less than 35 units from the middle, so of two within reach the lower
// index wins. Failing that it gives the last entry, which is null when out of sight; callers must
// test for it.
SpacialBattleItem* SpacialMapWindow::GetTheCenterItem() const {
    for (int index = 0; index < EntryCount(); ++index)
        if (SpacialBattleItem* entry = ShownEntry(index); entry && DistanceFromCenter(*entry) < kCenterReach)
            return entry;
    return ShownEntry(EntryCount() - 1);
}

float SpacialMapWindow::DistanceFromCenter(const SpacialBattleItem& entry) const {
    return glm::distance(entry.mFlag->Position(), content1->Position());
}

void SpacialMapWindow::OnLeftOrRightBtnClick(const Button* button) {
    const SpacialBattleItem* center = GetTheCenterItem();
    if (!center) return;
    // From index 2 the left button leads to 1 and the right one to 3. A step past either end is
    // ignored.
    const int index = center->Index() + (button == leftBtn ? -1 : 1);
    if (index >= 0 && index < EntryCount()) FocusOnCurrItem(index, false);
}

void SpacialMapWindow::FocusOnCurrItem(int index, bool init) {
    if (!mLoopListView) return Log::Warning("InitTopTaskList loop view not ready");
    if (init) {
        const SpacialBattleItem* center = GetTheCenterItem();
        if (!center)
            Log::Warning("The carousel of challenges has no entry in its middle");
        else if (index < center->Index() || center->Index() < index - 1)
            mLoopListView->JumpTo(std::max(index - 1, 0));
        Owner()->SetActive(true);
    }
    After(kFocusDelay, [this, index] {
        // The entry is looked up only now, since the jump may have changed which ones are shown.
        // One still out of sight is left alone.
        if (const SpacialBattleItem* entry = ShownEntry(index))
            UIUtil::Instance()->CenterOnItem(UiRect::Of(entry->Owner()), scrollRect, scrollRect->Viewport(),
                                             scrollRect->Content());
    });
}
