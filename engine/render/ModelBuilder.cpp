/*
 * Turns a model's JSON tree into a flat list of coloured triangles and a list of parts. BuildModel
 * starts ModelBuilder at the root; AddNode reads a node's paint, places and contents, then adds
 * the contents at each place and descends into child nodes and used models. A Context is handed
 * down by value, so a node's changes reach its descendants but not its siblings, while all of them
 * add to the same Model. Each member that a node may have must be asked for before Finish, which
 * rejects the others. Random values are hashed or seeded, so a rebuild repeats them.
 */
#include "engine/render/ModelBuilder.h"

#include <bit>
#include <limits>
#include <optional>
#include <random>

#include <glm/matrix.hpp>

#include "engine/core/Format.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Ends the recursion of models that use each other in a circle. Sixteen uses inside one another
// are accepted, and the next one fails.
constexpr int kMaxUseDepth = 16;
constexpr int kMaxCopies = 5000;
constexpr int kMaxSides = 256;
// Three to a triangle, so this is one million triangles.
constexpr std::size_t kMaxVertices = 3'000'000;
constexpr std::string_view kTeamColor = "team";

using Params = OrderedMap<std::string_view, JsonNode>;

/// Reads the members of one node like Fields, but "$name" stands for a parameter's value.
class NodeReader {
public:
    NodeReader(const JsonNode& node, const Params& params) : node_(node), fields_(node, nullptr), params_(params) {}

    JsonNode Find(std::string_view key) {
        JsonNode member;
        // Asking for a member also declares it, so that Finish accepts it.
        fields_.Optional(key, member);
        return member ? Resolve(member) : member;
    }
    template <class T>
    T Get(std::string_view key, T fallback) {
        if (const JsonNode member = Find(key)) ReadJson(member, fallback);
        return fallback;
    }
    int Count(std::string_view key, int fallback, int least, int most) {
        const int count = Get(key, fallback);
        if (count < least || count > most) Fail(Format("expected \"{0}\" from {1} to {2}", key, least, most));
        return count;
    }

    JsonNode Resolve(const JsonNode& value) const {
        // Only "$name" yields the parameter's own value, which may be a number or a list. A string
        // that opens with "${" is left for Text to fill in.
        if (!value.IsString() || !value.AsString().starts_with('$') || value.AsString().starts_with("${")) return value;
        return Param(value, std::string_view(value.AsString()).substr(1));
    }
    JsonNode Param(const JsonNode& place, std::string_view name) const {
        const JsonNode* value = params_.Find(name);
        if (!value) place.Fail(Format("there is no parameter \"{0}\"", name));
        return *value;
    }
    /// With each "${name}" filled in.
    std::string Text(const JsonNode& value) const {
        std::string text = value.AsString();
        for (std::size_t start = 0; (start = text.find("${", start)) != text.npos; ++start) {
            const std::size_t end = text.find('}', start);
            if (end == text.npos) value.Fail("expected a closing brace");
            const JsonNode param = Param(value, text.substr(start + 2, end - start - 2));
            // A parameter that is not a string is written as an integer: with n at 2, "wheel${n}"
            // becomes "wheel2".
            text.replace(start, end - start + 1, param.IsString() ? param.AsString() : std::to_string(param.AsInt()));
        }
        return text;
    }

    // The inner node is tracked by a reader of its own, so it needs its own Finish.
    NodeReader Inside(const JsonNode& member) const { return {member, params_}; }
    void Finish() const { fields_.RejectUndeclared(); }
    [[noreturn]] void Fail(std::string_view problem) const { node_.Fail(problem); }

private:
    JsonNode node_;
    Fields fields_;
    // Refers to the map that AddFile holds on its stack, so a reader must not outlive that call.
    const Params& params_;
};

/// What a node hands down to the nodes inside it.
struct Context {
    // From the node's space to the model's.
    Mat4 matrix;
    // The parameters of the current file. AddFile replaces them, so a used model sees only its
    // own.
    const Params* params = nullptr;
    OrderedMap<std::string, std::string> recolor;
    Color color;
    bool team = false;
    bool glow = false;
    Vec2 shade{1};  ///< At the bottom and the top of each shape.
    // How far the brightness of a triangle may stray: 0.1 gives factors from 0.9 to 1.1.
    float vary = 0;
    // Index into Model::parts; 0 is the root.
    int part = 0;
    // True after an odd number of mirrorings, and picks the name in AddPart.
    bool mirrored = false;
    int useDepth = 0;
};

/// The same value for the same point and salt, from -1 to 1, so that faces which share a corner move it alike.
float Noise(Vec3 point, std::uint32_t salt) {
    std::uint32_t hash = salt * 0x9E3779B9u + 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to steps of 1/512 gives corners that differ only by a tiny calculation error
        // the same hash, unless they fall on either side of a step.
        hash = (hash ^ static_cast<std::uint32_t>(std::lround(point[axis] * 512))) * 0x85EBCA6Bu;
        hash = std::rotl(hash, 13) * 0xC2B2AE35u;
    }
    // The upper 24 bits fit a float exactly. 0 gives -1, 8388608 gives 0, and the largest value
    // stays just below 1.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

bool IsWanted(NodeReader& node) {
    const JsonNode when = node.Find("when");
    if (!when) return true;
    // All conditions must hold. The parameter's type picks the comparison: strings and booleans
    // must be equal, while a number must lie in a range that includes both ends, so [2, 4] accepts
    // 4.
    return std::ranges::all_of(when.Members(), [&](const auto& condition) {
        const JsonNode value = node.Param(condition.second, condition.first);
        if (value.IsString()) return value.AsString() == condition.second.AsString();
        if (value.IsBool()) return value.AsBool() == condition.second.AsBool();
        Vec2 range;
        ReadJson(condition.second, range);
        return value.AsFloat() >= range.x && value.AsFloat() <= range.y;
    });
}

std::string Recolored(const Context& context, const std::string& name) {
    const std::string* other = context.recolor.Find(name);
    return other ? *other : name;
}

void ReadColor(const NodeReader& node, const JsonNode& value, Context& context) {
    // A colour of the node's own ends a team colour that it inherited.
    context.team = false;
    if (!value.IsString()) return ReadJson(value, context.color);
    // Recolouring comes before the name is interpreted, so it can redirect "team" or a literal as
    // well as a palette name. A colour that is not written as a string is not recoloured.
    const std::string name = Recolored(context, node.Text(value));
    if (name == kTeamColor) {
        context.team = true;
        context.color = {};
    } else if (const std::optional<Color> literal = ParseColor(name)) {
        context.color = *literal;
    } else if (const JsonNode entry = JsonDocument::Load("palette").Find(name)) {
        ReadJson(entry, context.color);
    } else {
        value.Fail(Format("expected \"team\", \"#RRGGBB\" or a colour of the palette, not \"{0}\"", name));
    }
}

void ReadPaint(NodeReader& node, Context& context) {
    if (const JsonNode recolor = node.Find("recolor")) {
        // The new names are looked up in the recolouring from outside, not in the entries being
        // added. This lets a node swap two colours, and if the outside turns b into c, a node that
        // turns a into b ends up with c.
        const Context outer = context;
        for (const auto& [from, to] : recolor.Members())
            context.recolor[std::string(from)] = Recolored(outer, node.Text(node.Resolve(to)));
    }
    // Read after "recolor", which therefore applies to the node's own colour too.
    if (const JsonNode color = node.Find("color")) ReadColor(node, color, context);
    // Shade multiplies on the way down, so 0.5 inside 0.8 gives 0.4; glow and vary replace the
    // inherited value.
    context.shade *= node.Get("shade", Vec2{1});
    context.glow = node.Get("glow", context.glow);
    context.vary = node.Get("vary", context.vary);
}

std::vector<Mat4> ReadRepeat(NodeReader repeat, const Mat4& place) {
    // The fallback of 0 lies below the least value of 1, so a missing count fails.
    const int count = repeat.Count("count", 0, 1, kMaxCopies);
    const Mat4 step = ComposeMatrix(repeat.Get("move", Vec3{}), Euler(repeat.Get("turn", Vec3{})), Vec3{1});
    repeat.Finish();
    // The first copy is the node's own place and is part of the count. Each step multiplies from
    // the left and so acts in the parent's space: a move of [2, 0, 0] with a count of 3 shifts the
    // copies by 0, 2 and 4, however the node is rotated.
    std::vector<Mat4> places{place};
    while (std::ssize(places) < count) places.push_back(step * places.back());
    return places;
}

std::vector<Mat4> ReadScatter(NodeReader scatter, const Mat4& place) {
    const int count = scatter.Count("count", 0, 1, kMaxCopies);
    const Vec2 radii = scatter.Get("ring", Vec2{});
    const Vec2 angles = scatter.Get("angles", Vec2{0, 360});
    const Vec2 area = scatter.Get("area", Vec2{});
    const Vec2 sizes = scatter.Get("scale", Vec2{1});
    const float spin = scatter.Get("spin", 180.f);
    // The standard fixes the sequence of this generator, so a seed gives the same numbers with
    // every library.
    std::mt19937 random(static_cast<std::uint32_t>(scatter.Get("seed", 1)));
    scatter.Finish();

    // The standard distributions differ from one library to the next.
    const auto between = [&](Vec2 range) {
        // The fraction runs from 0 up to, but not including, 1.
        return Lerp(range.x, range.y, static_cast<float>(random() >> 8) / (1 << 24));
    };
    std::vector<Mat4> places;
    // With a count of 4 and angles from 0 to 360, slice 1 draws from 1 to 2 and so lands between
    // 90 and 180 degrees.
    for (float slice = 0; slice < static_cast<float>(count); ++slice) {
        // One copy to each slice of the ring keeps them from clumping.
        const float angle = Lerp(angles.x, angles.y, between({slice, slice + 1}) / static_cast<float>(count));
        // Draws the square of the radius, which spreads the copies evenly over the ring's surface;
        // drawing the radius itself would crowd the inner edge. Radii of 3 and 5 draw from 9 to
        // 25.
        Vec3 position = AngleAxis(angle, kUp) * kForward * std::sqrt(between(radii * radii));
        // The braces fix the order of the two draws, which the arguments of an ordinary call would
        // not. Both draws are made even for an area of zero, so adding an area leaves the angles
        // and sizes of the copies as they were.
        position += Vec3{area.x * between({-0.5f, 0.5f}), 0, area.y * between({-0.5f, 0.5f})};
        const Quat rotation = AngleAxis(between({-spin, spin}), kUp);
        // The node's place is applied last, so its position, rotation and scale act on the
        // scattered group as a whole.
        places.push_back(place * ComposeMatrix(position, rotation, Vec3{between(sizes)}));
    }
    return places;
}

/// Where each copy of the node stands in its parent.
std::vector<Mat4> ReadPlaces(NodeReader& node) {
    const Mat4 place =
        ComposeMatrix(node.Get("at", Vec3{}), Euler(node.Get("rotate", Vec3{})), node.Get("scale", Vec3{1}));
    const JsonNode repeat = node.Find("repeat");
    const JsonNode scatter = node.Find("scatter");
    if (repeat && scatter) node.Fail("expected \"repeat\" or \"scatter\", not both");
    if (repeat) return ReadRepeat(node.Inside(repeat), place);
    if (scatter) return ReadScatter(node.Inside(scatter), place);
    return {place};
}

template <class Vector>
Vector ReadSize(const JsonNode& value) {
    Vector size;
    ReadJson(value, size);
    for (int axis = 0; axis < Vector::length(); ++axis)
        if (size[axis] <= 0) value.Fail("expected sizes above 0");
    return size;
}

/// Points of two numbers, or of three where `Point` has room for them.
template <class Point>
std::vector<Point> ReadPoints(const JsonNode& list, std::size_t least) {
    if (list.Size() < least) list.Fail(Format("expected at least {0} points", least));
    std::vector<Point> points;
    for (const JsonNode& element : list.Elements()) {
        const int size = static_cast<int>(element.Size());
        if (size < 2 || size > Point::length()) element.Fail("expected a point");
        // The new point starts at zero, so a third number that is not given stays 0.
        Point& point = points.emplace_back();
        for (int axis = 0; axis < size; ++axis) point[axis] = element.At(static_cast<std::size_t>(axis)).AsFloat();
    }
    return points;
}

int ReadSides(NodeReader& node) {
    return node.Count("sides", 8, 2, kMaxSides);
}

Shapes::Triangles ReadCylinder(NodeReader& node, const JsonNode& value, float taper) {
    const Vec2 size = ReadSize<Vec2>(value);
    // Centres the shape on its height: a size of [1, 4] with a taper of 0.5 gives a profile from
    // (1, -2) to (0.5, 2). A cone is the same with a taper of 0.
    const std::array profile{Vec3{size.x, -size.y / 2, 0}, Vec3{size.x * taper, size.y / 2, 0}};
    return Shapes::Lathe(profile, ReadSides(node), node.Get("arc", 360.f));
}

/// Nothing for a node that is no shape. A second kind of shape in one node is left unread, and so rejected.
std::optional<Shapes::Triangles> ReadGeometry(NodeReader& node) {
    if (const JsonNode box = node.Find("box"))
        return Shapes::Box(ReadSize<Vec3>(box), node.Get("taper", Vec2{1}), node.Get("lean", Vec2{}),
                           node.Get("bevel", 0.f));
    if (const JsonNode cylinder = node.Find("cylinder")) return ReadCylinder(node, cylinder, node.Get("taper", 1.f));
    if (const JsonNode cone = node.Find("cone")) return ReadCylinder(node, cone, 0);
    if (const JsonNode sphere = node.Find("sphere"))
        return Shapes::Sphere(ReadSize<Vec3>(sphere), ReadSides(node), node.Count("bands", 4, 2, kMaxSides));
    if (const JsonNode lathe = node.Find("lathe"))
        return Shapes::Lathe(ReadPoints<Vec3>(lathe, 2), ReadSides(node), node.Get("arc", 360.f));
    if (const JsonNode ring = node.Find("ring")) {
        Vec2 radii;
        ReadJson(ring, radii);
        if (radii.x < 0 || radii.x >= radii.y) ring.Fail("expected [inner radius, outer radius]");
        return Shapes::Ring(radii.x, radii.y, node.Get("height", 0.f), ReadSides(node), node.Get("arc", 360.f));
    }
    if (const JsonNode outline = node.Find("extrude"))
        return Shapes::Extrude(ReadPoints<Vec2>(outline, 3), node.Get("depth", 0.f));
    if (const JsonNode outline = node.Find("blade"))
        return Shapes::Blade(ReadPoints<Vec2>(outline, 3), node.Get("depth", 0.1f));
    return std::nullopt;
}

void RemoveOpenFaces(NodeReader& node, Shapes::Triangles& triangles) {
    static constexpr std::array<std::string_view, 4> kNames{"top", "bottom", "front", "back"};
    const JsonNode open = node.Find("open");
    if (!open) return;
    for (const JsonNode& name : open.Elements()) {
        // The names must keep the order of Shapes::Face, where "top" has the value 1.
        const auto face = static_cast<Shapes::Face>(Fields::IndexOf(name, kNames) + 1);
        std::erase_if(triangles, [&](const Shapes::Triangle& triangle) { return triangle.face == face; });
    }
}

// Salts 1 to 3 move the axes independently, each by no more than the amount. This happens before
// placing, so all copies of a node are roughened alike.
void Roughen(Shapes::Triangles& triangles, float amount) {
    if (amount == 0) return;
    for (Shapes::Triangle& triangle : triangles)
        for (Vec3& p : triangle.corners) p += Vec3{Noise(p, 1), Noise(p, 2), Noise(p, 3)} * amount;
}

std::uint8_t ToByte(float value) {
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest: 0.5 becomes 128. A flag
    // becomes 0 or 255.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

/// Walks the nodes of a model, and of the models that it uses, and collects their parts and triangles.
class ModelBuilder {
public:
    explicit ModelBuilder(Model& model) : model_(model) {}

    void AddFile(const JsonNode& root, const Params& arguments, Context context) {
        Params params;
        // The declared values are the defaults. Arguments may replace them but not add names, so a
        // misspelt argument fails.
        if (const JsonNode declared = root.Find("params"))
            for (const auto& [name, value] : declared.Members()) params[name] = value;
        for (const auto& [name, value] : arguments) {
            if (!params.Contains(name)) value.Fail(Format("the model that is used has no parameter \"{0}\"", name));
            params[name] = value;
        }
        context.params = &params;
        NodeReader node(root, params);
        // Already read above, because the reader needs the finished parameters; asking again only
        // declares the member for Finish.
        node.Find("params");
        AddNode(node, context);
    }

private:
    /// What a node holds, read once for all of its copies.
    struct Contents {
        std::optional<Shapes::Triangles> triangles;
        JsonNode used;
        Params arguments;
        JsonNode children;
        JsonNode part;
    };

    void AddNode(NodeReader& node, Context context) {
        // A node that is not wanted is left before Finish, so its other members go unchecked.
        if (!IsWanted(node)) return;
        ReadPaint(node, context);
        const std::vector<Mat4> places = ReadPlaces(node);
        const bool mirror = node.Get("mirror", false);
        const Contents contents = ReadContents(node, context);
        node.Finish();

        // The loops overwrite the context's matrix and part, so each copy must start from these
        // values and not from those of the copy before.
        const Context parent = context;
        for (const bool mirrored : {false, true}) {
            if (mirrored && !mirror) break;
            // The flip of x comes after the node's own place, in the parent's space: a shape at x
            // = 2 gets its twin at x = -2.
            const Mat4 side = parent.matrix * ComposeMatrix({}, {}, {mirrored ? -1 : 1, 1, 1});
            // A mirrored copy inside a mirrored copy counts as plain again.
            context.mirrored = parent.mirrored != mirrored;
            for (const Mat4& place : places) {
                context.matrix = side * place;
                // Comes before the contents, so that their triangles carry the index and parts
                // inside them find their parent already in the list.
                if (contents.part) context.part = AddPart(contents.part, context, parent.part);
                AddContents(contents, context);
                if (model_.vertices.size() > kMaxVertices) node.Fail("the model has too many triangles");
            }
        }
    }

    static Contents ReadContents(NodeReader& node, const Context& context) {
        Contents contents{.triangles = ReadGeometry(node), .children = node.Find("shapes"), .part = node.Find("part")};
        if (contents.triangles) {
            // "open" and "rough" are asked for only when there is a shape, so any other node that
            // has them is rejected.
            RemoveOpenFaces(node, *contents.triangles);
            Roughen(*contents.triangles, node.Get("rough", 0.f));
        }
        if (const JsonNode use = node.Find("use")) {
            const std::string path = "models/" + node.Text(use);
            if (!Resources::Exists(path + ".json")) use.Fail(Format("there is no file {0}.json", path));
            if (context.useDepth >= kMaxUseDepth) use.Fail("the model uses itself");
            contents.used = JsonDocument::Load(path);
            // Resolved here, with the parameters of the file that uses the model, as the used file
            // cannot see them.
            if (const JsonNode with = node.Find("with"))
                for (const auto& [name, value] : with.Members()) contents.arguments[name] = node.Resolve(value);
        }
        if (!contents.triangles && !contents.used && !contents.children)
            node.Fail("expected box, cylinder, cone, sphere, lathe, ring, extrude, blade, use or shapes");
        return contents;
    }

    void AddContents(const Contents& contents, const Context& context) {
        if (contents.triangles) AddTriangles(*contents.triangles, context);
        if (contents.used) {
            // The used model starts with this node's matrix, paint and part, as a child node
            // would.
            Context inside = context;
            ++inside.useDepth;
            AddFile(contents.used, contents.arguments, inside);
        }
        if (!contents.children) return;
        for (const JsonNode& child : contents.children.Elements()) {
            // Children are read anew for each copy of their parent, as their matrix, part and
            // mirrored side may differ.
            NodeReader node(child, *context.params);
            AddNode(node, context);
        }
    }

    /// A name that is already taken adds to that part.
    int AddPart(const JsonNode& names, const Context& context, int parent) {
        // A list names the plain side first and the mirrored side second; a single name puts both
        // sides into one part.
        const std::string& name = (names.IsArray() ? names.At(context.mirrored ? 1 : 0) : names).AsString();
        // The part keeps the parent and the pivot of its first use.
        if (const int known = model_.FindPart(name); known >= 0) return known;
        if (model_.parts.size() == Model::kMaxParts) names.Fail(Format("more than {0} parts", Model::kMaxParts));
        // The fourth column of the matrix is where the node's origin lies in the model, and
        // becomes the pivot.
        model_.parts.push_back({name, parent, Vec3{context.matrix[3]}});
        return static_cast<int>(model_.parts.size()) - 1;
    }

    void AddTriangles(const Shapes::Triangles& triangles, const Context& context) {
        // Heights are measured in the shape's own space, so the shading turns with the shape.
        float bottom = std::numeric_limits<float>::max(), top = -bottom;
        for (const Shapes::Triangle& triangle : triangles)
            for (const Vec3& p : triangle.corners) bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        // A negative determinant means that the matrix mirrors, which would turn the faces
        // inwards. Swapping two corners turns them out again.
        const bool insideOut = glm::determinant(context.matrix) < 0;

        for (Shapes::Triangle triangle : triangles) {
            if (insideOut) std::swap(triangle.corners[1], triangle.corners[2]);
            std::array<Vec3, 3> placed;
            for (std::size_t i = 0; i < 3; ++i) placed[i] = Vec3{context.matrix * Vec4{triangle.corners[i], 1}};
            const Vec3 across = glm::cross(placed[1] - placed[0], placed[2] - placed[0]);
            // A triangle without area has no normal, and normalizing a zero vector would divide by
            // zero.
            if (LengthSquared(across) == 0) continue;
            // One value for the whole triangle, taken from its placed corners, so that copies of a
            // shape can vary in brightness.
            const float variation = 1 + context.vary * Noise(placed[0] + placed[1] + placed[2], 0);
            for (std::size_t i = 0; i < 3; ++i) {
                // With a shade of [0.5, 1], a corner halfway up gets 0.75. A flat shape takes the
                // upper shade throughout.
                const float rise = top > bottom ? (triangle.corners[i].y - bottom) / (top - bottom) : 1;
                const float shade = Lerp(context.shade.x, context.shade.y, rise) * variation;
                AddVertex(placed[i], glm::normalize(across), shade, context);
            }
        }
    }

    void AddVertex(Vec3 position, Vec3 normal, float shade, const Context& context) {
        const Color color = context.color * shade;
        // The first vertex starts the bounds, so that they enclose nothing but vertices.
        if (model_.vertices.empty()) model_.bounds = {position, position};
        model_.bounds.Include(position);
        // Alpha is taken from the colour before shading, so darkening a shape does not change its
        // opacity.
        model_.vertices.push_back(
            {.position = position,
             .normal = normal,
             .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(context.color.a)},
             .part = static_cast<std::uint8_t>(context.part),
             .team = ToByte(context.team),
             .glow = ToByte(context.glow)});
    }

    Model& model_;
};

}  // namespace

Model BuildModel(std::string_view path) {
    // The root must be there from the start, as a new Context refers to part 0.
    Model model{.path = std::string(path), .parts = {{"root"}}};
    const JsonNode root = JsonDocument::Load("models/" + model.path);
    ModelBuilder(model).AddFile(root, {}, {});
    // Also reached when conditions, opened faces or triangles without area leave nothing to draw.
    if (model.vertices.empty()) root.Fail("expected at least one shape");
    return model;
}

}  // namespace engine
