/*
 * Opens the modal windows. Most go through Prepare, which builds the window from its template if
 * there is none yet, forgets the current window and asks for the mask; the opener then calls the
 * window's own Open. The two double offers live on objects already in the scene and take the
 * shorter path of OpenDoubleOffer. Some openers also hide the stage label, which HandleMask shows
 * again on the mask's hide message.
 */
#include "game/screens/WindowsManager.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/achievements/AchievementWindow.h"
#include "game/economy/altar/UIAltarWindow.h"
#include "game/economy/cards/FlipCards.h"
#include "game/economy/shop/ShopWindow.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/Messages.h"
#include "game/screens/BaseWindow.h"
#include "game/screens/SoldierUnlockWindow.h"
#include "game/screens/home/DoubleClickWindow.h"
#include "game/screens/result/ResultWindow.h"
#include "game/screens/settings/SettingWindow.h"
#include "game/screens/special/SpacialMapWindow.h"
#include "game/screens/special/SpecialResultWindow.h"

namespace {

// The keys must match the names that the openers pass to Prepare; a name without a row fails to
// open, with an error in the log.
const OrderedMap<std::string_view, std::string_view> kTemplatePaths = {
    {"ResultPanel", "UI/ResultPanelBatched"},
    {"SoldierUnlockWindow", "UI/SoldierUnlockWindow"},
    {"UISetting", "UI/UISetting"},
    {"UIShop", "UI/UIShop"},
    {"UIAltar", "UI/UIAltar"},
    {"GetSoldierCard", "UI/GetSoldierCard"},
    {"UIAchievement", "UI/UIAchievement"},
    {"SpacialMap", "UI/UIBattle"},
    {"SpecialResult", "UI/UIBattleResultPanelBatched"},
};

// A window that was never made counts as closed, and so does an active one below an inactive
// parent.
bool IsShown(const Component* window) {
    return window && window->Owner()->IsActiveInHierarchy();
}

}  // namespace

void WindowsManager::LoadTemplatesAhead() {
    for (const auto& [name, path] : kTemplatePaths) Template::LoadAhead(path);
}

SceneObject* WindowsManager::LoadWindow(SceneObject* parent, std::string_view windowName) {
    const std::string_view* path = kTemplatePaths.Find(windowName);
    // An unknown name gives an empty template, so it ends in the same error as a template that
    // fails to load.
    if (const Template window = path ? Template::Load(*path) : Template{}) return window.Instantiate(parent);
    Log::Error("{0}加载界面的时候未找到 请检查路径", windowName);
    return nullptr;
}

template <class Window>
bool WindowsManager::Prepare(Ref<Window>& window, SceneObject* parent, std::string_view windowName) {
    if (!window) {
        SceneObject* object = LoadWindow(parent, windowName);
        if (!object) return false;
        // Inactive objects are searched too, since a template may be saved hidden; otherwise a
        // second component would be added beside the existing one.
        window = object->GetComponentInChildren<Window>(Search::IncludeInactive);
        if (!window) window = object->AddComponent<Window>();
    }
    // Cleared for every window, so an opener that wants CloseCurrWindow to reach its window must
    // set currWindow after Prepare, as OpenSettingWindow does.
    currWindow = nullptr;
    EventUtil::Send(Msg::kWindowsMask, WindowsMask::kShow);
    return true;
}

void WindowsManager::OpenTurntableWindow(std::function<void(int)> callback, bool isVictory) {
    if (!Prepare(resultWindow, ResultPanelParent, "ResultPanel")) return;
    // The result screen keeps the stage label visible, where the next openers hide it.
    SetStageActive(true);
    isVictory ? resultWindow->OpenResultWindowVictory(std::move(callback))
              : resultWindow->OpenResultWindowLose(std::move(callback));
}

void WindowsManager::OpenSoldierUnlockWindow(const SoldierUnlockData& data) {
    if (!Prepare(soldierUnlockWindow, SoldierUnlockWindowParent, "SoldierUnlockWindow")) return;
    soldierUnlockWindow->Open(data);
    // Runs after Open, and lasts until the hide message that the window's Close sends.
    SetStageActive(false);
}

void WindowsManager::OpenSelectCardWindow() {
    if (!Prepare(selectCardWindow, GetSoldierCardParent, "GetSoldierCard")) return;
    selectCardWindow->Open();
    SetStageActive(false);
}

void WindowsManager::OpenSettingWindow() {
    if (!Prepare(uiSettingWindow, UISettingParent, "UISetting")) return;
    uiSettingWindow->Open();
    currWindow = uiSettingWindow;
    SetStageActive(false);
}

void WindowsManager::OpenAchievementWindow() {
    if (!Prepare(achievementWindow, UIAchievementParent, "UIAchievement")) return;
    achievementWindow->Open();
    currWindow = achievementWindow;
    SetStageActive(false);
}

void WindowsManager::OpenShopWindow(bool isCoinBtn) {
    // Like the openers below that use Prepare, this leaves the stage label alone and currWindow
    // null.
    if (Prepare(shopWindow, UIShopParent, "UIShop")) shopWindow->Open(isCoinBtn);
}

void WindowsManager::OpenJadeShowWindow() {
    if (Prepare(altarShopWindow, UIJadeShopParent, "UIAltar")) altarShopWindow->Open();
}

void WindowsManager::OpenBattleWindow() {
    if (Prepare(spacialMapWindow, BattleWindowParent, "SpacialMap")) spacialMapWindow->Open();
}

void WindowsManager::OpenSpecialResultWindow(bool isVictory) {
    if (Prepare(specialResultWindow, SpecialResultParent, "SpecialResult")) specialResultWindow->Open(isVictory);
}

void WindowsManager::OpenCoinDoubleWindow() {
    OpenDoubleOffer(CoinDoubleWindow, CoinDoubleWindowTrans, DoubleClickWindow::kCoins);
}

void WindowsManager::OpenSpeedDoubleWindow() {
    OpenDoubleOffer(SpeedDoubleWindow, SpeedDoubleWindowTrans, DoubleClickWindow::kAttackSpeed);
}

// No template is involved: the component must already sit on the carrier. The reference is filled
// on each opening, so WindowsManager's fields stay null until then.
void WindowsManager::OpenDoubleOffer(Ref<DoubleClickWindow>& window, SceneObject* carrier, int mode) {
    window = carrier->RequireComponent<DoubleClickWindow>();
    window->Open(mode);
    currWindow = window;
    EventUtil::Send(Msg::kWindowsMask, WindowsMask::kShow);
}

// Takes the names of the fields, not those of the templates: "shopWindow" is answered, while
// "UIShop" gives false. So does a window that is not listed, such as "achievementWindow", even
// when it is open.
bool WindowsManager::WindowIsOpen(std::string_view windowName) const {
    if (windowName == "resultWindow") return IsShown(resultWindow);
    if (windowName == "soldierUnlockWindow") return IsShown(soldierUnlockWindow);
    if (windowName == "selectCardWindow") return IsShown(selectCardWindow);
    if (windowName == "uiSettingWindow") return IsShown(uiSettingWindow);
    return windowName == "shopWindow" && IsShown(shopWindow);
}
