/*
 * Turns each camera's view into triangles and sends them to OpenGL ES. For every camera in drawing
 * order, Batch fills the shared DrawList, new atlas images go to their textures, the camera's part
 * of the screen is cleared, and the two vertex streams are uploaded before the calls that draw
 * from them. Solid and blended triangles have a shader program, vertex array and buffer each. The
 * list, the buffers and the atlas textures are reused from camera to camera and from frame to
 * frame.
 */
#include "engine/render/GlPainter.h"

#include <array>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/core/Format.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace engine {
namespace {

/// A fuller atlas is emptied, and refilled with what is still in use.
constexpr int kMostAtlasPages = 2;

// These numbers repeat the layout locations written in the shaders below, so both must change
// together.
enum Attribute : GLuint { kPosition, kColor, kTexture };

// The position attribute supplies three floats, and OpenGL fills in w as 1, so the dot product
// adds fogPlane.w as the plane's offset.
constexpr const char* kSolidVertexShader = R"(#version 300 es
uniform mat4 viewProjection;
uniform vec4 fogPlane;
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 color;
out vec3 faceColor;
out float fog;
void main() {
    gl_Position = viewProjection * position;
    faceColor = color;
    fog = dot(fogPlane, position);
})";

// Fog is clamped here and not per vertex: the unclamped value is linear across a triangle, so a
// large one that reaches through the start of the fog still gets it at the right place.
constexpr const char* kSolidFragmentShader = R"(#version 300 es
precision highp float;
uniform vec3 fogColor;
in vec3 faceColor;
in float fog;
out vec4 result;
void main() {
    result = vec4(mix(faceColor, fogColor, clamp(fog, 0.0, 1.0)), 1.0);
})";

constexpr const char* kBlendedVertexShader = R"(#version 300 es
uniform mat4 viewProjection;
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 uvAndGray;
out vec4 tint;
// At a pixel that the edge of a multisampled quad crosses, read the image where the quad covers it, not beyond its
// edge, where the atlas holds the next image.
centroid out vec2 uv;
flat out float gray;
void main() {
    gl_Position = viewProjection * position;
    tint = color;
    uv = uvAndGray.xy;
    gray = uvAndGray.z;
})";

// The grey weights are linear, so they work on premultiplied colour as it is, and alpha stays
// untouched.
constexpr const char* kBlendedFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec4 tint;
centroid in vec2 uv;
flat in float gray;
out vec4 result;
void main() {
    vec4 color = texture(page, uv) * tint;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), gray), color.a);
})";

// A shader that does not compile also makes the link fail, so the one check at the end covers both
// stages.
GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw GraphicsError("The graphics driver refuses our shaders: " + ReplaceAll(log.data(), "\n", " "));
}

/// Makes and binds a vertex array with the attributes that all vertices have.
template <class Vertex>
void BeginLayout(GLuint& vertexArray, GLuint& buffer) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment. Both bindings are left in place for the constructor to add
    // kTexture.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
}

void SetSwitch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetScissor(Vec2 min, Vec2 max) {
    // Both corners are rounded, not the size, so that neighbouring viewports meet without a gap: 0
    // to 100.4 and 100.4 to 200 become 0 to 100 and 100 to 200. The size is held at 0 or more
    // because glScissor refuses negative ones.
    const glm::ivec2 corner{glm::round(min)};
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(max)} - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

/// Moves a camera's picture into its viewport.
Mat4 ViewportMatrix(const Rect& viewport) {
    // A viewport of {0.5, 0, 0.5, 1} gives a shift of (0.5, 0) and a scale of (0.5, 1), so x from
    // -1 to 1 lands on 0 to 1, the right half. The shift is multiplied by w, and so survives the
    // perspective division.
    return ComposeMatrix({viewport.Center() * 2.f - 1.f, 0}, Quat{}, {viewport.Size(), 1});
}

/// A viewport of full size that is merely shifted shakes the picture, and still fills the screen.
Rect CoveredPart(const Rect& viewport) {
    return viewport.width >= 1 && viewport.height >= 1 ? Rect{0, 0, 1, 1} : viewport;
}

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    // glClear obeys the depth mask, which Submit leaves off after a blended call.
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

}  // namespace

GlPainter::GlPainter() {
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    if (largestTexture < Atlas::kPageSize)
        throw GraphicsError(Format("The graphics driver cannot hold a texture of {0} x {0}", Atlas::kPageSize));
    using Blended = DrawList::BlendedVertex;
    solid_.id = Link(kSolidVertexShader, kSolidFragmentShader);
    BeginLayout<DrawList::SolidVertex>(solid_.vertexArray, solid_.buffer);
    blended_.id = Link(kBlendedVertexShader, kBlendedFragmentShader);
    BeginLayout<Blended>(blended_.vertexArray, blended_.buffer);
    glEnableVertexAttribArray(kTexture);
    // Three floats starting at uv: the third is gray, which must therefore directly follow uv in
    // BlendedVertex.
    glVertexAttribPointer(kTexture, 3, GL_FLOAT, GL_FALSE, sizeof(Blended),
                          reinterpret_cast<void*>(offsetof(Blended, uv)));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

FrameStats GlPainter::DrawFrame(const Rect& area) {
    stats_ = {};
    // Done before any camera is batched, since a batch's vertices hold places in the atlas pages.
    if (Atlas::PageCount() > kMostAtlasPages) Atlas::Clear();
    const glm::ivec4 pixels{area.x, area.y, area.width, area.height};
    // Stays at the whole area for every camera; a camera's own viewport enters through its matrix
    // and the scissor.
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    // With the scissor test on, the clear would miss the bars around the area.
    glDisable(GL_SCISSOR_TEST);
    Clear({0, 0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const Camera* camera : Camera::All()) DrawCamera(*camera, area);
    glDisable(GL_SCISSOR_TEST);
    return stats_;
}

void GlPainter::DrawCamera(const Camera& camera, const Rect& area) {
    const View view(camera);
    list_.Clear();
    Batch(view, list_).DrawScene();
    // Comes after DrawScene, which may ask for new images, and before the draw calls that read
    // them.
    UploadAtlas();

    const Rect part = CoveredPart(camera.viewport);
    // Limited to 0 to 1, so that a viewport reaching off the screen does not draw over the bars.
    SetScissor(area.Min() + glm::max(part.Min(), 0.f) * area.Size(),
               area.Min() + glm::min(part.Max(), 1.f) * area.Size());
    const Color background = view.fogPerUnit > 0 ? Lighting::Current().fogColor : camera.background;
    if (camera.clear == Camera::Clear::Color) Clear(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera.clear == Camera::Clear::Depth) Clear(background, GL_DEPTH_BUFFER_BIT);

    SetUniforms(view, ViewportMatrix(camera.viewport) * camera.ProjectionMatrix() * camera.ViewMatrix());
    Stream(solid_, list_.SolidVertices(), list_.SolidCount() * sizeof(DrawList::SolidVertex));
    Stream(blended_, list_.BlendedVertices(), list_.BlendedCount() * sizeof(DrawList::BlendedVertex));
    for (const DrawList::Call& call : list_.Calls()) Submit(call);
}

void GlPainter::SetUniforms(const View& view, const Mat4& viewProjection) {
    // The solid program comes last on purpose: it must still be in use for the fog uniforms set
    // below.
    for (const GLuint program : {blended_.id, solid_.id}) {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    }
    // The dot product with a point gives (depth - fogStart) * fogPerUnit. With a fogStart of 10
    // and a fogPerUnit of 0.05, a depth of 20 gives 0.5, half fog. A fogPerUnit of 0 makes the
    // whole plane zero, which means no fog.
    const Vec4 plane = Vec4{view.forward, view.DepthOf({}) - view.fogStart} * view.fogPerUnit;
    const Color color = Lighting::Current().fogColor;
    glUniform4f(glGetUniformLocation(solid_.id, "fogPlane"), plane.x, plane.y, plane.z, plane.w);
    glUniform3f(glGetUniformLocation(solid_.id, "fogColor"), color.r, color.g, color.b);
}

void GlPainter::Stream(Program& program, const void* vertices, std::size_t bytes) {
    if (bytes == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, program.buffer);
    // Storage made anew for each draw call, at the size of its vertices, left the process's memory growing for as
    // long as the game was drawn: the driver's blocks of ever other sizes fragment the heap.
    if (bytes > program.capacity) {
        // At least doubles: a capacity of 1000 that must take 1200 becomes 2000, so storage is
        // seldom made again.
        program.capacity = std::max(bytes, program.capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(program.capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

void GlPainter::UploadAtlas() {
    for (const Atlas::Upload& block : Atlas::TakeUploads()) {
        BindPage(block.page);
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        block.rgba.data());
    }
}

void GlPainter::BindPage(int page) {
    while (page >= std::ssize(pages_)) {
        glGenTextures(1, &pages_.emplace_back());
        glBindTexture(GL_TEXTURE_2D, pages_.back());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize);
        // The default filter would take the nearest texel instead of blending neighbours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        constexpr int kSpot = 3;
        // A uv in the middle of this white spot reads pure white even with linear filtering,
        // leaving just the tint. Every page has the spot, which is why AddBlended can let plain
        // shapes join the page in use.
        const std::vector<std::uint8_t> white(kSpot * kSpot * 4, 255);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSpot, kSpot, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    }
    glBindTexture(GL_TEXTURE_2D, pages_[page]);
}

void GlPainter::Submit(const DrawList::Call& call) {
    const Program& program = call.solid ? solid_ : blended_;
    glUseProgram(program.id);
    glBindVertexArray(program.vertexArray);
    if (!call.solid) BindPage(call.page);
    SetSwitch(GL_BLEND, !call.solid);
    SetSwitch(GL_DEPTH_TEST, !call.onTop);
    // Blended triangles are tested against the solid ones but write no depth, so they do not hide
    // each other and their order in the list decides.
    glDepthMask(call.solid);
    glDrawArrays(GL_TRIANGLES, call.first, call.count);
    ++stats_.drawCalls;
    stats_.triangles += call.count / 3;
}

}  // namespace engine
