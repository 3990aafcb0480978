#pragma once

#include "game/core/prelude.h"

namespace game {

namespace Project::Controllers {

/// The language of the game's texts, logos and voice, as a code such as "en" or "zh-CN". The framework has a language
/// of its own, which only gives the first choice.
class LocalizationController : public Component {
public:
    static constexpr const char* LanguageKey = "LocalizationController_languageCode";

    static Event<>& OnLanguageChanged();

    /// An unsupported code loads English. True if the code was supported and wasn't loaded already.
    static bool ChangeLanguage(const std::string& languageCode, bool saveIfSuccess);
    static bool ChangeNext(bool saveIfSuccess);
    /// The saved code, else the device's.
    static std::string GetCurrentLanguageCode();

    static std::string GetText(const std::string& value, const std::string& defaultValue);
    static std::string GetLanguageName();
    static std::string GetNextLanguageName();

    void Awake() override;
    void Start() override;

    BOOST_DESCRIBE_CLASS(LocalizationController, (Component), (), (), ())
};

}  // namespace Project::Controllers

using Project::Controllers::LocalizationController;

/// Keeps the text on its node in the game's language.
class LocalText : public Component {
public:
    /// Takes effect at the end of the frame.
    void SetText();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetText(); }

    std::string Key;

private:
    Routine Refill();

    BOOST_DESCRIBE_CLASS(LocalText, (Component), (Key, SetText), (), ())
};

/// A flag and a logo for each language.
class LocalizationInfo : public Asset {
public:
    struct IconInfo {
        std::string LanguageCode;
        std::shared_ptr<Sprite> Icon;
        std::shared_ptr<Sprite> Logo;

        BOOST_DESCRIBE_CLASS(IconInfo, (), (LanguageCode, Icon, Logo), (), ())
    };

    std::shared_ptr<Sprite> GetCurrentFlagSprite() const { return Current().Icon; }
    std::shared_ptr<Sprite> GetCurrentLogoSprite() const { return Current().Logo; }

    std::vector<IconInfo> IcosInfos;

private:
    IconInfo Current() const;

    BOOST_DESCRIBE_CLASS(LocalizationInfo, (Asset), (IcosInfos), (), ())
};

}  // namespace game
