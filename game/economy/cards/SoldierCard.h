#pragma once

#include "game/EngineTypes.h"

struct SoldierUnlockData;

/// One card of the draw. It has no type of its own: it shows the one that it is told to when it is turned over.
class SoldierCard : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowCardFront(const SoldierUnlockData& data, bool animate);
    /// A card that has been turned stays dead.
    void SwitchCardButton(bool interactable);
    void GrayCard();
    bool IsOpened() const { return isOpened; }
    Button* CardButton() const;

private:
    void OnCreated() override { ShowFace(false); }
    void ShowFace(bool showFront);
    void TurnOver();

    Ref<SceneObject> back, front;
    Ref<Image> icon;
    Ref<Label> nameLabel, levelLabel, descriptionLabel;
    bool isOpened = false;
};
