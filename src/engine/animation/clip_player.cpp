/*
 * Moves every enabled player's clip on once a frame and writes the pose to the node and those
 * below it. `Begin` binds the clip's tracks to channels, which outlive the clip and remember how
 * each property was before the first one touched it. `Step` then goes through `Advance`, which
 * stops at each event on the way, and `Pose`, which glides or switches each channel. Events and
 * switched nodes can run game code that changes the clip, so `m_Take` is compared after such calls
 * to notice it.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/assets/method_call.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"

namespace engine {
namespace {

struct Players {
    std::vector<Ref<ClipPlayer>> Enabled;
};

}  // namespace

void ClipPlayer::OnLoaded() {
    for (const auto& [name, clip] : m_Clips) {
        if (!clip) {
            throw std::invalid_argument("the clip '" + name + "' is missing");
        }
        clip->Check(GetNode());
    }
}

void ClipPlayer::OnEnable() {
    // The flag keeps a player from being listed twice, for instance when it is switched off and on
    // again between two steps.
    if (!std::exchange(m_IsListed, true)) {
        RunState<Players>().Enabled.push_back(this);
    }
}

void ClipPlayer::StepAll() {
    auto& players = RunState<Players>().Enabled;
    // By index: a player that an event enables is posed in this same frame.
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (ClipPlayer* player = players[i].Get(); player && player->IsActiveAndEnabled()) {
            Guarded(player, [&] { player->Step(); });
        }
    }
    // Removal waits until all have been stepped, so indices stay valid in the loop above. Clearing
    // the flag lets `OnEnable` list the player again later.
    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
        if (player) {
            player->m_IsListed = player->IsActiveAndEnabled();
        }
        return !player || !player->m_IsListed;
    });
}

ClipPlayer::ClipPtr ClipPlayer::FindClip(std::string_view name) const {
    const auto found = m_Clips.find(name);
    return found == m_Clips.end() ? nullptr : found->second;
}

bool ClipPlayer::IsInTheMiddleOf(const ClipPtr& clip) const {
    // A clip that doesn't loop may have reached its length and still count as playing while a
    // blend finishes; it is then no longer in the middle.
    return m_IsPlaying && m_Playing == clip && (clip->Loops() || m_Time < clip->Length());
}

void ClipPlayer::Begin(ClipPtr clip) {
    Halt();
    m_Playing = std::move(clip);
    m_IsPlaying = m_Playing != nullptr;
    m_Time = m_SinceBegin = m_BlendSeconds = 0;
    m_NextEvent = 0;
    for (Channel& channel : m_Channels) {
        // Keeps the rest value and makes what is shown now the start of a blend. Driver and key
        // are dropped, since they point into the clip that has just been replaced.
        channel = {channel.Owner, channel.Changes, channel.Rest, channel.Shown, channel.Shown};
    }
    if (m_Playing) {
        for (const Track& track : m_Playing->Tracks()) {
            Bind(track);
        }
    }
}

void ClipPlayer::BlendTo(ClipPtr clip, float seconds) {
    Begin(std::move(clip));
    m_BlendSeconds = seconds;
    for (Channel& channel : m_Channels) {
        channel.IsReturning = !channel.Driver;
    }
}

void ClipPlayer::Halt() {
    m_IsPlaying = false;
    // Tells a running `Advance` or `Pose` that its clip was stopped. `Begin` comes through here
    // too, so starting the same clip anew also counts.
    ++m_Take;
}

void ClipPlayer::ShowStart() {
    Pose(0);
}

void ClipPlayer::Bind(const Track& track) {
    const Ref<Object> owner = FindPropertyOwner(GetNode(), track.Path, track.Changes);
    if (!owner) {
        return;  // The clip was checked, so the game has since taken that part away.
    }
    auto channel = std::ranges::find_if(
        m_Channels, [&](const Channel& each) { return each.Owner == owner && each.Changes == track.Changes; });
    if (channel == m_Channels.end()) {
        // Read only when the channel is first made, so later clips can't mistake an animated value
        // for the original one.
        const PropertyValue rest = GetProperty(*owner, track.Changes);
        const glm::vec4 shown = track.Changes == Property::Offset ? glm::vec4(0) : rest.Numbers;
        channel = m_Channels.insert(channel, {owner, track.Changes, rest, shown, shown});
    }
    channel->Driver = &track;
}

void ClipPlayer::Step() {
    BeforeStep();
    if (m_IsPlaying) {
        const float delta = m_RealTime ? Time::RealDelta() : Time::Delta();
        m_SinceBegin += delta;
        Advance(delta);
    }
}

void ClipPlayer::Advance(double seconds) {
    // Holding the clip here also keeps `events` and the current event valid during the call.
    const ClipPtr clip = m_Playing;  // An event may replace it.
    const auto& events = clip->Events();
    const unsigned take = m_Take;
    double time = m_Time + seconds;
    while (true) {
        // For a loop of length 1 with events at 0.1 and 0.95, a step of 0.3 from 0.9 gives 1.2.
        // The event at 0.95 is called, time wraps to 0.2, and the event at 0.1 is called in the
        // second round.
        while (m_NextEvent < events.size() && events[m_NextEvent].Time <= time) {
            const ClipEvent& event = events[m_NextEvent++];
            if (Pose(event.Time)) {
                // Set before the call, so the player stands at the event's own moment while game
                // code runs.
                m_Time = event.Time;
                CallMethod(GetNode(), event.Method, event.Argument);
            }
            if (take != m_Take) {
                return;
            }
        }
        if (!clip->Loops() || time < clip->Length()) {
            break;
        }
        time -= clip->Length();
        m_NextEvent = 0;
    }
    m_Time = time;
    // The end is posed before halting. A clip of 0.1 seconds with a blend of 0.2 holds its last
    // pose until the blend is done.
    if (Pose(static_cast<float>(time)) && time >= clip->Length() && m_SinceBegin >= m_BlendSeconds) {
        Halt();
    }
}

bool ClipPlayer::Pose(float time) {
    const float weight = m_BlendSeconds > 0 ? Eased(Ease::InOutSine, m_SinceBegin / m_BlendSeconds) : 1;
    const unsigned take = m_Take;
    // `m_Take` is tested before each access, because a new clip may have added channels and moved
    // the vector's contents.
    for (std::size_t i = 0; take == m_Take && i < m_Channels.size(); ++i) {
        if (Channel& channel = m_Channels[i]; channel.Owner && (channel.Driver || channel.IsReturning)) {
            IsSwitched(channel.Changes) ? Switch(channel, time) : Glide(channel, time, weight);
        }
    }
    return take == m_Take;
}

void ClipPlayer::Glide(Channel& channel, float time, float weight) {
    const bool isOffset = channel.Changes == Property::Offset;
    glm::vec4& rest = channel.Rest.Numbers;
    if (isOffset) {
        // Whoever else moves the node moves the place that the offset counts from.
        const glm::vec4 position = GetProperty(*channel.Owner, channel.Changes).Numbers;
        // Decided for each component. With rest 10 and an offset of 3, a node still at 13 keeps
        // its rest of 10; one that was put at 50 gets 50 as its new rest.
        rest = glm::mix(position, rest, glm::equal(position, rest + channel.Shown));
    }
    const glm::vec4 goal = channel.Driver ? channel.Driver->NumbersAt(time) : isOffset ? glm::vec4(0) : rest;
    channel.Shown = weight < 1 ? Lerp(channel.BlendStart, goal, weight) : goal;
    // The goal itself is written in the step that clears this flag; after that `Pose` leaves an
    // undriven channel alone.
    channel.IsReturning = channel.IsReturning && weight < 1;
    SetProperty(*channel.Owner, channel.Changes, {isOffset ? rest + channel.Shown : channel.Shown});
}

void ClipPlayer::Switch(Channel& channel, float time) {
    const Track::Key* key = channel.Driver ? &channel.Driver->KeyAt(time) : nullptr;
    // Writing only when the key changes leaves alone what the game sets in between. Switched
    // properties don't wait for the blend.
    if (key != channel.ShownKey || channel.IsReturning) {
        // The channel is brought up to date first, since `SetProperty` may run game code that
        // begins another clip.
        channel.ShownKey = key;
        channel.IsReturning = false;
        SetProperty(*channel.Owner, channel.Changes, key ? key->Value : channel.Rest);
    }
}

}  // namespace engine
