#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <memory>

#include "engine/core/ContentCheck.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"

namespace engine {
namespace {

/// An Ogg stream begins with a page whose first packet is the Vorbis identification header.
constexpr std::string_view kOggPage = "OggS";
constexpr std::string_view kVorbisHeader = "\x01vorbis";
/// The page header before its table of segment lengths, whose own length is the header's last byte.
constexpr std::size_t kOggPageHeader = 27;

std::string ReadSound(std::string_view path, std::string_view extension) {
    return Resources::ReadFile(Format("sounds/{0}{1}", path, extension)).value_or("");
}

void RequireWave(const std::string& path) {
    const std::string bytes = ReadSound(path, ".wav");
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream.get(), 0, &format, &samples, &length))
        throw ContentError(Format("sounds/{0}.wav: expected a WAVE sound, but {1}", path, SDL_GetError()));
    SDL_FreeWAV(samples);
}

void RequireVorbis(const std::string& path) {
    const std::string file = ReadSound(path, ".ogg");
    const std::string_view bytes = file;
    const bool isPage = bytes.size() > kOggPageHeader && bytes.starts_with(kOggPage);
    const std::size_t packet = isPage ? kOggPageHeader + static_cast<unsigned char>(bytes[kOggPageHeader - 1]) : 0;
    if (!isPage || !bytes.substr(std::min(packet, bytes.size())).starts_with(kVorbisHeader))
        throw ContentError(Format("sounds/{0}.ogg: expected an Ogg Vorbis sound, but it does not begin as one", path));
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip;
    for (const char* extension : {"ogg", "wav"}) {
        std::string file = Format("sounds/{0}.{1}", path, extension);
        if (!Resources::Exists(file)) continue;
        clip.file_ = std::move(file);
        clip.name_ = Split(path, '/').back();
        break;
    }
    return clip;
}

void ReadJson(const JsonNode& node, AudioClip& clip) {
    clip = AudioClip::Load(node.AsString());
    if (!clip) node.Fail(Format("expected a sound, but there is no sounds/{0}.ogg or .wav", node.AsString()));
}

std::vector<std::string> CheckSounds() {
    std::vector<std::string> problems = CheckEachFile("sounds", RequireWave, ".wav");
    for (std::string& problem : CheckEachFile("sounds", RequireVorbis, ".ogg")) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace engine
