#pragma once

#include "game/foundation/tables/TableRecords.h"
#include "game/screens/BaseWindow.h"
#include "game/services/ads/AdEvent.h"

struct VideoOffer;

/// Announces a new soldier type, and offers one soldier of it for a video.
class SoldierUnlockWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    using BaseWindow::Open;
    /// The type counts as announced from now on.
    void Open(const SoldierUnlockData& data);
    void Close() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    VideoOffer Offer() const;
    void HandleAd(const AdEvent& event);

    Ref<Image> soldierIcon;
    Ref<Label> soldierName, des;
    Ref<Button> btn_Look, closeBtn;
    SoldierUnlockData curdata;
};
