/*
 * Finds the clip for an action. `SceneSoundInfo::Find` leads from an action's name to its entry,
 * the entry picks one of its ids at random, and the id is looked up among the effects or, for a
 * voice, in the data of a language. The clip may come back null at several points, so callers must
 * test for it.
 */
#include "game/core/sound/sound_data.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "game/core/localization/language_manager.h"

namespace game {

std::shared_ptr<AudioClip> FindClip(const std::vector<LanguageSoundInfo::Sound>& sounds, int id) {
    const auto sound = std::ranges::find(sounds, id, &LanguageSoundInfo::Sound::Id);
    return sound == sounds.end() ? nullptr : sound->Clip;
}

std::shared_ptr<LanguageSoundInfo> GameSoundsInfo::GetLanguageInfo(const std::string& language) const {
    const auto own = Resources::Load<LanguageSoundInfo>(LanguageSoundAssetsPath + language + LanguageAssetPostfix);
    // The default may itself be unset, and then the result is null.
    return own ? own : DefaultLanguageInfo;
}

std::shared_ptr<AudioClip> GameSoundsInfo::GetClip(int id, const std::string& language) const {
    const auto info = GetLanguageInfo(language);
    if (!info) {
        Log::Error("Language - '" + language + "' was not found in Sound Nodes List.");
        return nullptr;
    }
    return FindClip(info->Sounds, id);
}

int SceneActionSounds::GetRandomSoundId() const {
    if (SoundIds.empty()) {
        Log::Error("Action - " + ActionName + " have 0 voices.");
        // 0 stands for no sound. Both callers below stop at it, so they can't reach a clip whose
        // id is 0.
        return 0;
    }
    return SoundIds[Random::Index(SoundIds)];
}

std::shared_ptr<AudioClip> SceneActionSounds::GetSfxClip(const GameSoundsInfo& sounds) const {
    const int id = GetRandomSoundId();
    return id == 0 ? nullptr : FindClip(sounds.Sfx, id);
}

std::shared_ptr<AudioClip> SceneActionSounds::GetVoiceClip(const GameSoundsInfo& sounds) const {
    const int id = GetRandomSoundId();
    if (id == 0) {
        return nullptr;
    }
    const auto clip = sounds.GetClip(id, LanguageManager::LoadedLanguage());
    // The id was drawn once, before either lookup. If 12 has no clip in the loaded language, 12 is
    // looked up again in the default one rather than another id being drawn.
    return clip ? clip : sounds.GetClip(id, LanguageManager::DefaultLanguage);
}

const SceneActionSounds* SceneSoundInfo::Find(const std::string& actionName) const {
    const auto action = std::ranges::find(Actions, actionName, &SceneActionSounds::ActionName);
    // Points into `Actions`, so it holds only while that list stays unchanged.
    return action == Actions.end() ? nullptr : &*action;
}

}  // namespace game
