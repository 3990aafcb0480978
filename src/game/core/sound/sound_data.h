#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/prelude.h"

namespace game {

/// The spoken lines of one language.
class LanguageSoundInfo : public Asset {
public:
    struct Sound {
        std::string IdString;
        int Id = 0;
        std::shared_ptr<AudioClip> Clip;

        BOOST_DESCRIBE_CLASS(Sound, (), (IdString, Id, Clip), (), ())
    };

    std::string LanguageId;
    std::vector<Sound> Sounds;

    BOOST_DESCRIBE_CLASS(LanguageSoundInfo, (Asset), (LanguageId, Sounds), (), ())
};

/// The clip of the first sound with that number, or null.
std::shared_ptr<AudioClip> FindClip(const std::vector<LanguageSoundInfo::Sound>& sounds, int id);

/// Gives every numbered sound its clip. Tracks are numbered apart from effects and spoken lines.
class GameSoundsInfo : public Asset {
public:
    static constexpr const char* LanguageSoundAssetsPath = "Sounds/SoundData/LanguageInfos/";
    static constexpr const char* LanguageAssetPostfix = ".soundInfo";

    /// The language's own, else the default.
    std::shared_ptr<LanguageSoundInfo> GetLanguageInfo(const std::string& language) const;
    std::shared_ptr<AudioClip> GetClip(int id, const std::string& language) const;

    std::vector<LanguageSoundInfo::Sound> Music;
    std::vector<LanguageSoundInfo::Sound> Sfx;
    std::shared_ptr<LanguageSoundInfo> ListOne;
    std::shared_ptr<LanguageSoundInfo> ListTwo;
    std::shared_ptr<LanguageSoundInfo> DefaultLanguageInfo;

    BOOST_DESCRIBE_CLASS(GameSoundsInfo, (Asset), (Music, Sfx, ListOne, ListTwo, DefaultLanguageInfo), (), ())
};

/// The numbered sounds among which one sound id draws. Each lookup makes a draw of its own.
struct SceneActionSounds {
    /// Zero for none.
    int GetRandomSoundId() const;
    std::shared_ptr<AudioClip> GetSfxClip(const GameSoundsInfo& sounds) const;
    /// In the game's language, else in English.
    std::shared_ptr<AudioClip> GetVoiceClip(const GameSoundsInfo& sounds) const;

    std::string ActionName;
    std::vector<int> SoundIds;

    BOOST_DESCRIBE_CLASS(SceneActionSounds, (), (ActionName, SoundIds), (), ())
};

/// What the sound ids mean in one scene, or under the name "Default" in all.
class SceneSoundInfo : public Asset {
public:
    const SceneActionSounds* Find(const std::string& actionName) const;

    std::string SceneName;
    std::vector<SceneActionSounds> Actions;

    BOOST_DESCRIBE_CLASS(SceneSoundInfo, (Asset), (SceneName, Actions), (), ())
};

}  // namespace game
