#pragma once

#include <functional>
#include <vector>

#include "game/foundation/tables/TableRecords.h"
#include "game/screens/BaseWindow.h"
#include "game/services/ads/AdEvent.h"

class SoldierCard;

/// The card draw. The type is drawn, and saved, as the window opens; whichever card the player taps reveals it. A
/// video buys one second draw among the other types.
class FlipCards : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    /// Takes the card.
    void Close() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Draw();
    void ResetWeight();
    SoldierUnlockData GetRandomSoldier() const;
    void OnClickCard(SoldierCard* card);
    void SelectCardCallback(const std::string& type);
    void HandleAd(const AdEvent& event);
    void ReFlipCards();

    Ref<SceneObject> container;
    Template soldierCard;
    Ref<Button> btn_look, btn_get;

    /// The types that can still be drawn, and their weights in the same order.
    std::vector<SoldierUnlockData> unlockedSoldierList;
    std::vector<int> weights;
    std::vector<Ref<SoldierCard>> soldierCardList;
    Ref<SoldierCard> selectedSoldierCard;
    /// What the next tap reveals.
    SoldierUnlockData _mainData;
    /// The first card has been revealed.
    bool isTwice = false;
    std::function<void(const std::string&)> selectCardCompleted;
};
