/*
 * Turns the JSON of templates and scenes into Blueprint trees and keeps them for the rest of the
 * run. A template's parameters are filled in first; then Expander works the used templates and
 * overrides into one plain JSON value, and ReadBlueprint reads the tree from that. Component
 * fields are not copied out but remain nodes in the expanded JSON, so the document and its
 * blueprints are stored together.
 */
#include "engine/scene/Blueprint.h"

#include <cctype>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/RunState.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

struct LoadedFile {
    /// The expanded JSON, which the blueprints' fields point into.
    std::unique_ptr<JsonDocument> document;
    // Moving a LoadedFile into the library keeps these valid, since the document is held by
    // pointer and stays at its address.
    std::vector<Blueprint> roots;
};

struct Library {
    std::map<std::string, LoadedFile, std::less<>> templates;
    std::map<std::string, LoadedFile, std::less<>> scenes;
    // Templates that were named in a "use", as opposed to those loaded directly.
    std::set<std::string, std::less<>> used;
};

std::string TemplateResource(std::string_view path) {
    return "templates/" + std::string(path);
}
bool TemplateExists(std::string_view path) {
    return Resources::Exists(TemplateResource(path) + ".json");
}

/// Puts the parameters' values in place of "$name" and "${name}". `source` is the same value in the file.
void Substitute(Json& value, const JsonNode& source, const Json& params) {
    // Walks both values in step. `source` keeps the text as written, so changes to `value` don't
    // disturb the loop and an error points to the place in the file.
    if (value.is_object()) {
        for (const auto& [key, member] : source.Members()) Substitute(value[std::string(key)], member, params);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) Substitute(value[i], source.At(i), params);
    } else if (value.is_string() && Contains(source.AsString(), "$")) {
        std::string text = source.AsString();
        // A string that is nothing but "$name" takes the parameter's value with its JSON type.
        // With speed = 3, "$speed" becomes the number 3, while "${speed} m" goes on to the
        // replacement below and becomes the text "3 m".
        if (text.starts_with('$') && params.contains(text.substr(1))) {
            value = params[text.substr(1)];
            return;
        }
        for (const auto& [name, param] : params.items())
            text = ReplaceAll(text, "${" + name + "}", param.is_string() ? param.get<std::string>() : param.dump());
        // Whatever still looks like a parameter has no declaration. A dollar sign before a digit
        // is ordinary text: "$5" passes, an unknown "$speed" fails.
        if (Contains(text, "${") ||
            (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))))
            source.Fail(Format("expected a parameter declared in \"params\", found \"{0}\"", text));
        value = text;
    }
}

// Considers the first `limit` children and returns the first of that name. Children without a name
// never match.
Json* FindChild(Json& object, std::string_view name, std::size_t limit = SIZE_MAX) {
    const auto children = object.find("children");
    if (children == object.end()) return nullptr;
    for (std::size_t i = 0; i < std::min(limit, children->size()); ++i)
        if (const auto own = (*children)[i].find("name"); own != (*children)[i].end() && *own == std::string(name))
            return &(*children)[i];
    return nullptr;
}

/// Works "use", "with", "params" and "override" out of an object's description.
class Expander {
public:
    Json ExpandTemplate(std::string_view path, const JsonNode& with) {
        const JsonNode source = JsonDocument::Load(TemplateResource(path));
        const Json params = ChooseParameters(source, with);
        auto filled = std::make_unique<Json>(source.Raw());
        Substitute(*filled, source, params);
        // The last part of the path is the default name: "ui/Button" gives "Button". Without a
        // slash, rfind returns npos, and adding 1 wraps it to 0, which takes the whole path.
        if (!filled->contains("name")) (*filled)["name"] = path.substr(path.rfind('/') + 1);

        // Expansion works on nodes, so the filled-in JSON gets a document of its own, under the
        // template's file name for error messages.
        const JsonDocument document(TemplateResource(path) + ".json", std::move(filled));
        // Open only while its own content is expanded. A template may therefore be used twice side
        // by side, but A using B using A finds A still open and fails.
        open_.emplace_back(path);
        Json object = ExpandObject(document.Root());
        open_.pop_back();
        return object;
    }

    Json ExpandObject(const JsonNode& node) {
        Json object = Json::object();
        Merge(object, node);
        return object;
    }

private:
    static Json ChooseParameters(const JsonNode& source, const JsonNode& with) {
        // The declared values serve as defaults, and `with` may replace them but not add names.
        Json params = Json::object();
        if (const JsonNode declared = source.Find("params"))
            for (const auto& [name, value] : declared.Members()) params[std::string(name)] = value.Raw();
        if (!with) return params;
        for (const auto& [name, value] : with.Members()) {
            if (!params.contains(std::string(name))) value.Fail("the template has no such parameter");
            params[std::string(name)] = value.Raw();
        }
        return params;
    }

    Json ExpandUse(const JsonNode& use, const JsonNode& with) {
        const std::string& path = use.AsString();
        if (!TemplateExists(path)) use.Fail(Format("expected a template, but there is no templates/{0}.json", path));
        if (std::ranges::count(open_, path) > 0) use.Fail("the template uses itself");
        // Noted here rather than in ExpandTemplate, which also serves templates that are loaded
        // directly.
        PerRun<Library>().used.insert(path);
        return ExpandTemplate(path, with);
    }

    void Merge(Json& object, const JsonNode& patch) {
        // The used template becomes the base and replaces whatever `object` held; the patch's own
        // members are then laid over it.
        if (const JsonNode use = patch.Find("use"))
            object = ExpandUse(use, patch.Find("with"));
        else if (const JsonNode with = patch.Find("with"))
            with.Fail("expected \"use\" beside it");

        // Null removes a member. Otherwise merge_patch merges objects member by member and
        // replaces anything else, lists included: {"color": "red"} laid over a component with a
        // size and a color changes the color and keeps the size.
        for (const auto& [key, value] : patch.Members()) {
            if (key == "use" || key == "with" || key == "params" || key == "override") continue;
            if (key == "children")
                MergeChildren(object, value);
            else if (value.IsNull())
                object.erase(std::string(key));
            else
                object[std::string(key)].merge_patch(value.Raw());
        }
        // Last, so that a path can also reach children that this same patch has added.
        if (const JsonNode overrides = patch.Find("override")) MergeOverrides(object, overrides);
    }

    void MergeChildren(Json& object, const JsonNode& children) {
        // Counted before the loop, so entries match only children that were there already. Two
        // entries named "Coin" make two objects when none was inherited, but both are merged into
        // an inherited "Coin".
        const std::size_t inherited = object.contains("children") ? object["children"].size() : 0;
        for (const JsonNode& child : children.Elements()) {
            const JsonNode name = child.Find("name");
            if (Json* existing = name ? FindChild(object, name.AsString(), inherited) : nullptr)
                Merge(*existing, child);
            else
                object["children"].push_back(ExpandObject(child));
        }
    }

    void MergeOverrides(Json& object, const JsonNode& overrides) {
        for (const auto& [path, patch] : overrides.Members()) {
            Json* target = &object;
            // Descends one child per name: "Panel/Title" patches the child Title of the child
            // Panel. The error names the step that was not found.
            for (const std::string& name : Split(path, '/'))
                if (!(target = FindChild(*target, name)))
                    patch.Fail(Format("expected an object \"{0}\" on this path", name));
            Merge(*target, patch);
        }
    }

    /// The templates being expanded, outermost first.
    std::vector<std::string> open_;
};

void AddComponents(Blueprint& blueprint, std::string_view type, const JsonNode& value) {
    const ComponentFactory make = FindComponentFactory(type);
    if (!make)
        value.Fail(
            "expected a registered component, or one of name, tag, layer, active, position, rotation, scale, children");
    // A list stands for several components of the same type, one for each element; any other value
    // describes a single one.
    if (!value.IsArray()) return blueprint.components.push_back({make, value});
    for (const JsonNode& fields : value.Elements()) blueprint.components.push_back({make, fields});
}

Blueprint ReadBlueprint(const JsonNode& node, const std::string& file) {
    Blueprint blueprint{.file = file};
    Vec3 degrees;
    // A key that is not one of the object's own properties is taken for a component type, so a
    // misspelt property fails in AddComponents.
    for (const auto& [key, value] : node.Members()) {
        if (key == "name")
            ReadJson(value, blueprint.name);
        else if (key == "tag")
            ReadJson(value, blueprint.tag);
        else if (key == "layer")
            blueprint.layer = Layers::Named(value);
        else if (key == "active")
            ReadJson(value, blueprint.active);
        else if (key == "position")
            ReadJson(value, blueprint.position);
        else if (key == "rotation")
            ReadJson(value, degrees);
        else if (key == "scale")
            ReadJson(value, blueprint.scale);
        else if (key != "children")
            AddComponents(blueprint, key, value);
    }
    blueprint.rotation = Euler(degrees);
    if (const JsonNode children = node.Find("children"))
        for (const JsonNode& child : children.Elements()) blueprint.children.push_back(ReadBlueprint(child, file));
    return blueprint;
}

std::unique_ptr<JsonDocument> MakeDocument(const std::string& resource, Json expanded) {
    return std::make_unique<JsonDocument>(resource + ".json", std::make_unique<Json>(std::move(expanded)));
}

}  // namespace

const Blueprint* Blueprints::LoadTemplate(std::string_view path) {
    auto& templates = PerRun<Library>().templates;
    // The pointer stays valid while more templates load, because a std::map does not move its
    // elements.
    if (const auto known = templates.find(path); known != templates.end()) return &known->second.roots.front();
    if (!TemplateExists(path)) return nullptr;
    // With no `with` node, all parameters keep their defaults.
    LoadedFile loaded{MakeDocument(TemplateResource(path), Expander().ExpandTemplate(path, {}))};
    loaded.roots.push_back(ReadBlueprint(loaded.document->Root(), loaded.document->File()));
    return &templates.emplace(path, std::move(loaded)).first->second.roots.front();
}

const std::vector<Blueprint>& Blueprints::LoadScene(std::string_view name) {
    auto& scenes = PerRun<Library>().scenes;
    if (const auto known = scenes.find(name); known != scenes.end()) return known->second.roots;
    const std::string resource = "scenes/" + std::string(name);
    Json objects = Json::array();
    for (const JsonNode& object : JsonDocument::Load(resource).Get("objects").Elements())
        objects.push_back(Expander().ExpandObject(object));
    // The expanded objects go into one document before any blueprint is read, since the
    // blueprints' nodes point into it.
    LoadedFile loaded{MakeDocument(resource, std::move(objects))};
    for (const JsonNode& object : loaded.document->Root().Elements())
        loaded.roots.push_back(ReadBlueprint(object, loaded.document->File()));
    return scenes.emplace(name, std::move(loaded)).first->second.roots;
}

bool Blueprints::IsUsedByAnother(std::string_view path) {
    return PerRun<Library>().used.contains(path);
}

}  // namespace engine
