#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/guide/GuideSettings.h"
#include "game/guide/GuideStage.h"

namespace zubg_brannock::guide {

class GuideEnv;

/// The tutorial: a chain of main stages, and four side guides that each run once. A lesson blocks the home screen's
/// buttons, masks all but one element, points at it and waits for the player. See docs/tutorial.md for the rules that
/// keep a lesson from ever trapping the player.
class GuideController : public Singleton<GuideController> {
public:
    enum class GuideState {
        Pending,  ///< The stage waits for its conditions.
        Started,
        Completed,  ///< What it asked for has been done.
    };

    void Initialize();
    static bool GuidesEnabled() { return Instance()->settings.enableGuides; }
    bool IsCompleted() const { return completed; }
    int CurrStage() const { return currStage_; }
    GuideState CurrGuideState() const { return currGuideState_; }
    /// Runs the current stage's handler; false when it has none.
    bool TryStartGuide();
    bool ButtonBlocked(const Button* button) const;

    /// Takes the screen for the lesson and blocks the buttons. False while another lesson has it, and away from a
    /// normal field at rest; the lesson then waits for its next trigger.
    bool BeginLesson(Lesson lesson);
    Lesson CurrentLesson() const { return lesson_; }
    /// A lesson is running, and has not stepped aside for a window or a special level.
    bool IsOnScreen() const;

    // Pointing (GuideController.Pointing.cpp)

    /// Null covers everything.
    void MaskUIElement(UiRect* element);
    /// The hand swipes between two objects of the field, or taps one.
    void StartUpgradeFingers(SceneObject* source, SceneObject* target);
    void StartUpgradeFingers(SceneObject* target);
    void StopUpgradeFingers();
    /// The text over the altar: 0 asks for the sale, 1 praises it, 2 asks for the tap.
    void ShowAltarTeachText(int index, bool show);
    /// The shop has its gift ready.
    void GuideShopping(UiRect* target, UiRect* dialogTarget);

    GuideSettings settings;
    /// Null when guides are off, or were completed in an earlier run.
    Ref<GuideEnv> guideEnv;

    // Nothing uses this yet.
    void DisableGuides();

private:
    using GuideHandler = void (GuideController::*)();

    void OnLateFrame() override;
    void HandleMessages(const Message& message);
    void HandleGuideMessage(const Message& message);
    /// Clears the screen, if it is this lesson's.
    void EndLesson(Lesson lesson);
    /// Leaves only a mask without a hole, between two steps of a lesson.
    void CoverScreen();
    /// A lesson has one delayed step at a time, which ends with it.
    void NextStepAfter(float seconds, std::function<void()> step);
    void Allow(const Button* button);

    // The main stages (GuideController.Stages.cpp)
    void CommonInit();
    void EnterStage(int stage);
    void SkipToStage(int stage);
    void Guide_ARROW_TIP();
    void Guide_BATTLE_BUTTON();
    void OnFirstBattleStarted();
    void Guide_FIRST_BATTLE();
    void OnFirstBattleOver();
    void Guide_SOLDIER_CARD();
    void OnSoldierBought();
    void Guide_SOLDIER_UPGRADE();
    void OnSoldiersMerged();
    void EndSoldierUpgradeGuide();
    void Guide_DOUBLE_MONEY_EARNINGS();
    void OfferDoubleEarnings();
    void OnEarningsDoubled();

    // The side guides (GuideController.SideGuides.cpp)
    /// True while it is running.
    bool Guide_SpecialMap();
    void OnSpecialMapOpened();
    void Guide_SHOPPING();
    void OnShopOpened();
    void OnShopGiftTaken();
    void OnShopClosed();
    void OnAttackSpeedDoubled();
    void Guide_OPEN_FIELD();
    void EndOpenFieldGuide();
    void OnAltarOpened();
    void OnAltarOfferBought();
    void OnAltarRefreshed();
    void Guide_AltarJade(UiRect* background, UiRect* button, std::string text);
    bool SpecialMapGuidStarted() const { return lesson_ == Lesson::SpecialMap; }
    bool ShoppingGuideStarted() const { return lesson_ == Lesson::Shopping; }
    bool OpenFieldGuideStarted() const { return lesson_ == Lesson::OpenField; }

    // Pointing
    /// Lets a home button through the mask and the whitelist, with the hand on it and the term above it.
    void PointAt(const Button* button, std::string_view term);
    void ShowHandOn(const UiRect* element);
    /// `height` is in heights of the element, from its lower edge.
    void ShowDialogAt(std::string text, const UiRect* element, float height);
    void ShowDialogAbove(std::string_view term, const UiRect* element);
    void ShowGuideDialog(std::string text, float delay, Vec3 worldPosition);
    void ShowDialogAtArrow(std::string_view term, float delay);
    void UpdateAltarTeachText();
    Vec2 PlaceOver(Vec3 worldPosition) const;

    bool isEnabled = true;
    bool completed = false;
    /// Home buttons outside the whitelist, which holds their objects' names, are ignored.
    bool blockButtons = false;
    std::set<std::string> buttonWhitelist;
    OrderedMap<int, GuideHandler> guideHandlers;
    /// The camera whose view the guide's own copies.
    Ref<Camera> battleCam;
    int currStage_ = 0;
    GuideState currGuideState_ = GuideState::Pending;
    bool AttackSpeedX2Started = false;
    bool isUpdateAltarTeachText = false;

    Lesson lesson_ = Lesson::None;
    /// The open window is the lesson's own.
    bool insideWindow_ = false;
    Tween nextStep_, dialogDelay_;
    /// The object of the field that the hand is tapping.
    Ref<SceneObject> tapTarget_;
};

}  // namespace zubg_brannock::guide

using zubg_brannock::guide::GuideController;
