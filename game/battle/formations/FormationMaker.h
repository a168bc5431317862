#pragma once

#include <vector>

#include "game/EngineTypes.h"

namespace zubdemo::vorn {

class BattleController;

/// Lays units out in shapes, for demonstrations.
class FormationMaker {
public:
    explicit FormationMaker(BattleController* battle);

    /// Rings of knights, one unit apart, from `radius` inwards.
    void GenCircleForm(SceneObject* parent, float radius) const;

    Ref<BattleController> batCtrl;
};

/// Ready-made formations to demonstrate.
class FormationDemos : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Template> playerFormations;
    std::vector<Template> enemyFormations;
};

}  // namespace zubdemo::vorn
