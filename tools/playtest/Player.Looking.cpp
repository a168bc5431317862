/*
 * Reads the running game on behalf of a Player: what is shown, what it says, where a finger must
 * go and how the game stands. Locate is the heart of it and reduces a point, a cell, a place of
 * the field or an object's path to a point on the screen, or throws a PlayError that says why it
 * cannot. While a piece is held, it aims so that the piece, not the finger, arrives at the target.
 * GetStats condenses the random stream and the scene outside the interface into one hash, by which
 * two runs can be compared.
 */
#include <algorithm>
#include <span>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/WorldLabel.h"
#include "game/battle/BattleController.h"
#include "game/board/DragLimits.h"
#include "game/board/FormGridData.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/save/SaveCatalogue.h"
#include "game/guide/DragTarget.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

using namespace engine;

/// FNV-1a, over the exact bits of what is added.
class StateHash {
public:
    // Hashes the value's memory as it lies, so T should have no padding and no pointers, whose
    // bytes can differ between equal runs. Values that compare equal may still hash differently,
    // as 0.0 and -0.0 do.
    template <class T>
    void Add(const T& value) {
        for (const std::byte byte : std::as_bytes(std::span{&value, 1}))
            value_ = (value_ ^ std::to_integer<std::uint64_t>(byte)) * kPrime;
    }
    // Returning early leaves out the object's whole subtree, so whatever moves under a canvas, on
    // the UI layer or below an inactive object does not affect the hash. Siblings are added in
    // their order, so the same objects in another order give another hash.
    void AddTree(const SceneObject& object) {
        if (!object.IsActive() || object.Layer() == Layers::kUi || object.GetComponent<Canvas>()) return;
        Add(object.LocalPosition());
        Add(object.LocalRotation());
        Add(object.LocalScale());
        for (const SceneObject* child : object.Children()) AddTree(*child);
    }
    std::uint64_t Value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t value_ = 0xcbf29ce484222325;
};

// Prefers the centre of the first running collider, on the object or below it, because an object's
// origin may lie away from the body that a touch has to hit.
Vec3 MiddleInWorld(const SceneObject& object) {
    for (const Collider* collider : object.GetComponentsInChildren<Collider>())
        if (collider->IsRunning()) return collider->Shape().center;
    return object.Position();
}

/// Nothing when no camera has the object in front of it.
std::optional<Vec2> MiddleOnScreen(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    // Under a canvas, an object with a UiRect knows its own place on the screen. One without is
    // projected by the canvas's camera instead of the main one, and if there is none, the result
    // is empty.
    if (const Canvas* canvas = object.GetComponentInParents<Canvas>()) {
        if (const UiRect* rect = object.GetComponent<UiRect>()) return rect->ScreenCenter();
        camera = canvas->WorldCamera();
    }
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreen(MiddleInWorld(object));
    // A point behind the camera also projects to some x and y, so the depth has to be tested
    // before they are used.
    return point.z > 0 ? std::optional{Vec2{point}} : std::nullopt;
}

bool IsOnScreen(Vec2 point) {
    return Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}.Contains(point);
}

Vec2 CellOnScreen(int number) {
    const PlayerDrapScene* board = PlayerDrapScene::Existing();
    // The number indexes LatticeList directly, so it must lie from 0 to kCellCount - 1. Without a
    // board there are no cells, and the same error is thrown.
    if (!board || number < 0 || number >= PlayerDrapScene::kCellCount)
        throw PlayError(Format("there is no cell {0}", number));
    return Camera::Main()->WorldToScreen(board->LatticeList[number]->Owner()->Position());
}

/// A soldier of the board, or the altar lesson's practice piece.
bool IsPieceHeld() {
    if (!Input::FirstTouch()) return false;
    const PlayerDrapScene* board = PlayerDrapScene::Existing();
    return (board && board->pickedCube) ||
           std::ranges::any_of(Scene::FindComponents<DragTarget>(), &DragTarget::IsHeld);
}

/// While a piece is held, a player brings the piece that they see to a place of the field, and their finger goes
/// where that takes it.
Vec2 BringHeldPiece(Vec2 point) {
    return IsPieceHeld() ? DragLimits::FingerShowingPieceAt(point, *Camera::Main()) : point;
}

int LivingUnits() {
    const auto* battle = zubdemo::vorn::BattleController::Existing();
    return battle ? battle->players.Count() + battle->enemies.Count() : 0;
}

}  // namespace

SceneObject& Player::Require(std::string_view path) const {
    if (SceneObject* object = Scene::Find(path)) return *object;
    // Searches again with hidden objects included, just to tell a hidden object from a wrong path
    // in the message.
    const bool exists = Scene::Find(path, Search::IncludeInactive) != nullptr;
    throw PlayError(Format(exists ? "{0} is not shown" : "there is no object {0}", path));
}

bool Player::IsActive(std::string_view path) const {
    return Scene::Find(path) != nullptr;
}

// The input field is asked first, so that one with labels beneath it answers with its own text. It
// must sit on the object itself, while a label may also be on a child, and the first one found is
// taken.
std::string Player::Text(std::string_view path) const {
    const SceneObject& object = Require(path);
    if (const auto* field = object.GetComponent<InputField>()) return field->Text();
    if (const auto* label = object.GetComponentInChildren<Label>()) return label->Text();
    if (const auto* label = object.GetComponentInChildren<WorldLabel>()) return label->Text();
    throw PlayError(Format("{0} has no label", path));
}

Vec2 Player::Locate(const Place& place) const {
    // A bare point is where the finger itself goes, so it is not adjusted for a held piece. The
    // branches for cells and field points pass their adjusted point back through here, which
    // checks the finger's final position and not the target's.
    if (const Vec2* point = std::get_if<Vec2>(&place)) {
        if (!IsOnScreen(*point)) throw PlayError(Format("{0},{1} is off the screen", point->x, point->y));
        return *point;
    }
    if (const Cell* cell = std::get_if<Cell>(&place)) return Locate(BringHeldPiece(CellOnScreen(cell->number)));
    if (const FieldPoint* field = std::get_if<FieldPoint>(&place))
        return Locate(BringHeldPiece(Vec2{Camera::Main()->WorldToScreen(field->point)}));
    const SceneObject& object = Require(std::get<std::string>(place));
    // The middle of the object is a fallback for when UiEvents offers no point.
    std::optional<Vec2> point = UiEvents::PointThatReaches(&object);
    if (!point) point = MiddleOnScreen(object);
    // An object in the world is a place to bring a held piece to, so the finger is shifted for it.
    // A control on a canvas is aimed at directly.
    if (point && !object.GetComponentInParents<Canvas>()) point = BringHeldPiece(*point);
    if (!point || !IsOnScreen(*point)) throw PlayError(Format("{0} is off the screen", object.Path()));
    return *point;
}

std::vector<std::string> Player::Tappable() const {
    std::vector<std::string> paths;
    for (const UiEvents::ReachableControl& control : UiEvents::ReachableControls())
        paths.push_back(control.object->Path());
    return paths;
}

std::optional<std::string> Player::Saved(std::string_view key) const {
    return SaveCatalogue::GetJson(key);
}

Stats Player::GetStats() const {
    StateHash hash;
    // With the stream's state in the hash, two runs that have drawn different random numbers
    // differ at once, even while their scenes still look alike. Monkey seeds its dice from this
    // hash.
    hash.Add(Random::Stream().State());
    for (const SceneObject* root : Scene::Roots()) hash.AddTree(*root);
    // Without graphics nothing is drawn, and the counts come from an empty FrameStats. They stay
    // out of the hash, so drawing or not does not change it by itself.
    const FrameStats drawn = graphics_ ? graphics_->LastFrame() : FrameStats{};
    return {.frame = Time::Frame(),
            .units = LivingUnits(),
            .objects = Scene::ObjectCount(),
            .tweens = Tweens::Count(),
            .errors = Log::ErrorCount(),
            .stateHash = hash.Value(),
            .drawCalls = drawn.drawCalls,
            .triangles = drawn.triangles};
}

}  // namespace playtest
