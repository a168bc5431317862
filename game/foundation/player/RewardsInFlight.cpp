/*
 * Keeps coins that are earned but not yet in the balance, each entry under its own ticket.
 * Registering puts a reward into the ledger, and Settle takes it out and credits it. Durable
 * rewards are also mirrored in the save, from which Restore registers them again.
 */
#include "game/foundation/player/RewardsInFlight.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "game/foundation/player/PlayerData.h"

namespace {

using Reward = RewardsInFlight::Reward;
using Safety = RewardsInFlight::Safety;
using Ticket = RewardsInFlight::Ticket;

struct Flight {
    Reward reward;
    Safety safety;
};

// The counter is raised before use, so the first ticket is 1 and a settled ticket's number does
// not come back within this ledger.
struct Ledger {
    OrderedMap<Ticket, Flight> flights;
    std::uint64_t issued = 0;
};

// Rewrites the whole durable list from the ledger, so call it after the ledger has changed.
void SaveDurable() {
    std::vector<Reward> durable;
    for (const auto& [ticket, flight] : PerRun<Ledger>().flights)
        if (flight.safety == Safety::Durable) durable.push_back(flight.reward);
    if (durable.empty())
        Sav::Remove(SaveDataEnum::kRewardsInFlight);
    else
        Sav::Set(SaveDataEnum::kRewardsInFlight, durable);
    Sav::Flush();
}

Ticket Add(Reward reward, Safety safety) {
    Ledger& ledger = PerRun<Ledger>();
    const Ticket ticket{++ledger.issued};
    ledger.flights[ticket] = {std::move(reward), safety};
    if (safety == Safety::Durable) SaveDurable();
    return ticket;
}

void Credit(const Reward& reward) {
    PlayerData* player = PlayerData::Instance();
    // A direct reward keeps its full 64-bit amount and bypasses analytics and the achievement
    // message. Others are clamped to int and pass through PayOrAddCoin with their reason.
    if (reward.direct)
        player->SetCoin(SaturatingAdd(player->Coin(), reward.coins));
    else
        player->PayOrAddCoin(SaturatingCast<int>(reward.coins), PlayerData::kAdd, reward.reason);
}

}  // namespace

Ticket RewardsInFlight::Register(int coins, std::string reason, Safety safety) {
    // A negative amount becomes 0.
    return Add({SaturatingCast<std::uint64_t>(coins), std::move(reason), false}, safety);
}

Ticket RewardsInFlight::RegisterDirect(std::uint64_t coins, Safety safety) {
    return Add({coins, "", true}, safety);
}

void RewardsInFlight::Settle(Ticket ticket) {
    auto& flights = PerRun<Ledger>().flights;
    // A ticket pays once; settling it again does nothing.
    if (!flights.Contains(ticket)) return;
    const Flight flight = std::move(flights[ticket]);
    // Removal comes before the credit, so SaveDurable writes the list without this reward, and a
    // listener that settles the same ticket during the coin message finds nothing. The batch joins
    // the shorter list and the new balance.
    flights.Remove(ticket);

    const Sav::Batch together;
    if (flight.safety == Safety::Durable) SaveDurable();
    Credit(flight.reward);
}

// Each Settle removes its entry, which ends the loop; begin() is read afresh because the old
// iterator is gone by then.
void RewardsInFlight::SettleAll() {
    const auto& flights = PerRun<Ledger>().flights;
    const Sav::Batch together;
    while (!flights.empty()) Settle(flights.begin()->first);
}

void RewardsInFlight::Restore() {
    const Sav::Batch together;
    // Restored rewards get new tickets.
    for (Reward& reward : Sav::Get(SaveDataEnum::kRewardsInFlight, std::vector<Reward>{}))
        Add(std::move(reward), Safety::Durable);
}
