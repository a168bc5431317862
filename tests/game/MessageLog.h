#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/EventUtil.h"

namespace tests {

/// Keeps the messages of one type from now on, for as long as the run lasts.
class MessageLog : public engine::Object {
public:
    explicit MessageLog(std::string_view type) { EventUtil::Subscribe(type, {this, &MessageLog::Keep}, true); }
    /// `look` sees each one as it arrives, before its sender goes on.
    MessageLog(std::string_view type, std::function<void(const std::any&)> look) : MessageLog(type) {
        look_ = std::move(look);
    }

    int Count() const { return static_cast<int>(data_.size()); }
    template <class T>
    std::vector<T> Data() const {
        std::vector<T> values;
        for (const std::any& value : data_) values.push_back(std::any_cast<T>(value));
        return values;
    }

private:
    void Keep(const engine::Message& message) {
        data_.push_back(message.data);
        if (look_) look_(message.data);
    }

    std::vector<std::any> data_;
    std::function<void(const std::any&)> look_;
};

}  // namespace tests
