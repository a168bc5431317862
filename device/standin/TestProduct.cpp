/*
 * Looks up a test product by id in the settings and fills its fields from the entry found.
 */
#include "device/standin/TestProduct.h"

#include "engine/scene/Fields.h"

namespace device {

using namespace engine;

std::optional<TestProduct> TestProduct::Find(const std::string& productId) {
    const JsonNode entry = JsonDocument::Load("settings/TestStore").Find(productId);
    // An unknown id is an ordinary result, not an error; callers must check for it.
    if (!entry) return std::nullopt;
    TestProduct product;
    Fields::Load(entry, product);
    return product;
}

void TestProduct::Describe(Fields& fields) {
    fields.Required("term", term);
    fields.Required("icon", icon);
    fields.Required("price", price);
}

}  // namespace device
