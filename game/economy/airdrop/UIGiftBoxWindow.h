#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/economy/airdrop/GiftAward.h"
#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// Shows what is in a carrier's box, and hands it over at once or after a video. The battle controller makes one for
/// each box, and destroys it afterwards.
class UIGiftBoxWindow : public UIRefs {
public:
    void Describe(Fields& fields) override;
    /// The row is one of the table's, which outlive the window.
    void SetAir_DropAwardData(const Air_DropAwardModel& award);
    /// The get button.
    void GetAwardEvent();
    /// Pays once, and closes the window.
    void GiveAward();

private:
    /// The positions in AwardImages.
    enum AwardImage : std::size_t { kTreasureImage, kCoinsImage, kDoubleCoinsImage };

    void OnEnabled() override;
    void OnDisabled() override;
    void ShowButton(bool needsVideo);
    void ShowPart(GiftAward::Part part);
    /// The text replaces that of the icons before it.
    void AddIcon(Sprite sprite, std::string text);
    Sprite SoldierImage(const std::string& type) const;

    Ref<Button> CloseBtn, GetBtn;
    Ref<Label> TitleText, ConditionText;
    Ref<SceneObject> GiftParent;
    Template UIGiftItem_;
    std::vector<Sprite> AwardImages, SoldierImages;
    /// The get button's two looks.
    Sprite videoFace_, freeFace_;

    const Air_DropAwardModel* awardData = nullptr;
    std::string awardInfo;
    std::vector<GiftAward::Part> Awardtype;
};

}  // namespace zubgame::art
