/*
 * Builds a text from the player's stage and ad counters, keeps it in the component and logs it;
 * the other components here are only registered.
 */
#include "game/devtools/demos/Leftovers.h"

#include "engine/core/Log.h"
#include "game/foundation/player/PlayerData.h"

REGISTER_COMPONENT(TestConfig);
REGISTER_COMPONENT(ShiftState);
REGISTER_COMPONENT(TaskCard);
REGISTER_COMPONENT(ZubUIPlacement);
REGISTER_COMPONENT(PlayerDataInspect);

void PlayerDataInspect::Refresh() {
    const PlayerData* player = PlayerData::Instance();
    // Assigns where the later lines append, so a second call starts the text afresh. The Chinese
    // label means rewarded video.
    Data = Format("激励视频 count:{0}\n", player->AdRewardCount());
    Data += Format("Normal level:{0}\n", player->CurrUnlockGK());
    Data += Format("AdCounter_NormalFeed:{0}\n", player->AdCounter_NormalFeed());
    Data += Format("AdCounter_NormalFull:{0}\n", player->AdCounter_NormalFull());
    Data += Format("Special level:{0}\n", player->SpacialMapLevel());
    Data += Format("AdCounter_SpecialFeed:{0}\n", player->AdCounter_SpecialFeed());
    Data += Format("AdCounter_SpecialFull:{0}", player->AdCounter_SpecialFull());
    Log::Info(Data);
}
