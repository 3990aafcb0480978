#pragma once

#include "game/core/roles.h"
#include "game/core/scene_singleton.h"

namespace game {

class RoomObject;
class ScrollablePannel;

/// A hint's finger. Its node's pivot is the fingertip.
class TipThumb : public Component {
public:
    /// Taps at that world point until it is hidden.
    void TapAt(Vec2 position);
    /// Back to the resting pose.
    void StopTapping();

    Ref<engine::Animation> Animation;

    BOOST_DESCRIBE_CLASS(TipThumb, (Component), (Animation), (), ())
};

/// The layer that the fingers are shown in.
class TipCore : public Component {
public:
    /// Sets one more finger tapping on the target.
    void AddThumb(const Node& target);
    void RemoveThumbs();

    Ref<TipThumb> MainThumb;

private:
    std::vector<Ref<TipThumb>> _multyThumbs;

    BOOST_DESCRIBE_CLASS(TipCore, (Component), (MainThumb), (), (_multyThumbs))
};

/// Shows an idle child what to do next. Stages set the hint whenever the next move changes, which doesn't restart the
/// count; every touch calls `ResetTips`, which does. A hint about something that is gone shows nothing.
class TipsController : public SceneSingleton<TipsController> {
public:
    enum class TipsStatus {
        Active,
        Paused,
        Disabled,  ///< For good.
    };
    BOOST_DESCRIBE_NESTED_ENUM(TipsStatus, Active, Paused, Disabled)

    static constexpr const char* FIRST_SESSION_TIPS_FLAG = "__tips_fist_session";
    static constexpr float CallbackSafeTime = 0.05f;
    static constexpr float GhostImageOpacity = 0.4f;
    static constexpr float AnchorPositionValue = 0.5f;
    static constexpr float TipRepeatTime = 2;
    static constexpr const char* ShiningTag = "tip_shining";
    static constexpr const char* BlinkTag = "tip_blink";

    /// Hides the hint and the thought cloud, and counts from zero.
    static void ResetTips(Ref<ObjectBase> source = {});
    static void ChangeStatus(TipsStatus status);

    /// The finger carries a pale copy of the object to the target.
    static void ChangeMechanics(Ref<RoomObject> roomObject, Ref<Node> newTarget, bool scaleToOne = false);
    /// The finger taps the target.
    static void ChangeMechanics(Ref<Node> target, const std::string& tipSoundId = {});
    /// The finger taps or carries whichever object is first when the hint plays. The list is a member of `owner`.
    static void ChangeMechanics(Component& owner, const ObjectList& roomObjects);
    static void ChangeMechanics(Component& owner, ObjectList&& roomObjects) = delete;
    /// The finger carries the panel's middle item to the target, or without one taps it.
    static void ChangeMechanics(Ref<ScrollablePannel> panel, Ref<Node> newTarget);
    /// The list hint on what is left to tidy. Without a room, with nothing left, or while a chore has its panel out,
    /// the present hint stays.
    static void PointAtRoom();
    /// The same in half a second.
    static void PointAtRoomSoon();
    /// A finger taps on each.
    static void SetMultyThumbTip(std::vector<Ref<Node>> targets);

    /// Shows the dark shape of `hint` at a world position and in a world scale: where a dragged toy belongs.
    static void ShowBlink(Vec2 position, Vec2 scale, Ref<Node> hint);
    static void RemoveBlink();
    /// Moves the shape out of sight at once.
    static void ResetBlink();
    void SetShining(bool show, Vec2 position = {});

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    std::shared_ptr<Template> TipCorePrefab;
    Ref<Node> BlinkParent;
    Ref<Node> Shining;      ///< The mark at the place where the hint leads,
    Ref<Node> ShiningRect;  ///< and the rect that is moved there: the same node.

private:
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    Node& Finger() const { return _tipCore->MainThumb->GetNode(); }
    void HideFinger();

    void SetTip(Action<> action, Ref<Node> subject, Ref<Node> target);
    void PlayTip();
    void Carry(Ref<RoomObject> object, Ref<Node> target, bool scaleToOne);
    void MakeGhost(const RoomObject& object, bool scaleToOne);
    void Tap(Ref<Node> target, const std::string& tipSoundId = {});
    void PointAtFirst(const ObjectList& objects);
    void TapAll(const std::vector<Ref<Node>>& targets);

    bool _tipActive = false;  ///< The hint has had its turn since the last reset.
    Ref<Node> _newGhostObject;
    Action<> _tipAction;
    Ref<TipCore> _tipCore;
    TipsStatus _status = TipsStatus::Active;
    float _tipAppearTime = 0;
    float _timer = 0;
    Ref<Node> m_BlinkImage;
    Ref<Node> m_Subject;  ///< What the hint is about, and
    Ref<Node> m_Target;   ///< where that is to go: for tools that watch the game.

    BOOST_DESCRIBE_CLASS(TipsController, (Component), (TipCorePrefab, BlinkParent, Shining, ShiningRect), (),
                         (_tipActive, _newGhostObject, _status, _tipAppearTime, m_BlinkImage, m_Subject, m_Target))
};

using TipsStatus = TipsController::TipsStatus;

}  // namespace game
