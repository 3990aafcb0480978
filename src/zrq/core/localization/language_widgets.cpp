/*
 * Contains the language button, the toggles that select a language and the panel that slides them
 * into view. A toggle passes its choice to Languages, and the button redraws itself when
 * LocalizationManager reports the language as loaded. The panel only moves and scrolls, using the
 * current language to find the toggle to show.
 */
#include "zrq/core/localization/language_widgets.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/core/localization/languages.h"
#include "zrq/core/localization/localization_manager.h"
#include "zrq/core/widgets/do_smooth_instruction.h"

namespace zrq {

using namespace engine;

namespace {

// Searched from the start, so the order is free. A language without a row, such as English, gets
// "Language: English" from GetLangText.
constexpr std::pair<Language, const char*> Labels[]{
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Hindi, "भाषा हिंदी"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
};

}  // namespace

std::string LangButton::GetLangText(Language language) {
    for (const auto& [labelled, label] : Labels) {
        if (labelled == language) {
            return label;
        }
    }
    return "Language: " + EnumName(language);
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_prefab) {
        return;
    }
    // The list is rebuilt here because Awake may not have run when an editor tool calls this.
    ListIcons();
    for (const auto& child : toggles_parrent->Children()) {
        DestroyImmediate(child);
    }
    // A toggle must know its language by the time it wakes.
    const bool wasActive = toggles_parrent->IsActiveSelf();
    toggles_parrent->SetActive(false);
    for (const Icon& icon : lang_icons) {
        const auto node = Instantiate(toggle_prefab, toggles_parrent);
        node->SetName(EnumName(icon.Of));
        node->SetLocalScale(1);
        // LangToggle::Awake checks this field; if it ran earlier, it would check None in place of
        // the icon's language.
        node->GetComponent<LangToggle>()->lang = icon.Of;
        const auto toggle = node->GetComponent<Toggle>();
        // The flag goes on the toggle's target graphic, or on the toggle's own node if it has
        // none.
        const Node& target = toggle->TargetGraphic ? toggle->TargetGraphic->GetNode() : *node;
        target.GetComponent<Image>()->SetSprite(lang_array[icon.Index]);
        if (const auto group = toggles_parrent->GetComponent<ToggleGroup>()) {
            toggle->SetGroup(group);
        }
    }
    // Restored, not simply switched on, so a container that was hidden stays hidden.
    toggles_parrent->SetActive(wasActive);
}

void LangButton::Awake() {
    if (Languages::available_languages().size() <= 1 && parentSettings) {
        parentSettings->SetActive(false);
    }
    img = GetComponent<Image>();
    // The image and this list must both be ready before OnEnable, whose ShowLanguage uses them.
    ListIcons();
}

void LangButton::OnEnable() {
    // The event reports only later loads, so the present language is shown by hand first.
    ShowLanguage(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded() += {this, &LangButton::ShowLanguage};
}

void LangButton::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= {this, &LangButton::ShowLanguage};
}

void LangButton::ListIcons() {
    lang_icons.clear();
    for (std::size_t index = 0; index < lang_array.size(); ++index) {
        // Empty slots are skipped but still counted: with an empty first slot and a French flag
        // second, French gets Index 1 although it is first in lang_icons.
        if (!lang_array[index]) {
            continue;
        }
        const std::string name = lang_array[index]->GetName();
        const Language language = Utils::ToEnum(name, Language::None);
        if (language == Language::None) {
            Log::Info("LangButton: Key are not language " + name);
        } else if (const auto known = std::ranges::find(lang_icons, language, &Icon::Of); known != lang_icons.end()) {
            // For a repeated language the later flag wins but the first place is kept: English,
            // French, English lists English with Index 2, then French with Index 1.
            known->Index = index;
        } else {
            lang_icons.push_back({language, index});
        }
    }
}

// A language without a flag leaves the old sprite in place and logs an error, yet the label still
// changes.
void LangButton::ShowLanguage(Language language) {
    if (const auto icon = std::ranges::find(lang_icons, language, &Icon::Of); icon != lang_icons.end()) {
        img->SetSprite(lang_array.at(icon->Index));
    } else {
        Log::Error("No language icon for " + EnumName(language));
    }
    if (language_text) {
        language_text->SetText(GetLangText(language));
    }
}

void LangToggle::Awake() {
    if (Languages::IsAvailable(lang)) {
        ToggleButton::Awake();
    } else {
        // The base Awake is skipped for a language that is not offered.
        GetNode().SetActive(false);
    }
}

void LangToggle::Start() {
    if (lang == Languages::GetLanguage()) {
        SetToggle(true);
    }
}

void LangToggle::OnValueChanged(bool on) {
    // Changes reported before OnEnable are ignored, and so is a toggle going off; otherwise the
    // toggle being left would select its own language again.
    if (initialized && on) {
        Languages::SetLanguage(lang);
    }
}

void SlidingPanel::Init() {
    if (!scroller) {
        scroller = GetNode().GetComponentInChildren<ScrollRect>();
    }
    if (scroller) {
        // Collected once, so toggles added later are unknown to ScrollToCurrent until Init runs
        // again.
        children = scroller->Content->GetComponentsInChildren<LangToggle>();
    } else {
        Log::Info("Scroller is null, not language panel");
    }
    if (Rotator) {
        Rotator->SetLocalRotation(0);
    }
    isMoving = false;
    // Replaces whatever value the scene gave sliderShown; default_hidden alone decides the start.
    sliderShown = !default_hidden;
    if (default_hidden) {
        // The closed position is the origin, the same one that ShowMenu slides back to.
        Slider->SetLocalPosition({});
    }
}

void SlidingPanel::ShowMenu() {
    // A tap in mid-slide must stop the running slide, or two would move the same node. The new one
    // sets out from wherever the panel is now.
    StopAllRoutines();
    sliderShown = !sliderShown;
    if (sliderShown) {
        ScrollToCurrent();
    }
    isMoving = true;
    // The turn and the slide last equally long, so it does not matter which of them clears
    // isMoving.
    const auto slide = [this](DoSmoothInstruction instruction) {
        StartRoutine(instruction.OnComplete({this, [this] { isMoving = false; }}).Run());
    };
    if (Rotator) {
        slide({Rotator->LocalRotation(), sliderShown ? 180.f : 0.f, sliderDeuration,
               Action<float>(Rotator, &Node::SetLocalRotation)});
    }
    // A slider of 300 by 400 with direction {0, 1} opens to (0, 400) and closes to (0, 0).
    slide({Slider->LocalPosition(), sliderShown ? Slider->Size() * slide_direction : Vec2(), sliderDeuration,
           Action<Vec2>(Slider, &Node::SetLocalPosition)});
}

void SlidingPanel::ScrollToCurrent() {
    const auto current = std::ranges::find_if(
        children, [](const auto& child) { return child && child->lang == Languages::GetLanguage(); });
    if (current == children.end()) {
        return;
    }
    const auto last = static_cast<float>(children.size() - 1);
    // The third of five toggles gives 2 / 4 = 0.5. A lone toggle would divide zero by zero, so it
    // gets 1.
    const float position = last > 0 ? static_cast<float>(current - children.begin()) / last : 1;
    // The position is worked out now and captured by value; only its use is put off.
    NextFrameCall::Add({scroller, [view = scroller, position] {
                            if (view->Vertical) {
                                // The vertical scale runs the other way: the first toggle gets 1
                                // and the last 0. A view that scrolls both ways is moved only
                                // vertically.
                                view->SetVerticalNormalizedPosition(1 - position);
                            } else if (view->Horizontal) {
                                view->SetHorizontalNormalizedPosition(position);
                            }
                        }});
}

}  // namespace zrq
