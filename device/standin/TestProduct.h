#pragma once

#include <optional>
#include <string>

namespace engine {
class Fields;
}

namespace device {

/// One product of the test store, from settings/TestStore.
struct TestProduct {
    static std::optional<TestProduct> Find(const std::string& productId);
    void Describe(engine::Fields& fields);

    std::string term;
    std::string icon;
    std::string price;
};

}  // namespace device
