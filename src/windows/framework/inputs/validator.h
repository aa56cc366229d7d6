#pragma once

#include "engine/prelude.h"
#include "engine/ui/input_field.h"

/// Keeps a verdict on the text of one field. A window holds it as a member.
class Validator : public Object {
public:
    Ref<ui::InputField> _input;

    /// Follows the field from now on.
    void Init() {
        _input->onValueChanged.Add(this, [this](const std::string&) { Validate(); });
        Validate();
    }

    void Validate() { _valid = IsValid(Value()); }
    bool Valid() const { return _valid; }
    const std::string& Value() const { return _input->GetText(); }

protected:
    virtual bool IsValid(const std::string& text) const = 0;

private:
    bool _valid = false;
};
