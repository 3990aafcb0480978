/*
 * Keeps two maps of clips, one for the current language and one for clips that need none, and
 * carries out a change of language. `LocalizationResources` fills the second map once, on
 * construction, and refills the first on each change. `SetLanguageReady` then finishes the change:
 * it records the language, starts loading its texts, saves the choice and raises the event.
 */
#include "zrq/core/localization/localization_storage.h"

#include <fmt/format.h>

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/run_state.h"
#include "zrq/basement/utils.h"
#include "zrq/core/localization/languages.h"
#include "zrq/core/localization/localization_manager.h"

namespace zrq {

using namespace engine;

namespace {

using Clip = LocalizationStorage::Clip;

constexpr std::string_view Tag = LocalizationManager::log_prefix;

// The event lives outside the storage objects, so a listener can subscribe before one exists.
struct State {
    SafeEvent<Action<Language>> LanguageLoaded;
};

std::optional<Clip> Find(const std::map<std::string, Clip>& clips, const std::string& name) {
    // `AddSound` stores its keys in lower case, so the name has to be converted in the same way
    // here.
    const auto found = clips.find(Utils::ToLower(name));
    return found == clips.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

SafeEvent<Action<Language>>& LocalizationStorage::OnLanguageLoaded() {
    return RunState<State>().LanguageLoaded;
}

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

std::optional<Clip> LocalizationStorage::TryGetSoundLang(const std::string& name) const {
    return Find(language_sounds, name);
}

std::optional<Clip> LocalizationStorage::TryGetSoundNonLang(const std::string& name) const {
    return nonlanguage_sounds.empty() ? Clip() : Find(nonlanguage_sounds, name);
}

void LocalizationStorage::AddSound(const std::string& name, const Clip& clip, bool multilanguage) {
    auto& clips = multilanguage ? language_sounds : nonlanguage_sounds;
    // `emplace` leaves an existing entry alone, so the first clip wins. `Click` and `click` count
    // as the same name.
    if (!clips.emplace(Utils::ToLower(name), clip).second) {
        Utils::LogException(std::invalid_argument("a clip of that name has already been added"),
                            fmt::format("{}Can't add sound [{}]", Tag, name));
    }
}

void LocalizationStorage::SetLanguageReady(Language language) {
    // Set first, so that code reached from the calls below already reads the new language.
    loaded_lang = language;
    LocalizationManager::InitLanguageText(language);
    Languages::SaveSetting(language);
    // Raised last, when the clips and the saved choice are in place. The texts may still be
    // loading, so a listener can still meet the former table.
    OnLanguageLoaded().Invoke(language);
}

LocalizationResources::LocalizationResources() {
    AddSounds(nonlanguage_path, false);
}

void LocalizationResources::InitLanguage() {
    LoadLanguage(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language language) {
    // Choosing the present language again neither reloads clips nor raises the event.
    if (language == loaded_lang) {
        return;
    }
    if (Languages::IsAvailable(language)) {
        LoadLanguage(language);
    } else {
        // An unavailable language changes nothing: the former one stays loaded with its clips.
        Log::Error(fmt::format("{}Language are not available for project {}", Tag, EnumName(language)));
    }
}

void LocalizationResources::LoadLanguage(Language language) {
    if (Application::IsDebugBuild()) {
        Log::Info(fmt::format("{}Initialization localization resources for {}", Tag, EnumName(language)));
    }
    // Without this, `AddSound` would refuse the new language's clips wherever the old language has
    // one of the same name.
    language_sounds.clear();
    // The folder bears the enumerator's name, so renaming a language in the enum means renaming
    // its folder.
    AddSounds(multilanguage_path + EnumName(language) + "/", true);
    SetLanguageReady(language);
}

void LocalizationResources::AddSounds(const std::string& folder, bool multilanguage) {
    // An entry here is usually another name for a clip that lies elsewhere, and it is this name that counts.
    for (const std::string& path : Resources::List(folder)) {
        // Entries that don't load as an audio clip are passed over.
        if (const Clip clip = Resources::Load<AudioClip>(path)) {
            const std::string name = path.substr(path.rfind('/') + 1);
            AddSound(name, clip->Renamed(name), multilanguage);
        }
    }
}

}  // namespace zrq
