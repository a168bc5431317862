#pragma once

#include "device/standin/Sheet.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace device {

/// The sheet that stands in for the store's payment dialog: a product, its price, and two buttons.
class TestStore : public Sheet {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Present(const std::string& productId) override;

    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Label> product_;
    engine::Ref<engine::Label> price_;
    engine::Ref<engine::Button> confirm_;
    engine::Ref<engine::Button> cancel_;
};

}  // namespace device
