/*
 * Edits text from the keyboard, which one field at a time owns through a shared Keyboard. Focus
 * ends the previous owner's edit before taking over, Unfocus releases ownership and raises
 * onEndEdit, and OnDisable releases it without that event. While focused, OnUpdate applies the
 * keys, then checks whether the edit is over, then places the caret. The cursor counts characters
 * and not bytes, so the text is decoded from UTF-8 before it is indexed.
 */
#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"

namespace engine::ui {
namespace {

struct Keyboard {
    Ref<InputField> owner;
};

} // namespace

void InputField::SetText(std::string text) {
    // ReadKeys calls this on every focused update, so equal text must return early or the change
    // event would be raised each time.
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    // A shorter text could leave the cursor past its end, where the insert and erase in ReadKeys
    // would throw.
    _cursor = std::min(_cursor, DecodeUtf8(_text).size());
    Refresh();
}

bool InputField::IsFocused() const {
    return Global<Keyboard>().owner.Get() == this;
}

bool InputField::AnyFocused() {
    return static_cast<bool>(Global<Keyboard>().owner);
}

void InputField::Focus() {
    if (IsFocused() || !AcceptsInput()) return;
    if (const auto previous = Global<Keyboard>().owner) previous->Unfocus();
    Global<Keyboard>().owner = this;
    _cursor = DecodeUtf8(_text).size();
    _lastKeyTime = Time::UnscaledNow();
    Refresh();
    onSelect();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Ownership goes first, so that Refresh hides the caret and a handler that calls Unfocus again
    // returns at once.
    Global<Keyboard>().owner = nullptr;
    Refresh();
    onEndEdit(_text);
}

void InputField::OnDisable() {
    if (!IsFocused()) return;
    Global<Keyboard>().owner = nullptr;
    Refresh();
}

void InputField::OnUpdate() {
    if (!IsFocused()) return;
    // Keys are read before the end is checked, so characters typed in the same update as Enter
    // still reach onEndEdit.
    ReadKeys();
    const bool submitted = Input::WasPressed(Key::Escape) || (Input::WasPressed(Key::Enter) && !_multiline);
    if (submitted || TouchedElsewhere() || !Interactable()) return Unfocus();

    const Rect caret = _label->CaretRect(_cursor);
    _caret->Node().SetPosition(_label->Node().TransformPoint(Vec3(caret.Center(), 0)));
    // The caret shows for the first 0.6 of each cycle of 1. Moving the cursor restarts the cycle,
    // which keeps the caret visible during typing.
    _caret->SetGroupAlpha(Repeat(Time::UnscaledNow() - _lastKeyTime, 1) < 0.6f ? 1 : 0);
}

bool InputField::TouchedElsewhere() {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !ContainsScreenPoint(touch.position);
    });
}

void InputField::ReadKeys() {
    std::u32string text = DecodeUtf8(_text);
    const size_t cursorBefore = _cursor;

    if (Input::WasPressed(Key::Backspace) && _cursor > 0) {
        // With the cursor at 5, Backspace erases the character at index 4; with Control held it
        // erases all five before the cursor.
        const size_t count = Input::IsHeld(Key::Control) ? _cursor : 1;
        text.erase(_cursor -= count, count);
    }
    // At the end of the text this erases nothing, as an index equal to the size is valid.
    if (Input::WasPressed(Key::Delete)) text.erase(_cursor, 1);
    if (Input::WasPressed(Key::Left) && _cursor > 0) --_cursor;
    if (Input::WasPressed(Key::Right) && _cursor < text.size()) ++_cursor;
    if (Input::WasPressed(Key::Home)) _cursor = 0;
    if (Input::WasPressed(Key::End)) _cursor = text.size();

    std::string typed = Input::TypedText();
    if (Input::IsHeld(Key::Control) && Input::WasPressed(Key{'v'})) typed = Device::Clipboard();
    if (Input::WasPressed(Key::Enter)) typed += '\n';
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool allowed = character >= ' ' || (character == '\n' && _multiline);
        // The limit is checked for each character, so pasting four into a text of three with a
        // limit of five keeps the first two. Line breaks are dropped from a single-line field.
        if (allowed && (_characterLimit == 0 || text.size() < _characterLimit)) text.insert(_cursor++, 1, character);
    }

    if (_cursor != cursorBefore) _lastKeyTime = Time::UnscaledNow();
    SetText(EncodeUtf8(text));
}

void InputField::Refresh() {
    _label->SetText(_text);
    _caret->SetActive(IsFocused());
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (_whenFocused) _whenFocused->SetActive(IsFocused());
}

} // namespace engine::ui
