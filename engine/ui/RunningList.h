#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {

/// The running components of one type, in the order in which they were enabled. They add themselves in OnEnabled,
/// and drop out on their own.
template <class T>
class RunningList {
public:
    static void Add(T* component) {
        auto& members = PerRun<RunningList>().members_;
        if (std::find(members.begin(), members.end(), component) == members.end()) members.push_back(component);
    }

    /// The live list: walk it by index if the walk may enable more.
    static const std::vector<Ref<T>>& All() {
        auto& members = PerRun<RunningList>().members_;
        std::erase_if(members, [](const Ref<T>& member) { return !member || !member->IsRunning(); });
        return members;
    }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace engine
