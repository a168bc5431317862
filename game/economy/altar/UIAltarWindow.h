#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "game/screens/BaseWindow.h"
#include "game/services/ads/AdEvent.h"

namespace zubgame::art {
class UIAltar;
}
struct JadeRefreshData;

/// The altar's screen: the jade store's offers, the time until the next ones, and a video that brings them at once.
class UIAltarWindow : public BaseWindow {
public:
    /// What the views of a soldier and of a bonus share.
    struct Product {
        void SetUsable(bool usable) const;

        Ref<SceneObject> bind_;
        int id = -1;
        Ref<Image> icon;
        Ref<Label> name, price;
        Ref<Button> btn;
        Ref<Image> btnBg;
        Ref<SceneObject> priceTag, soldOut;
    };
    struct SoldierItem : Product {
        Ref<Label> level;
    };
    struct PropertyItem : Product {
        Ref<Label> des;
    };

    void Open() override;
    void Close() override;

    // For the tutorial.
    void SetDrag(bool enable);
    void DisableCloseBtn(bool disable);
    void ScrollTo(const Product& product);
    Ref<UiRect> refreshTimeBg;
    Ref<Button> refreshBtn;
    std::vector<SoldierItem> soldierArr;
    std::vector<PropertyItem> propertyArr;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void FindProducts();
    void BindProduct(Product& product, const char* type);
    void HandleMessage(const Message& message);
    void ShowJade();
    void ShowOffer(const JadeRefreshData& offer);
    Routine CountDown(DateTime until);
    void OnRefreshClick();
    void HandleAd(const AdEvent& event);

    Ref<zubgame::art::UIAltar> uIAltar;
    Ref<Label> jadeCount, cutDownTimer;
};
