/*
 * Adds the types behind sound, candies, popups, effects, localization and analytics to the
 * registry it is given, roughly one subject to a line. It keeps no state of its own. The types are
 * template arguments, so a new one needs its header above as well as its name in a list.
 */
#include "engine/animation/animation.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/effects/blend.h"
#include "game/core/effects/eye_catchers.h"
#include "game/core/effects/stars.h"
#include "game/core/localization/language_manager.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/module.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/popups/shadow.h"
#include "game/core/sound/music_manager.h"
#include "game/core/sound/sound_data.h"
#include "game/core/yorla.h"

namespace game {

void RegisterFeedback(Registry& registry) {
    // `MusicManager::Music` has a description too but isn't listed: it is a plain struct, held by
    // value inside its manager.
    registry.Add<SoundManager, MusicManager, GameSoundsInfo, LanguageSoundInfo, SceneSoundInfo>();
    registry.Add<CandyCollector, CandyDestination, Candy, YorlAnimationController>();
    registry.Add<PopupManager, PopupInfos, PopupController, PopupAnimation, Shadow>();
    registry.Add<StarExplosion, StarEmitter, ExplosionEffect, Shake, Pulse, Glow, BlendMask>();
    registry.Add<LocalizationController, LocalizationInfo, LanguageTexts, LocalText>();
    registry.Add<AnalyticsGameUtil, ButtonAnalytic>();
}

}  // namespace game
