/*
 * Builds models from JSON written in the tests and checks their geometry, parts, parameters,
 * scattering and error messages. Make registers each text as a resource and loads it by name;
 * Volume then measures the surface, and its own expectation fails on a triangle wound against its
 * normal. The last test runs CheckModels and expects no complaints.
 */
#include "engine/render/Model.h"

#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ModelTest : public tests::EngineTest {
protected:
    const Model& Make(const std::string& json) {
        // Each call takes a new path, so models made in one test never share a name, even when the
        // text is the same.
        const std::string path = "made" + std::to_string(++made_);
        Resources::Override("models/" + path + ".json", json);
        return Model::Load(path);
    }

    int made_ = 0;
};

/// Right only for a closed surface whose faces all look outwards.
float Volume(const Model& model) {
    // A closed surface gives the same sum from any point. From the origin, a gap in a plane
    // through it would change nothing and go unnoticed.
    const Vec3 apex{3, 5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < model.vertices.size(); i += 3) {
        const Vec3 a = model.vertices[i].position, b = model.vertices[i + 1].position,
                   c = model.vertices[i + 2].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), model.vertices[i].normal), 0);
        // The signed volume of the tetrahedron from the apex to this triangle; the parts outside
        // the body cancel out.
        volume += glm::dot(a - apex, glm::cross(b - a, c - a)) / 6;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // Expected values follow from plain solids. With 4 sides, a cylinder of radius 1 has a square
    // base of area 2, so height 3 gives 6. The bevelled cube is a core of 1, 6 slabs of 1, 12 edge
    // prisms of 0.5 and 8 corners of 1/6; its faces and edges take two triangles each, its corners
    // one: 12 + 24 + 8 = 44.
    const struct {
        const char* json;
        float volume;
        int triangles;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", 6, 12},
        {R"({"box": [3, 1, 3], "taper": 0, "lean": [1, 1]})", 3, 6},
        {R"({"box": 3, "bevel": 1})", 1 + 6 + 12 * 0.5f + 8 / 6.f, 44},
        {R"({"cylinder": [1, 3], "sides": 4})", 6, 12},
        {R"({"cone": [1, 3], "sides": 4})", 2, 6},
        {R"({"sphere": [1, 3, 1], "sides": 4, "bands": 2})", 4, 8},
        {R"({"lathe": [[1, 0], [1, 1], [0, 4, 2]], "sides": 4})", 4, 14},
        {R"({"ring": [1, 2], "height": 1, "sides": 4})", 6, 32},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6, 20},
        {R"({"blade": [[0, 0], [3, 0], [3, 1], [0, 1]], "depth": 2})", 2, 8},
        {R"({"box": 1, "at": [2, 0, 0], "rotate": [10, 20, 30], "mirror": true})", 2, 24},
        {R"({"box": 1, "repeat": {"count": 3, "move": [2, 0, 0]}})", 3, 36},
    };
    for (const auto& [json, volume, triangles] : cases) {
        SCOPED_TRACE(json);
        const Model& model = Make(json);
        EXPECT_NEAR(Volume(model), volume, 1e-3f);
        EXPECT_EQ(model.TriangleCount(), triangles);
    }
}

TEST_F(ModelTest, PartsNestAndMirror) {
    const Model& model = Make(R"({"part": "body", "at": [0, 1, 0], "shapes": [
        {"part": ["armR", "armL"], "mirror": true, "at": [2, 1, 0], "box": 1, "open": ["top", "front"]}]})");
    ASSERT_EQ(model.parts.size(), 4u);
    const int left = model.FindPart("armL");
    EXPECT_EQ(model.parts[left].parent, model.FindPart("body"));
    // The body's y 1 and the arm's y 1 add up, and the mirror turns x 2 into -2.
    EXPECT_EQ(model.parts[left].pivot, Vec3(-2, 2, 0));
    // Two open faces take 4 triangles from a box's 12, and there are two boxes.
    EXPECT_EQ(model.TriangleCount(), 16);
    for (const ModelVertex& vertex : model.vertices) EXPECT_EQ(vertex.part == left, vertex.position.x < 0);
    EXPECT_EQ(model.bounds.min, Vec3(-2.5f, 1.5f, -0.5f));
    EXPECT_EQ(model.bounds.max, Vec3(2.5f, 2.5f, 0.5f));
}

TEST_F(ModelTest, AUsedModelTakesParametersAndColours) {
    Resources::Override("models/Post.json", R"({"params": {"level": 1, "size": 1}, "shapes": [
        {"box": "$size", "color": "paint${level}"},
        {"when": {"level": [2, 3]}, "cone": 1, "color": "#FF0000", "glow": true}]})");
    const Model& plain = Make(R"({"use": "Post", "recolor": {"paint1": "black"}})");
    EXPECT_EQ(plain.TriangleCount(), 12);
    EXPECT_EQ(plain.vertices.front().color[0], 0);

    const Model& fine =
        Make(R"({"use": "Post", "with": {"level": 2, "size": 4}, "recolor": {"paint2": "team"}, "shade": 0.5})");
    EXPECT_EQ(fine.bounds.Size(), Vec3(4));
    EXPECT_TRUE(fine.vertices.front().team && !fine.vertices.front().glow);
    // Half of 255 is 127.5, stored as 128.
    EXPECT_EQ(fine.vertices.front().color[1], 128);
    EXPECT_TRUE(!fine.vertices.back().team && fine.vertices.back().glow);
}

TEST_F(ModelTest, ScatteredCopiesKeepToTheirRingAndAreTheSameEveryTime) {
    const std::string json = R"({"box": 0.1, "scatter": {"count": 40, "ring": [10, 12], "seed": 7}})";
    const Model& model = Make(json);
    EXPECT_EQ(model.TriangleCount(), 40 * 12);
    // Centres lie 10 to 12 from the middle, and the corners add less than 0.1.
    for (const ModelVertex& vertex : model.vertices) EXPECT_NEAR(glm::length(vertex.position), 11, 1.1f);
    EXPECT_GT(std::min(model.bounds.Size().x, model.bounds.Size().z), 19);
    // Made under another path, so equal places come from the seed and not from the name.
    EXPECT_EQ(Make(json).vertices.back().position, model.vertices.back().position);
}

TEST_F(ModelTest, MistakesAreNamed) {
    Resources::Override("models/Loop.json", R"({"use": "Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "colour": "red"})", "colour"},
        {R"({"box": 1, "sphere": 1})", "sphere"},
        {R"({"box": 1, "color": "mauve9"})", "mauve9"},
        {R"({"box": [1, 0, 1]})", "above 0"},
        {R"({"box": "$size"})", "no parameter"},
        {R"({"cone": 1, "sides": 0})", "sides"},
        {R"({"shapes": [{"at": 1}]})", "expected box"},
        {R"({"shapes": []})", "at least one shape"},
        {R"({"use": "Nowhere"})", "Nowhere"},
        {R"({"use": "Loop"})", "uses itself"},
        {R"({"use": "Loop", "with": {"size": 1}})", "size"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Make(json);
            // Reached only when the mistake was accepted without an error.
            ADD_FAILURE() << json;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(ModelTest, TheShippedModelsBuild) {
    // Comparing with an empty list, instead of testing for emptiness, prints the complaints on
    // failure.
    EXPECT_EQ(CheckModels(), std::vector<std::string>{});
}

}  // namespace
