#pragma once

#include <string>
#include <vector>

#include "game/screens/common/VideoOffer.h"

struct Air_DropAwardModel;

/// Reads a row of the table "Box".
namespace GiftAward {

/// The id of the box that a player is offered first.
inline constexpr int kFirstBox = 0;

/// Each value is the digit that stands for it in the row's `awardType`.
enum class Part : char { Soldiers = '1', Coins = '2', DoubleCoins = '3' };

struct Soldiers {
    std::string type;
    int level = 0;
    int count = 0;
};

bool Holds(const Air_DropAwardModel& award, Part part);
/// In the row's order.
std::vector<Part> PartsOf(const Air_DropAwardModel& award);
/// Leaves out the malformed entries, which the content check reports.
std::vector<Soldiers> SoldiersOf(const Air_DropAwardModel& award);
/// At the present price of a card.
int CoinsOf(const Air_DropAwardModel& award);

// How analytics describes the box's video.
VideoOffer OfferOf(const Air_DropAwardModel& award);
std::string AnalysisTypeOf(const Air_DropAwardModel& award);

}  // namespace GiftAward
