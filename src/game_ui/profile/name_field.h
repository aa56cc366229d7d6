#pragma once

#include <functional>

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

/// A field for the player's name that cleans up whatever is typed into it.
class NameField : public Component {
public:
    Ref<ui::InputField> _input;
    Ref<ui::Button> _change;
    /// One or the other is enabled, by whether the name is long enough.
    Ref<ui::Text> _changeLabel, _invalidLabel;

    void Init(std::string current, std::function<void(std::string)> onChanged);
    void Verify(const std::string& name);

    /// Without the characters that a name may not hold, with runs of spaces shrunk and rude words starred out.
    static std::string Clean(std::string name);

private:
    void OnCreate() override;

    std::function<void(std::string)> _onChanged;
};
