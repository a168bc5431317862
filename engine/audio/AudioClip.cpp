#include "engine/audio/AudioClip.h"

#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"

namespace engine {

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

}  // namespace engine
