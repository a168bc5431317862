#pragma once

#include <vector>

#include "game/foundation/Singleton.h"

/// The signs that float over a held piece: its level in stars, and what letting go would do.
class DropEffectController : public Singleton<DropEffectController> {
public:
    void Describe(Fields& fields) override;

    /// Hiding the stars hides every sign.
    void ShowStarsEffect(bool show, int num);
    void ShowUpEffect(bool show) { ShowSign(effct_uplevel, show); }
    void ShowTurnEffect(bool show) { ShowSign(effct_turn, show); }
    /// With `isShowStart` it is the preview over a held piece; without, the altar's receipt.
    void ShowAltarPrice(bool isShow, int price, bool isShowStart);
    /// Stands above a point of the field.
    void Follow(Vec3 worldPosition);
    /// Also takes the signs back from the tutorial, which borrows them.
    void HideThisObj();

private:
    void OnFirstFrame() override;
    void ShowSign(SceneObject* sign, bool show);
    void HideSigns();

    Ref<SceneObject> effct_uplevel, effct_turn, effct_jade;
    std::vector<Ref<SceneObject>> stars;
    Ref<SceneObject> effct_start;
    Ref<SceneObject> jadeHighlight_;
    Ref<Label> jadePrice_;
};
