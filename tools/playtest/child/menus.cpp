/*
 * Finds the way through the game's menus one move at a time. StepTowards reads the top popup and
 * the active scene afresh on each call and from them picks a button to tap or a tile to swipe to,
 * so reaching a game can take several calls. The predicates answer from the same live state and
 * make no move.
 */
#include "playtest/child/menus.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/core/popups/popup_controller.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

namespace {

Ref<game::PopupController> TopPopup() {
    if (!game::PopupManager::HaveInstance() || game::PopupManager::Instance().OpenedPopups().empty()) {
        return {};
    }
    return game::PopupManager::Instance().OpenedPopups().back();
}

/// Taps the first of these that a finger can reach.
bool TapAny(Child& child, std::initializer_list<std::string_view> names) {
    // Earlier names win: a later one is tried only when no node with an earlier name could be
    // tapped.
    for (const std::string_view name : names) {
        std::vector<Ref<Node>> named;
        SceneManager::WalkActive([&](Node& node) {
            if (node.GetName() == name) {
                named.emplace_back(node);
            }
        });
        // Tapping waits until the walk is over, since a tap can change the scene that is being
        // walked.
        for (const auto& node : named) {
            if (child.Tap(node)) {
                return true;
            }
        }
    }
    return false;
}

/// What a child does with a screen it doesn't know.
void TapAnyButton(Child& child) {
    auto buttons = FindObjectsOfType<Button>();
    std::erase_if(buttons, [](const auto& button) { return !Child::CanReach(button->GetNode()); });
    if (!buttons.empty()) {
        child.Tap(child.Pick(buttons)->GetNode());
    }
}

void ChooseTile(Child& child, const std::string& scene) {
    const Ref<Node> tile = Node::FindWithName(scene);
    const Vec2 middle = ScreenSize() * 0.5f;
    const float distance = ScreenPoint(*tile).x - middle.x;
    // The play button is tried only while the tile lies within 80% of half the width from the
    // middle. At a width of 1000 that is less than 400 pixels; a failed tap goes on to the swipe.
    if (std::abs(distance) < middle.x * 0.8f && child.Tap(tile->FindDescendant("PlayButton"))) {
        return;
    }
    // The finger travels twice this far, against the tile's offset. At a width of 1000, a tile 600
    // to the right gives 300, so the swipe runs from x 800 to 200. The clamp limits it to 70% of
    // the width.
    const Vec2 half(std::clamp(distance / 2, -middle.x * 0.7f, middle.x * 0.7f), 0);
    child.Fingers().Down(middle + half);
    child.Fingers().NextFrame();
    child.Fingers().SlideTo(middle - half);
    child.Wait(0.2f);
    child.LetGo();
    child.Wait(1.5f);
}

}  // namespace

bool IsIn(const std::string& scene) {
    return Session::IsScreenClear() && SceneManager::Active().Name == scene;
}

bool IsPopupOpen() {
    return static_cast<bool>(TopPopup());
}

bool IsCongratulatedIn(const std::string& scene) {
    const auto popup = TopPopup();
    if (!popup || popup->PopupType != game::TPopupType::Congrats || !IsIn(scene)) {
        return false;
    }
    const Ref<Node> next = popup->GetNode().FindDescendant("NextButton");
    return Child::CanReach(next) && next->GetComponent<Button>()->IsUsable();
}

void StepTowards(Child& child, const std::string& scene) {
    child.Wait(0.4f);
    if (!Session::IsScreenClear()) {
        return;
    }
    // Only a TapAny that found nothing clears this, which then allows the occasional tap on any
    // button.
    bool hasMoved = true;
    if (const auto popup = TopPopup(); popup && IsIn(scene)) {
        // A congratulation popup in the wanted scene is left open and counts as done, so no random
        // tap follows.
        hasMoved = popup->PopupType == game::TPopupType::Congrats || TapAny(child, {"ContinueButton", "CloseButton"});
    } else if (popup) {
        hasMoved = TapAny(child, {"HomeButton", "NextButton", "CloseButton"});
    } else if (IsIn("ChooseGame")) {
        ChooseTile(child, scene);
    } else if (!IsIn(scene)) {
        hasMoved = TapAny(child, {"PlayButton", "PauseButton", "BackButton", "CloseButton"});
    }
    if (!hasMoved && child.Chance(0.25f)) {
        TapAnyButton(child);
    }
}

}  // namespace playtest
