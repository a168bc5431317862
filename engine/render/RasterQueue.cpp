/*
 * Has pixels made on another thread and placed on the one that calls Work. Ask and Prepare only
 * queue; Work places what is done, hands on new jobs and then counts the frame, so it belongs once
 * in each. A wish must be asked for again to stay alive, whereas a preparation waits its turn.
 * State has no lock, so its callers must share one thread; the two threads meet only in Maker's
 * two queues, under its mutex.
 */
#include "engine/render/RasterQueue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/RunState.h"

namespace engine::RasterQueue {
namespace {

/// A wish lapses when this many frames have gone by without it.
constexpr std::int64_t kFramesThatAWishLasts = 2;
/// Handed on at once to the other thread; more would let wishes that lapse keep it busy.
constexpr std::size_t kMostInMaking = 8;

using Key = std::pair<const void*, std::uint64_t>;

struct Job {
    Make make;
    Place place;
    std::optional<Key> key;
};

struct Wish {
    Job job;
    std::int64_t lastFrame;
};

/// The other thread, which runs one `make` after another.
class Maker {
public:
    struct Done {
        Job job;
        Pixels pixels;
    };

    // Run may begin before the constructor ends, so the members it uses must be declared ahead of
    // `thread_`.
    Maker() : thread_([this](std::stop_token stop) { Run(stop); }) {}
    Maker(const Maker&) = delete;
    ~Maker() {
        thread_.request_stop();
        wake_.notify_one();
    }

    void Give(Job job) {
        {
            const std::scoped_lock lock(mutex_);
            given_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    std::vector<Done> TakeDone() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // After a stop request the wait still returns true while jobs are left, so the destructor
        // waits until those given are made. kMostInMaking bounds their number.
        while (wake_.wait(lock, stop, [this] { return !given_.empty(); })) {
            Job job = std::move(given_.front());
            given_.pop_front();
            // Unlocked, so that Give and TakeDone need not wait for a slow `make`. It must not
            // throw, as an exception that leaves the thread ends the program.
            lock.unlock();
            Pixels pixels = job.make();
            lock.lock();
            done_.push_back({std::move(job), std::move(pixels)});
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> given_;
    std::vector<Done> done_;
    // Last, so that it stops before the rest goes.
    std::jthread thread_;
};

struct State {
    std::int64_t frame = 0;
    bool deferring = false;
    std::map<Key, Wish> wishes;
    std::deque<Job> preparations;
    /// Given to the maker and not placed yet.
    std::set<Key> inMaking;
    // Counts preparations too, which have no key and so are missing from `inMaking`.
    std::size_t countInMaking = 0;
    std::optional<Maker> maker;
};

/// Takes the latest wish, after dropping those that have lapsed, or else the next preparation.
std::optional<Job> TakeNext(State& state) {
    auto latest = state.wishes.end();
    for (auto wish = state.wishes.begin(); wish != state.wishes.end();) {
        // A wish last asked for in frame 5 can still be taken in 5 and 6, and is dropped in 7.
        if (state.frame - wish->second.lastFrame >= kFramesThatAWishLasts) {
            wish = state.wishes.erase(wish);
            continue;
        }
        if (latest == state.wishes.end() || wish->second.lastFrame > latest->second.lastFrame) latest = wish;
        ++wish;
    }
    if (latest != state.wishes.end()) {
        Job job = std::move(latest->second.job);
        state.wishes.erase(latest);
        return job;
    }
    if (state.preparations.empty()) return std::nullopt;
    Job job = std::move(state.preparations.front());
    state.preparations.pop_front();
    return job;
}

void PlaceDone(State& state) {
    if (!state.maker) return;
    for (Maker::Done& done : state.maker->TakeDone()) {
        // Settled before `place` runs, so that it can ask for the same key again.
        --state.countInMaking;
        if (done.job.key) state.inMaking.erase(*done.job.key);
        done.job.place(std::move(done.pixels));
    }
}

}  // namespace

bool MayDefer() {
    return PerRun<State>().deferring;
}

void Ask(const void* owner, std::uint64_t key, Make make, Place place) {
    State& state = PerRun<State>();
    if (state.inMaking.contains({owner, key})) return;
    // A repeated wish keeps its first `make` and `place`; only its frame is renewed.
    const auto [wish, added] =
        state.wishes.try_emplace({owner, key}, Wish{Job{std::move(make), std::move(place), Key{owner, key}}, 0});
    wish->second.lastFrame = state.frame;
}

void Prepare(Make make, Place place) {
    PerRun<State>().preparations.push_back({std::move(make), std::move(place), std::nullopt});
}

int Waiting() {
    const State& state = PerRun<State>();
    return static_cast<int>(state.wishes.size() + state.preparations.size() + state.countInMaking);
}

Deferring::Deferring() {
    PerRun<State>().deferring = true;
}

Deferring::~Deferring() {
    PerRun<State>().deferring = false;
}

void Work(std::chrono::nanoseconds budget) {
    using Clock = std::chrono::steady_clock;
    State& state = PerRun<State>();
    const Clock::time_point end = Clock::now() + budget;
    PlaceDone(state);
    // The first job ignores the budget, so that even a budget of 0 makes progress, but it still
    // obeys the limit on jobs in making.
    for (bool first = true; state.countInMaking < kMostInMaking && (first || Clock::now() < end); first = false) {
        std::optional<Job> job = TakeNext(state);
        if (!job) break;
        // Without a `make` the whole job is `place`, which runs here at once with empty pixels.
        if (!job->make) {
            job->place({});
            continue;
        }
        if (!state.maker) state.maker.emplace();
        ++state.countInMaking;
        if (job->key) state.inMaking.insert(*job->key);
        state.maker->Give(std::move(*job));
    }
    ++state.frame;
}

}  // namespace engine::RasterQueue
