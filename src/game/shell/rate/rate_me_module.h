#pragma once

#include "game/core/prelude.h"
#include "zrq/core/language.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

/// Runs the dialogue that asks for a rating in the store, and counts the answers. The dialogue is either a scene of
/// its own or a panel over the current one; its controls report here through their static events.
class RateMeModule {
public:
    enum class DialogState { Hided, ShowOnScene, ShowPrefab };

    struct LocalisedData {
        std::string ToString() const;

        std::shared_ptr<AudioClip> audio;
        std::string txt;
    };

    // The preferences that hold the counts.
    static constexpr const char* closed_var = "RateMeModule:closed";
    static constexpr const char* negative_var = "RateMeModule:negative";
    static constexpr const char* positive_var = "RateMeModule:positive";

    static constexpr int negative_limit = 2;
    static constexpr int closed_limit = 3;
    static constexpr const char* clip_prefix = "rateme";
    /// Logged when there is no store page to open, as on a desktop.
    static constexpr const char* no_store_error = "RateMeDialogue: package_name is empty";

    /// Shows or hides the dialogue, and tells whether it did; a desktop never does. Unless forced, it shows only
    /// online, after the interval, and while `IsValidEvaluation`. With `load_scene` the caller brings the scene up.
    static bool ShowDialogue(bool show, bool forse, bool load_scene);
    static bool IsVisible();
    /// False once the player has rated, or said no often enough.
    static bool IsValidEvaluation();
    /// Game seconds from one dialogue to the next that isn't forced.
    static void SetInterval(float delay);
    static void SetIntervalNotScene(float delay) { SetInterval(delay); }

    /// In the framework's language, or the nearest there is.
    static std::string GetLocalisedText();
    static std::shared_ptr<AudioClip> GetLocalisedAudio();
    static bool IsLangAvailable(zrq::Language language);
    static void PlaySound(bool play);

    /// Opens the game's page in the store.
    static void RateApplication();

    /// Whether the last star tapped was a good one.
    static bool& positive();
    static Ref<Node>& rate_me_panel();
    /// With `positive`.
    static Event<bool>& OnCloseDialogue();

private:
    struct State;

    /// Sets the module up on its first use.
    static State& Self();
    static zrq::Language GetLang();
    static void ShowPanel(bool show);

    static void OnStarClicked(bool isPositive, float x);
    static void OnRateClicked();
    static void OnClosed();
};

}  // namespace game
