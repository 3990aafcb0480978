#pragma once

#include "engine/engine_fwd.h"

namespace game {

/// Lists the components and data assets that every game scene uses.
void RegisterCore(engine::Registry& registry);

/// The part of it that the child plays with: objects, the panel, hints and progress.
void RegisterPlay(engine::Registry& registry);
/// The part that answers the child: sound, candies, popups, Yorla and effects.
void RegisterFeedback(engine::Registry& registry);

}  // namespace game
