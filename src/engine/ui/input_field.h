#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

enum class InputContent {
    Standard,
    Pin,  ///< Digits only, shown as stars.
};
BOOST_DESCRIBE_ENUM(InputContent, Standard, Pin)

/// One line to type in. A press starts the edit; the return key or a press elsewhere ends it.
class InputField : public Selectable {
public:
    Ref<Text> TextComponent;
    InputContent Content = InputContent::Standard;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return m_Text; }
    /// Keeps the characters that the content allows.
    void SetText(std::string text);
    bool IsFocused() const { return m_IsFocused; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDisable() override;
    void Update() override;

private:
    void Append(std::string_view typed);
    void EraseLast();
    void Show();

    std::string m_Text;
    bool m_IsFocused = false;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable), (TextComponent, Content), (), ())
};

}  // namespace engine
