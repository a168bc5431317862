/*
 * Tests when the engine calls back into components, routines, tweens, messages, posted calls and
 * signals, and that it stops once their owner is gone. A Probe reports each callback by name to a
 * function that the test supplies. MakeProbe() builds it on an inactive object, and
 * StartEverything() activates it and leaves one callback of each kind pending. The tests then
 * destroy, deactivate or restart objects and compare the reports with the expected order.
 */
#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageDispatcher.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LifetimeTest = tests::EngineTest;

/// Reports every callback that reaches it.
class Probe : public Component {
public:
    // Does nothing until MakeProbe() sets it, since calling an empty std::function throws.
    std::function<void(const char*)> report = [](const char*) {};

    void Hear(const Message&) { report("message"); }
    // Has no end of its own: it reports once per period until it is stopped or its probe goes
    // away.
    Routine Tick(float seconds) {
        for (;;) {
            co_await Seconds{seconds};
            report("routine");
        }
    }

private:
    void OnCreated() override { report("created"); }
    void OnEnabled() override { report("enabled"); }
    void OnFirstFrame() override { report("first"); }
    void OnFrame() override { report("frame"); }
    void OnDisabled() override { report("disabled"); }
    void OnDestroyed() override { report("destroyed"); }
};

/// A probe on a new inactive object.
Probe* MakeProbe(std::function<void(const char*)> report, SceneObject* parent = nullptr) {
    SceneObject* object = Scene::Create("Probe", parent);
    // Inactive before the component is added, so that "created" and "enabled" come only after
    // `report` is set and the test activates the object.
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>();
    probe->report = std::move(report);
    return probe;
}

// The callbacks hold a plain pointer to the probe. They rely on the owner named in each
// registration, by which the engine drops the call once the probe is destroyed.
void StartEverything(Probe* probe, Signal<>& signal) {
    probe->Owner()->SetActive(true);
    probe->StartRoutine(probe->Tick(0.05f));
    probe->After(0.05f, [probe] { probe->report("delayed"); });
    Tweens::Move(probe->Owner(), kUp, 0.05f).OnComplete(probe, [probe] { probe->report("tween"); });
    MessageDispatcher::Subscribe("ping", {probe, &Probe::Hear}, true);
    MainThread::Post(probe->GetHandle(), [probe] { probe->report("posted"); });
    signal.Connect(probe, [probe] { probe->report("signal"); });
}

TEST_F(LifetimeTest, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheStep) {
    std::vector<std::string> calls;
    const Ref<Probe> probe = MakeProbe([&](const char* call) { calls.emplace_back(call); });
    Step();
    EXPECT_THAT(calls, IsEmpty());

    probe->Owner()->SetActive(true);
    Step();
    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    probe->Owner()->Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    // The first four come from the first active step, "disabled" from SetEnabled(false). Enabling
    // again does not repeat "first". Destroy() lets the object live through one more step, which
    // gives the last "frame" before "disabled" and "destroyed".
    EXPECT_THAT(calls, ElementsAre("created", "enabled", "first", "frame", "disabled", "enabled", "frame", "disabled",
                                   "destroyed"));
}

TEST_F(LifetimeTest, NothingOfADestroyedObjectRuns) {
    std::vector<std::string> calls;
    Signal<> signal;
    SceneObject* parent = Scene::Create("Parent");
    StartEverything(MakeProbe([&](const char* call) { calls.emplace_back(call); }, parent), signal);
    parent->DestroyNow();
    // Destruction itself reports, so the list is cleared after it; whatever comes later is a call
    // to a dead probe.
    calls.clear();

    // These take over the freed slots.
    for (int i = 0; i < 10; ++i) Scene::Create("Successor");
    Advance(1);
    MessageDispatcher::Send({"ping"});
    signal.Emit();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(LifetimeTest, DeactivationStopsRoutinesButNotDelayedCallsOrTweens) {
    std::vector<std::string> calls;
    Signal<> signal;
    Probe* probe = MakeProbe([&](const char* call) { calls.emplace_back(call); });
    StartEverything(probe, signal);
    probe->Owner()->Restart();
    probe->Owner()->SetActive(false);
    calls.clear();
    Advance(1);
    // All were due before the second is over. The routine is missing because deactivation ended
    // it, while the other three outlive both the restart and the deactivation.
    EXPECT_THAT(calls, ElementsAre("posted", "delayed", "tween"));
    // Destroyed here because its reports write to `calls`, which is gone when the test returns.
    probe->Owner()->DestroyNow();
}

TEST_F(LifetimeTest, AnyCallbackMayDestroyMoveOrStartAnything) {
    constexpr int kProbes = 3000;
    std::vector<Ref<Probe>> probes;
    Signal<> signal;
    int calls = 0;
    std::function<void(const char*)> meddle;
    const auto spawn = [&](SceneObject* parent) {
        if (probes.size() >= kProbes) return;
        // Stored before it is started, because starting can call `meddle`, which picks from the
        // list and may spawn again.
        probes.emplace_back(MakeProbe([&](const char* call) { meddle(call); }, parent));
        StartEverything(probes.back(), signal);
    };
    meddle = [&](const char*) {
        ++calls;
        // Picks among the newest 40, which are the likeliest to be alive: of 100 probes, one from
        // 60 to 99. A destroyed one comes back as null.
        Probe* victim =
            probes[Random::Range(std::max(0, static_cast<int>(probes.size()) - 40), static_cast<int>(probes.size()))];
        if (!victim) return;
        // Nine of the 60 numbers act, so about one callback in seven meddles and the others are
        // only counted.
        switch (Random::Range(0, 60)) {
            case 0: return victim->Owner()->DestroyNow();
            case 1: return victim->DestroyNow();
            case 2: return victim->Owner()->Destroy();
            case 3: return victim->Owner()->Restart();
            case 4: return victim->StopAllRoutines();
            case 5: return Tweens::KillAll(victim);
            case 6: return victim->Owner()->SetParent(nullptr);
            case 7: return spawn(victim->Owner());
            case 8: return signal.Disconnect(victim);
        }
    };
    while (probes.size() < kProbes) {
        spawn(nullptr);
        MessageDispatcher::Send({"ping"});
        signal.Emit();
        Step();
    }
    while (!Scene::Roots().empty()) Scene::Roots().front()->DestroyNow();

    // Reads the count and sets it to zero in one go, so that the next check sees only calls made
    // after everything was destroyed.
    EXPECT_GT(std::exchange(calls, 0), kProbes);
    Advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Scene::ObjectCount(), 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(LifetimeTest, RoutinesWaitWholeStepsOfGameTime) {
    std::vector<std::int64_t> frames;
    Probe* probe = MakeProbe([&](std::string_view call) {
        if (call == "routine") frames.push_back(Time::Frame());
    });
    probe->Owner()->SetActive(true);
    RoutineHandle routine = probe->StartRoutine(probe->Tick(0.1f));
    Step(12);
    Time::SetScale(0);
    Step(100);
    Time::SetScale(1);
    Step(6);
    routine.Stop();
    Step(60);
    // A step is 1/60 s, so 0.1 s takes 6 steps. At scale 0 the frames still count while game time
    // stands still: 12 + 100 + 6 = 118. Nothing follows after Stop().
    EXPECT_THAT(frames, ElementsAre(6, 12, 118));
    EXPECT_FALSE(routine);
    probe->Owner()->DestroyNow();
}

TEST_F(LifetimeTest, AnExpiredReferenceEndsOnlyItsOwnCallback) {
    const Ref<SceneObject> gone = Scene::Create("Gone");
    gone->DestroyNow();
    SceneObject* owner = Scene::Create("Owner");
    bool nextRan = false;
    // Using the expired reference logs an error and ends this call, but the next one, due in the
    // same step, must still run.
    Tweens::DelayedCall(owner, 0, [gone] { gone->SetActive(false); });
    Tweens::DelayedCall(owner, 0, [&] { nextRan = true; });
    Step();
    EXPECT_TRUE(nextRan);
    EXPECT_EQ(log_.TakeErrors("expired reference"), 1);
}

TEST_F(LifetimeTest, ANewRunStartsAfresh) {
    // A function's static is built only once in the process, so the 7 can only come back if the
    // restart resets it.
    static RunStatic<int> counter{7};
    counter = 8;
    const Ref<SceneObject> object = Scene::Create("Old");
    const float firstDraw = Random::Value();
    Step();
    RestartEngine();
    EXPECT_EQ(*counter, 7);
    EXPECT_FALSE(object);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Random::Value(), firstDraw);
}

}  // namespace
}  // namespace engine
