#pragma once

#include "engine/collision/collider.h"
#include "engine/graphics/material.h"
#include "game/core/panel/panel_object.h"
#include "game/core/scene_singleton.h"

namespace engine {

class Camera;
class ParticleSystem;

}  // namespace engine

namespace game {

class Broom;

using ColliderList = std::vector<Ref<Collider>>;

/// Behind every rubbing chore. It paints the tool's strokes into a mask, which hides the dirt. How far the work has
/// gone is not read from the mask, but counted on small colliders that the tool switches off.
class CleaningCamera : public SceneSingleton<CleaningCamera> {
public:
    static constexpr float BrushSizeDivisionValue = 2;
    static constexpr float StartDrawPosition = -500;
    static constexpr std::string_view MaskProperty = "_MaskTex";

    /// Parks the brush far outside the mask.
    static void ResetDrawVector() { Instance().DrawPosition = Vec2(StartDrawPosition); }
    static void AllowDraw(bool allow) { Instance()._canDraw = allow; }
    static Vec2 GetCleaningObjectPivotPosition() { return Instance().DirtyToyPivot->Position(); }

    /// Begins with an empty mask, which spans the object's rectangle. The action runs once.
    void InitCleaning(std::shared_ptr<Material> dirtMaterial, Ref<RoomObject> cleaningObject,
                      ColliderList activeColliders, Action<> completeCleaningAction, bool partComplete = false);
    /// Below 1, back to the size that the cleaning began with.
    void SetBrushSizeMultiplyer(float mul) { _brushSize = mul < 1 ? _brushStartSize : _brushSize * mul; }
    /// Rubs the collider away if it is dirt, and tells whether it was. The last one ends the cleaning.
    bool CheckCollistion(Broom& broom, const Collider& other, const std::string& sound_key);
    /// Ends the cleaning once no more than a third of the dirt is left.
    void CheckEnd(Broom& broom);
    Vec2 BrushSize() const { return _brushSize; }
    const ColliderList& ActiveColliders() const { return _activeColliders; }

    void Awake() override;
    void OnDestroy() override;

    Ref<Node> CurrentDirtyRect;
    Event<> NormalizeDirtEvent;  ///< At the start of each cleaning.
    Ref<RoomObject> CurrentCleaningObject;
    Vec2 DrawPosition;  ///< From 0 to 1 across the mask.
    Ref<engine::Camera> Camera;
    std::shared_ptr<Sprite> BrushSprite;
    Shader BrushShader = Shader::Default;
    float BrushInscreaseValue = 1;
    Ref<Node> DirtyToyPivot;  ///< Where a toy is held up to be cleaned.

private:
    void ResetMask();
    void Paint();
    int DirtLeft() const;
    void Complete(Broom& broom);

    std::shared_ptr<RenderTexture> _renderTexture;
    bool _canDraw = false;
    ColliderList _activeColliders;
    Action<> _cleaningCompleteAction;
    std::shared_ptr<Material> _brushMaterial;
    Vec2 _brushSize;
    Vec2 _brushStartSize;
    bool _cleaningActive = false;
    bool _cleared = false;
    int _leftToComplete = 0;
    std::vector<std::shared_ptr<Material>> m_CasheMaterial;

    BOOST_DESCRIBE_CLASS(CleaningCamera, (Component),
                         (CurrentDirtyRect, CurrentCleaningObject, DrawPosition, Camera, BrushSprite, BrushShader,
                          BrushInscreaseValue, DirtyToyPivot),
                         (), (_renderTexture, _canDraw, _activeColliders, _brushSize, _leftToComplete))
};

/// A tool to rub with: a brush, an iron or a broom.
class Broom : public PanelObject, public TriggerHandler {
public:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void Finished() override;

    /// Moves the mask's brush to the tool's head.
    virtual void Draw();
    virtual void SetProgressCircle();
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> WashingTexture;  ///< What it rubs in this drag.
    Ref<Node> Wash;            ///< Its head.
    Vec2 BroomPosition;
    float BrushSizeMult = 1;
    Ref<ParticleSystem> Puffs;  ///< Suds, steam or dust, where dirt comes off. May be empty.

protected:
    std::string m_SoundKey = "clean_toy";

    BOOST_DESCRIBE_CLASS(Broom, (PanelObject), (WashingTexture, Wash, BrushSizeMult, Puffs), (m_SoundKey), ())
};

/// Fits the mask to the frame of the sprite that a dirt image shows.
class NormalizeRect : public Component {
public:
    void Normilize();

    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::Image> Image;  ///< That of its own node unless set.

private:
    std::shared_ptr<Sprite> _sprite;

    BOOST_DESCRIBE_CLASS(NormalizeRect, (Component), (Image, Normilize), (), ())
};

/// Gives its node a small round collider at each point, which spares the scene a node for every speck of dirt.
class DirtPoints : public Component {
public:
    void Awake() override;

    std::vector<Vec2> Points;
    float Radius = 15;

    BOOST_DESCRIBE_CLASS(DirtPoints, (Component), (Points, Radius), (), ())
};

}  // namespace game
