/*
 * Gives the program its texts and clips in the chosen language, through static methods over one
 * shared `State`. `Initialize` stores the storage and has it pick a language; the storage then
 * calls back into `InitLanguageText`, which starts a `LoadableLangText`. Its result arrives in
 * `OnTextLoaded`, which puts the table in place or falls back to the main language. Clips are
 * looked up in the storage directly. Before these parts are there, lookups log an error and return
 * the default or null.
 */
#include "zrq/core/localization/localization_manager.h"

#include <fmt/format.h>

#include "engine/assets/enum_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/system/log.h"
#include "engine/system/run_state.h"
#include "zrq/core/localization/languages.h"
#include "zrq/core/localization/loadable_lang_text.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

namespace {

struct State {
    std::shared_ptr<LocalizationText> localization_text;
    std::shared_ptr<LocalizationStorage> storage;
    // The language asked for last, which can differ from that of `localization_text` while a load
    // is running or after one has failed.
    Language wanted_text_lang = Language::None;
};

State& Current() {
    return RunState<State>();
}

bool UsesTexts() {
    return ZRQSettings::settings().locale_text_format != TextFormat::none;
}

void LogEarlyTry(std::string_view what, std::string_view name) {
    Log::Error(fmt::format("{}You try to {} [{}] early. {}", LocalizationManager::log_prefix, what, name,
                           LocalizationManager::earlyTryMessage));
}

void OnTextLoaded(std::shared_ptr<LocalizationText> table, bool success, Language language) {
    if (language != Current().wanted_text_lang) {
        return;  // A slow download must not replace the table of a later choice.
    }
    if (success) {
        // `loaded_text_lang` reads this mark, and `InitLanguageText` compares against it to skip a
        // needless load.
        table->loaded_lang = language;
        Current().localization_text = std::move(table);
        return;
    }
    // The fallback makes the main language the wanted one. If that fails too, the condition is
    // false and the attempts end, with the former table, if there is one, still in use.
    if (language != Languages::GetMainLanguage()) {
        LocalizationManager::InitLanguageText(Languages::GetMainLanguage());
    }
    Log::Warning(fmt::format("{}Text file for {} not found !", LocalizationManager::log_prefix, EnumName(language)));
}

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
    // Stored before the language is set up, because that step announces the language, and a
    // listener may call `GetLanguage` or `GetSound` at once.
    Current().storage = storage_handler;
    target == Language::None ? storage_handler->InitLanguage() : storage_handler->InitLanguage(target);
}

Language LocalizationManager::GetLanguage() {
    return Current().storage ? Current().storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language language) {
    if (const auto storage = Current().storage) {
        // No saving here: the storage does that itself once it has taken the language.
        storage->InitLanguage(language);
    } else if (Languages::IsAvailable(language)) {
        Languages::SaveSetting(language);
    }
}

std::string LocalizationManager::GetString(std::string_view key) {
    return GetString(key, LocalizationText::empty);
}

std::string LocalizationManager::GetString(std::string_view key, const std::string& defValue) {
    if (Current().localization_text) {
        return Current().localization_text->Get(key, defValue);
    }
    // With the text format `none` no table is ever expected, so the default is returned without an
    // error.
    if (UsesTexts()) {
        LogEarlyTry("get the string", key);
    }
    return defValue;
}

void LocalizationManager::InitLanguageText(Language language) {
    // Recorded even if nothing needs loading. Say English is loaded, French is downloading and
    // English is chosen again: the method returns below, but French is no longer wanted, so
    // `OnTextLoaded` drops it when it arrives.
    Current().wanted_text_lang = language;
    if (!UsesTexts() || loaded_text_lang() == language) {
        return;
    }
    const auto& settings = ZRQSettings::settings();
    const auto loader = std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                           &OnTextLoaded, language);
    // A loader that refused its format is already done after construction and has no callback
    // left, so it must not be started.
    if (!loader->isDone()) {
        loader->LoadOnZeroScene();
    }
}

Language LocalizationManager::loaded_text_lang() {
    return Current().localization_text ? Current().localization_text->loaded_lang : Language::None;
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            return ".json";
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            return ".xml";
        default:
            return "";
    }
}

LocalizationStorage::Clip LocalizationManager::GetSound(const std::string& name) {
    const auto& storage = Current().storage;
    if (!storage) {
        LogEarlyTry("get the AudioClip", name);
        return nullptr;
    }
    if (const auto clip = storage->TryGetSoundLang(name)) {
        return *clip;
    }
    // While the storage holds no language-free clips, this finds a null clip. Null is then
    // returned from here, and the error below isn't logged.
    if (const auto clip = storage->TryGetSoundNonLang(name)) {
        return *clip;
    }
    Log::Error(fmt::format("{}Sound [{}] not found!", log_prefix, name));
    return nullptr;
}

void LocalizationManager::AddSound(const LocalizationStorage::Clip& clip, bool multilanguage) {
    if (!clip) {
        Log::Error(fmt::format("{}You try to add the NULL AudioClip", log_prefix));
    } else if (!Current().storage) {
        // The clip's own name becomes its key, so a clip has to carry its final name before it is
        // added.
        LogEarlyTry("add the AudioClip", clip->GetName());
    } else {
        Current().storage->AddSound(clip->GetName(), clip, multilanguage);
    }
}

}  // namespace zrq
