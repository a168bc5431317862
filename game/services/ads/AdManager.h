#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Zub::AdManager {

/// The clock of all load times, in seconds.
inline float Now() {
    return static_cast<float>(engine::Time::RealNow());
}

/// One ad object, and how far it has come.
template <class T>
struct AdState {
    T adInst{};
    float loadStartTime = 0;
    bool playWillStart = false;
    bool isLoading = false;
    bool isLoaded = false;
};

template <class T>
using PlayableTest = std::function<bool(const AdState<T>&)>;

/// The ads of one placement. There is at most one in practice, so the operations that take an ad do not compare it.
/// A state that is handed out is good until the list changes.
template <class T>
class AdContainer {
public:
    AdState<T>& AddNewAd(T ad) {
        adStates.push_back({.adInst = std::move(ad), .loadStartTime = Now(), .isLoading = true});
        if (adStates.size() > 1) engine::Log::Warning("Sigmob: more than one ad instance exists.");
        return adStates.back();
    }
    void RemoveAd(const T& /*ad*/) { adStates.clear(); }
    AdState<T>* FindAdStateByAdInst(const T& /*ad*/) { return adStates.empty() ? nullptr : &adStates.front(); }

    int CountLoading() const { return Count(&AdState<T>::isLoading); }
    int CountLoaded() const { return Count(&AdState<T>::isLoaded); }
    bool HasPlaying() const { return Count(&AdState<T>::playWillStart) > 0; }

    /// Gives up the loads that have not answered in time.
    void RemoveTimeout(const PlayableTest<T>& /*test*/) {
        const auto removed = std::erase_if(adStates, [](const AdState<T>& state) {
            return state.isLoading && !state.isLoaded && std::abs(Now() - state.loadStartTime) >= kLoadTimeout;
        });
        for (std::size_t i = 0; i < removed; ++i) engine::Log::Info("Sigmob: Remove timeout.");
    }

    std::vector<AdState<T>> adStates;
    /// When the last load started. The controller moves it back to bring the next attempt forward.
    float prevLoadTime = 0;

private:
    static constexpr float kLoadTimeout = 30;

    int Count(bool AdState<T>::*flag) const {
        return static_cast<int>(
            std::count_if(adStates.begin(), adStates.end(), [flag](const AdState<T>& state) { return state.*flag; }));
    }
};

/// Keeps book of the ad objects of every placement. It never talks to the network itself.
template <class T>
class AdManager {
public:
    AdContainer<T>& AddContainer(const std::string& key) { return _adCache[key]; }
    AdContainer<T>* GetContainer(const std::string& key) {
        const auto found = _adCache.find(key);
        return found == _adCache.end() ? nullptr : &found->second;
    }

    void AddNewAdInst(const std::string& key, T ad) {
        AdContainer<T>& container = AddContainer(key);
        container.AddNewAd(std::move(ad));
        container.prevLoadTime = Now();
    }
    void RemoveAdInst(const std::string& key, const T& ad) {
        engine::Log::Info("Sigmob: RemoveAdInst {0}", key);
        if (auto* container = GetContainer(key)) container->RemoveAd(ad);
    }

    int CountLoading() const {
        int count = 0;
        for (const auto& [key, container] : _adCache) count += container.CountLoading();
        return count;
    }
    int CountLoading(const std::string& key) {
        const auto* container = GetContainer(key);
        return container ? container->CountLoading() : 0;
    }
    int CountLoaded(const std::string& key) {
        const auto* container = GetContainer(key);
        return container ? container->CountLoaded() : 0;
    }
    bool HasPlaying(const std::string& key) {
        const auto* container = GetContainer(key);
        return container && container->HasPlaying();
    }

    AdState<T>* GetAdState(const std::string& key, const T& adInst) {
        auto* container = GetContainer(key);
        return container ? container->FindAdStateByAdInst(adInst) : nullptr;
    }
    /// The first ad that passes the test and is not already about to play.
    AdState<T>* GetPlayableAd(const std::string& key, const PlayableTest<T>& test) {
        if (auto* container = GetContainer(key))
            for (AdState<T>& state : container->adStates)
                if (!state.playWillStart && test(state)) return &state;
        return nullptr;
    }
    const T* FindPlayable(const std::string& key, const PlayableTest<T>& test) {
        const AdState<T>* state = GetPlayableAd(key, test);
        return state ? &state->adInst : nullptr;
    }

    // Not used yet.
    void RemoveTimeouts(const PlayableTest<T>& test) {
        for (auto& [key, container] : _adCache) container.RemoveTimeout(test);
    }

private:
    std::map<std::string, AdContainer<T>> _adCache;
};

}  // namespace Zub::AdManager
