/*
 * Checks the settings behind the test store, the attribution events and the store page.
 * CheckServices passes each topic to Run separately, so a ContentError in one does not keep the
 * others from being checked.
 */
#include "device/standin/TestProduct.h"
#include "engine/core/JsonNode.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/services/analytics/ADJustController.h"
#include "game/services/billing/IAPProduct.h"

using namespace engine;

namespace {

void CheckTestStore(ContentCheck& check) {
    check.In("settings/TestStore.json");
    for (const char* id : {StoreProduct::kCoins, StoreProduct::kMage, StoreProduct::kPaladin, StoreProduct::kGift}) {
        const auto product = device::TestProduct::Find(id);
        // Skipping to the next id is needed here, because the lines below read the product.
        if (!check.Expect(product.has_value(), "the product {0} must be listed", id)) continue;
        check.Expect(Localization::HasTerm(product->term), "there is no term {0}", product->term);
        check.Expect(static_cast<bool>(Sprite::Load(product->icon)), "there is no sprite {0}", product->icon);
    }
}

void CheckAttributionEvents(ContentCheck& check) {
    using namespace ADJustController;
    check.In("settings/AttributionEvents.json");
    // The list holds functions, and each is called to fetch its token.
    for (const auto token : {comeLevel_1, comeLevel_5, comeLevel_20, comeLevel_40, buttonAdClick, videoShowSuccess})
        check.Expect(!token().empty(), "no token may be empty");
}

void CheckStorePage(ContentCheck&) {
    // Reading is the whole check: there is no rule to state, and a ContentError on the way is
    // turned into a problem by Run.
    for (const char* key : {"reviewAddress", "storeId"}) JsonDocument::Load("settings/StorePage").Get(key).AsString();
}

}  // namespace

void CheckServices(ContentCheck& check) {
    for (const auto topic : {CheckTestStore, CheckAttributionEvents, CheckStorePage}) check.Run(topic);
}
