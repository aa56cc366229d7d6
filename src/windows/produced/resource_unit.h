#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"
#include "server/records/resource.h"

/// One thing that a building produces, with the building's bonuses for it. A percent of 100 is no bonus.
class AbstractResourceUnit : public Component {
public:
    static constexpr int MinPercentValue = -20;
    static constexpr int MaxPercentValue = 20;

    /// The bonuses as fractions: 1.05 is 105 percent.
    void Init(const ::Resource& resource, float amountBonus, float speedBonus);
    void Init(const ::Resource& resource, int amountPercent, int speedPercent);

    const ::Resource& Resource() const { return _resource; }
    ::Sprite Sprite() const;
    ::Sprite Background() const;

    /// "+15%", "0%" or "-5%".
    static std::string Format(int relativePercent);
    /// From red through yellow to green.
    static Color EvaluateValueColor(int relativePercent);

protected:
    virtual void Init(int amountPercent, int speedPercent) = 0;

private:
    ::Resource _resource;
};

/// Any of its references may be left empty.
class ResourceUnit : public AbstractResourceUnit {
public:
    Ref<SceneObject> _bonusesRoot;
    Ref<ui::Image> _icon, _background;
    Ref<ui::Text> _speed, _amount;
    bool _useGradientColor = false;
    bool _displayZeroPercents = false;

    using AbstractResourceUnit::Init;

private:
    void Init(int amountPercent, int speedPercent) override;
    void Write(const Ref<ui::Text>& text, int relativePercent) const;
};

class BicolorBonusesResourceUnit final : public AbstractResourceUnit {
public:
    struct Bonus {
        Ref<ui::Text> _amount;
        Ref<ui::Image> _toColor;
        Ref<SceneObject> _root;
        bool _displayZeroBonus = false;
        Color _positiove, _negative, _zero;

        void Show(int percent) const;
    };

    Bonus _speed, _amount;

private:
    void Init(int amountPercent, int speedPercent) override;
};

/// Several units that show the same thing.
class CombinedResourceUnit final : public AbstractResourceUnit {
public:
    std::vector<Ref<AbstractResourceUnit>> _units;

private:
    void Init(int amountPercent, int speedPercent) override;
};

/// Without the bonuses.
class SimpleResourceUnit final : public AbstractResourceUnit {
public:
    Ref<ui::Image> _icon, _background;

private:
    void Init(int, int) override;
};
