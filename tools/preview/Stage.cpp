/*
 * Turns a list of items and some view options into a scene ready to be pictured. BuildStage first
 * removes components without a factory from the content, then loads the scene, and makes each item
 * into JSON text that is instantiated as a template. Items outside a canvas are laid out in a
 * grid. A world camera comes after that, and only if there is no camera yet, because its distance
 * is computed from the bounds of what already stands in the scene.
 */
#include "Stage.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kGridMargin = 1.25f;
// Narrows the view that FittingDistance reckons with, which leaves about 7% of each half of the
// picture free at the edge.
constexpr float kViewMargin = 1.08f;

// Registers the text as a template and instantiates that. The counter lives as long as the program
// and gives each text its own name, Preview1, Preview2 and so on, so a later item does not replace
// an earlier one.
SceneObject* Instantiate(std::string json, SceneObject* parent = nullptr) {
    static int count = 0;
    const std::string path = Format("Preview{0}", ++count);
    Resources::Override("templates/" + path + ".json", std::move(json));
    return Template::Require(path).Instantiate(parent);
}

// A key that starts with a capital letter counts as a component and goes if it has no factory;
// other keys stay. Nested objects are cleaned first, whether they sit in an array or are the
// values of an object, and anything that is not an object is left alone.
void DropUnknownComponents(Json& object) {
    if (!object.is_object()) return;
    for (auto member = object.begin(); member != object.end();) {
        const std::string& key = member.key();
        if (key == "objects" || key == "children" || key == "override")
            for (Json& inner : *member) DropUnknownComponents(inner);
        const bool unknown = key[0] >= 'A' && key[0] <= 'Z' && !FindComponentFactory(key);
        // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
        member = unknown ? object.erase(member) : std::next(member);
    }
}

/// The game is not linked in, so its components are taken out of the content.
void HideGameComponents() {
    for (const std::string folder : {"templates", "scenes"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            const std::string file = Format("{0}/{1}.json", folder, path);
            // The arguments ask for no exceptions and for comments to be ignored. A file that
            // cannot be read counts as empty text, which is discarded like malformed JSON.
            Json json = Json::parse(Resources::ReadFile(file).value_or(""), nullptr, false, true);
            // A broken file is reported when it is used.
            if (json.is_discarded()) continue;
            DropUnknownComponents(json);
            Resources::Override(file, json.dump());
        }
    }
}

/// The item as the text of an object.
std::string JsonOf(const std::string& item, const StageOptions& options) {
    // The first match wins: literal JSON, a .json file, a template, a model, then a sprite. A
    // template therefore hides a model of the same name.
    if (item.starts_with('{')) return item;
    if (item.ends_with(".json")) {
        std::ifstream file(item);
        if (!file) throw ContentError(item + ": cannot be read");
        return {std::istreambuf_iterator<char>(file), {}};
    }
    if (Resources::Exists("templates/" + item + ".json")) return Format(R"({{"use": "{0}", "active": true}})", item);
    if (Resources::Exists("models/" + item + ".json")) {
        const std::string animator =
            options.animator.empty() ? "null" : Format(R"({{"set": "{0}"}})", options.animator);
        return Format(R"({{"ModelRenderer": {{"model": "{0}", "material": "{1}"}}, "Animator": {2}}})", item,
                      options.material, animator);
    }
    if (Resources::Exists("sprites/" + item + ".svg"))
        return Format(R"({{"SpriteRenderer": {{"sprite": "{0}", "facing": "camera"}}}})", item);
    throw ContentError(item + ": there is no such template, model or sprite");
}

Bounds BoundsOf(const std::vector<SceneObject*>& objects) {
    // Starts out empty rather than as a box at the origin, which would wrongly be included in the
    // result. Without any renderer, a small box around the origin stands in, so that callers still
    // have a size to work with.
    std::optional<Bounds> all;
    for (const SceneObject* object : objects) {
        for (const Renderer* renderer : object->GetComponentsInChildren<Renderer>()) {
            if (all)
                all->Include(renderer->WorldBounds());
            else
                all = renderer->WorldBounds();
        }
    }
    return all.value_or(Bounds::Around({}, Vec3{1}));
}

/// In reading order, as the camera sees them.
void ArrangeInGrid(const std::vector<SceneObject*>& objects, const StageOptions& options) {
    const int count = static_cast<int>(objects.size());
    // Without a given number the grid is about square: 5 items have a root of 2.24 and get 3
    // columns. No items give 0 columns, but then the loop that divides by it does not run.
    const int columns = options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(count)));
    const Vec3 size = BoundsOf(objects).Size();
    // The ground that something of this height conceals behind it from the camera: a height of 2
    // hides 2 at a pitch of 45 degrees. The clamp keeps the tangent away from 0, where rows would
    // drift endlessly apart.
    const float hidden = size.y / std::tan(std::clamp(options.pitch, 20.f, 89.f) * kDegToRad);
    const Vec2 step = options.spacing ? Vec2{*options.spacing} : Vec2{size.x, size.z + hidden} * kGridMargin;
    for (int i = 0; i < count; ++i) {
        // With 3 columns, item 4 gets column 1 and row -1: one step to the right and one towards
        // the camera, hence lower in the picture. The yaw below turns the grid along with the
        // camera.
        const Vec2 offset = Vec2{i % columns, -(i / columns)} * step;
        objects[i]->SetPosition(objects[i]->Position() + Euler(0, options.yaw, 0) * Vec3{offset.x, 0, offset.y});
    }
}

/// From where the camera just sees the whole box.
float FittingDistance(const Camera& camera, const Bounds& bounds, Vec3 target) {
    const Vec2 half = Vec2{camera.Aspect(), 1} * camera.HalfHeight() / kViewMargin;
    const Quat toCamera = glm::conjugate(camera.Owner()->Rotation());
    float distance = 1;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose between the minimum and maximum on each axis: corner
        // 5, binary 101, has the greatest x and z and the least y.
        const Vec3 point = bounds.min + bounds.Size() * Vec3{corner & 1, corner >> 1 & 1, corner >> 2};
        const Vec3 local = toCamera * (point - target);
        // A camera at distance d sees the corner at depth d + local.z, where the view reaches
        // half.x times that depth to the side. So d must be at least |x| / half.x - local.z: with
        // half.x 0.25, x 1 and z -1 that is 5. The largest demand of all corners counts, and never
        // less than 1.
        distance = std::max({distance, std::abs(local.x) / half.x - local.z, std::abs(local.y) / half.y - local.z});
    }
    return distance;
}

void AddWorldCamera(const StageOptions& options) {
    const Bounds bounds = BoundsOf(Scene::Roots());
    SceneObject* object = Instantiate(Format(
        R"({{"tag": "MainCamera", "Camera": {{"fieldOfView": {0}, "background": "{1}", "fog": {2}, "farPlane": 3000}}}})",
        options.fieldOfView, options.background, options.fog));
    // Must precede the call to FittingDistance, which reads the camera's rotation from its owner.
    object->SetRotation(Euler(options.pitch, options.yaw, 0));
    const auto& given = options.target;
    const Vec3 target = given ? Vec3{given->at(0), given->at(1), given->at(2)} : bounds.Center();
    const float distance = options.distance.value_or(FittingDistance(*object->GetComponent<Camera>(), bounds, target));
    object->SetPosition(target - object->Forward() * distance);
}

SceneObject* FindOrAddCanvas(const StageOptions& options) {
    if (SceneObject* canvas = Scene::Find("UICanvas")) return canvas;
    // With another camera present this one clears only depth, so that the world's picture stays
    // visible beneath the interface.
    const SceneObject* root = Instantiate(Format(R"({{"layer": "UI", "children": [
        {{"name": "UICamera", "Camera": {{"orthographic": true, "orthographicSize": 100, "depth": 10, "layers": ["UI"],
                                          "clear": "{0}", "background": "{1}"}}}},
        {{"name": "UICanvas", "Canvas": {{"camera": "UICamera"}}}}]}})",
                                                 Camera::All().empty() ? "color" : "depth", options.background));
    return root->Require("UICanvas");
}

}  // namespace

void BuildStage(const StageOptions& options) {
    // Has to come before the scene and the items are loaded, since they are built from this
    // content.
    HideGameComponents();
    if (!options.scene.empty()) Scene::Load(options.scene);
    SceneObject* canvas = options.ui ? FindOrAddCanvas(options) : nullptr;
    std::vector<SceneObject*> objects;
    for (const std::string& item : options.items) {
        SceneObject* object = objects.emplace_back(Instantiate(JsonOf(item, options), canvas));
        // Applied from the left, so the item turns about its parent's y axis and keeps its own
        // rotation. It happens before the grid is laid out, whose cells are measured from the
        // turned items.
        object->SetLocalRotation(Euler(0, options.turn, 0) * object->LocalRotation());
        // The added interface camera draws only the UI layer, so every part has to be on it,
        // including inactive ones that may be shown later.
        if (canvas) object->Walk(Search::IncludeInactive, [](SceneObject& part) { part.SetLayer(Layers::kUi); });
    }
    if (!canvas) ArrangeInGrid(objects, options);
    if (Camera::All().empty()) AddWorldCamera(options);
    if (options.state.empty()) return;
    // Reaches the animators of the loaded scene too, not just those of the items.
    for (Animator* animator : Scene::FindComponents<Animator>()) animator->Play(options.state);
}

}  // namespace preview
