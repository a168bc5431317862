#pragma once

#include <cstdint>
#include <string>

/// Coins that the player has earned, but that are credited only when an animation ends. Each reward is credited
/// exactly once: by its ticket, or before the save on pause and on quit if that comes first.
///     const auto ticket = RewardsInFlight::Register(coins, reason);
///     After(kFlightTime, [ticket] { RewardsInFlight::Settle(ticket); });
class RewardsInFlight {
public:
    /// A value-initialised ticket stands for no reward.
    enum class Ticket : std::uint64_t {};
    enum class Safety {
        Memory,   ///< Lost if the process is killed.
        Durable,  ///< In the save file from now on; after a kill, the next start credits it.
    };

    struct Reward {
        template <class Fields>
        void Describe(Fields& fields) {
            fields.Optional("coins", coins);
            fields.Optional("reason", reason);
            fields.Optional("direct", direct);
        }

        std::uint64_t coins = 0;
        std::string reason;
        bool direct = false;
    };

    /// Coins for PlayerData::PayOrAddCoin.
    static Ticket Register(int coins, std::string reason, Safety safety = Safety::Memory);
    /// Coins that go straight to the balance, past analytics and achievements.
    static Ticket RegisterDirect(std::uint64_t coins, Safety safety = Safety::Memory);
    /// Does nothing for a reward that has been credited.
    static void Settle(Ticket ticket);
    static void SettleAll();
    /// Takes up the durable rewards that the last run left in the save file.
    static void Restore();
};
