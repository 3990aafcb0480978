/*
 * Writes localized text into the Text on the same node, once on enabling and again after each
 * language load. The base class subscribes and writes; the derived classes choose the string in
 * Translate.
 */
#include "zrq/core/localization/language_text.h"

#include "engine/ui/text.h"
#include "zrq/core/localization/localization_manager.h"

namespace zrq {

using namespace engine;

// Refresh ignores its argument, so None is only a filler.
void LanguageTextBase::OnEnable() {
    Refresh(Language::None);
    LocalizationManager::OnLanguageLoaded() += {this, &LanguageTextBase::Refresh};
}

void LanguageTextBase::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= {this, &LanguageTextBase::Refresh};
}

void LanguageTextBase::Refresh(Language) {
    const auto text = GetComponent<Text>();
    text->SetText(Translate(*text));
}

std::string LanguageTextKey::Translate(const Text& text) {
    // The first refresh keeps the scene's text before SetText replaces it; any later and a
    // translation would be kept instead.
    if (defaultValue.empty()) {
        defaultValue = text.GetText();
    }
    return LocalizationManager::GetString(text_key, defaultValue);
}

std::string LanguageText::Translate(const Text&) {
    return LocalizationManager::GetString(EnumName(alias));
}

}  // namespace zrq
