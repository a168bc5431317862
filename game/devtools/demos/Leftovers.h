#pragma once

#include <string>

#include "game/foundation/Singleton.h"

// Holders and editing aids from early demos. Nothing in the game uses them.

struct ShopBuff;

/// The demo formations to field; -1 for none.
class TestConfig : public Singleton<TestConfig> {
public:
    void InitData() {}

    int PlayerFormIndex = -1;
    int EnemyFormIndex = -1;
    int EnemySkin = -1;
};

class ShiftState : public Component {
public:
    int shiftPos = 0;
};

/// The parts of a card for an attribute task.
class TaskCard : public Component {
public:
    Ref<Image> soldierIcon, progressBar;
    Ref<Label> nameText, conditionText, bonusText, progressText;
    Ref<SceneObject> completedMark;
    const ShopBuff* task = nullptr;
};

/// Marks a place while a screen is being laid out.
class ZubUIPlacement : public Component {
public:
    float placementRadius = 1;
};

/// Sums up the player's ad counters for a look in the log.
class PlayerDataInspect : public Component {
public:
    void Refresh();

    std::string Data;
};

/// Which outside services a phone build would include.
struct SprictableAssetCreate {
    bool AndroidEnbleYLT_ADJUST = false, IOSEnbleYLT_ADJUST = false;
    bool AndroidEnbleYLT_IAP = false, IOSEnbleYLT_IAP = false;
    bool AndroidEnbleYLT_USE_TOUTIAO_AD = false, IOSEnbleYLT_USE_TOUTIAO_AD = false;
    bool AndroidEnbleYLT_STARTUP_CACHE = false, IOSEnbleYLT_STARTUP_CACHE = false;
    bool AndroidEnbleYLT_ADMOB = false, IOSEnbleYLT_ADMOB = false;
    bool AndroidEnable_YLT_KPW_IAP = false, IOSEnable_YLT_KPW_IAP = false;
    bool AndroidEnableYLT_SIGMOB = false, IOSEnableYLT_SIGMOB = false;
};
