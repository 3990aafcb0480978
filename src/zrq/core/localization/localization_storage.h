#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "zrq/basement/safe_event.h"
#include "zrq/core/language.h"

namespace engine {
class AudioClip;
}

namespace zrq {

/// Holds the sound clips of the current language and those that need none. Names are matched in any letter case.
class LocalizationStorage {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    virtual ~LocalizationStorage() = default;

    static SafeEvent<Action<Language>>& OnLanguageLoaded();

    /// Loads the detected language.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language language) = 0;
    /// The detected language while none is loaded.
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    virtual std::optional<Clip> TryGetSoundLang(const std::string& name) const;
    /// While there are no such clips at all, every name is found, as a null clip.
    virtual std::optional<Clip> TryGetSoundNonLang(const std::string& name) const;

    /// A second clip of the same name is logged and refused.
    void AddSound(const std::string& name, const Clip& clip, bool multilanguage);

protected:
    /// Loads the language's texts, saves the choice and announces it.
    void SetLanguageReady(Language language);

    std::map<std::string, Clip> language_sounds;
    std::map<std::string, Clip> nonlanguage_sounds;
    Language loaded_lang = Language::None;
};

/// Takes the clips from the resources folder.
class LocalizationResources : public LocalizationStorage {
public:
    static constexpr char multilanguage_path[] = "Sounds/MultiLanguage/";
    static constexpr char nonlanguage_path[] = "Sounds/NonLanguage/";

    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Language language) override;

private:
    void LoadLanguage(Language language);
    void AddSounds(const std::string& folder, bool multilanguage);
};

}  // namespace zrq
