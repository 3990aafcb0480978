/*
 * Holds the rate dialogue's state, decides when it may appear and records how it was answered.
 * ShowDialogue either activates a panel that outlives scene loads or only marks the dialogue as
 * shown in a scene. Events from the controls then reach OnStarClicked, OnRateClicked and OnClosed;
 * the last two add to a stored count, hide the dialogue and raise OnCloseDialogue. Those counts
 * feed IsValidEvaluation, which limits later dialogues that aren't forced.
 */
#include "game/shell/rate/rate_me_module.h"

#include <limits>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/instantiate.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/rate/rate_controls.h"
#include "game/shell/rate/rate_me_text.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/core/const_settings.h"
#include "zrq/core/localization/languages.h"

namespace game {

using zrq::Language;

namespace {

/// Lets the player see the stars light up before the store opens.
constexpr float SecondsBeforeStore = 1;

using Translations = std::map<Language, RateMeModule::LocalisedData>;

Translations LoadTranslations() {
    Translations translations;
    // A missing text resource is read as empty and yields no texts, so the clips can still load.
    for (const auto& [language, text] :
         ParseRateMeText(Resources::LoadText("RateMeModuleRes/RateMeText").value_or(""))) {
        translations[language].txt = text;
    }
    for (const std::string& path : Resources::List("RateMeModuleRes")) {
        // Cuts the folder off: "RateMeModuleRes/rateme_English_2" becomes "rateme_English_2".
        // Without a slash, rfind gives npos, and npos + 1 is 0, which keeps the whole path.
        const auto language = ParseRateMeClipName(path.substr(path.rfind('/') + 1));
        if (const auto clip = language ? Resources::Load<AudioClip>(path) : nullptr) {
            // Clips of one language overwrite each other, so the last one listed stays. A language
            // with a clip but no text gets an entry here too, with an empty txt.
            translations[*language].audio = clip;
        }
    }
    return translations;
}

RateMeModule::LocalisedData EntryOf(const Translations& translations, Language language) {
    // Looks up without inserting, since a mere query must not make IsLangAvailable true for that
    // language.
    const auto found = translations.find(language);
    return found == translations.end() ? RateMeModule::LocalisedData() : found->second;
}

Ref<AudioSource> MakeVoice() {
    const auto node = Node::Create("RateMeAudio");
    // The voice belongs to the state, not to a scene, so its node has to survive scene loads.
    KeepAcrossLoads(*node);
    return node->AddComponent<AudioSource>();
}

void Count(const char* key, int& count) {
    // A count at the int maximum stays there instead of overflowing. It is a reference into State,
    // which keeps memory and preferences equal.
    count += count < std::numeric_limits<int>::max() ? 1 : 0;
    Preferences::SetInt(key, count);
    zrq::NextFrameCall::SavePrefs();
}

}  // namespace

// The members are initialised before the constructor's body runs, so the voice, the translations
// and the counts are ready when the first event can arrive.
struct RateMeModule::State {
    State() {
        RateButtonScript::OnRateClicked() += &OnRateClicked;
        CloseButton::OnClose() += &OnClosed;
        StarScript::OnStarClicked() += &OnStarClicked;
    }

    float time_interval = 60;
    // The moment after which an unforced dialogue may show again, not the moment of the last one.
    double last_time = 0;
    DialogState is_shown = DialogState::Hided;
    bool positive = false;
    RoutineHandle d_rate;
    Event<bool> OnCloseDialogue;
    Ref<Node> rate_me_panel;
    Ref<AudioSource> src = MakeVoice();
    Translations localised_data = LoadTranslations();
    int closed_val = Preferences::GetInt(closed_var);
    int negative_val = Preferences::GetInt(negative_var);
    int positive_val = Preferences::GetInt(positive_var);
};

std::string RateMeModule::LocalisedData::ToString() const {
    return "[audio = " + (audio ? audio->GetName() : "null") + "], [txt = " + txt + "]";
}

RateMeModule::State& RateMeModule::Self() {
    return RunState<State>();
}

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
    State& self = Self();
    if (!Application::IsMobile() && !Application::IsEditor()) {
        return false;
    }
    const bool isDue = Application::Reachability() != NetworkReachability::NotReachable &&
                       self.last_time < Time::Now() && IsValidEvaluation();
    if (show && !forse && !isDue) {
        return false;
    }
    if (IsVisible()) {
        // Has to run before is_shown changes below. Hiding at 100 with an interval of 60 gives
        // 160, and an unforced request passes only once the time is beyond 160.
        self.last_time = Time::Now() + self.time_interval;
    }
    if (show) {
        // Forgets the star of the previous dialogue, or closing this one untouched could count as
        // a good rating.
        self.positive = false;
        self.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPrefab;
        if (!load_scene) {
            ShowPanel(true);
        }
        return true;
    }
    // A dialogue shown as a scene has no panel to hide. With nothing shown and no load_scene,
    // ShowPanel still runs and prepares an inactive panel if there is none.
    if (self.is_shown == DialogState::ShowPrefab || (self.is_shown == DialogState::Hided && !load_scene)) {
        ShowPanel(false);
    }
    self.is_shown = DialogState::Hided;
    // The voice sits on its own lasting node, so hiding the panel or leaving the scene wouldn't
    // silence it.
    PlaySound(false);
    return true;
}

bool RateMeModule::IsVisible() {
    return Self().is_shown != DialogState::Hided;
}

bool RateMeModule::IsValidEvaluation() {
    const State& self = Self();
    // One good rating, two bad ones or three closings are enough to end it. The counts come from
    // the preferences, so earlier runs weigh in.
    return self.positive_val <= 0 && self.negative_val < negative_limit && self.closed_val < closed_limit;
}

void RateMeModule::SetInterval(float delay) {
    Self().time_interval = delay;
}

std::string RateMeModule::GetLocalisedText() {
    return EntryOf(Self().localised_data, GetLang()).txt;
}

std::shared_ptr<AudioClip> RateMeModule::GetLocalisedAudio() {
    const auto clip = EntryOf(Self().localised_data, GetLang()).audio;
    // A language may have a text but no clip; the English voice then speaks. The result is null if
    // English has none either.
    return clip ? clip : EntryOf(Self().localised_data, Language::English).audio;
}

bool RateMeModule::IsLangAvailable(Language language) {
    return Self().localised_data.contains(language);
}

void RateMeModule::PlaySound(bool play) {
    AudioSource& voice = *Self().src;
    if (play) {
        voice.SetClip(GetLocalisedAudio());
        // Muting is read as playback starts, so a later change of the setting takes effect at the
        // next start.
        voice.Mute = SoundManager::HaveInstance() && SoundManager::IsSoundMuted();
        voice.Play();
    } else {
        voice.Stop();
    }
}

void RateMeModule::RateApplication() {
    const std::string url = zrq::ConstSettings::GetApplicationMarketURL();
    // An address of one character counts as none, just like an empty one.
    if (url.size() < 2) {
        Log::Error(no_store_error);
        return;
    }
    Log::Info("RateMeDialogue: open URL=" + url);
    Application::OpenUrl(url);
}

bool& RateMeModule::positive() {
    return Self().positive;
}

Ref<Node>& RateMeModule::rate_me_panel() {
    return Self().rate_me_panel;
}

Event<bool>& RateMeModule::OnCloseDialogue() {
    return Self().OnCloseDialogue;
}

Language RateMeModule::GetLang() {
    Language language = zrq::Languages::GetLanguage();
    // These two fall back to Russian only if they have no entry of their own. If Russian is
    // missing as well, the return below settles on English, which may itself have no entry.
    if (!IsLangAvailable(language) && (language == Language::Ukrainian || language == Language::Belarusian)) {
        language = Language::Russian;
    }
    return IsLangAvailable(language) ? language : Language::English;
}

void RateMeModule::ShowPanel(bool show) {
    if (show) {
        zrq::AdsManager::ResetLastInterstitialTime();
    }
    Ref<Node>& panel = rate_me_panel();
    if (!panel) {
        const auto prefab = Resources::Load<Template>("RateMeModuleRes/RateMeCanvas");
        if (!prefab) {
            Log::Error("RateMeDialogue: the template RateMeModuleRes/RateMeCanvas is missing");
            return;
        }
        // The copy should start inactive, so that PanelScript::OnEnable, which starts the voice,
        // waits for the SetActive below and doesn't run when the panel is only being hidden.
        prefab->Root().SetActive(false);
        panel = Instantiate(prefab);
        KeepAcrossLoads(*panel);
    }
    panel->SetActive(show);
}

void RateMeModule::OnStarClicked(bool isPositive, float /*x*/) {
    State& self = Self();
    self.positive = isPositive;
    if (isPositive) {
        // Another good star within the delay restarts the countdown, so two taps don't hand in two
        // ratings.
        self.d_rate.Stop();
        self.d_rate = zrq::CoroutineHandler::Start(Seconds(SecondsBeforeStore), &OnRateClicked);
    }
}

void RateMeModule::OnRateClicked() {
    State& self = Self();
    // The rate button may be pressed while the countdown runs; stopping it here keeps the same
    // rating from being counted again.
    std::exchange(self.d_rate, {}).Stop();
    if (self.positive) {
        Count(positive_var, self.positive_val);
        RateApplication();
    } else {
        Count(negative_var, self.negative_val);
    }
    // Hiding leaves positive as it is, so listeners below get the answer and already find the
    // dialogue hidden.
    ShowDialogue(false, false, true);
    self.OnCloseDialogue(self.positive);
}

void RateMeModule::OnClosed() {
    State& self = Self();
    // Closing after a good star still counts as a rating and opens the store, even before the
    // countdown ends.
    if (self.positive) {
        OnRateClicked();
    } else {
        Count(closed_var, self.closed_val);
        ShowDialogue(false, false, true);
    }
    self.OnCloseDialogue(self.positive);
}

}  // namespace game
