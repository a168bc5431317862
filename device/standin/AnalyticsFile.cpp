/*
 * Builds one JSON object per event and appends it as a line to a file of limited size. Both public
 * methods stamp the time and service first, then pass the finished line to WriteLine. That method
 * alone decides whether to write, trims the file when needed and keeps the running size.
 */
#include "device/standin/AnalyticsFile.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFolderLock.h"

namespace device {

namespace {

using Json = nlohmann::ordered_json;

Json Entry(std::string_view service) {
    return {{"time", engine::Dates::UtcNow().ToString()}, {"service", service}};
}

/// Zero for a file that is not there yet.
std::size_t SizeOf(const std::string& path) {
    // With an error code, file_size reports a missing file here instead of throwing.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    return missing ? 0 : static_cast<std::size_t>(size);
}

std::string ToLine(const Json& entry) {
    // The indent of -1 keeps the object on one line, and invalid UTF-8 is replaced, where the
    // default handler would throw.
    return entry.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::string path, std::size_t maxBytes, std::shared_ptr<engine::Disk> disk)
    : path_(std::move(path)), maxBytes_(maxBytes), disk_(std::move(disk)) {}

void AnalyticsFile::Append(std::string_view service, std::string_view event, const Values& values) {
    Json entry = Entry(service);
    entry["event"] = event;
    for (const auto& [key, value] : values) entry[std::string(key)] = value;
    WriteLine(ToLine(entry));
}

void AnalyticsFile::AppendRecord(std::string_view log, std::string_view extra) {
    Json entry = Entry("publisher");
    // Parsing embeds the record as JSON rather than as a quoted text. Malformed text throws here,
    // outside the try block in WriteLine, so the caller gets the exception.
    entry["log"] = Json::parse(log);
    if (!extra.empty()) entry["extra"] = Json::parse(extra);
    WriteLine(ToLine(entry));
}

void AnalyticsFile::WriteLine(const std::string& line) {
    // A line must be under half the limit so that it fits after a trim. With 2,000,000 bytes, at
    // most 999,999 are kept and the line adds at most 999,999.
    if (failed_ || line.size() >= maxBytes_ / 2 || !engine::SaveFolderLock::MayWrite()) return;
    try {
        // The disk is asked for the size once; after that it is counted in memory.
        if (!size_) size_ = SizeOf(path_);
        if (*size_ + line.size() >= maxBytes_) DropOlderHalf();
        disk_->Append(path_, line);
        *size_ += line.size();
    } catch (const engine::StorageError& error) {
        failed_ = true;
        engine::Log::Warning("Cannot write {0}; analytics is dropped for the rest of this run. {1}", path_,
                             error.what());
    }
}

void AnalyticsFile::DropOlderHalf() {
    const std::string old = disk_->ReadFile(path_).value_or("");
    // Cuts at the first line end in the newer half, so no partial line is kept. With a limit of
    // 100 and 90 old bytes the search starts at 40; a line end at 47 keeps the 42 bytes from 48
    // on. Without a line end there, nothing is kept.
    const std::size_t cut = old.size() > maxBytes_ / 2 ? old.find('\n', old.size() - maxBytes_ / 2) : std::string::npos;
    const std::string kept = cut == std::string::npos ? "" : old.substr(cut + 1);
    disk_->ReplaceFile(path_, kept);
    size_ = kept.size();
}

}  // namespace device
