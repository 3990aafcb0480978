#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zrq/core/localization/localization_storage.h"

namespace zrq {

/// The framework's texts and sound clips in the current language. Every failure is logged, none is thrown.
class LocalizationManager {
public:
    static constexpr std::string_view log_prefix = "LocalizationManager: ";
    static constexpr std::string_view earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
        "scene.";

    /// Loads `target`, or for `None` the detected language.
    static void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target);

    static Language GetLanguage();
    /// Before `Initialize` it only saves the choice, which start-up then finds.
    static void SetLanguage(Language language);
    static SafeEvent<Action<Language>>& OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, const std::string& defValue);
    /// Starts loading the language's table; the one before stays in use until then.
    static void InitLanguageText(Language language);
    static Language loaded_text_lang();
    /// With its dot; empty for a format that the loader refuses.
    static std::string FileExtension(TextFormat format);

    /// The current language's clip of that name, else the one that needs no language, else null.
    static LocalizationStorage::Clip GetSound(const std::string& name);
    static void AddSound(const LocalizationStorage::Clip& clip, bool multilanguage);
};

}  // namespace zrq
