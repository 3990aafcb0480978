/*
 * Keeps a line of text and mirrors it, with a cursor or as stars, into a text component. A press
 * gives focus; `Update` then erases, appends what was typed and decides whether the edit goes on.
 * Text from code and from the keyboard passes the same filter in `Append`, and `Show` must follow
 * changes to the text or the focus.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"

namespace engine {

void InputField::SetText(std::string text) {
    m_Text.clear();
    Append(text);
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsUsable()) {
        // `Update` ends the edit unless this node is the selected one.
        Pointers::SetSelected(GetNode());
        m_IsFocused = true;
        Show();
    }
}

// Drops the focus without calling `OnEndEdit`.
void InputField::OnDisable() {
    Selectable::OnDisable();
    m_IsFocused = false;
    Show();
}

void InputField::Update() {
    if (!m_IsFocused) {
        return;
    }
    const bool erases = Input::WasPressed(KeyCode::Backspace);
    if (erases) {
        EraseLast();
    }
    Append(Input::TypedText());
    // Tested after appending, so text typed in the same frame as the return key still counts.
    m_IsFocused = Pointers::Selected() == &GetNode() && IsUsable() && !Input::WasPressed(KeyCode::Return);
    if (erases || !Input::TypedText().empty() || !m_IsFocused) {
        Show();
    }
    if (!m_IsFocused) {
        // Handlers get a copy, so one that calls `SetText` doesn't change the string it is
        // reading.
        OnEndEdit(std::string(m_Text));
    }
}

void InputField::Append(std::string_view typed) {
    while (!typed.empty()) {
        const char* start = typed.data();
        const char32_t character = TakeCharacter(typed);
        if (Content == InputContent::Pin ? character >= '0' && character <= '9'
                                         : character >= ' ' && character != ReplacementCharacter) {
            m_Text.append(start, typed.data());
        }
    }
}

// Walks from the front to find where the last character starts, so that one of several bytes goes
// whole.
void InputField::EraseLast() {
    std::size_t last = 0;
    for (std::string_view rest = m_Text; !rest.empty(); TakeCharacter(rest)) {
        last = m_Text.size() - rest.size();
    }
    m_Text.resize(last);
}

void InputField::Show() {
    if (TextComponent) {
        const std::string shown = Content == InputContent::Pin ? std::string(m_Text.size(), '*') : m_Text;
        TextComponent->SetText(m_IsFocused ? shown + '|' : shown);
    }
}

}  // namespace engine
