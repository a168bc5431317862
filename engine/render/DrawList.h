#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Red in the lowest byte.
inline std::uint32_t PackColor(Vec4 color) {
    const glm::ivec4 bytes{glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f};
    return static_cast<std::uint32_t>(bytes.x | bytes.y << 8 | bytes.z << 16) | static_cast<std::uint32_t>(bytes.w)
                                                                                    << 24;
}

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// All that one camera shows, as finished triangles in world space: what the renderers make, and the graphics driver
/// gets. Triangles of one kind that follow one another share a draw call.
class DrawList {
public:
    /// Already lit.
    struct SolidVertex {
        Vec3 position;
        std::uint32_t color;
    };
    struct BlendedVertex {
        Vec3 position;
        Vec2 uv;
        /// 1 takes the colour out.
        float gray;
        /// Premultiplied, so an alpha of 0 adds light.
        std::uint32_t color;
    };
    struct Call {
        bool solid;
        bool onTop;
        int page;
        int first, count;
    };

    void Clear() { solid_.used = blended_.used = 0, calls_.clear(); }

    /// Room for that many more vertices; EndSolid says how many of them were filled in.
    SolidVertex* BeginSolid(int most) { return solid_.Room(most); }
    void EndSolid(int count) { Append({true, false, 0, solid_.Take(count), count}); }
    /// Room for exactly that many. A negative page means that any will do.
    BlendedVertex* AddBlended(int count, int page, bool onTop) {
        if (page < 0) page = calls_.empty() ? 0 : calls_.back().page;
        BlendedVertex* room = blended_.Room(count);
        Append({false, onTop, page, blended_.Take(count), count});
        return room;
    }

    const SolidVertex* SolidVertices() const { return solid_.storage.data(); }
    const BlendedVertex* BlendedVertices() const { return blended_.storage.data(); }
    int SolidCount() const { return solid_.used; }
    int BlendedCount() const { return blended_.used; }
    const std::vector<Call>& Calls() const { return calls_; }

private:
    /// Keeps its memory from frame to frame, and does not initialise it again.
    template <class Vertex>
    struct Stream {
        Vertex* Room(int count) {
            if (used + count > static_cast<int>(storage.size())) storage.resize(used + count);
            return storage.data() + used;
        }
        int Take(int count) { return (used += count) - count; }

        std::vector<Vertex> storage;
        int used = 0;
    };

    void Append(const Call& call) {
        if (call.count == 0) return;
        Call* last = calls_.empty() ? nullptr : &calls_.back();
        if (last && last->solid == call.solid && last->onTop == call.onTop && last->page == call.page)
            last->count += call.count;
        else
            calls_.push_back(call);
    }

    Stream<SolidVertex> solid_;
    Stream<BlendedVertex> blended_;
    std::vector<Call> calls_;
};

}  // namespace engine
