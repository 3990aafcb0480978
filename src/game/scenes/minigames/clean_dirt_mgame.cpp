/*
 * Opens the cleaning panel and keeps one dirty toy in play: each completed cleaning sets off the
 * stars and brings in the next toy.
 */
#include "game/scenes/minigames/clean_dirt_mgame.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "game/core/effects/stars.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/minigames/draw.h"

namespace game {

void CleanDirtMgame::Start() {
    Panel = PanelController::ActivatePanel(PanelType::CleaningPanel);
    CreateDirty();
}

void CleanDirtMgame::CompleteClean() {
    StarExplosion->Explode();
    CreateDirty();
}

// An empty list means no toy at all. Otherwise the last index is barred, so two toys take turns:
// 0, 1, 0. A template that fails to load is logged, and no toy appears in its place.
void CleanDirtMgame::CreateDirty() {
    if (ObjectsNames.empty()) {
        return;
    }
    try {
        _previousToyId = DrawIndex(ObjectsNames, "toys", _previousToyId);
    } catch (const NothingToDraw& problem) {
        Log::Error(problem.what(), this);  // The only toy there is comes again.
    }
    const std::string path = ObjectsPath + ObjectsNames[_previousToyId];
    const auto toyTemplate = Resources::Load<Template>(path);
    if (!toyTemplate) {
        Log::Error("Dirty toy not found, path - " + path, this);
        return;
    }
    const auto toy = Instantiate(toyTemplate, Parent)->GetComponent<DirtyToy>();
    toy->GetNode().SetLocalScale(0);
    toy->GetNode().SetAnchoredPosition({});
    toy->ChangeStatus(ObjectStatus::Active);
    toy->CleanPrepare();
}

}  // namespace game
