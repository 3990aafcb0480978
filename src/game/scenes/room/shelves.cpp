/*
 * Runs the drawer and the chest, whose toys must come back before they are done themselves. At its
 * start a shelf makes its toys, adds them to the room's list and takes itself off it. Each toy
 * reports through ToyComplete, and the last one sets off ToysCollected: the drawer rejoins the
 * list to be dragged home, while the chest simply completes. Clean and muddy toys share this
 * count, so a toy that drops out has to report too.
 */
#include "game/scenes/room/shelves.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/constants.h"
#include "game/core/objects/place.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/room/objects_generator.h"
#include "game/scenes/room/room_controller.h"

namespace game {

void Shelf::Start() {
    const auto room = RoomController::Instance();
    // From here on GetPlace can find this place by its id.
    room->Places.push_back(ShelfPlace);
    InitObjectRects();
    GenerateToys();
    ChangeStatus(ObjectStatus::Disabled);
    if (ActiveObjects.empty() && TShelfType == ShelfType::Shelf) {
        ChangeStatus(ObjectStatus::Active);  // With no toy to wait for, it only has to be shut.
    } else {
        // GenerateToys has to come first: its toys are on the room's list by now, so removing the
        // shelf doesn't empty the list while they are out.
        room->NextStep(this);
    }
}

void Shelf::GenerateToys() {
    if (TShelfType == ShelfType::Shelf) {
        ObjectPlace->PlaceHolder->SetActive(true);
    }
    for (int i = 0; i < ToysGenerateCounter; ++i) {
        if (const auto toy = MakeToy(); toy && Lay(*toy)) {
            ActiveObjects.push_back(toy);
            RoomController::Instance()->RoomObjects.push_back(toy);
            toy->ChangeStatus(ObjectStatus::Active);
        } else if (toy) {
            DestroyImmediate(toy->GetNode());
        }
    }
    // Turns the number wanted into the number made. If 4 were asked for and one found no template,
    // it becomes 3, and the third return finishes the shelf.
    ToysGenerateCounter = static_cast<int>(ActiveObjects.size());
}

Ref<RoomObject> Shelf::MakeToy() {
    if (ToysIds.empty()) {
        Log::Error("No toy id is left for " + GetName(), this);
        return {};
    }
    // An id of 7 gives "ShelfToys/7.shelfToy" with the default folder and type. The id is used up
    // even if loading fails, so it isn't tried again.
    const std::string path = PrefabFolderName + std::to_string(TakeAny(ToysIds)) + PrefabType;
    const auto original = Resources::Load<Template>(path);
    // Checked on the template, so that a wrong one is turned down before a copy exists.
    if (!original || !(original->Root().GetComponent<ShelfToy>() || original->Root().GetComponent<DirtyToy>())) {
        Log::Error("Shelf toy not found on path - '" + path + "'", this);
        return {};
    }
    return Instantiate(original, RoomController::Instance()->ObjectsGenerator->ObjectBack)->GetComponent<RoomObject>();
}

bool Shelf::Lay(RoomObject& toy) {
    const auto room = RoomController::Instance();
    // A toy without a place of its own takes the shelf's id, and ShelfToy::Init then leaves the
    // `ObjectPlace` set below alone. For others Init looks the place up by their own id.
    toy.Id = toy.IgnorePlaceAttachment ? Id : toy.Id;
    toy.ObjectPlace = ShelfPlace;
    if (auto* shelfToy = dynamic_cast<ShelfToy*>(&toy)) {
        shelfToy->Shelf = this;
        if (!shelfToy->IgnorePlacement) {
            // Both lists are checked before either is drawn from, so a failure uses up neither a
            // spot nor a slot.
            if (room->ShelfToysZones.empty() || ShelfPool.empty()) {
                Log::Error("No spot or slot is left for " + toy.GetName(), this);
                return false;
            }
            toy.SetZone(TakeAny(room->ShelfToysZones), false);
            // The place holds one slot at a time and the next toy's replaces it, so
            // InitObjectRects follows while it is still this toy's.
            ShelfPlace->PlaceRect = TakeAny(ShelfPool);
        }
    }
    toy.InitObjectRects();
    // The place is tested first, so a toy without one doesn't occupy a zone spot.
    return toy.ObjectPlace && room->ObjectsGenerator->SetZone(toy);
}

void Shelf::ToyComplete(Ref<RoomObject> toy) {
    // The erase lets a toy count once: a second report, or one from a toy that isn't out, leaves
    // the counter alone.
    if (std::erase(ActiveObjects, toy) > 0 && --ToysGenerateCounter <= 0) {
        AddControllerObject();
        StartRoutine(ToysCollected());
    }
}

void Shelf::AddControllerObject() {
    RoomController::Instance()->RoomObjects.push_back(this);
}

Routine Shelf::ToysCollected() {
    ChangeStatus(ObjectStatus::Active);
    co_return;
}

void Shelf::Success(Ref<ObjectBase> object) {
    Toy::Success(object);
    ObjectPlace->PlaceHolder->SetActive(false);
    // The chest's own Success doesn't call this one, so the chest stays in view.
    GetNode().SetActive(false);
}

void Chest::Awake() {
    Shelf::Awake();
    // ChestDirtyToy finds its chest through this field. The room must have awoken before, or there
    // is no instance to write to.
    RoomController::Instance()->Chest = this;
    SetChest(false);
    ShelfPlace->PlaceRect = ChestPlaceRect;
}

void Chest::SetChest(bool show) {
    ClosedChest->SetActive(!show);
    OpenedChestFront->SetActive(show);
    OpenedChestBack->GetNode().SetActive(show);
    Glow->SetActive(show);
}

void Chest::OnPointerDown(const PointerEvent& event) {
    Shelf::OnPointerDown(event);
    if (Status == ObjectStatus::Active) {
        SetChest(true);
        // Leaving Active makes further presses do nothing here.
        ChangeStatus(ObjectStatus::NextStage);
    }
}

void Chest::ChangeStatus(ObjectStatus status) {
    Shelf::ChangeStatus(status);
    if (status == ObjectStatus::Active) {
        SoundManager::PlaySound(SoundConstants::ChestOpenedConst);
        GetNode().SetParent(RoomController::Instance()->ChestSpawnZone, false);
    }
}

void Chest::GenerateToys() {
    Shelf::GenerateToys();
    GetNode().SetAsLastSibling();
}

Routine Chest::ToysCollected() {
    co_await Seconds(Constants::CommonActionTime);  // Let the child see the last toy land.
    // Goes to Completed and not to Active, which would play the opening sound and move the chest
    // again.
    ChangeStatus(ObjectStatus::Completed);
}

void ShelfToy::Init() {
    Toy::Init();
    if (IgnorePlaceAttachment) {
        return;
    }
    // Replaces the place that the shelf assigned, and leaves it empty if no place has the id.
    if ((ObjectPlace = RoomController::Instance()->GetPlace(Id, GetName()))) {
        SetZone(ObjectPlace->GetPlace(), false);
    }
}

void ShelfToy::OnBeginDrag(const PointerEvent& event) {
    Toy::OnBeginDrag(event);
    // The cast is empty for a drawer, which has nothing to open.
    if (const auto chest = Shelf.As<Chest>()) {
        chest->SetChest(true);
    }
}

void ShelfToy::MoveToward(ObjectStatus status, Vec2 toward, bool local, Action<> statusAction, Ref<Node> newParent,
                          bool instantParent) {
    Toy::MoveToward(status, toward, local, std::move(statusAction), newParent, instantParent);
    if (status == ObjectStatus::Completed) {
        Tween::Scale(GetNode(), 1, GlobalSettings::Current().ToyFlySpeed).SetEase(Ease::InOutQuad);
        // Under `Back` the toy lies behind the front of its shelf.
        GetNode().SetParent(Shelf->Back);
        TipTarget->SetAsLastSibling();
    }
}

void ShelfToy::Success(Ref<ObjectBase> object) {
    // Reported before the base runs, so that after the last toy the drawer is already back on the
    // room's list.
    Shelf->ToyComplete(this);
    Toy::Success(object);
}

bool ChestDirtyToy::LoadSprite() {
    if (Status != ObjectStatus::Active) {
        return false;
    }
    Id = SpriteId;
    // FinalMove, Success and GiveUp all use this reference, so the toy must have been loaded while
    // Active before they run.
    Shelf = RoomController::Instance()->Chest;
    Shelf->SetChest(true);
    return DirtyToy::LoadSprite();
}

void ChestDirtyToy::TweenDirtyToy() {
    DirtyToy::TweenDirtyToy();
    const float seconds = RoomSettings::Current().DirtyToyFlySpeed;
    Tween::Rotate(BigImageObject, 0, seconds).SetEase(Ease::InOutQuad);
    Tween::Rotate(LittleImageObject, SpecialRotationAngle, seconds).SetEase(Ease::InOutQuad);
}

void ChestDirtyToy::FinalMove(Action<> finalMove) {
    // Joins the open chest's back before it flies, and heads for the transition point in world
    // coordinates.
    GetNode().SetParent(Shelf->OpenedChestBack->GetNode());
    MoveToward(ObjectStatus::Flying, Shelf->ObjectTransitionPoint->Position(), false, std::move(finalMove));
}

void ChestDirtyToy::Success(Ref<ObjectBase> object) {
    DirtyToy::Success(object);
    if (SpecialDust) {
        SpecialDust->SetActive(false);
    }
    Shelf->ToyComplete(this);
}

void ChestDirtyToy::GiveUp() {
    DirtyToy::GiveUp();
    // Without this report the chest would go on waiting for a toy that never comes.
    Shelf->ToyComplete(this);
}

}  // namespace game
