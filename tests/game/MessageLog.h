#pragma once

#include <string>
#include <vector>

#include "game/foundation/EventUtil.h"

namespace tests {

/// Keeps the messages of one type from now on, for as long as the run lasts.
class MessageLog : public engine::Object {
public:
    explicit MessageLog(std::string_view type) { EventUtil::Subscribe(type, {this, &MessageLog::Keep}, true); }

    int Count() const { return static_cast<int>(data_.size()); }
    template <class T>
    std::vector<T> Data() const {
        std::vector<T> values;
        for (const std::any& value : data_) values.push_back(std::any_cast<T>(value));
        return values;
    }

private:
    void Keep(const engine::Message& message) { data_.push_back(message.data); }

    std::vector<std::any> data_;
};

}  // namespace tests
