#pragma once

#include <span>
#include <vector>

#include "game/economy/altar/JadeMessages.h"
#include "game/economy/altar/JadeProductSate.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/player/SoldierLatticeModel.h"

/// The altar's store, without its screen: it draws six soldiers and six bonuses for each period, remembers which have
/// been bought, and sells them for jade. The screen talks to it over the bus.
class JadeStoreCtr : public Singleton<JadeStoreCtr> {
public:
    using Jade_SoldierModel = ReadTablesManager::Jade_SoldierModel;
    using Jade_PropertyModel = ReadTablesManager::Jade_PropertyModel;

    void MyAwake();

    /// The last of the rising bounds that the value reaches.
    static int GetInterval(int value, std::span<const int> bounds);
    /// Flags `count` different rows by weight, or all that have a weight if those are fewer.
    static std::vector<bool> RandomProduce(std::span<const int> weights, int count);

    /// The present offers by id, in table order.
    OrderedMap<int, Jade_SoldierModel> currentSoldier;
    OrderedMap<int, Jade_PropertyModel> currentProperty;
    /// Both tables have rows.
    bool isInited = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HandleMessages(const Message& message);
    void AnswerRequest(bool force);
    /// True when a new offer is due.
    bool JadeRefreshTime(DateTime& next, bool force);
    bool JadeSaveStateRead();
    void RefreshProduct(bool guide);
    void RefreshProductByOld();
    void JadeProductStateRefresh();
    void SaveStates() const;
    void BuySoldier(const JadeProductMsg& msg);
    void BuyProperty(const JadeProductMsg& msg);
    /// False when it has been bought already, or the jade does not suffice.
    bool Sell(const JadeProductMsg& msg, std::uint64_t price, JadeProductSate& state);
    /// Bought soldiers wait in the player's own queue, where they survive a quit.
    static const SoldierList& soldierQueue();
    Routine PlaceQueuedSoldiers();

    JadeProductSate soldierStates, propertyState;
};
