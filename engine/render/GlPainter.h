#pragma once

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
    };

    void DrawCamera(const Camera& camera, const Rect& area);
    void SetUniforms(const View& view, const Mat4& viewProjection);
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
