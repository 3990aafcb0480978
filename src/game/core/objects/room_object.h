#pragma once

#include "game/core/objects/object_base.h"

namespace game {

/// An object with a status. It may be dragged while `Active`, and reports success on becoming `Completed`.
class RoomObject : public ObjectBase {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void EndMoveStatusChange(ObjectStatus status) override { ChangeStatus(status); }
    void StartMoveStatusChange(ObjectStatus) override { ChangeStatus(ObjectStatus::Flying); }

    /// `Active` also binds `Success` and `Fail`, once, and takes the present position as `StartPosition`.
    virtual void ChangeStatus(ObjectStatus status);
    virtual void SetSuccessEventCallback();
    /// Rewards the child and tells the room.
    virtual void Success(Ref<ObjectBase> object);
    virtual void Fail(Ref<ObjectBase> /*object*/) {}
    virtual bool CanDrag() const { return true; }

    void GiveSuccessCandy() const;

    bool Inited = false;
    Ref<Node> TipTarget;  ///< Where a hint carries it. Without one, the hint taps it.
    ObjectStatus Status = ObjectStatus::Completed;
    Ref<Image> TippingImage;                ///< Turns pale in the copy that a hint carries,
    std::vector<Ref<Image>> TippingImages;  ///< or else all of these do.
    Ref<Image> TipBlendImage;               ///< Turns pale through its material.
    Vec2 TipOffset;                         ///< Of that copy from the fingertip.
    bool PlaySucessSound = true;

    BOOST_DESCRIBE_CLASS(RoomObject, (ObjectBase),
                         (Inited, TipTarget, Status, TippingImage, TippingImages, TipBlendImage, TipOffset,
                          PlaySucessSound),
                         (), ())
};

}  // namespace game
