/*
 * Reads a box row's text fields into the parts, soldiers and coins to show and pay, and describes
 * its video for analytics. Nothing is stored between calls, but CoinsOf depends on the player's
 * present card price as well as on the row.
 */
#include "game/economy/airdrop/GiftAward.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "game/foundation/player/PlayerData.h"

namespace GiftAward {
namespace {

bool Names(std::string_view text, Part part) {
    return text.find(static_cast<char>(part)) != std::string_view::npos;
}

/// Soldiers go before coins, and coins before double coins.
std::optional<Part> FirstPartIn(std::string_view text) {
    for (const Part part : {Part::Soldiers, Part::Coins, Part::DoubleCoins})
        if (Names(text, part)) return part;
    return {};
}

}  // namespace

bool Holds(const Air_DropAwardModel& award, Part part) {
    return Names(award.awardType, part);
}

std::vector<Part> PartsOf(const Air_DropAwardModel& award) {
    std::vector<Part> parts;
    // "2,1" gives coins and then soldiers. An entry without a known digit is dropped, while a
    // repeated one is kept and counts twice.
    for (const std::string& text : Split(award.awardType, ','))
        if (const std::optional<Part> part = FirstPartIn(text)) parts.push_back(*part);
    return parts;
}

std::vector<Soldiers> SoldiersOf(const Air_DropAwardModel& award) {
    std::vector<Soldiers> entries;
    for (const std::string& entry : Split(award.awardItem_1, ';')) {
        const std::vector<std::string> fields = Split(entry, ',');
        // An entry is type, level and count: "a,2,3;b,1" gives three soldiers of type a at level 2
        // and leaves out b, which has no count.
        if (fields.size() != 3) continue;
        const std::optional<int> level = ParseNumber<int>(fields[1]);
        const std::optional<int> count = ParseNumber<int>(fields[2]);
        if (level && count) entries.push_back({fields[0], *level, *count});
    }
    return entries;
}

int CoinsOf(const Air_DropAwardModel& award) {
    const auto price = static_cast<float>(PlayerData::Instance()->NextCardPrice());
    // The row holds a percentage of the card price, and the sum is rounded up: 150 at a price of
    // 201 gives 301.5, so 302 coins. A sum too large for an int is capped.
    return SaturatingCast<int>(std::ceil(static_cast<float>(award.awardItem_2) / 100 * price));
}

VideoOffer OfferOf(const Air_DropAwardModel& award) {
    const auto offer = [](const char* reward, int amount) {
        return VideoOffer{"宝箱界面", "宝箱按钮", reward, reward, SaturatingCast<std::uint64_t>(amount)};
    };
    const auto holdsOnly = [&](Part part) { return award.awardType.size() == 1 && Holds(award, part); };
    // Tested before the contents, so the first box keeps its own name whatever parts it holds.
    // Other rows with several parts, such as "1,2", reach the empty offer below.
    if (award.id == kFirstBox) return offer("rich_box", 1);
    if (holdsOnly(Part::Soldiers)) return offer("Soldier", 1);
    if (holdsOnly(Part::Coins)) return offer("Coin", award.awardItem_2);
    if (holdsOnly(Part::DoubleCoins)) return offer("DoubleCoin", 1);
    return offer("", 0);
}

std::string AnalysisTypeOf(const Air_DropAwardModel& award) {
    // Here a mixed row does get a type, that of its first match in this order: "2,3" counts as
    // coins.
    if (Holds(award, Part::Soldiers)) return BoxAnalysisType::kSoldier;
    if (Holds(award, Part::Coins)) return BoxAnalysisType::kCoins;
    return Holds(award, Part::DoubleCoins) ? BoxAnalysisType::kDoubleCoins : "";
}

}  // namespace GiftAward
