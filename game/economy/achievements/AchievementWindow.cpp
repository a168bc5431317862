/*
 * Shows the achievements in a recycled list, in the controller's display order. Opening the window
 * and collecting a reward both sort first and redraw afterwards, because MakeRow finds its data by
 * position in that order. Rows hold copies, so a change in the player's record shows only after
 * such a redraw.
 */
#include "game/economy/achievements/AchievementWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/RecycledList.h"
#include "game/economy/achievements/AchievementController.h"
#include "game/economy/achievements/AchievementRefs.h"
#include "game/economy/achievements/AchievementUIItem.h"
#include "game/foundation/player/AchievementDataItem.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/screens/common/Toolkit.h"

namespace {

constexpr char kRowTemplate[] = "UIAchievementItem";
constexpr float kRewindDelay = 0.1f;
constexpr float kRewindOffset = 1;

}  // namespace

REGISTER_COMPONENT(AchievementWindow);

void AchievementWindow::OnCreated() {
    const auto* parts = Owner()->RequireComponent<zubgame::art::UIAchievement>();
    parts->CloseBtn->onClick.Connect(this, &AchievementWindow::Close);
    list_ = parts->ScrollRect_->RequireComponent<RecycledList>();
}

void AchievementWindow::OnFirstFrame() {
    const auto count = static_cast<int>(AchievementController::achievementDataItemList().size());
    list_->Init(this, count, [this](int index) { return MakeRow(index); });
}

void AchievementWindow::Open() {
    Owner()->SetActive(true);
    SortAndRefresh();
    After(kRewindDelay, [this] { list_->JumpTo(0, kRewindOffset); });
}

void AchievementWindow::Close() {
    Owner()->SetActive(false);
    BaseWindow::Close();
}

void AchievementWindow::GetRewardCallBack() {
    SortAndRefresh();
}

void AchievementWindow::SortAndRefresh() {
    AchievementController::Instance()->SortList();
    // Before OnFirstFrame has set the list up there is nothing to redraw; its first rows then come
    // from the order sorted just above.
    if (list_->IsInitialized()) list_->RefreshShown();
}

SceneObject* AchievementWindow::MakeRow(int index) {
    const AchievementDataItem* item = AchievementController::Instance()->SortedItem(index);
    if (!item) return nullptr;
    Log::Info("Index={0}", index);
    SceneObject* object = list_->NewItem(kRowTemplate);
    // A recycled object may already carry the component. Its old data is overwritten and Init
    // draws it anew, so nothing of the former row remains.
    auto* row = EngineExtensions::GetOrAddComponent<AchievementUIItem>(object);
    row->currdata = *item;
    row->Init();
    return object;
}
