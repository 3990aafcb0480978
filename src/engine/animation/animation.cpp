/*
 * Decides which clip a `ClipPlayer` plays: on command, by the transitions of a state machine, or
 * by name with an idle clip to fall back on. The base class does the playing; the code here starts
 * it through `Begin` or `BlendTo` and ends it through `Halt`. `Animator` and `Skeleton` also
 * choose in `BeforeStep`, which `Step` calls before it moves the clip on.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/system/log.h"

namespace engine {
namespace {

std::string NoSuchClip(const std::string& name) {
    return "there is no clip '" + name + "'";
}

}  // namespace

void Animation::SetClip(ClipPtr clip) {
    m_Clip = std::move(clip);
    if (m_Clip) {
        // The clip is stored before this check, so it stays in place even if the check fails.
        Guarded(this, [&] { m_Clip->Check(GetNode()); });
    }
}

void Animation::Play() {
    Run(m_Clip);
}

void Animation::PlayClip(const std::string& name) {
    if (const ClipPtr clip = FindClip(name)) {
        Run(clip);
    } else {
        Log::Error("Animation: " + NoSuchClip(name), this);
    }
}

void Animation::Stop() {
    Halt();
}

void Animation::Rewind() {
    const bool wasPlaying = IsPlaying();
    // `Begin` turns playing on, so a player that was at rest must be halted again below. Neither
    // call poses anything, hence the `ShowStart` at the end.
    Begin(m_Latest ? m_Latest : m_Clip);
    if (!wasPlaying) {
        Halt();
    }
    ShowStart();
}

void Animation::Run(const ClipPtr& clip) {
    if (clip && !IsInTheMiddleOf(clip)) {
        Begin(m_Latest = clip);
    }
}

void Animation::OnLoaded() {
    ClipPlayer::OnLoaded();
    if (m_Clip) {
        m_Clip->Check(GetNode());
    }
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (PlayAutomatically && !IsPlaying()) {
        Play();
    }
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = m_Parameters.find(name);
    return found != m_Parameters.end() && found->second;
}

void Animator::OnLoaded() {
    ClipPlayer::OnLoaded();
    const auto check = [&](const std::string& state, bool mayBeEmpty) {
        if (!FindClip(state) && !(mayBeEmpty && state.empty())) {
            throw std::invalid_argument(NoSuchClip(state));
        }
    };
    check(m_Initial, true);
    for (const AnimatorTransition& transition : m_Transitions) {
        check(transition.From, true);
        check(transition.To, false);
    }
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    m_State = m_Initial;
    BlendTo(FindClip(m_State), 0);
}

void Animator::BeforeStep() {
    // The first open transition in list order wins, and at most one is taken in a frame.
    const auto taken = std::ranges::find_if(m_Transitions, [&](const auto& each) { return IsOpen(each); });
    if (taken != m_Transitions.end()) {
        // A trigger left in place could open another transition in the next frame.
        m_Parameters.erase(taken->Trigger);
        m_State = taken->To;
        BlendTo(FindClip(m_State), m_Blend);
    }
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    const auto& [from, to, trigger, whenSet, whenClear] = transition;
    // Only a trigger leads from "any state" to the present one; a bool would do so in every frame.
    if (from.empty() ? trigger.empty() && to == m_State : from != m_State) {
        return false;
    }
    // A looping clip doesn't end by itself, so this way out of it stays shut; a state without a
    // clip is left at the next step.
    if (trigger.empty() && whenSet.empty() && whenClear.empty()) {
        return !IsPlaying();
    }
    return (trigger.empty() || GetBool(trigger)) && (whenSet.empty() || GetBool(whenSet)) && !GetBool(whenClear);
}

void Skeleton::SetAnimation(const std::string& name) {
    const ClipPtr clip = FindClip(name);
    if (!clip) {
        Log::Error("Skeleton: " + NoSuchClip(name), this);
    } else if (!clip->Loops() || !IsInTheMiddleOf(clip)) {
        // A clip that doesn't loop starts over on each call, even when it is halfway through.
        m_AnimationName = name;
        BlendTo(clip, m_Blend);
    }
}

void Skeleton::OnLoaded() {
    ClipPlayer::OnLoaded();
    if (!m_Idle.empty() && !FindClip(m_Idle)) {
        throw std::invalid_argument(NoSuchClip(m_Idle));
    }
}

void Skeleton::BeforeStep() {
    // `Step` asks whether a clip is playing only after this, so the idle clip begins to blend in
    // during the same frame.
    if (!IsPlaying() && !m_Idle.empty()) {
        SetAnimation(m_Idle);
    }
}

}  // namespace engine
