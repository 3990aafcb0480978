/*
 * Chooses music by scene and starts a new track when the last has run out. `SetMusicCathegory`
 * picks an entry of `MusicInfo`, `PlayMusic` starts one of its tracks and sets the time left, and
 * `Update` counts that down and calls `PlayMusic` again. The time left is run state, so the static
 * `ResetMusicTimer` reaches it without a manager.
 */
#include "game/core/sound/music_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/timing/time.h"
#include "game/core/sound/sound_data.h"

namespace game {
namespace {

struct MusicTimer {
    float _currentMusicLength = 0;
};

float& SecondsLeft() {
    return RunState<MusicTimer>()._currentMusicLength;
}

}  // namespace

bool MusicManager::Music::ContainScene(const Scene& scene) const {
    return std::ranges::find(SceneNames, scene.Name) != SceneNames.end();
}

int MusicManager::Music::GetRandomMusicId() const {
    return MusicIds.at(Random::Index(MusicIds));
}

void MusicManager::ResetMusicTimer() {
    SecondsLeft() = 0;
}

std::shared_ptr<AudioClip> MusicManager::GetMusicClip(int id) {
    auto clip = FindClip(game::SoundManager::Instance().GameSoundsInfo->Music, id);
    if (!clip) {
        Log::Error("Music clip " + std::to_string(id) + " not found music array.");
    }
    return clip;
}

void MusicManager::SetMusicCathegory(const Scene& scene) {
    // Searches from the back, so of two entries that name the scene the later one wins.
    for (int node = static_cast<int>(MusicInfo.size()); node-- > 0;) {
        if (MusicInfo[node].ContainScene(scene)) {
            // If the entry is already the current one, its track plays on through the change of
            // scene.
            if (std::exchange(_currentMusicNode, node) != node) {
                PlayMusic(MusicInfo[node]);
            }
            return;
        }
    }
}

void MusicManager::PlayMusic(const Music& node) {
    if (node.MusicIds.empty()) {
        Log::Error("Music not added.");
        return;
    }
    // A copy without the previous track, so that none follows itself if there is another. From 3,
    // 5 and 8 after 5 the choice is 3 or 8; a list of 5 alone leaves nothing, and 5 plays again.
    Music others{.MusicIds = node.MusicIds};
    std::erase(others.MusicIds, _previousMusicId);
    const int id = others.MusicIds.empty() ? _previousMusicId : others.GetRandomMusicId();

    AudioSource& source = *SoundManager->MusicSource;
    source.Stop();
    source.SetClip(GetMusicClip(id));
    // Without a clip the time left isn't renewed, so `Update` tries again once it is below zero.
    if (source.Clip()) {
        source.Play();
        SecondsLeft() = source.Clip()->Length();
        _previousMusicId = id;
    }
}

void MusicManager::Update() {
    if (_currentMusicNode < 0) {
        return;
    }
    SecondsLeft() -= Time::Delta();
    // The time runs on while the music is muted, so a track that fell due meanwhile starts at the
    // first update after unmuting.
    if (!SoundManager->MusicMute && SecondsLeft() < 0) {
        PlayMusic(MusicInfo[_currentMusicNode]);
    }
}

}  // namespace game
