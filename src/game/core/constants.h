#pragma once

namespace game {

/// Tuning that the whole game shares. Times are in seconds.
struct Constants {
    static constexpr float PopupAnimationTime = 0.35f;
    /// Of the stages' fades, moves and scales.
    static constexpr float CommonActionTime = 1;
    /// A success drops fewer candies than this.
    static constexpr int CandiesSpawnMax = 3;
    static constexpr float CandiesSpawnChance = 0.3f;
    /// Parts of the progress bar for each foam spot or bubble.
    static constexpr int FoamProgressSteps = 3;
    /// The alpha of a darkening shade.
    static constexpr float ShadowFadeValue = 0.5f;
    static constexpr float BonusTimeAppearMinDelay = 5;
    static constexpr const char* MainCanvasTag = "canvas_main";
};

}  // namespace game
