#pragma once

#include "engine/scene/instantiate.h"
#include "game/core/prelude.h"

namespace game {

/// Makes copies that only look like the original: they run no behaviour, take no touches and trigger nothing.
class PictureCopier {
public:
    PictureCopier();

    /// As the last child of `parent`, with the original's local placement.
    Ref<Node> Copy(const Node& original, Ref<Node> parent);
    /// What one of the original's images became in the last copy; empty for any other image.
    Ref<Image> Twin(Ref<Image> original) const;

private:
    Copier m_Copier;
};

}  // namespace game
