/*
 * Turns the written form of a clip into tracks and events, and maps each animated property to the
 * object that holds it. `OnLoaded` parses the raw data once, sorts out times and easings, and
 * works out the length. `Check` then tests the result against a node, using the same
 * `FindPropertyOwner` that binds tracks during play. `GetProperty` and `SetProperty` move values
 * between those owners and the common `PropertyValue`, so that the player can blend numbers
 * without knowing what they mean.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <array>

#include "engine/animation/particle_system.h"
#include "engine/assets/codec.h"
#include "engine/assets/method_call.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// In the order of `Property`.
constexpr std::array<std::string_view, 11> PropertyNames = {
    "position", "offset", "rotation", "scale", "size", "color", "alpha", "fill", "sprite", "active", "particles"};

// Bools come through here too, as 0 or 1, and `SetProperty` turns them back by comparing with 0.
// Unused components stay 0.
PropertyValue ValueOf(float number) {
    return {{number, 0, 0, 0}};
}

PropertyValue ValueOf(Vec2 vector) {
    return {{vector, 0, 0}};
}

PropertyValue ValueOf(Color color) {
    return {{color.R, color.G, color.B, color.A}};
}

PropertyValue ReadValue(const Data& data, Property property) {
    switch (property) {
        case Property::Rotation:
        case Property::Alpha:
        case Property::Fill:
            return ValueOf(Read<float>(data));
        case Property::Color:
            return ValueOf(Read<Color>(data));
        case Property::Sprite:
            return {.Picture = Read<std::shared_ptr<Sprite>>(data)};
        case Property::Active:
        case Property::Particles:
            return ValueOf(data.AsBool());
        default:
            return ValueOf(Read<Vec2>(data));
    }
}

/// A value that stands where `entry` does, so that a fault in it is reported there.
Data TextAt(const Data& entry, std::string text = {}) {
    return {.Type = Data::Kind::Scalar, .Scalar = std::move(text), .File = entry.File, .Line = entry.Line};
}

float ReadTime(const Data& entry, const std::string& text, float earliest) {
    const auto time = Read<float>(TextAt(entry, text));
    // Written as a negation so that NaN is refused as well. Equal times pass, which lets two keys
    // at one moment make a sudden jump.
    if (!(time >= earliest)) {
        entry.Fail("times must rise from 0");
    }
    return time;
}

Track ReadTrack(const std::string& path, const Data& data, Ease usualEase) {
    const auto name = std::ranges::find(PropertyNames, data.Key);
    if (name == PropertyNames.end()) {
        std::string names;
        for (const std::string_view each : PropertyNames) {
            names.append(" ").append(each);
        }
        data.Fail("unknown '" + data.Key + "'; expected one of" + names);
    }
    // The index of the name is cast straight to `Property`, so the two lists must keep the same
    // order. The source carries the property's name as its text, which `Check` puts in its
    // message.
    Track track{path, static_cast<Property>(name - PropertyNames.begin()), {}, TextAt(data, data.Key)};
    if (!data.IsMap() || data.Items.empty()) {
        // A plain value becomes a single key at time 0, which holds for the whole clip.
        track.Keys.push_back({.Value = ReadValue(data, track.Changes)});
        return track;
    }
    for (const Data& key : data.Items) {
        // A key is a time, optionally followed by a blank and an easing. In "0.5 X" the blank is
        // at 3, so "0.5" is read as the time and "X" as the easing; without a blank the whole text
        // is the time and the clip's usual easing applies.
        const auto blank = key.Key.find(' ');
        track.Keys.push_back({
            ReadTime(key, key.Key.substr(0, blank), track.Keys.empty() ? 0 : track.Keys.back().Time),
            blank == std::string::npos ? usualEase : Read<Ease>(TextAt(key, key.Key.substr(blank + 1))),
            ReadValue(key, track.Changes),
        });
    }
    return track;
}

ClipEvent ReadEvent(float time, const Data& call) {
    // The map form gives a method and its argument; plain text is a method's name alone, and its
    // argument stays empty.
    if (call.IsMap()) {
        return {time, call.At("call").AsText(), call.At("with"), TextAt(call)};
    }
    return {time, call.AsText(), {}, TextAt(call)};
}

}  // namespace

const Track::Key& Track::KeyAt(float time) const {
    // The search skips the first key, so there is always one to step back to, even for a time
    // before it. With keys at 0, 1 and 3, time 1 finds the key at 3 and steps back to 1, while
    // time 5 finds the end and steps back to 3.
    return *std::prev(std::ranges::upper_bound(Keys.begin() + 1, Keys.end(), time, {}, &Key::Time));
}

glm::vec4 Track::NumbersAt(float time) const {
    const Key& from = KeyAt(time);
    // Before the first key and from the last one on, the value is held. Past this test the next
    // key is later than `time`, so the division below can't be by zero.
    if (&from == &Keys.back() || time <= from.Time) {
        return from.Value.Numbers;
    }
    const Key& to = *std::next(&from);
    // The easing belongs to the key being approached. With keys at 1 and 3, time 2 gives (2 - 1) /
    // (3 - 1) = 0.5, eased as the key at 3 says.
    return Lerp(from.Value.Numbers, to.Value.Numbers, Eased(to.Easing, (time - from.Time) / (to.Time - from.Time)));
}

void AnimationClip::OnLoaded() {
    // Moving the raw data out lets it go once this method returns; only the parsed lists stay.
    const Data tracks = std::exchange(m_Tracks, {});
    for (const Data& node : tracks.AsMap()) {
        for (const Data& property : node.AsMap()) {
            m_ReadTracks.push_back(ReadTrack(node.Key, property, m_Ease));
            // The length only grows from the value it already has. With 2 set, a last key at 1.5
            // and a last event at 2.5, it ends up as 2.5.
            m_Length = std::max(m_Length, m_ReadTracks.back().Keys.back().Time);
        }
    }
    const Data events = std::exchange(m_Events, {});
    float time = 0;
    for (const Data& entry : events.AsMap()) {
        time = ReadTime(entry, entry.Key, time);
        // The calls of a list share one time and keep their order. Any other entry is treated as a
        // list of one.
        for (const Data& call : entry.IsList() ? entry.Items : std::vector{entry}) {
            m_ReadEvents.push_back(ReadEvent(time, call));
        }
    }
    m_Length = std::max(m_Length, time);
}

void AnimationClip::Check(Node& player) const {
    for (const Track& track : m_ReadTracks) {
        // This needs the lists that `OnLoaded` fills. The first misfit ends the check, reported at
        // the place where the track or event was written.
        if (!FindPropertyOwner(player, track.Path, track.Changes)) {
            track.Source.Fail("'" + player.GetName() + "' has no '" + track.Path + "' with a " + track.Source.Scalar);
        }
    }
    for (const ClipEvent& event : m_ReadEvents) {
        if (!HasMethod(player, event.Method)) {
            event.Source.Fail("'" + player.GetName() + "' has no method '" + event.Method + "'");
        }
    }
}

Ref<Object> FindPropertyOwner(Node& player, const std::string& path, Property property) {
    Ref<Node> node = path == "." ? Ref(player) : player.Find(path);
    // What can't be found as a path from the player is then looked up among all its descendants.
    node = node ? node : player.FindDescendant(path);
    if (!node) {
        return {};
    }
    switch (property) {
        case Property::Alpha:
            // A group takes precedence over a graphic on the same node, so alpha fades the group
            // when there is one.
            if (const auto group = node->GetComponent<CanvasGroup>()) {
                return group;
            }
            [[fallthrough]];
        case Property::Color:
            return node->GetComponent<Graphic>();
        case Property::Fill:
        case Property::Sprite:
            return node->GetComponent<Image>();
        case Property::Particles:
            return node->GetComponent<ParticleSystem>();
        default:
            return node;
    }
}

// The casts are unchecked: `owner` must come from `FindPropertyOwner` for the same property. Alpha
// alone has two possible owners and therefore asks for the type at run time.
PropertyValue GetProperty(Object& owner, Property property) {
    switch (property) {
        case Property::Position:
        case Property::Offset:
            return ValueOf(static_cast<Node&>(owner).AnchoredPosition());
        case Property::Rotation:
            return ValueOf(static_cast<Node&>(owner).LocalRotation());
        case Property::Scale:
            return ValueOf(static_cast<Node&>(owner).LocalScale());
        case Property::Size:
            return ValueOf(static_cast<Node&>(owner).SizeDelta());
        case Property::Color:
            return ValueOf(static_cast<Graphic&>(owner).GetColor());
        case Property::Alpha: {
            const auto* group = dynamic_cast<CanvasGroup*>(&owner);
            return ValueOf(group ? group->Alpha : static_cast<Graphic&>(owner).Alpha());
        }
        case Property::Fill:
            return ValueOf(static_cast<Image&>(owner).FillAmount());
        case Property::Sprite:
            return {.Picture = static_cast<Image&>(owner).GetSprite()};
        case Property::Active:
            return ValueOf(static_cast<Node&>(owner).IsActiveSelf());
        case Property::Particles:
            return ValueOf(static_cast<ParticleSystem&>(owner).IsEmitting());
    }
    return {};
}

void SetProperty(Object& owner, Property property, const PropertyValue& value) {
    const glm::vec4& v = value.Numbers;
    switch (property) {
        case Property::Position:
        case Property::Offset:
            // An offset is written as a plain position; the caller has already added the place it
            // counts from.
            return static_cast<Node&>(owner).SetAnchoredPosition(Vec2(v));
        case Property::Rotation:
            return static_cast<Node&>(owner).SetLocalRotation(v.x);
        case Property::Scale:
            return static_cast<Node&>(owner).SetLocalScale(Vec2(v));
        case Property::Size:
            return static_cast<Node&>(owner).SetSizeDelta(Vec2(v));
        case Property::Color:
            return static_cast<Graphic&>(owner).SetColor({v.x, v.y, v.z, v.w});
        case Property::Alpha:
            if (auto* group = dynamic_cast<CanvasGroup*>(&owner)) {
                group->Alpha = Clamp01(v.x);
                return;
            }
            return static_cast<Graphic&>(owner).SetAlpha(Clamp01(v.x));
        case Property::Fill:
            return static_cast<Image&>(owner).SetFillAmount(v.x);
        case Property::Sprite:
            return static_cast<Image&>(owner).SetSprite(value.Picture);
        case Property::Active:
            return static_cast<Node&>(owner).SetActive(v.x != 0);
        case Property::Particles: {
            auto& particles = static_cast<ParticleSystem&>(owner);
            // `Play` does nothing on a system that is already emitting, so setting 1 twice doesn't
            // send a second burst.
            return v.x != 0 ? particles.Play() : particles.Stop();
        }
    }
}

}  // namespace engine
