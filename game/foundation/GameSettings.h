#pragma once

#include <array>
#include <cstdint>

namespace engine {
class Fields;
}

namespace zubg_brannock {

/// Tuning values and feature switches: data/settings/GameSettings.json.
struct GameSettings {
    void Describe(engine::Fields& fields);

    /// The rush arrays run from the worst stop of the arrow, which enemies and resting squads use, to the best.
    std::array<float, 4> rushAcceleration{};
    std::array<float, 4> rushMaxSpeed{};
    std::array<float, 4> rushDuration{};
    bool enableSquadRushTest = false;
    float unitAngularSpeed = 0;                       ///< Degrees a second.
    std::uint64_t altarJadeShopRefreshTimer = 86400;  ///< Seconds.
    bool isAir_DropAward = true;
    bool isOpen_BossDes = true;
    bool isAltarModeOpen = true;
};

}  // namespace zubg_brannock
