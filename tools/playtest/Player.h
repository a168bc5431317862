#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/launch/LaunchOptions.h"
#include "app/launch/SaveFolder.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Engine;
class Graphics;
class SceneObject;
}  // namespace engine

namespace playtest {

/// Something that the player was asked to do cannot be done. The game is unharmed, and may be played on.
class PlayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A cell of the army board, 0 to 35.
struct Cell {
    int number;
};

/// A point of the field, in the world.
struct FieldPoint {
    engine::Vec3 point;
};

/// An object's name or the tail of its path, of which the first active match counts; a screen point; a cell; or a point
/// of the field.
using Place = std::variant<std::string, engine::Vec2, Cell, FieldPoint>;

/// A value for the save store.
struct SaveValue {
    std::string key;
    std::string json;
};

struct Stats {
    std::int64_t frame = 0;
    int units = 0;
    int objects = 0;
    int tweens = 0;
    int errors = 0;
    /// Of the random stream and the transforms of the active objects outside the user interface.
    std::uint64_t stateHash = 0;
    /// These two are of the last picture.
    int drawCalls = 0;
    int triangles = 0;
};

/// Boots the real game without a window, and plays it by touch, as fast as it will go. The dates follow the steps.
/// Destroying a Player that has not quit is what killing the process would be: nothing more is saved.
class Player {
public:
    /// Without a save folder it uses one that lasts as long as it does. The presets are stored before the game boots.
    explicit Player(const app::LaunchOptions& options, const std::vector<SaveValue>& presets = {});
    ~Player();

    // Time

    void Wait(double seconds);
    /// Advances until the object is active, and fails when the time runs out.
    void Until(std::string_view path, double seconds);
    /// Advances until the condition holds; false when the time runs out.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Pauses, moves the dates on and resumes. Meanwhile the player may set the device's clock on or back by so much,
    /// which the date that ignores such changes does not see.
    void Away(double seconds, double deviceTimeChange = 0);
    /// Ends the game properly. It may also end by itself; either way it cannot be played on.
    void Quit();
    bool HasQuit() const { return quit_; }

    // Input. Each of these leaves the game a moment to react.

    /// Whatever covers the place gets the touch.
    void Tap(const Place& place);
    void Drag(const Place& from, const Place& to);
    /// A drag in pieces, for looking at the game meanwhile.
    void Press(const Place& place);
    void MoveTo(const Place& place);
    void Release();
    void Type(std::string_view text);
    void PressKey(engine::Key key);

    // Looking

    /// Fails when there is no such active object.
    engine::SceneObject& Require(std::string_view path) const;
    bool IsActive(std::string_view path) const;
    /// Of the label or input field on the object, or of the first label below it.
    std::string Text(std::string_view path) const;
    /// Where a player would touch the place. While a piece is held, a cell or a thing or point of the field is where
    /// the finger has to be for the piece to be seen over it.
    engine::Vec2 Locate(const Place& place) const;
    /// None when it is not on the screen.
    std::optional<engine::Vec2> TryLocate(const Place& place) const;
    /// The paths of the controls that a touch would reach now.
    std::vector<std::string> Tappable() const;
    /// The save store's value as JSON.
    std::optional<std::string> Saved(std::string_view key) const;
    /// Draws the frame into a PNG file. OpenGL is not opened before the first one.
    void Shot(const std::string& file);
    Stats GetStats() const;

private:
    void Step(std::int64_t steps = 1);
    void Slide(const Place& to, engine::Vec2 lastSeen);
    void RequireRunning() const;
    void RestoreDate();
    void KeepDate() const;

    app::SaveFolder saveFolder_;
    std::unique_ptr<engine::Graphics> graphics_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Vec2 finger_;
    bool quit_ = false;
};

}  // namespace playtest
