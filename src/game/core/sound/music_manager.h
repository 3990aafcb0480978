#pragma once

#include "game/core/sound/sound_manager.h"

namespace game {

/// Plays one track after another from the list that belongs to the scene.
class MusicManager : public Component {
public:
    struct Music {
        bool ContainScene(const Scene& scene) const;
        int GetRandomMusicId() const;

        std::string MusicNodeName;
        std::vector<std::string> SceneNames;
        std::vector<int> MusicIds;

        BOOST_DESCRIBE_CLASS(Music, (), (MusicNodeName, SceneNames, MusicIds), (), ())
    };

    /// Counts the track as over, so that the next begins as soon as the music isn't muted.
    static void ResetMusicTimer();
    static std::shared_ptr<AudioClip> GetMusicClip(int id);

    /// A scene that has no list of its own leaves the music as it is.
    void SetMusicCathegory(const Scene& scene);
    void PlayMusic(const Music& node);

    void Update() override;

    Ref<game::SoundManager> SoundManager;
    std::vector<Music> MusicInfo;

private:
    int _currentMusicNode = -1;  ///< An index into `MusicInfo`.
    int _previousMusicId = 0;

    BOOST_DESCRIBE_CLASS(MusicManager, (Component), (SoundManager, MusicInfo), (), ())
};

}  // namespace game
