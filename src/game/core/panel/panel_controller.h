#pragma once

#include "engine/scene/scene_manager.h"
#include "game/core/item_info.h"
#include "game/core/objects/object_base.h"
#include "game/core/scene_singleton.h"

namespace game {

class PanelObject;
class ScrollablePannel;

/// What a panel offers, from top to bottom. The default sizes suit "common/panel_item".
class PanelInfo : public Asset {
public:
    struct Item {
        std::shared_ptr<Template> Prefab;
        std::shared_ptr<game::InAppItemInfo> InAppItemInfo;

        BOOST_DESCRIBE_CLASS(Item, (), (Prefab, InAppItemInfo), (), ())
    };

    std::vector<Item> ItemPrefabs;
    float GridCellHeigh = 210;
    float BigScale = 1.15f;  ///< Of the item in the middle.
    float LittleScale = 0.9f;

    BOOST_DESCRIBE_CLASS(PanelInfo, (Asset), (ItemPrefabs, GridCellHeigh, BigScale, LittleScale), (), ())
};

/// Slides panels of tools in from the right edge and out again. While one is out, a blocker keeps touches from the
/// scene. If several are out, the oldest is the current one.
class PanelController : public SceneSingleton<PanelController> {
public:
    /// Each is the name of a `PanelInfo`.
    enum class PanelType {
        CleaningPanel,
        IroningPanel,
        BookPanel,
        PatchPanel,
        SweepPanel,
        SprayPanel,
        SpongePanel,
        BucketPanel,
        MopPanel,
        RagPanel,
        FloorBottlePanel,
        GluePanel,
        None,
        YardSweepPanel,
        YardRakePanel,
        ShovelPanel,
        LoundryColorPanel,
        WashDevicePanel,
        WaterPanel,
        SoapPanel,
        BoardPanel,
        ShowerPanel,
        PowderPanel,
        BootsBrushPanel,
        ShampooPanel,
        WispPanel,
        TowelPanel,
    };
    BOOST_DESCRIBE_NESTED_ENUM(PanelType, CleaningPanel, IroningPanel, BookPanel, PatchPanel, SweepPanel, SprayPanel,
                               SpongePanel, BucketPanel, MopPanel, RagPanel, FloorBottlePanel, GluePanel, None,
                               YardSweepPanel, YardRakePanel, ShovelPanel, LoundryColorPanel, WashDevicePanel,
                               WaterPanel, SoapPanel, BoardPanel, ShowerPanel, PowderPanel, BootsBrushPanel,
                               ShampooPanel, WispPanel, TowelPanel)

    static constexpr float CellWidth = 300;
    static constexpr float PanelSpawnPositionX = 600;
    static constexpr const char* PanelSpawnTag = "panel_spawn";
    static constexpr const char* PanelEventBlockerTag = "panelEventBlocker";

    /// Returns while the panel is still sliding in. A missing asset is logged and gives none.
    static Ref<ScrollablePannel> ActivatePanel(PanelType type, Action<> onArrived = {});
    /// Slides the current panel out and destroys it. Without one, `onComplete` isn't called.
    static void ReturnPanel(Action<> onComplete = {});
    static void SetObjectsStatus(ObjectStatus status);
    static Ref<ScrollablePannel> GetPanel();
    static void ReInitCurrentPanel();
    /// Takes the item off the current panel's list, or puts it back where it was. With `destroy`, the first other item
    /// of the same `Id` is destroyed.
    static void SetPanelObject(Ref<PanelObject> po, bool remove, bool destroy, bool reinit);
    static void SetEventBlocker(bool show);

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ScrollablePannel>> ActivePanels;
    Ref<Node> EventBlocker;
    std::string ResourcePanelsPath;
    std::shared_ptr<Template> PanelPrefab;
    std::shared_ptr<Template> ScrollPlace;  ///< One cell.

private:
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    Ref<ScrollablePannel> Build(const PanelInfo& info);
    void AddItem(ScrollablePannel& panel, const PanelInfo::Item& entry) const;

    Ref<Node> _panelSpawnPlace;
    Vec2 _panelStartPlace;

    BOOST_DESCRIBE_CLASS(PanelController, (Component),
                         (ActivePanels, EventBlocker, ResourcePanelsPath, PanelPrefab, ScrollPlace), (), ())
};

using PanelType = PanelController::PanelType;

}  // namespace game
