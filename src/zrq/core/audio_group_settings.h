#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace zrq {

/// One audio group. Its place in the settings' list is its id.
struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    /// It is a part of the group's preference keys.
    static std::string GetDefaultNameGroup(int index) {
        constexpr const char* names[] = {"FX", "VOICE", "MUSIC"};
        return index >= FX && index <= MUSIC ? names[index] : "Id " + std::to_string(index);
    }

    bool isMusicLike = false;  ///< Plays on through scene switches.
    bool isSoloGroup = false;  ///< A new sound stops the group's others.
    float volume_multiplier = 1;
};
BOOST_DESCRIBE_STRUCT(AudioGroupSettings, (), (isMusicLike, isSoloGroup, volume_multiplier))

}  // namespace zrq
