/*
 * Looks clips up in a table parsed from a text index, so loading one opens no sound file. Each
 * load hands out a fresh copy of its entry.
 */
#include "engine/audio/audio_clip.h"

#include <sstream>
#include <unordered_map>

#include "engine/assets/asset_files.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct Index {
    Index() {
        std::istringstream lines(AssetFiles::Read("sound/index.txt").value_or(""));
        std::string name;
        float seconds = 0;
        int sampleRate = 0;
        int channels = 0;
        // Reading stops at the first entry that doesn't parse, and what follows it is ignored. Of
        // two entries with the same name, the first stays.
        while (lines >> name >> seconds >> sampleRate >> channels) {
            Clips.try_emplace(name, seconds, sampleRate, channels);
        }
    }

    std::unordered_map<std::string, AudioClip> Clips;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Renamed(std::string name) const {
    auto copy = std::make_shared<AudioClip>(*this);
    copy->m_Name = std::move(name);
    return copy;
}

std::shared_ptr<Asset> AudioClip::Load(const std::string& path) {
    const auto& clips = RunState<Index>().Clips;
    const auto found = clips.find(path);
    return found == clips.end() ? nullptr : std::make_shared<AudioClip>(found->second);
}

}  // namespace engine
