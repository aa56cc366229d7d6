#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"

/// A number that glides to each new value, from 0 the first time.
class AbstractDynamicValue : public Component {
public:
    float _smooth = 0.3f;

    void SetValue(float value);

protected:
    virtual void OnValueChanged(float value) = 0;

private:
    void OnUpdate() override;

    std::optional<float> _target;
    float _value = 0;
    float _velocity = 0;
};

/// Signed, as the argument of a translated text.
class DynamicValue final : public AbstractDynamicValue {
public:
    Ref<LocalizedTextArgs> _text;

private:
    void OnValueChanged(float value) override;
};

class TextDynamicValue final : public AbstractDynamicValue {
public:
    Ref<ui::Text> _text;
    bool _useSign = false;

private:
    void OnValueChanged(float value) override;
};
