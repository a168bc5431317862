#pragma once

#include <vector>

#include "game/EngineTypes.h"
#include "game/foundation/Singleton.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/ads/ResoultAdHelp.h"

/// Decides whether a result screen may show a feed or a full-screen ad. Its counters are in the player's record, so
/// that the rhythm survives a restart.
class FeedAndFullAd : public ZubGameApi::Singleton<FeedAndFullAd> {
public:
    enum class LevelType { None, Normal, Special };

    /// Counts one result, and answers whether to show that ad now.
    bool ShowAd(LevelType levelType, AdType adType);

protected:
    void OnInit() override;

private:
    using Table = std::vector<ResoultAdHelp::Row>;

    Table normalFeedConfig{{15, 3, 1}, {30, 2, 2}, {50, 1, 3}, {70, 1, 4}, {90, 1, 5}};
    ResoultAdHelp normalFeedAdHelp;
    Table normalFullConfig{{30, 4, 1}, {50, 3, 2}, {70, 2, 3}, {90, 2, 4}};
    ResoultAdHelp normalFullAdHelp;
    Table specialFeedConfig{{3, 1, 1}};
    ResoultAdHelp specialFeedHelp;
    Table specialFullConfig{{5, 1, 3}, {7, 1, 5}};
    ResoultAdHelp specialFullAdHelp;
};
