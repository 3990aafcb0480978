#pragma once

#include "engine/input/pointer.h"
#include "game/core/prelude.h"

namespace game {

class CheckPosition;
class Place;

enum class ObjectStatus {
    Completed,
    Active,  ///< It can be touched.
    Flying,
    Disabled,  ///< Out of play.
    Dragged,
    NextStage,  ///< This and the next mean what the object's stage wants them to.
    NextPhase,
};
BOOST_DESCRIBE_ENUM(ObjectStatus, Completed, Active, Flying, Disabled, Dragged, NextStage, NextPhase)

/// Anything that the child touches or drags, or that flies to a place. `DragEvents` beside it brings it the pointer.
class ObjectBase : public Component {
public:
    static constexpr float BlockDisableDelay = 0.2f;
    static constexpr float MaxSpawnAngle = 45;
    static constexpr float DrugOffcetDefaultY = 150;

    enum class ObjectAngle { Random, Nine, None };
    BOOST_DESCRIBE_NESTED_ENUM(ObjectAngle, Random, Nine, None)

    /// The size of spot that the object needs in the room.
    enum class ZoneType { Small, Normal, Big };
    BOOST_DESCRIBE_NESTED_ENUM(ZoneType, Small, Normal, Big)

    /// How the object lies on its spot: tilted by up to `Random` degrees either way, on its side, or upright.
    struct Angle {
        ObjectAngle Type = ObjectAngle::Random;
        float Random = MaxSpawnAngle;

        BOOST_DESCRIBE_CLASS(Angle, (), (Type, Random), (), ())
    };

    /// A hint sound that wins over `HintSoundEventId`.
    virtual std::string OverrideHintSound() const { return {}; }
    void Awake() override;

    // Each of these clears the idle hint. None moves the object: a subclass calls `Move` or `WorldMove` for that.
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnPointerUp(const PointerEvent& event);

    /// Does nothing for `timeOutDelay` seconds after any object has tried.
    virtual void TryToPlayHintSound();
    /// Flies to a world point, or with `local` to one in its parent. On landing it gets `status`, goes under
    /// `newParent` (with `instantParent` it has done so at the start), and calls `statusAction`.
    virtual void MoveToward(ObjectStatus status, Vec2 toward, bool local = false, Action<> statusAction = {},
                            Ref<Node> newParent = {}, bool instantParent = false);
    virtual void EndMoveStatusChange(ObjectStatus /*status*/) {}
    virtual void StartMoveStatusChange(ObjectStatus /*status*/) {}

    /// Prepares the object for play where it now lies, and looks its place up in the room.
    void InitObjectRects();
    void SetRects();
    /// Puts it on the spot, and with `rotate` tilts it by `StartAngle`.
    void SetZone(Ref<Node> spot, bool rotate);
    void TweenEul(float angle, float time);
    /// Into the room's drag layer, or back.
    void ChangeLayer(bool front);
    /// Follows the pointer at `DrugOffcet`.
    void Move(const PointerEvent& event);
    /// Goes under the pointer, if a drag has begun.
    void WorldMove(const PointerEvent& event, bool onlyY = false);
    void DoPlayHintSound(const std::string& eventId);

    Ref<Place> ObjectPlace;
    bool FlyBlocker = false;  ///< No drag begins during a flight or just after it.
    bool DrugBegun = false;
    bool OnFlat = false;        ///< It lies on furniture, not on the floor.
    Ref<Node> ObjectPlaceRect;  ///< The node in which it moves.
    Vec2 StartPosition;
    Vec2 StartScale{1};
    Ref<CheckPosition> CheckPositionC;
    Action<Ref<ObjectBase>> CompleteEvent;
    Action<Ref<ObjectBase>> FailEvent;
    bool needScaleDrag = true;  ///< It grows while pressed.
    /// Keeps the room from pointing at its next object after this one is let go or flies.
    bool dontShowOblokoOnPointerUp = false;
    int Id = 0;            ///< Of its place in the room.
    Ref<Node> ObjectRect;  ///< The node that moves; its own unless set.
    Angle StartAngle;
    ZoneType Zone = ZoneType::Small;
    bool IgnoreZoneAttachment = false;
    bool IgnorePlaceAttachment = false;
    Vec2 DrugOffcet{0, DrugOffcetDefaultY};
    Vec2 FlatSurfaceOffcet;
    std::string HintSoundEventId;

protected:
    Ref<Node> _previousParent;
    Vec2 m_BigScale{1};
    Vec2 m_SmallScale{1};
    float timeOutDelay = 10;

private:
    void HintAtRoomSoon() const;
    void MoveInto(Ref<Node> parent);

    int m_Flights = 0;

    BOOST_DESCRIBE_CLASS(ObjectBase, (Component),
                         (ObjectPlace, FlyBlocker, DrugBegun, OnFlat, needScaleDrag, dontShowOblokoOnPointerUp, Id,
                          ObjectRect, StartAngle, Zone, IgnoreZoneAttachment, IgnorePlaceAttachment, DrugOffcet,
                          FlatSurfaceOffcet, HintSoundEventId),
                         (timeOutDelay), ())
};

/// Hands the pointer's events to the `ObjectBase` on its node.
class DragEvents : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void Awake() override;
    void SetDrag(bool allowDrag) { _draggable = allowDrag; }

    void OnPointerDown(const PointerEvent& event) override { Forward(&ObjectBase::OnPointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Forward(&ObjectBase::OnPointerUp, event); }
    void OnBeginDrag(const PointerEvent& event) override { Forward(&ObjectBase::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&ObjectBase::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(&ObjectBase::OnEndDrag, event); }

    Ref<game::ObjectBase> ObjectBase;

private:
    void Forward(void (game::ObjectBase::*handler)(const PointerEvent&), const PointerEvent& event) const;

    bool _draggable = true;

    BOOST_DESCRIBE_CLASS(DragEvents, (Component), (ObjectBase), (), (_draggable))
};

}  // namespace game
