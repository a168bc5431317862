#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <regex>

#include <gmock/gmock.h>

#include "app/WindowLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Button.h"
#include "tests/app/Process.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WaitUntil.h"
#include "tests/window/ShownCursor.h"

namespace tests {
namespace {

using namespace engine;

constexpr float kPatienceSeconds = 30;
constexpr std::chrono::seconds kPatience{static_cast<int>(kPatienceSeconds)};
/// Enough for the loop to have seen what xdotool did, and for a pointer that shows or hides wrongly to do so.
constexpr int kSettlingSteps = 20;
/// Far longer than the pointer takes to follow, and well within the loop's patience: once the loop has ended, the
/// pointer shows whatever the game asked.
constexpr std::chrono::seconds kPointerPatience{10};
/// The narrowest screen that a start error's box has to fit, in pixels.
constexpr int kNarrowScreenWidth = 800;

/// Notes the step of every pause and resumption.
class PauseRecorder : public Component {
public:
    std::vector<std::int64_t> frames;

private:
    void OnPause(bool) override { frames.push_back(Time::Frame()); }
};

/// Wants the mouse pointer hidden while the mouse button is down, as the board does while it holds a piece.
class CursorHider : public Component {
public:
    /// For the thread that works the mouse.
    std::atomic<int> steps = 0;

private:
    void OnFrame() override {
        if (Input::FirstTouch()) Input::HideCursorThisStep();
        ++steps;
    }
};

struct Window {
    std::string id;
    int width;
};

/// The top-level window of that name on $DISPLAY, as soon as it shows; nothing when `program` ends before.
std::optional<Window> AwaitWindow(Process& program, const std::string& name) {
    const std::regex line(R"((0x[0-9a-f]+) ")" + name + R"(": \(.*\)  ([0-9]+)x[0-9]+)");
    std::optional<Window> found;
    WaitUntil(kPatience, [&] {
        const bool ended = program.HasEnded();
        Process look(Format("DISPLAY='{0}' /usr/bin/xwininfo -root -tree", std::getenv("DISPLAY")));
        look.Finish();
        const std::string tree = look.Output();
        if (std::smatch match; std::regex_search(tree, match, line)) found = Window{match[1], std::stoi(match[2])};
        return found || ended;
    });
    return found;
}

/// The game's window loop on a real X server, worked from outside by xdotool.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Wider than the game, so that clicks have to find their way through the letterbox.
        graphics_.emplace(GraphicsOptions{"WindowTest", 760, 640});
        graphics_->FitScreenToWindow();
        Scene::Load("Controls");
    }
    ~WindowTest() override { engine_.reset(); }

    /// Runs the loop while xdotool does `actions` and then clicks the button. True when the click ended the loop.
    bool PlayUntilClicked(const std::string& actions) {
        return PlayUntilClicked([&] { EXPECT_TRUE(Xdotool(actions)); });
    }
    /// The same, with `user` doing what it will from another thread before the click.
    bool PlayUntilClicked(const std::function<void()>& user) {
        bool clicked = false;
        auto* button = Scene::Require("OkBtn")->RequireComponent<Button>();
        button->onClick.Connect(button, [&] {
            clicked = true;
            Application::RequestQuit();
        });
        button->After(kPatienceSeconds, Application::RequestQuit);

        auto done = std::async(std::launch::async, [&] {
            user();
            return Xdotool("mousemove --window %1 280 50 click 1");
        });
        app::RunWindowLoop(*engine_, *graphics_);
        EXPECT_TRUE(done.get());
        return clicked;
    }
    /// Does the xdotool commands, in which %1 is the window. False when they fail.
    static bool Xdotool(const std::string& actions) {
        const std::string command = Format("timeout {0:g} xdotool search --sync --onlyvisible --name WindowTest {1}",
                                           kPatienceSeconds, actions);
        return std::system(command.c_str()) == 0;
    }

    std::optional<Graphics> graphics_;
};

TEST_F(WindowTest, AHiddenWindowPausesAndAMouseClickPressesAButton) {
    const auto* pauses = Scene::Create("Recorder")->AddComponent<PauseRecorder>();

    EXPECT_TRUE(PlayUntilClicked("sleep 1 windowunmap --sync %1 sleep 2 windowmap --sync %1 sleep 0.5"));
    ASSERT_EQ(pauses->frames.size(), 2u);
    EXPECT_EQ(pauses->frames[0], pauses->frames[1]);
}

TEST_F(WindowTest, TheMousePointerHidesForAsLongAsTheGameAsksAndShowsAgainAfter) {
    const auto* hider = Scene::Create("Hider")->AddComponent<CursorHider>();
    const std::pair<const char*, bool> moves[] = {
        {"mousemove --window %1 380 400", true},  {"mousedown 1", false},
        {"mousemove --window %1 420 300", false}, {"mouseup 1", true},
        {"mousemove --window %1 380 400", true},
    };

    EXPECT_TRUE(PlayUntilClicked([&] {
        for (const auto& [actions, shown] : moves) {
            ASSERT_TRUE(Xdotool(actions));
            const int taken = hider->steps + kSettlingSteps;
            ASSERT_TRUE(WaitUntil(kPointerPatience, [&] { return hider->steps >= taken && IsCursorShown() == shown; }))
                << "the pointer is not " << (shown ? "shown" : "hidden") << " after " << actions;
        }
    }));
}

TEST_F(WindowTest, AStartErrorWaitsInAMessageBoxForAPersonAndForNoScript) {
    // Problems that are each too long for a line of the box.
    const TempDir patch, saves;
    std::filesystem::create_directory(patch.Path() + "/animators");
    for (const char* name : {"Archer", "Axe", "Giant"})
        Disk().ReplaceFile(Format("{0}/animators/{1}.json", patch.Path(), name), "{");
    const std::string start = Format("DISPLAY='{0}' tarnwick --data-dir '{1}' --data-dir '{2}' --save-dir '{3}'",
                                     std::getenv("DISPLAY"), patch.Path(), SourcePath("data"), saves.Path());

    Process script(start);
    EXPECT_EQ(script.Finish(kPatience), 1);

    Process person("/usr/bin/env -u TARNWICK_UNATTENDED -u CI " + start);
    const std::optional<Window> box = AwaitWindow(person, "Tarnwick");
    ASSERT_TRUE(box) << "no message box; the game said: " << person.Errors();
    EXPECT_LE(box->width, kNarrowScreenWidth);
    // Return presses the box's one button, as a person would. xdotool cannot find the box by its name, which is UTF-8.
    const std::string close =
        Format("timeout {0:g} xdotool windowfocus --sync {1} key Return", kPatienceSeconds, box->id);
    EXPECT_EQ(std::system(close.c_str()), 0);
    EXPECT_EQ(person.Finish(kPatience), 1);
    EXPECT_THAT(person.Errors(), testing::HasSubstr("animators/Archer.json: parse error"));
}

}  // namespace
}  // namespace tests
