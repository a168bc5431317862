/*
 * Keeps a list of release callbacks and, when the run ends, calls them in reverse order of
 * registration, so later state goes before the state it may rely on.
 */
#include "engine/core/RunState.h"

#include <vector>

namespace engine::detail {
namespace {

struct Release {
    void (*release)(void*);
    void* state;
};

std::vector<Release>& Releases() {
    static std::vector<Release> releases;
    return releases;
}

}  // namespace

void AtEndOfRun(void (*release)(void*), void* state) {
    Releases().push_back({release, state});
}

void EndRun() {
    while (!Releases().empty()) {
        const Release last = Releases().back();
        // Popping before the call lets a release register another one, which the loop then also
        // runs.
        Releases().pop_back();
        last.release(last.state);
    }
}

}  // namespace engine::detail
