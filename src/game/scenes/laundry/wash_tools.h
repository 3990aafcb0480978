#pragma once

#include "engine/collision/collider.h"
#include "game/core/panel/panel_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Raises foam on what it is rubbed over: a bar of soap, or the boots' brush.
class Soap : public PanelObject, public TriggerHandler {
public:
    void Awake() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;

    Color FoamColor;
    bool Brush = false;
    std::shared_ptr<Sprite> BrushDragSprite;

private:
    void ShowBrush(std::shared_ptr<Sprite> sprite);

    std::shared_ptr<Sprite> _originalSprite;

    BOOST_DESCRIBE_CLASS(Soap, (PanelObject), (FoamColor, Brush, BrushDragSprite), (), ())
};

/// The washboard. It is carried into the bowl once, and from then on foams whatever cloth is dragged over it.
class Board : public PanelObject, public TriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    Ref<engine::Collider> Collider;
    bool Placed = false;

    BOOST_DESCRIBE_CLASS(Board, (PanelObject), (Collider, Placed), (), ())
};

/// Rinses the foam off, and sprays while it is near the cloth.
class Shower : public PanelObject, public TriggerHandler {
public:
    static constexpr float ShoweProgressCircleOffset = 150;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;

    Ref<engine::ParticleSystem> ParticleSystem;
    Ref<Node> Hose;  ///< Optional; shown while it is dragged.

private:
    void SetSpraying(bool spraying);
    void ShowHose(bool show);

    bool _emitting = false;

    BOOST_DESCRIBE_CLASS(Shower, (PanelObject), (ParticleSystem, Hose), (), (_emitting))
};

}  // namespace game
