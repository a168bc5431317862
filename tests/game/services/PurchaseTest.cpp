/*
 * Plays the publisher's side of a purchase and checks which state the shop's subscriber is told.
 * Start installs the fake publisher, starts the billing and subscribes. Purchase then leaves an
 * order with the fake, and Answer calls the registered pay callback from another thread. States
 * arrive during a later step, so the engine has to be stepped before the results are read.
 */
#include <gmock/gmock.h>

#include "game/services/QuimoraSDK.h"
#include "game/services/billing/IAPController.h"
#include "tests/game/services/FakeServices.h"

namespace tests {
namespace {

using testing::ElementsAre;
using zubg_brannock::billing::IAPController;

class PurchaseTest : public EngineTest {
protected:
    using Result = std::pair<std::string, PurchaseState>;

    void Start(device::PlatformKind platform) {
        publisher_ = FakeServices(platform).publisher;
        QuimoraSDK::Instance()->Init();
        IAPController::Instance()->Initialize();
        IAPController::SubscribePurchaseStates(Scene::Create("Shop"),
                                               [this](const IAPProduct& product, PurchaseState state) {
                                                   results_.emplace_back(product.ProductId(), state);
                                               });
    }
    std::vector<Result> Answer(const std::string& json) {
        CallDuringStep(*engine_, [&] { publisher_->payCallback(json); });
        // The answer may come in after the step that it races with, so a few more are taken before
        // the results are collected.
        Step(3);
        return std::exchange(results_, {});
    }

    std::shared_ptr<FakePublisher> publisher_;
    std::vector<Result> results_;
};

TEST_F(PurchaseTest, ThePlatformsAnswerEndsThePurchaseOrIsIgnored) {
    Start(device::PlatformKind::Android);
    const std::string gift = StoreProduct::kGift;
    // The result must match exactly: a capital letter, a value that is not text, an array and JSON
    // cut short are all ignored. The text before the empty one starts with a byte that is never
    // valid in UTF-8.
    const std::pair<std::string, std::vector<Result>> cases[] = {
        {R"({"result": "success", "order": 4})", {{gift, PurchaseState::Complete}}},
        {R"({"result": "failure"})", {{gift, PurchaseState::Failed}}},
        {R"({"result": "abort"})", {{gift, PurchaseState::Cancelled}}},
        {R"({"result": "Success"})", {}},
        {R"({"result": true})", {}},
        {R"(["result", "success"])", {}},
        {R"({"result": "success")", {}},
        {"\xff{0}", {}},
        {"", {}},
    };
    for (const auto& [json, expected] : cases) {
        // After an ignored answer this asks again while the previous purchase is still open.
        IAPController::Instance()->Purchase(gift);
        EXPECT_EQ(Answer(json), expected) << json;
    }
    EXPECT_EQ(publisher_->orders.back(), "53|" + gift + "|");

    // Garbage has left the purchase open, and a repeated success cannot pay the goods twice.
    EXPECT_THAT(Answer(R"({"result":"success"})"), ElementsAre(Result{gift, PurchaseState::Complete}));
    // With no purchase open the state is still sent, but with an empty product id.
    EXPECT_THAT(Answer(R"({"result":"success"})"), ElementsAre(Result{"", PurchaseState::Complete}));
}

TEST_F(PurchaseTest, WithoutAStoreAPurchaseFails) {
    Start(device::PlatformKind::Desktop);
    IAPController::Instance()->Purchase(StoreProduct::kCoins);
    // The subscriber is not called from inside Purchase. The failure comes with the next step,
    // when the caller has long returned.
    EXPECT_TRUE(results_.empty());
    Step();
    EXPECT_THAT(results_, ElementsAre(Result{StoreProduct::kCoins, PurchaseState::Failed}));
    EXPECT_TRUE(publisher_->orders.empty());
}

TEST_F(PurchaseTest, PricesFallBack) {
    const auto price = [](const char* id) { return IAPController::Instance()->GetProductPrice(id); };
    // Asked before Start, thus before the billing is initialized, and the answer differs from the
    // $3.99 that follows.
    EXPECT_EQ(price(StoreProduct::kMage), "$9.99");
    Start(device::PlatformKind::Android);
    EXPECT_EQ(price(StoreProduct::kMage), "$3.99");
    EXPECT_EQ(price("unknown"), "$0.99");
    // A price from the publisher takes precedence over the game's own.
    publisher_->price = [] { return "¥25"; };
    EXPECT_EQ(price(StoreProduct::kMage), "¥25");
    // The return type is spelled out, because a lambda that only throws would return void and not
    // fit the member. The exception must end in the game's own price and not reach the caller.
    publisher_->price = []() -> std::string { throw std::runtime_error("offline"); };
    EXPECT_EQ(price(StoreProduct::kGift), "$4.99");
}

}  // namespace
}  // namespace tests
