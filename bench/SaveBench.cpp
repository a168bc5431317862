#include <benchmark/benchmark.h>

#include "app/launch/SaveFolder.h"
#include "engine/storage/SaveFolderLock.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kWaitingSoldiers = 10;

/// A late game's record: a full board, a waiting queue, and every list filled.
class LateGame {
public:
    explicit LateGame(bool syncs)
        : engine_({.dataFolders = {tests::SourcePath("data")},
                   .saveDir = folder_.Path(),
                   .saveFolderLock = folder_.LockIdentity(),
                   .simulateDates = !syncs}) {
        Sav::Initialize();
        GameData::Instance()->Initialize();
        ReadTablesManager::Instance()->MyAwake();
        PlayerData::Instance()->MyAwake();
        Fill(*PlayerData::Instance(), *ReadTablesManager::Instance());
    }

private:
    static void Fill(PlayerData& player, const ReadTablesManager& tables) {
        const SoldierLatticeModel knight{.type = "knight", .level = 5};
        player.SetSoldierModels(SoldierList(tables.GridOpenDataDic.size(), knight.Clone()));
        player.SaveSoldierModels();
        for (int i = 0; i < kWaitingSoldiers; ++i) player.SetSoldierCache(knight.Clone());

        for (const AchievementData& row : tables.AchievementDataList)
            player.AchievementDataItemList().push_back({.acDef = row});
        for (const ShopData& row : tables.ShopDataList)
            player.DailySelectionDatas().push_back(player.DailyRefreshTime()[row.id] = {.shopData = row});
        player.SetDailySelectionDatas(player.DailySelectionDatas());
        player.SetDailyRefreshTime(player.DailyRefreshTime());
        player.SetAltarAttributeInfoList(player.AltarAttributeInfoList());
        player.SetJADEProduceState_Soldier(std::string(1000, 's'));
        player.SetJADEProduceState_Property(std::string(1000, 'p'));
    }

    /// Held as the game holds it, so that each write pays for the look at its lock.
    app::SaveFolder folder_{""};
    tests::LogCapture quiet_;
    Engine engine_;
};

/// What a dropped coin costs: the achievement list is stored anew, and the file is replaced.
void SaveFlush(benchmark::State& state) {
    const LateGame game(state.range(0) != 0);
    PlayerData& player = *PlayerData::Instance();
    for (auto _ : state) {
        ++player.AchievementDataItemList().front().progressNum;
        player.SetAchievementDataItemList(player.AchievementDataItemList());
        player.SetCoin(player.Coin() + 1);
    }
}
BENCHMARK(SaveFlush)->ArgName("sync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SaveRead(benchmark::State& state) {
    const LateGame game(false);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerData::Instance()->Coin());
}
BENCHMARK(SaveRead);

/// What each write in the save folder pays first.
void SaveFolderCheck(benchmark::State& state) {
    const LateGame game(false);
    for (auto _ : state) benchmark::DoNotOptimize(SaveFolderLock::MayWrite());
}
BENCHMARK(SaveFolderCheck);

}  // namespace
