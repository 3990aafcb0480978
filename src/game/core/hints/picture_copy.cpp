/*
 * Copies a node tree with only the components that draw, mask or fade, then takes away what could
 * make the copy act like the original: its tags and its response to touches. The copier is kept as
 * a member because `Twin` looks images up in the copy it made last.
 */
#include "game/core/hints/picture_copy.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace game {
namespace {

bool IsPicture(const Component& component) {
    return dynamic_cast<const Graphic*>(&component) || dynamic_cast<const RectMask*>(&component) ||
           dynamic_cast<const CanvasGroup*>(&component);
}

}  // namespace

PictureCopier::PictureCopier() : m_Copier(&IsPicture) {}

Ref<Node> PictureCopier::Copy(const Node& original, Ref<Node> parent) {
    const auto copy = m_Copier.Copy(original, parent);
    // Its size must not depend on its new parent.
    copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // With both anchors on one point the size delta is the full size, whatever the parent
    // measures.
    copy->SetSizeDelta(original.Size());
    // A copy that kept its tag could be found by `FindWithTag` in place of the original.
    copy->Walk(true, [](Node& node) { node.SetTag({}); });
    for (const auto& graphic : copy->GetComponentsInChildren<Graphic>(true)) {
        graphic->SetTakesTouches(false);
    }
    return copy;
}

Ref<Image> PictureCopier::Twin(Ref<Image> original) const {
    const auto twin = m_Copier.Twin(original);
    // Getting the same image back means that it has no twin. Passing it on would let a caller
    // recolour the real object.
    return twin == original ? nullptr : twin;
}

}  // namespace game
