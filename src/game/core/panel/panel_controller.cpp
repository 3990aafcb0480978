/*
 * Builds a panel from its PanelInfo asset, slides it in, and later slides it out and destroys it.
 * The list in ActivePanels links the calls: a new panel joins at the back, and GetPanel, through
 * which the others find their panel, takes the front. OnSceneLoaded finds the spawn place and the
 * event blocker that they use, so it has to run first.
 */
#include "game/core/panel/panel_controller.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_object.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/settings.h"

namespace game {

void PanelController::OnEnable() {
    SceneManager::SceneLoaded() += {this, &PanelController::OnSceneLoaded};
}

void PanelController::OnDisable() {
    SceneManager::SceneLoaded() -= {this, &PanelController::OnSceneLoaded};
}

void PanelController::OnSceneLoaded(const Scene&, LoadMode mode) {
    if (mode == LoadMode::Additive && _panelSpawnPlace) {
        return;  // The shell joins a game that may have its first panel out already.
    }
    ActivePanels.clear();
    Canvases::ForceUpdate();
    if (const auto place = Node::FindWithTag(PanelSpawnTag)) {
        _panelSpawnPlace = place;
    }
    // Unlike the spawn place, which is kept when the scene has none, the blocker is replaced even
    // by nothing; SetEventBlocker then does nothing.
    EventBlocker = Node::FindWithTag(PanelEventBlockerTag);
    SetEventBlocker(false);
}

Ref<ScrollablePannel> PanelController::ActivatePanel(PanelType type, Action<> onArrived) {
    auto& self = Instance();
    TipsController::ResetTips();
    // The enum's name follows the path directly, with nothing put between them, so
    // ResourcePanelsPath has to end in whatever separates the two.
    const auto info = Resources::Load<PanelInfo>(self.ResourcePanelsPath + EnumName(type));
    if (!info) {
        Log::Error("Panel " + EnumName(type) + " not found at path - " + self.ResourcePanelsPath);
        return {};
    }
    // Raised only once the asset is found, so that a failed load doesn't block the scene with no
    // panel to lift the blocker again.
    SetEventBlocker(true);
    const auto panel = self.Build(*info);
    self._panelStartPlace = panel->PanelRect->AnchoredPosition();
    Tween::MoveAnchored(panel->PanelRect, {}, GlobalSettings::Current().PanelFlySpeed)
        .SetEase(Ease::InOutQuad)
        .OnComplete(std::move(onArrived));
    return panel;
}

Ref<ScrollablePannel> PanelController::Build(const PanelInfo& info) {
    const auto node = Instantiate(PanelPrefab, _panelSpawnPlace);
    node->SetName(info.GetName());
    const auto panel = node->GetComponent<ScrollablePannel>();
    panel->PanelLittleScale = info.LittleScale;
    panel->PanelBigScale = info.BigScale;
    panel->LayoutGroup->CellSize = {CellWidth, info.GridCellHeigh};
    panel->PanelRect->SetLocalScale(1);
    panel->PanelRect->SetAnchoredPosition({PanelSpawnPositionX, 0});
    ActivePanels.push_back(panel);
    for (const PanelInfo::Item& entry : info.ItemPrefabs) {
        AddItem(*panel, entry);
    }
    // Comes last, when the cells and PanelObjects are complete.
    panel->Init();
    return panel;
}

void PanelController::AddItem(ScrollablePannel& panel, const PanelInfo::Item& entry) const {
    const auto cell = Instantiate(ScrollPlace, panel.Grid);
    cell->SetLocalScale(1);
    const auto node = Instantiate(entry.Prefab, cell);
    node->SetLocalScale(panel.PanelLittleScale);
    node->SetAnchoredPosition({});
    cell->SetName(node->GetName() + ".place");

    const auto item = node->GetComponent<PanelObject>();
    panel.PanelObjects.push_back(item);
    item->InAppItemInfo = entry.InAppItemInfo;
    item->SetPanel(panel, cell);
}

void PanelController::ReturnPanel(Action<> onComplete) {
    const auto panel = GetPanel();
    if (!panel) {
        return;
    }
    auto& self = Instance();
    // Taken off the list before the slide, so the next panel is current at once. With A and B out,
    // returning A makes B the front; when A has gone, GetPanel still finds B and the blocker stays
    // up.
    self.ActivePanels.erase(self.ActivePanels.begin());
    const auto gone = [panel, onComplete = std::move(onComplete)] {
        if (!GetPanel()) {  // The next one may have come in meanwhile.
            SetEventBlocker(false);
        }
        Destroy(panel->GetNode());
        onComplete();
    };
    Tween::MoveLocal(panel->PanelRect, self._panelStartPlace, GlobalSettings::Current().PanelFlySpeed)
        .SetEase(Ease::InOutQuad)
        .OnComplete(gone);
}

void PanelController::SetObjectsStatus(ObjectStatus status) {
    if (const auto panel = GetPanel()) {
        // The loop walks a copy of the list, because a status change may run handlers that add or
        // remove items.
        for (const auto items = panel->PanelObjects; const auto& item : items) {
            if (item) {
                item->ChangeStatus(status);
            }
        }
    }
}

Ref<ScrollablePannel> PanelController::GetPanel() {
    const auto& panels = Instance().ActivePanels;
    return panels.empty() ? nullptr : panels.front();
}

void PanelController::ReInitCurrentPanel() {
    if (const auto panel = GetPanel()) {
        panel->Init();
    }
}

void PanelController::SetPanelObject(Ref<PanelObject> po, bool remove, bool destroy, bool reinit) {
    const auto panel = GetPanel();
    if (!panel) {
        return;
    }
    auto& items = panel->PanelObjects;
    // Removed in every case, so that putting an item back can't list it twice and the search for a
    // twin can't find the item itself.
    std::erase(items, po);
    if (!remove) {
        // The index is capped at the end of the list, which may have shrunk: an InitIndex of 5
        // among 3 items inserts at 3.
        items.insert(items.begin() + std::min<std::ptrdiff_t>(po->InitIndex, std::ssize(items)), po);
    } else if (destroy) {
        // The item passed in only leaves the list; it is the first other one with its Id whose
        // node is destroyed. Without such a twin nothing more happens.
        const auto twin = std::ranges::find_if(items, [&](const auto& item) { return item && item->Id == po->Id; });
        if (twin != items.end()) {
            Destroy((*twin)->GetNode());
            items.erase(twin);
        }
    }
    if (reinit) {
        ReInitCurrentPanel();
    }
}

void PanelController::SetEventBlocker(bool show) {
    if (const auto blocker = Instance().EventBlocker) {
        blocker->SetActive(show);
    }
}

}  // namespace game
