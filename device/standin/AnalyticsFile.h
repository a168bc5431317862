#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Disk.h"

namespace device {

/// Where the stand-ins put analytics instead of sending it: one JSON object a line, and only whole lines. When the file
/// would outgrow its limit, its older half is dropped. A file that cannot be written costs one warning, and the events.
class AnalyticsFile {
public:
    using Values = std::vector<std::pair<std::string_view, std::string>>;

    static constexpr std::size_t kMaxBytes = 2'000'000;

    explicit AnalyticsFile(std::string path, std::size_t maxBytes = kMaxBytes,
                           std::shared_ptr<engine::Disk> disk = std::make_shared<engine::Disk>());

    void Append(std::string_view service, std::string_view event, const Values& values = {});
    /// The publisher's record: a JSON array, and another or the empty text.
    void AppendRecord(std::string_view log, std::string_view extra);

private:
    void WriteLine(const std::string& line);
    void DropOlderHalf();

    std::string path_;
    std::size_t maxBytes_;
    std::shared_ptr<engine::Disk> disk_;
    /// None until the first line.
    std::optional<std::size_t> size_;
    bool failed_ = false;
};

}  // namespace device
