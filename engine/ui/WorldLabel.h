#pragma once

#include <memory>
#include <string>

#include "engine/localization/LocalizedText.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class TextBlock;

/// Text in the world, in its object's x/y plane and readable from -z.
class WorldLabel final : public Renderer {
public:
    WorldLabel();
    ~WorldLabel() override;

    const std::string& Text() const { return text_.Get(); }
    /// The label no longer follows a term.
    void SetText(std::string text) { text_.SetText(std::move(text)); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

private:
    LocalizedText text_;
    TextStyle style_;
    Color color_;
    std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
