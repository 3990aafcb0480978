#pragma once

#include "zrq/core/language.h"
#include "zrq/core/widgets/click_handlers.h"

namespace engine {
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace zrq {

/// Shows the flag and the name of the framework's language.
class LangButton : public Component {
public:
    static std::string GetLangText(Language language);

    /// For editor tools: fills the container with one toggle for each flag.
    void SpawnToggles();
    Ref<engine::Image> GetButtonImage() const { return img; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<engine::Sprite>> lang_array;  ///< Flags, each named after its language.
    Ref<Node> parentSettings;                                 ///< Hidden when there is no language to choose.
    Ref<Node> toggles_parrent;
    std::shared_ptr<engine::Template> toggle_prefab;
    Ref<engine::Text> language_text;

private:
    struct Icon {
        Language Of;
        std::size_t Index;  ///< In `lang_array`.
    };

    void ListIcons();
    void ShowLanguage(Language language);

    std::vector<Icon> lang_icons;
    Ref<engine::Image> img;

    BOOST_DESCRIBE_CLASS(LangButton, (Component),
                         (lang_array, parentSettings, toggles_parrent, toggle_prefab, language_text), (), ())
};

/// Selects its language. It hides itself if the project doesn't offer that.
class LangToggle : public ToggleButton {
public:
    void Awake() override;
    void OnEnable() override { initialized = true; }
    void Start() override;

    Language lang = Language::None;

private:
    void OnValueChanged(bool on) override;

    bool initialized = false;

    BOOST_DESCRIBE_CLASS(LangToggle, (ToggleButton), (lang), (), ())
};

/// Slides a list of language toggles in and out, by its own size.
class SlidingPanel : public Component {
public:
    virtual void Init();
    /// Opens it at the current language, or closes it.
    void ShowMenu();

    void Awake() override { Slider = GetNode(); }
    void Start() override { Init(); }

    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    Ref<Node> Rotator;                 ///< Such as an arrow, which turns round as the panel opens.
    Ref<engine::ScrollRect> scroller;  ///< The first one below it unless set.
    Vec2 slide_direction{0, 1};
    float sliderDeuration = 0.5f;

private:
    void ScrollToCurrent();

    Ref<Node> Slider;
    std::vector<Ref<LangToggle>> children;

    BOOST_DESCRIBE_CLASS(SlidingPanel, (Component),
                         (default_hidden, sliderShown, isMoving, Rotator, scroller, slide_direction, sliderDeuration,
                          ShowMenu),
                         (), ())
};

}  // namespace zrq
