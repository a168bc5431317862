#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/EngineTypes.h"

struct FogAndMapColor {
    Color fogColor;
    Color mapColor;

    void Describe(Fields& fields);
};

/// Gives each normal field a random pair of colours for its fog and its ground.
class MapColorRandom : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HandleMessage(const Message& message);

    Material mapMaterial;
    std::vector<FogAndMapColor> colors;
};
