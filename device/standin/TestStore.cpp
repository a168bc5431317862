/*
 * Fills the payment sheet with one product and turns its two buttons into a yes or a no.
 */
#include "device/standin/TestStore.h"

#include "device/standin/TestProduct.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace device {

using namespace engine;

REGISTER_COMPONENT(TestStore);

void TestStore::Describe(Fields& fields) {
    fields.Required("Icon", icon_);
    fields.Required("Product", product_);
    fields.Required("Price", price_);
    fields.Required("Confirm", confirm_);
    fields.Required("Cancel", cancel_);
}

void TestStore::Present(const std::string& productId) {
    const TestProduct product = TestProduct::Find(productId).value();
    icon_->SetSprite(Sprite::Require(product.icon));
    product_->SetTerm(product.term);
    price_->SetText(product.price);
    // Answer closes the sheet and passes the choice on, so callPay reports "success" for this
    // button and "abort" for the other.
    confirm_->onClick.Connect(this, [this] { Answer(true); });
    cancel_->onClick.Connect(this, [this] { Answer(false); });
}

}  // namespace device
