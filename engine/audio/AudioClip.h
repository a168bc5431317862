#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonNode;

/// The sound data/sounds/<path>.ogg or .wav. As a field it is written as its path.
class AudioClip {
public:
    AudioClip() = default;

    /// Empty when there is no such file.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !file_.empty(); }
    bool operator==(const AudioClip&) const = default;
    /// The file's name without folder and extension.
    const std::string& Name() const { return name_; }
    /// The resource, with its extension.
    const std::string& File() const { return file_; }

private:
    std::string file_;
    std::string name_;
};

void ReadJson(const JsonNode& node, AudioClip& clip);

/// Decodes every sound whole, as the game will play it but on a silent device, and returns those that fail.
std::vector<std::string> CheckSounds();

}  // namespace engine
