/*
 * Adds canvas, image, mask, control and layout component types to a registry.
 */
#include "engine/ui/register_ui.h"

#include "engine/assets/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace engine {

void RegisterUi(Registry& registry) {
    registry.Add<Canvas, CanvasScaler, CanvasGroup, SafeArea, Image, RawImage, RectMask, Mask>();
    registry.Add<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect>();
    // `LayoutGroup` and `LineLayoutGroup` are not listed: one is abstract and the other has a
    // protected constructor, so neither can be created by itself.
    registry.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, IgnoreLayout>();
}

}  // namespace engine
