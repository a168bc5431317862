#include "engine/ui/Image.h"

#include "engine/render/Batch.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

/// A sprite, or plain colour, spread over an area. Points are given as fractions of the area and of the sprite.
struct Painter {
    BatchVertex Vertex(Vec2 inArea, Vec2 inSprite) const {
        return {{area.Min() + area.Size() * inArea, 0}, region.Uv(inSprite), color};
    }

    void Quad(Vec2 min, Vec2 max, Vec2 spriteMin, Vec2 spriteMax) const {
        if (max.x <= min.x || max.y <= min.y) return;
        batch.AddQuad(region.page, Vertex(min, spriteMin), Vertex({min.x, max.y}, {spriteMin.x, spriteMax.y}),
                      Vertex(max, spriteMax), Vertex({max.x, min.y}, {spriteMax.x, spriteMin.y}));
    }

    /// The borders are left, bottom, right, top, in the area's units and as fractions of the sprite.
    void NineSlice(Vec4 border, Vec4 spriteBorder) const {
        const Vec2 at[] = {Vec2{0}, Vec2{border.x, border.y} / area.Size(),
                           1.f - Vec2{border.z, border.w} / area.Size(), Vec2{1}};
        const Vec2 from[] = {
            Vec2{0}, {spriteBorder.x, spriteBorder.y}, 1.f - Vec2{spriteBorder.z, spriteBorder.w}, Vec2{1}};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Quad({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}, {from[x].x, from[y].y},
                     {from[x + 1].x, from[y + 1].y});
    }

    /// A fan with one triangle for each eighth of a turn, since those end at the edges' middles and at the corners.
    void Pie(float amount) const {
        constexpr float kEighth = 0.125f;
        const auto onEdge = [this](float turn) {
            const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
            const Vec2 point = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
            return Vertex(point, point);
        };
        const BatchVertex center = Vertex(Vec2{0.5f}, Vec2{0.5f});
        for (float turn = 0; turn < amount; turn += kEighth)
            batch.AddTriangle(region.page, center, onEdge(turn), onEdge(std::min(turn + kEighth, amount)));
    }

    Batch& batch;
    Rect area;
    Color color;
    AtlasRegion region{.page = Batch::kNoImage};
};

/// The part that a linear fill shows, in fractions.
Rect FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Left: return {0, 0, amount, 1};
        case Image::Fill::Right: return {1 - amount, 0, amount, 1};
        case Image::Fill::Bottom: return {0, 0, 1, amount};
        case Image::Fill::Top: return {0, 1 - amount, 1, amount};
        default: return {0, 0, 1, 1};
    }
}

/// How much borders must shrink, along each axis, to fit into an area.
Vec2 BorderFit(Vec4 border, Vec2 size) {
    return size / glm::max(Vec2{border.x + border.z, border.y + border.w}, size);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite_);
    fields.Optional("borderScale", borderScale);
    fields.Optional("keepAspect", keepAspect);
    fields.Choice("fill", fill, {"none", "left", "right", "bottom", "top", "radial"});
    fields.Optional("fillAmount", fillAmount_);
    SetFillAmount(fillAmount_);
}

Rect Image::DrawnArea() const {
    const Rect area = Rectangle()->LocalRect();
    if (!keepAspect || !sprite_) return area;
    const Vec2 stretch = area.Size() / sprite_.Size();
    const Vec2 size = sprite_.Size() * std::min(stretch.x, stretch.y);
    return {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
}

void Image::Draw(Batch& batch, Color tint) {
    Painter painter{batch, DrawnArea(), GetColor() * tint};
    const Rect part = FilledPart(fill, fillAmount_);
    const Vec2 fullSize = painter.area.Size();
    const Vec2 size = fullSize * part.Size();
    if (painter.color.a <= 0 || size.x <= 0 || size.y <= 0) return;

    if (sprite_ && sprite_.Border() != Vec4{} && fill != Fill::Radial) {
        // Corners shrink evenly to stay round. Only a bar that is nearly empty squeezes them along its length.
        const Vec2 fit = BorderFit(sprite_.Border() * borderScale, fullSize);
        const float scale = borderScale * std::min(fit.x, fit.y);
        const Vec2 squeeze = BorderFit(sprite_.Border() * scale, size);
        const Vec2 corner = painter.area.Min() + fullSize * part.Min();
        painter.area = {corner.x, corner.y, size.x, size.y};
        painter.region = sprite_.Region(batch.PixelsPerUnit() * scale);
        painter.NineSlice(sprite_.Border() * scale * Vec4{squeeze, squeeze},
                          sprite_.Border() / Vec4{sprite_.Size(), sprite_.Size()});
        return;
    }

    if (sprite_) {
        const Vec2 stretch = fullSize / sprite_.Size();
        painter.region = sprite_.Region(batch.PixelsPerUnit() * std::max(stretch.x, stretch.y));
    }
    if (fill == Fill::Radial)
        painter.Pie(fillAmount_);
    else
        painter.Quad(part.Min(), part.Max(), part.Min(), part.Max());
}

}  // namespace engine
