#include "engine/render/PathHistory.h"

namespace engine {

void PathHistory::Record(double time, Vec3 position, float span) {
    // The newest sample follows the point until it is far enough from the one before to stay.
    const bool newestStays = count_ < 2 || Recent(0).time - Recent(1).time >= span / (kCapacity - 2);
    if (newestStays) {
        newest_ = (newest_ + 1) % kCapacity;
        count_ = std::min(count_ + 1, kCapacity);
    }
    samples_[newest_] = {time, position};
}

Vec3 PathHistory::At(double time) const {
    if (time >= Recent(0).time) return Recent(0).position;
    for (int age = 1; age < count_; ++age) {
        const Sample& earlier = Recent(age);
        const Sample& later = Recent(age - 1);
        if (time < earlier.time) continue;
        const double fraction = (time - earlier.time) / (later.time - earlier.time);
        return Lerp(earlier.position, later.position, static_cast<float>(fraction));
    }
    return Recent(count_ - 1).position;
}

}  // namespace engine
