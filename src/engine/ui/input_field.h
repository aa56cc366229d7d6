#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// A text that the player edits. A tap gives it the keyboard; Enter, Escape or a touch elsewhere ends the edit.
class InputField : public Chain<InputField, Control> {
public:
    Ref<Text> _label;
    /// Shown while the field is empty. Optional.
    Ref<Text> _placeholder;
    Ref<Image> _caret;
    /// Shown while the field has the keyboard. Optional.
    Ref<SceneObject> _whenFocused;
    /// 0 means no limit. It bounds typing, not SetText.
    size_t _characterLimit = 0;
    bool _multiline = false;

    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;
    Signal<> onSelect;

    const std::string& GetText() const { return _text; }
    /// A different text raises the change event at once.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const;
    void Focus();
    void Unfocus();
    /// True while any field has the keyboard, so that shortcuts can hold back.
    static bool AnyFocused();

    void OnPointerClick(const PointerEvent&) override { Focus(); }

protected:
    void OnCreate() override { Refresh(); }
    void OnDisable() override;

private:
    void OnUpdate() override;
    bool TouchedElsewhere();
    void ReadKeys();
    void Refresh();

    std::string _text;
    /// In characters.
    size_t _cursor = 0;
    float _lastKeyTime = 0;
};

} // namespace engine::ui
