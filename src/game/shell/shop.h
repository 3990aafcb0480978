#pragma once

#include "game/core/popups/popup_controller.h"
#include "game/shell/navigation.h"

namespace game {

class CandyOfferInfo : public Asset {
public:
    int CandiesGiven = 0;

    BOOST_DESCRIBE_CLASS(CandyOfferInfo, (Asset), (CandiesGiven), (), ())
};

/// Makes the button on its node give candies for a rewarded video.
class ShopAdsCandie : public Component {
public:
    void Start() override;

    std::shared_ptr<CandyOfferInfo> Info;

private:
    void Click();
    void RequestVideo();
    void OnGranted();
    void OnShown();
    void OnCancelled();
    void StopListening();

    BOOST_DESCRIBE_CLASS(ShopAdsCandie, (Component), (Info), (), ())
};

/// Greets the child in the shop scene.
class ShopController : public Component {
public:
    void Start() override;

    BOOST_DESCRIBE_CLASS(ShopController, (Component), (), (), ())
};

/// The way into the shop scene.
class ShopButton : public NavigationButton {
public:
    void LoadScene() override;

    BOOST_DESCRIBE_CLASS(ShopButton, (NavigationButton), (), (), ())
};

/// The way out of it.
class ShopCancelButton : public NavigationButton {
public:
    void LoadScene() override;

    BOOST_DESCRIBE_CLASS(ShopCancelButton, (NavigationButton), (), (), ())
};

/// The shop as the candy bar opens it.
class ShopPopup : public PopupController {
public:
    void Show() override;
    void Close(Action<> after = {}) override;

private:
    std::string _cachedSceneState;  ///< The analytics category to go back to.

    BOOST_DESCRIBE_CLASS(ShopPopup, (PopupController), (), (), ())
};

}  // namespace game
