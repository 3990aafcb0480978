#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"
#include "engine/scene/node.h"
#include "engine/timing/easing.h"

namespace engine {

class Sprite;

/// What a track changes on its node. Those from `Sprite` on switch at their keys; the others glide between them.
enum class Property { Position, Offset, Rotation, Scale, Size, Color, Alpha, Fill, Sprite, Active, Particles };

constexpr bool IsSwitched(Property property) {
    return property >= Property::Sprite;
}

/// The value of any property: as many numbers as it needs, or a picture.
struct PropertyValue {
    glm::vec4 Numbers{0};
    std::shared_ptr<Sprite> Picture;
};

/// One property of one node over time.
struct Track {
    struct Key {
        float Time = 0;
        Ease Easing = Ease::Linear;  ///< On the way to this key.
        PropertyValue Value;
    };

    std::string Path;
    Property Changes = Property::Position;
    std::vector<Key> Keys;  ///< At least one, in order of time.
    Data Source;

    /// The last key up to that time, or else the first.
    const Key& KeyAt(float time) const;
    glm::vec4 NumbersAt(float time) const;
};

/// A method that a clip calls by name on the node that plays it.
struct ClipEvent {
    float Time = 0;
    std::string Method;
    Data Argument;
    Data Source;
};

/// Keyed changes to a node and those below it, with calls on the way. The notation is in docs/scenes.md.
class AnimationClip : public Asset {
public:
    float Length() const { return m_Length; }
    bool Loops() const { return m_Loop && m_Length > 0; }
    const std::vector<Track>& Tracks() const { return m_ReadTracks; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return m_ReadEvents; }

    /// Throws `DataError` if the node lacks a child, a component or a method that the clip needs.
    void Check(Node& player) const;

    void OnLoaded() override;

private:
    float m_Length = 0;
    bool m_Loop = false;
    Ease m_Ease = Ease::InOutSine;
    Data m_Tracks;
    Data m_Events;
    std::vector<Track> m_ReadTracks;
    std::vector<ClipEvent> m_ReadEvents;

    BOOST_DESCRIBE_CLASS(AnimationClip, (Asset), (), (), (m_Length, m_Loop, m_Ease, m_Tracks, m_Events))
};

/// The node at `path` below the player ("." is the player), or its component, that has the property; else empty.
Ref<Object> FindPropertyOwner(Node& player, const std::string& path, Property property);
PropertyValue GetProperty(Object& owner, Property property);
void SetProperty(Object& owner, Property property, const PropertyValue& value);

}  // namespace engine
