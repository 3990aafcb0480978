#pragma once

#include <optional>

#include "game/core/item_info.h"
#include "game/core/scene_singleton.h"
#include "game/scenes/minigames/choice.h"

namespace game {

using ItemList = std::vector<std::shared_ptr<InAppItemInfo>>;

/// Turn after turn of picking the one right picture. `T` is the game itself, which sets the questions.
template <class T>
class ChoiceGame : public SceneSingleton<T>, public IRightAnswer, public IChoiceController {
public:
    static constexpr float RightAnswerDelay = 1.5f;

    /// Shows the solution for a moment, then begins the next turn.
    Routine RightAnswer() override;
    /// Takes the crosses off the other answers.
    void MakeChoice(Ref<Choice> tap) override;
    void LockChoices(bool status);

    void Start() override;

    std::vector<Ref<Choice>> Choices;

protected:
    /// Gives every answer its picture and returns the right one. May throw `NothingToDraw`.
    virtual Choice& SetQuestion() = 0;
    virtual void ShowSolution(bool /*show*/) {}

private:
    /// If the data is too small for a turn, that is logged and the answers stay locked.
    void NextTurn();

    BOOST_DESCRIBE_CLASS(ChoiceGame, (Component), (Choices), (), ())
};

/// Whose shadow is it? Each answer is of another category.
class ChooseItemMgame : public ChoiceGame<ChooseItemMgame> {
public:
    Ref<Node> QuestionMark;
    Ref<Image> HidenItem;  ///< Black until it is guessed.
    ItemList Items;        ///< An item's `PanelFolder` is its category.

private:
    Choice& SetQuestion() override { return SetChoices(); }
    void ShowSolution(bool show) override;
    Choice& SetChoices();

    std::vector<std::string> _usedCategories;

    BOOST_DESCRIBE_CLASS(ChooseItemMgame, (ChoiceGame<ChooseItemMgame>), (QuestionMark, HidenItem, Items), (), ())
};

struct AnimalTrace {
    std::string Id;
    std::shared_ptr<Sprite> AnimalSprite;
    std::shared_ptr<Sprite> TraceSprite;

    BOOST_DESCRIBE_CLASS(AnimalTrace, (), (Id, AnimalSprite, TraceSprite), (), ())
};

/// Who left this footprint?
class FindTraceMgame : public ChoiceGame<FindTraceMgame> {
public:
    std::vector<AnimalTrace> AnimalTraces;
    Ref<Image> TraceImage;

private:
    Choice& SetQuestion() override { return SetTraces(); }
    Choice& SetTraces();

    std::optional<std::string> _previousRightAnimal;

    BOOST_DESCRIBE_CLASS(FindTraceMgame, (ChoiceGame<FindTraceMgame>), (AnimalTraces, TraceImage), (), ())
};

/// Things that belong together.
struct Tier {
    std::string TierName;
    ItemList Items;

    BOOST_DESCRIBE_CLASS(Tier, (), (TierName, Items), (), ())
};

/// One place of the matching game's row.
class MatchItem : public Component {
public:
    Ref<engine::Image> Image;
    Ref<Node> LayoutRect;

    BOOST_DESCRIBE_CLASS(MatchItem, (Component), (Image, LayoutRect), (), ())
};

/// What belongs in the gap of this row?
class MatchItemMgame : public ChoiceGame<MatchItemMgame> {
public:
    Ref<Node> QuestionMark;
    std::vector<Tier> Items;
    std::vector<Ref<game::MatchItem>> MatchItem;  ///< The row.

private:
    Choice& SetQuestion() override { return SetChoice(); }
    void ShowSolution(bool show) override;
    Choice& SetChoice();
    /// Draws the turn's group and fills the row from it.
    const Tier& GetRightTier();
    /// The picture of an item that the turn hasn't used yet.
    std::shared_ptr<Sprite> TakeItem(const Tier& tier);
    bool IsUnused(const std::shared_ptr<InAppItemInfo>& item) const;

    Ref<Image> _emptyImage;
    std::shared_ptr<Sprite> _rightSprite;
    int _previousRightTier = -1;  ///< An index into `Items`.
    ItemList _usedItems;

    BOOST_DESCRIBE_CLASS(MatchItemMgame, (ChoiceGame<MatchItemMgame>), (QuestionMark, Items, MatchItem), (), ())
};

}  // namespace game
