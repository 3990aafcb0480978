/*
 * Plays the laundry game from what the scene shows. Each Move looks in a fixed order for bubbles,
 * a panel, a machine's close-up and clothes, and acts on the first that applies. Progress is never
 * stored: the only state is the dress colour and device that Prepare derives from the seed, which
 * the panel code compares with the scene's current choice. The free functions carry out the
 * gestures, and many name their step with child.At before they act.
 */
#include <algorithm>
#include <array>

#include "engine/assets/enum_names.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/laundry/bowl_game_controller.h"
#include "game/scenes/laundry/bubble_spawner.h"
#include "game/scenes/laundry/dress_constructor.h"
#include "game/scenes/laundry/dress_controller.h"
#include "game/scenes/laundry/fill_water_controller.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/wash_controller.h"
#include "game/scenes/laundry/wash_tools.h"
#include "game/scenes/laundry/yorla_take_controller.h"
#include "game/scenes/laundry/zoom_machine_controller.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;
using Stage = LoundryCloth::LoundryStage;

/// A machine's colour, or none for the bowl. Five of them and eight dresses make every pair within forty seeds.
constexpr std::array<std::optional<MachineColorType>, 5> Devices{std::nullopt, MachineColorType::White, std::nullopt,
                                                                 MachineColorType::Orange, MachineColorType::Pink};

// The instance is dereferenced unchecked, so this is meant for use while the laundry scene is in
// front. The same goes for StageOf.
LoundryController& Laundry() {
    return *LoundryController::Instance();
}

template <class T>
T& StageOf() {
    return *LoundryController::Get<T>();
}

std::string NameOf(const LoundryCloth& cloth) {
    return "the " + EnumName(cloth.ClothType);
}

/// Taps the first of the panel's items that is a wanted `T`.
template <class T>
void TapItem(Child& child, const ScrollablePannel& panel, auto isWanted) {
    // Each item examined must be a T, and one must match, because both the cast and the found
    // iterator are dereferenced. UsePanel checks the first item's type before it comes here.
    const auto item =
        std::ranges::find_if(panel.PanelObjects, [&](const auto& it) { return isWanted(*it.template As<T>()); });
    child.Tap((*item)->GetNode());
}

// A blunder that manages to drag two items is the whole move. If it fails, the child grabs one
// item as usual, and if nothing is grabbed the move ends without a carry.
void CarryFromPanel(Child& child, const std::string& step, Ref<Node> target) {
    child.At(step);
    if (child.Blunders(0.3f) && child.DragTwoFromPanel(target)) {
        return;
    }
    if (child.GrabFromPanel()) {
        child.CarryTo(target);
    }
}

void RubWhileHeld(Child& child, Ref<RoomObject> held, const Rect& area) {
    // The condition ends the rubbing. The object can vanish or be let go by the game while frames
    // are played, so null is tested before its status.
    child.Rub(area, [&] { return !held || held->Status != ObjectStatus::Dragged; });
}

void RubWithTool(Child& child, const std::string& verb) {
    const auto cloth = Laundry().CurrentLoundryCloth;
    child.At(verb + " " + NameOf(*cloth));
    // The clumsy version drops two tools on the cloth and skips the rubbing.
    if (child.Blunders(0.2f) && child.DragTwoFromPanel(cloth->GetNode())) {
        return;
    }
    if (const auto tool = child.GrabFromPanel()) {
        RubWhileHeld(child, tool, ScreenArea(cloth->GetNode()));
    }
}

void Pour(Child& child, const std::string& what) {
    const auto& filler = StageOf<FillWaterController>();
    // The bowl and the machine have separate openings, so a device must have been placed before
    // this runs.
    const auto& opening = Laundry().CurrentWashDevice->IsBowl() ? filler.BowlCollider : filler.MachineCollider;
    CarryFromPanel(child, "pour the " + what, opening->GetNode());
}

// The cloth's own state picks the move. One that can't be dragged yet is taken with a tap; for the
// others Stage picks the target, and a stage not named here leads to putting the cloth on.
void MoveCloth(Child& child, LoundryCloth& cloth) {
    const Ref<Node> node = cloth.GetNode();
    if (!cloth.CanDrag()) {
        child.At("take " + NameOf(cloth));
        if (child.Blunders(0.5f)) {
            // The blunder is to drag a cloth that so far can only be tapped.
            child.Drag(node, Laundry().CurrentWashDevice->ClothPlace);  // As with the clothes.
        } else {
            child.Tap(node);
        }
    } else if (cloth.Stage == Stage::Giving) {
        child.At("put in " + NameOf(cloth));
        child.Drag(node, Laundry().CurrentWashDevice->ClothPlace);
    } else if (cloth.Stage == Stage::Boarding) {
        child.At("scrub " + NameOf(cloth));
        if (child.Grab(node)) {
            const Rect ridges = ScreenArea(BowlGameController::Instance()->Board->GetNode());
            const Vec2 stroke(0, Pixels(120));
            // Widens the area above and below so that strokes run past the board. At one pixel a
            // unit, ridges from y 300 to 500 are rubbed from 180 to 620.
            RubWhileHeld(child, cloth, {ridges.Min - stroke, ridges.Max + stroke});
        }
    } else if (cloth.Stage == Stage::MachineGive) {
        child.At("hang up " + NameOf(cloth));
        child.Drag(node, StageOf<GiveStuffController>().RopeCollider->GetNode());
    } else {
        child.At("put on " + NameOf(cloth));
        child.Drag(node, StageOf<YorlaTakeController>().ClothCollider->GetNode());
    }
}

/// Pulls at it for a while, in case its turn comes.
void TugAt(Child& child, Ref<LoundryCloth> cloth) {
    // The reverse of RubWhileHeld: this turns true once the cloth does start to follow the finger,
    // or is gone.
    const auto gives = [&] { return !cloth || cloth->Status == ObjectStatus::Dragged; };
    if (child.Grab(cloth->GetNode())) {
        child.Rub(ScreenArea(cloth->GetNode()), gives, 3);
    }
}

void HandleClothes(Child& child) {
    const auto all = FindObjectsOfType<LoundryCloth>();
    // The full list is kept beside the filtered one to tell clothes that aren't ready yet from no
    // clothes at all. The first case allows a clumsy tug, the second a look at Yorla.
    auto ready = all;
    std::erase_if(ready, [](const auto& cloth) { return cloth->Status != ObjectStatus::Active || cloth->FlyBlocker; });
    if (!ready.empty()) {
        MoveCloth(child, *child.Pick(ready));
    } else if (!all.empty() && child.Blunders(0.1f)) {
        TugAt(child, child.Pick(all));
    } else if (all.empty() && StageOf<YorlaTakeController>().DressConstructor->Yorla->GetNode().IsActiveInHierarchy()) {
        child.At("look at Yorla dressed");  // A step of its own, so that a picture shows her in all her clothes.
    }
}

void RunMachine(Child& child, const WashBase& closeUp) {
    // The mode comes first: the start button is considered only once the mode button no longer
    // responds. With neither ready, the move does nothing.
    if (closeUp.ModeButton->IsInteractable()) {
        child.At("set the machine");
        child.Tap(closeUp.ModeButton->GetNode());
    } else if (closeUp.ReadyButton->IsInteractable()) {
        child.At("start the machine");
        child.Tap(closeUp.ReadyButton->GetNode());
    }
}

class LaundryPlayer : public Player {
public:
    void Prepare(std::uint64_t seed) override {
        // Eight and five share no divisor, so the two remainders run through every pair. Seed 13
        // gives dress 13 % 8 = 5 and device 13 % 5 = 3, the orange machine.
        m_Color = static_cast<DressColor>(seed % EnumMembers<DressColor>.size());
        m_Device = Devices[seed % Devices.size()];
    }

    float UsualSeconds() const override { return m_Device ? 85 : 120; }

    void Move(Child& child) override {
        if (!child.IsClumsy() && SoundManager::Instance().VoiceSource->IsPlaying()) {
            return;  // A careful child lets Yorla finish what she is saying.
        }
        // Even with bubbles about, only about one move in ten goes to them, so they don't hold up
        // the washing.
        if (const auto bubbles = FindObjectsOfType<BigBubble>(); !bubbles.empty() && child.Chance(0.1f)) {
            child.Tap(child.Pick(bubbles)->GetNode());
        } else if (const auto panel = PanelController::GetPanel()) {
            UsePanel(child, *panel);
        } else if (const auto closeUps = FindObjectsOfType<WashBase>(); !closeUps.empty()) {
            RunMachine(child, *closeUps.front());
        } else {
            HandleClothes(child);
        }
    }

private:
    void UsePanel(Child& child, const ScrollablePannel& panel) const {
        // Acting now could miss a moving item or disturb one in use, so the move is left to a
        // later call.
        if (Tween::IsTweening(panel.PanelRect) || panel.Front->ChildCount() > 0) {
            return;  // It is still sliding in, or one of its items is busy.
        }
        // The first item's type stands for the whole panel, which must not be empty. A type not
        // listed below leads to no move.
        const auto item = panel.PanelObjects.front();
        if (item.As<LoundryColor>()) {
            ChooseDress(child, panel);
        } else if (item.As<WashDevice>()) {
            ChooseDevice(child, panel);
        } else if (const auto bucket = item.As<WaterBucket>()) {
            // Water and powder come in the same class of bucket, so its Powder field decides the
            // step's name; Brush does the same for the soap.
            Pour(child, bucket->Powder ? "powder" : "water");
        } else if (const auto soap = item.As<Soap>()) {
            RubWithTool(child, soap->Brush ? "brush" : "soap");
        } else if (item.As<Board>()) {
            CarryFromPanel(child, "fetch the washboard", Laundry().CurrentWashDevice->BoardPlace);
        } else if (item.As<Shower>()) {
            RubWithTool(child, "rinse");
        } else if (const auto gift = item.As<Shampoo>()) {
            CarryFromPanel(child, "give the " + EnumName(gift->StuffType), StageOf<YorlaTakeController>().ArmHolder);
        }
    }

    void ChooseDress(Child& child, const ScrollablePannel& panel) const {
        // Choosing takes two moves: one taps the dress, and a later one finds it current and
        // confirms. If something else changed the colour in between, the dress is simply chosen
        // again.
        if (Laundry().CurrentLoundryColor == m_Color) {
            child.At("confirm the " + EnumName(m_Color) + " dress");
            child.Tap(StageOf<DressController>().ConfirmButton);
        } else {
            child.At("choose a dress");
            TapItem<LoundryColor>(child, panel, [&](const LoundryColor& dress) { return dress.Color == m_Color; });
        }
    }

    void ChooseDevice(Child& child, const ScrollablePannel& panel) const {
        // With no colour set the bowl is wanted. A bowl is judged by that alone, so its
        // MachineColorType plays no part.
        const auto isWanted = [&](const WashDevice& device) {
            return device.IsBowl() ? !m_Device : m_Device == device.MachineColorType;
        };
        if (const auto placed = Laundry().CurrentWashDevice; placed && isWanted(*placed)) {
            child.At(m_Device ? "confirm the " + EnumName(*m_Device) + " machine" : "confirm the bowl");
            // Picked before the confirming tap, while the panel still has its items. The draw is
            // from all of them, so it can also hit the device already chosen.
            const Ref<Node> other = child.Pick(panel.PanelObjects)->GetNode();
            if (child.Tap(StageOf<WashController>().ConfirmButton) && child.Blunders(0.5f)) {
                child.Tap(other);  // Second thoughts, as the panel leaves.
            }
        } else {
            child.At("choose a device");
            TapItem<WashDevice>(child, panel, isWanted);
        }
    }

    // Without a call to Prepare, these defaults stand for the pink dress and the bowl.
    DressColor m_Color = DressColor::Pink;
    std::optional<MachineColorType> m_Device;
};

}  // namespace

// The class is local to this file, so callers work with it only through Player.
std::unique_ptr<Player> MakeLaundryPlayer() {
    return std::make_unique<LaundryPlayer>();
}

}  // namespace playtest
