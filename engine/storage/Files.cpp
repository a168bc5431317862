#include "engine/storage/Files.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace engine::Files {
namespace {

auto Open(const std::string& path, const char* mode) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    return std::unique_ptr<std::FILE, decltype(close)>(std::fopen(path.c_str(), mode));
}

bool WriteToDisk(const std::string& path, std::string_view content) {
    const auto file = Open(path, "wb");
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const auto file = Open(path, "rb");
    if (!file) return std::nullopt;
    std::string content;
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) content.append(block, size);
    return std::ferror(file.get()) ? std::nullopt : std::optional{std::move(content)};
}

bool Replace(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    if (WriteToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace engine::Files
