#include "device/standin/AnalyticsFile.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace device {

namespace {

using Json = nlohmann::ordered_json;

Json Entry(std::string_view service) {
    return {{"time", engine::Dates::UtcNow().ToString()}, {"service", service}};
}

std::string ToLine(const Json& entry) {
    return entry.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

void AnalyticsFile::Append(std::string_view service, std::string_view event, const Values& values) {
    Json entry = Entry(service);
    entry["event"] = event;
    for (const auto& [key, value] : values) entry[std::string(key)] = value;
    WriteLine(ToLine(entry));
}

void AnalyticsFile::AppendRecord(std::string_view log, std::string_view extra) {
    Json entry = Entry("publisher");
    entry["log"] = Json::parse(log);
    if (!extra.empty()) entry["extra"] = Json::parse(extra);
    WriteLine(ToLine(entry));
}

void AnalyticsFile::WriteLine(const std::string& line) {
    if (failed_ || line.size() >= maxBytes_ / 2) return;
    if (!file_.is_open()) Open();
    if (size_ + line.size() >= maxBytes_) DropOlderHalf();
    file_ << line << std::flush;
    size_ += line.size();
    failed_ = !file_;
    if (failed_) engine::Log::Warning("Cannot write {0}; analytics is dropped for the rest of this run.", path_);
}

void AnalyticsFile::Open() {
    file_.open(path_, std::ios::binary | std::ios::app | std::ios::ate);
    size_ = static_cast<std::size_t>(std::max<std::streamoff>(file_.tellp(), 0));
}

void AnalyticsFile::DropOlderHalf() {
    file_.close();
    std::ifstream old(path_, std::ios::binary);
    old.seekg(-static_cast<std::streamoff>(maxBytes_ / 2), std::ios::end);
    old.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    const std::string kept(std::istreambuf_iterator<char>(old), {});

    file_.open(path_, std::ios::binary | std::ios::trunc);
    file_ << kept;
    size_ = kept.size();
}

}  // namespace device
