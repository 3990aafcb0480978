/*
 * Shows loading progress, a fraction from 0 to 1, as a filled image, a text or a stretched node.
 * The base class subscribes while enabled, and the subclasses draw.
 */
#include "zrq/core/widgets/loading_indicators.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

void LoadProgressView::OnEnable() {
    // Wipes what an earlier load left, before new reports arrive.
    Clear();
    SceneLoaderBase::OnLoadProgressChange() += {this, &LoadProgressView::ShowProgress};
}

void LoadProgressView::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange() -= {this, &LoadProgressView::ShowProgress};
}

void LoadingIndicator::Awake() {
    indicator = GetComponent<engine::Image>();
}

void LoadingIndicator::ShowProgress(float progress) {
    indicator->SetFillAmount(progress);
}

void LoadingPercent::Clear() {
    percent_field->SetText("");
}

void LoadingPercent::ShowProgress(float progress) {
    percent_field->SetText(fmt::format("{:.1f}%", progress * 100));
}

void LoadingProgressRect::ShowProgress(float progress) {
    // At 0.25 the right edge stands a quarter of the way across the parent.
    GetNode().SetAnchors(GetNode().AnchorMin(), {progress, 1});
}

}  // namespace zrq
