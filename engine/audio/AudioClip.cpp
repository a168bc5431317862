/*
 * Finds sounds by a path without extension and can test whether they all decode. Load only looks
 * for the file and notes its names; CheckSounds has a silent mixer decode the contents.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"
#include "engine/core/ContentCheck.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip;
    // The order matters: when both files exist, the .ogg is taken.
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
    const Mixer silent(Mixer::Device::kSilent);
    // Without a mixer every file would fail, so this one problem is reported instead.
    if (!silent.IsOpen()) return {Format("sounds: there is no mixer to decode them in: {0}", SDL_GetError())};
    std::vector<std::string> problems;
    // Each extension has its own pass, so a .wav that Load passes over for an .ogg is decoded too.
    for (const std::string_view extension : {".ogg", ".wav"}) {
        const auto decode = [&](const std::string& path) {
            const std::string file = Format("sounds/{0}{1}", path, extension);
            if (!silent.Decode(file)) throw ContentError(Format("{0}: cannot be played: {1}", file, Mix_GetError()));
        };
        for (std::string& problem : CheckEachFile("sounds", decode, extension)) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace engine
