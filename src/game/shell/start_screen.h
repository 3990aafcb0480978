#pragma once

#include "game/core/prelude.h"

namespace game {

struct LocalizeLogos {
    Ref<Node> Logo;
    std::string Langage;

    BOOST_DESCRIBE_CLASS(LocalizeLogos, (), (Logo, Langage), (), ())
};

/// Shows the logo of the game's language, or else the first.
class StartScene : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetLogo(); }

    std::vector<LocalizeLogos> Logos;

private:
    void SetLogo();

    BOOST_DESCRIBE_CLASS(StartScene, (Component), (Logos), (), ())
};

/// Loads an image's picture by language: the `SpriteInfo` at the path, with the code after it if that is listed.
class LogoTranslate : public Component {
public:
    static constexpr float SetLogoStartDelay = 0.05f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Ref<Image> LogoImage;
    std::vector<std::string> LanguageIds;
    std::string LogoSpriteInfoPath;

private:
    void SetLogo();

    BOOST_DESCRIBE_CLASS(LogoTranslate, (Component), (LogoImage, LanguageIds, LogoSpriteInfoPath), (), ())
};

/// The play button: the very first time it leads straight into the room, and later to the choice of games.
class FirstLaunch : public Component {
public:
    void Click();

    BOOST_DESCRIBE_CLASS(FirstLaunch, (Component), (Click), (), ())
};

/// Writes the application's version into the text on its node.
class VersionText : public Component {
public:
    void Start() override;

    BOOST_DESCRIBE_CLASS(VersionText, (Component), (), (), ())
};

/// Opens the publisher's page.
class SocialButton : public Component {
public:
    void Awake() override;

    std::string OrvaneUrl;
    Ref<engine::Button> Button;

private:
    void Click();
    void Redirect();

    BOOST_DESCRIBE_CLASS(SocialButton, (Component), (OrvaneUrl, Button), (), ())
};

/// Shows one of two markers once it is told which, and leads to the scene "Consent".
class ConsentStatus : public Component {
public:
    void Awake() override;

    void OptOutAction(bool status);
    /// Only the first call counts.
    void Change();

private:
    Ref<Node> _consentDefault;
    Ref<Node> _consentDisabled;
    bool _clicked = false;

    BOOST_DESCRIBE_CLASS(ConsentStatus, (Component), (OptOutAction, Change), (), (_consentDefault, _consentDisabled))
};

}  // namespace game
