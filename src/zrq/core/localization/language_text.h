#pragma once

#include "zrq/core/language.h"
#include "zrq/prelude.h"

namespace engine {
class Text;
}

namespace zrq {

/// A mark for a scene editor: the field holds a text key. It means nothing to the running game.
struct LocalizedTextKeyAttribute {};

/// Keeps the text on its node in the framework's language.
class LanguageTextBase : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(Language language);
    virtual std::string Translate(const engine::Text& text) = 0;

    BOOST_DESCRIBE_CLASS(LanguageTextBase, (Component), (), (), ())
};

class LanguageTextKey : public LanguageTextBase {
public:
    std::string text_key;
    /// For a table that lacks the key; the scene's own text unless set.
    std::string defaultValue;

private:
    std::string Translate(const engine::Text& text) override;

    BOOST_DESCRIBE_CLASS(LanguageTextKey, (LanguageTextBase), (text_key, defaultValue), (), ())
};

/// Obsolete: `LanguageTextKey` takes any key.
class LanguageText : public LanguageTextBase {
public:
    enum class AliasNames { play_btn };
    BOOST_DESCRIBE_NESTED_ENUM(AliasNames, play_btn)

    AliasNames alias = AliasNames::play_btn;

private:
    std::string Translate(const engine::Text& text) override;

    BOOST_DESCRIBE_CLASS(LanguageText, (LanguageTextBase), (alias), (), ())
};

}  // namespace zrq
