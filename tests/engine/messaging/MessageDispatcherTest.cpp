/*
 * Subscribes handlers of two recording components, sends messages and compares the log of
 * arrivals. Both listeners write to one vector owned by the test, so its order is the order of
 * delivery across objects. Step() is what lets a waiting subscription or removal take effect,
 * which is why checks stand both before and after it.
 */
#include "engine/messaging/MessageDispatcher.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MessageDispatcherTest = tests::EngineTest;

/// Notes every message that reaches one of its two handlers, as "<name>.<handler>:<type>".
class Listener : public Component {
public:
    void First(const Message& message) { Note("first", message); }
    void Second(const Message& message) {
        Note("second", message);
        // The note is written before the nested send, so this handler's own entry precedes those
        // of the inner message.
        if (message.type == "outer") MessageDispatcher::Send({"inner"});
    }

    std::string name;
    std::vector<std::string>* heard = nullptr;

private:
    void Note(const char* handler, const Message& message) {
        heard->push_back(name + "." + handler + ":" + std::string(message.type));
    }
};

Listener* MakeListener(std::string name, std::vector<std::string>& heard) {
    auto* listener = Scene::Create(name)->AddComponent<Listener>();
    // The name is moved only after Scene::Create has used it.
    listener->name = std::move(name);
    listener->heard = &heard;
    return listener;
}

TEST_F(MessageDispatcherTest, ASubscriptionOrRemovalWaitsForTheNextStepUnlessImmediate) {
    std::vector<std::string> heard;
    Listener* early = MakeListener("early", heard);
    Listener* late = MakeListener("late", heard);
    // Clears the log first and returns a copy, so each check sees the arrivals of one ping.
    const auto send = [&] {
        heard.clear();
        MessageDispatcher::Send({"ping"});
        return heard;
    };

    MessageDispatcher::Subscribe("ping", {early, &Listener::First});
    EXPECT_THAT(send(), IsEmpty());
    Step();
    EXPECT_THAT(send(), ElementsAre("early.first:ping"));

    MessageDispatcher::Subscribe("ping", {late, &Listener::First}, true);
    EXPECT_THAT(send(), ElementsAre("early.first:ping", "late.first:ping"));

    // A handler made anew from the same object and method removes the registration.
    MessageDispatcher::Unsubscribe("ping", {early, &Listener::First});
    EXPECT_THAT(send(), ElementsAre("early.first:ping", "late.first:ping"));
    Step();
    EXPECT_THAT(send(), ElementsAre("late.first:ping"));

    // Another method of the same object is another handler.
    MessageDispatcher::Unsubscribe("ping", {late, &Listener::Second});
    // Without this step the check would pass merely because the removal was still waiting.
    Step();
    EXPECT_THAT(send(), ElementsAre("late.first:ping"));

    MessageDispatcher::Send({"nobody listens"});
}

TEST_F(MessageDispatcherTest, HandlersRunInOrderOfRegistrationAndANestedMessageArrivesInside) {
    std::vector<std::string> heard;
    Listener* home = MakeListener("home", heard);
    Listener* other = MakeListener("other", heard);
    MessageDispatcher::Subscribe("outer", {home, &Listener::First});
    MessageDispatcher::Subscribe("outer", {home, &Listener::Second});
    MessageDispatcher::Subscribe("outer", {other, &Listener::First});
    MessageDispatcher::Subscribe("inner", {other, &Listener::First});
    Step();

    MessageDispatcher::Send({"outer"});
    // A queue would put other.first:inner last; sent from inside home.second, it comes before the
    // outer message reaches other.
    EXPECT_THAT(heard, ElementsAre("home.first:outer", "home.second:outer", "other.first:inner", "other.first:outer"));
}

}  // namespace
}  // namespace engine
