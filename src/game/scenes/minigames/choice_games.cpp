/*
 * Runs the turns of three picture-picking games. The shared template locks the answers, lets the
 * game set a question, marks the right answer and unlocks; a right pick then shows the solution,
 * waits and begins the next turn. The games differ in how they draw pictures without repeats, and
 * too little data surfaces as `NothingToDraw`, caught in one place.
 */
#include "game/scenes/minigames/choice_games.h"

#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/hints/tips_controller.h"
#include "game/scenes/minigames/draw.h"

namespace game {
namespace {

// Null if the item has no info, which `ChooseItemMgame` uses to pass over such items.
std::shared_ptr<Sprite> PictureOf(const std::shared_ptr<InAppItemInfo>& item) {
    const auto info = item->GetInfo();
    return info ? info->Sprite : nullptr;
}

bool Contains(const auto& list, const auto& entry) {
    return std::ranges::find(list, entry) != list.end();
}

/// Any one of the answers, or of the row's places.
template <class T>
T& AnyOf(const std::vector<Ref<T>>& list) {
    // Every entry fits, so this throws only for an empty list. `DrawFrom` shuffles a copy, but the
    // result is the component itself and not an element of that copy.
    return *DrawFrom(list, "places", [](const auto&) { return true; });
}

}  // namespace

template <class T>
void ChoiceGame<T>::Start() {
    NextTurn();
    for (const auto& choice : Choices) {
        choice->RightAnswerInstance = this;
        choice->ChoiceControllerInstance = this;
    }
}

// Unlocking comes last inside the `try`, so a question that fails halfway leaves the answers
// locked.
template <class T>
void ChoiceGame<T>::NextTurn() {
    LockChoices(true);
    try {
        Choice& right = SetQuestion();
        right.RightChoice = true;
        TipsController::ChangeMechanics(right.LayoutRect);
        LockChoices(false);
    } catch (const NothingToDraw& problem) {
        Log::Error(problem.what(), this);
    }
}

template <class T>
Routine ChoiceGame<T>::RightAnswer() {
    LockChoices(true);
    ShowSolution(true);
    co_await Seconds(RightAnswerDelay);
    ShowSolution(false);
    // An empty reference matches none of the answers, so the icons of all of them go, the right
    // one's included.
    MakeChoice({});
    NextTurn();
}

template <class T>
void ChoiceGame<T>::MakeChoice(Ref<Choice> tap) {
    for (const auto& choice : Choices) {
        if (choice != tap) {
            this->StartRoutine(choice->HideIcons(0));
        }
    }
}

template <class T>
void ChoiceGame<T>::LockChoices(bool status) {
    for (const auto& choice : Choices) {
        choice->IsLocked = status;
    }
}

// The template's bodies are in this source file, so a new game needs its own line here or it won't
// link.
template class ChoiceGame<ChooseItemMgame>;
template class ChoiceGame<FindTraceMgame>;
template class ChoiceGame<MatchItemMgame>;

// Every answer uses up a category, so three answers need three categories that have an item with a
// picture. The right one is chosen only afterwards, and its picture becomes the shadow.
Choice& ChooseItemMgame::SetChoices() {
    for (const auto& choice : Choices) {
        const auto item = DrawFrom(Items, "categories", [this](const auto& entry) {
            return !Contains(_usedCategories, entry->PanelFolder) && PictureOf(entry);
        });
        _usedCategories.push_back(item->PanelFolder);
        choice->Image->SetSprite(PictureOf(item));
    }
    _usedCategories.clear();
    Choice& right = AnyOf(Choices);
    HidenItem->SetSprite(right.Image->GetSprite());
    return right;
}

void ChooseItemMgame::ShowSolution(bool show) {
    HidenItem->SetColor(show ? Color::White() : Color::Black());
    QuestionMark->SetActive(!show);
}

Choice& FindTraceMgame::SetTraces() {
    // On the first turn the previous animal is unset, which differs from every `Id`, so any animal
    // may come. Later the last right animal is barred as the right answer, though it may still
    // turn up as a wrong one.
    const AnimalTrace animal =
        DrawFrom(AnimalTraces, "animals", [this](const auto& entry) { return entry.Id != _previousRightAnimal; });
    _previousRightAnimal = animal.Id;
    TraceImage->SetSprite(animal.TraceSprite);

    Choice& right = AnyOf(Choices);
    right.Image->SetSprite(animal.AnimalSprite);
    // Starts with the right animal, so that no wrong answer repeats it or another wrong one.
    std::vector<std::string> used{animal.Id};
    for (const auto& choice : Choices) {
        if (choice != &right) {
            const AnimalTrace other =
                DrawFrom(AnimalTraces, "animals", [&](const auto& entry) { return !Contains(used, entry.Id); });
            used.push_back(other.Id);
            choice->Image->SetSprite(other.AnimalSprite);
        }
    }
    return right;
}

// The row is filled first and the right answer then taken from what is left of its group. A row of
// four places shows three items, so with the answer the group needs four.
Choice& MatchItemMgame::SetChoice() {
    const Tier& tier = GetRightTier();
    Choice& right = AnyOf(Choices);
    _rightSprite = TakeItem(tier);
    right.Image->SetSprite(_rightSprite);

    // Nothing of the row's group may be a wrong answer, even if another group lists it too.
    _usedItems = tier.Items;
    // Only groups that still have an unused item are drawn, so the `TakeItem` that follows always
    // finds one.
    const auto hasUnused = [this](const Tier& other) {
        return std::ranges::any_of(other.Items, [this](const auto& item) { return IsUnused(item); });
    };
    for (const auto& choice : Choices) {
        if (choice != &right) {
            choice->Image->SetSprite(TakeItem(DrawFrom(Items, "items of other groups", hasUnused)));
        }
    }
    _usedItems.clear();
    return right;
}

const Tier& MatchItemMgame::GetRightTier() {
    // The index starts at -1, which bars nothing; from then on the same group can't come twice
    // running, so a second group is needed.
    _previousRightTier = DrawIndex(Items, "groups", _previousRightTier);
    const Tier& tier = Items[_previousRightTier];

    const game::MatchItem& blank = AnyOf(MatchItem);
    // Kept for `ShowSolution`, which fills the gap with the right picture.
    _emptyImage = blank.Image;
    QuestionMark->SetParent(blank.LayoutRect, false);
    QuestionMark->SetActive(true);
    for (const auto& place : MatchItem) {
        place->Image->SetEnabled(place != &blank);
        if (place != &blank) {
            place->Image->SetSprite(TakeItem(tier));
        }
    }
    return tier;
}

std::shared_ptr<Sprite> MatchItemMgame::TakeItem(const Tier& tier) {
    _usedItems.push_back(DrawFrom(tier.Items, "items of a group", [this](const auto& item) { return IsUnused(item); }));
    return PictureOf(_usedItems.back());
}

bool MatchItemMgame::IsUnused(const std::shared_ptr<InAppItemInfo>& item) const {
    return !Contains(_usedItems, item);
}

// Nothing is undone when `show` is false: the next `GetRightTier` picks a new gap and resets the
// images and the question mark.
void MatchItemMgame::ShowSolution(bool show) {
    if (show) {
        _emptyImage->SetSprite(_rightSprite);
        _emptyImage->SetEnabled(true);
        QuestionMark->SetActive(false);
    }
}

}  // namespace game
