/*
 * Recolours the fog and a material whenever a kPrepare game event arrives while the component is
 * enabled. The material and the colour pairs come from the component's fields, where an empty list
 * is rejected so that the draw has something to choose from.
 */
#include "game/battle/maps/MapColorRandom.h"

#include "engine/core/Random.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Fields.h"
#include "game/foundation/EventUtil.h"

REGISTER_COMPONENT(MapColorRandom);

void FogAndMapColor::Describe(Fields& fields) {
    fields.Optional("fogColor", fogColor);
    fields.Optional("mapColor", mapColor);
}

void MapColorRandom::Describe(Fields& fields) {
    fields.Required("mapMaterial", mapMaterial);
    fields.Required("colors", colors);
    fields.Check(!colors.empty(), "at least one pair of colours is needed");
}

void MapColorRandom::OnEnabled() {
    EventUtil::Subscribe(Msg::kGameEvt, {this, &MapColorRandom::HandleMessage});
}

void MapColorRandom::OnDisabled() {
    // Names the same object and method as the subscription in OnEnabled; the two must be changed
    // together.
    EventUtil::Unsubscribe(Msg::kGameEvt, {this, &MapColorRandom::HandleMessage});
}

void MapColorRandom::HandleMessage(const Message& message) {
    if (!message.Is(GameEvt::kPrepare)) return;
    // One draw serves both colours, so a fog is not mixed with another pair's ground.
    const FogAndMapColor& pair = Random::Pick(colors);
    Lighting::Current().fogColor = pair.fogColor;
    mapMaterial.SetColor(pair.mapColor);
}
