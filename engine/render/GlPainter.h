#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace engine {

class Camera;
struct View;

/// Draws the cameras' pictures with OpenGL ES. Its context must be current for all of its life, and frees what it
/// has made.
class GlPainter {
public:
    GlPainter();

    /// Into that part of the bound framebuffer; the rest turns black.
    FrameStats DrawFrame(const Rect& area);

private:
    struct Program {
        unsigned id = 0;
        unsigned vertexArray = 0;
        unsigned buffer = 0;
        /// In bytes. The buffer only grows, so that its storage is made again at the same size.
        std::size_t capacity = 0;
    };

    void DrawCamera(const Camera& camera, const Rect& area);
    void SetUniforms(const View& view, const Mat4& viewProjection);
    /// All of a camera's vertices of one kind, for its draw calls to take their parts of.
    void Stream(Program& program, const void* vertices, std::size_t bytes);
    void UploadAtlas();
    void BindPage(int page);
    void Submit(const DrawList::Call& call);

    Program solid_;
    Program blended_;
    std::vector<unsigned> pages_;
    DrawList list_;
    FrameStats stats_;
};

}  // namespace engine
