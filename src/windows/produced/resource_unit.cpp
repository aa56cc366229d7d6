#include "windows/produced/resource_unit.h"

#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/resource_icons.h"

void AbstractResourceUnit::Init(const ::Resource& resource, float amountBonus, float speedBonus) {
    Init(resource, RoundToInt(amountBonus * 100), RoundToInt(speedBonus * 100));
}

void AbstractResourceUnit::Init(const ::Resource& resource, int amountPercent, int speedPercent) {
    _resource = resource;
    // Far beyond any real bonus, and far from where the arithmetic on it would overflow.
    constexpr int kLimit = 1'000'000;
    Init(std::clamp(amountPercent, -kLimit, kLimit), std::clamp(speedPercent, -kLimit, kLimit));
}

Sprite AbstractResourceUnit::Sprite() const {
    return Global<ResourceIcons>()[_resource.id];
}

Sprite AbstractResourceUnit::Background() const {
    return Global<CraftCategoryCatalog>()[_resource.craftCategory].Background();
}

std::string AbstractResourceUnit::Format(int relativePercent) {
    return engine::Format(relativePercent > 0 ? "+{0}%" : "{0}%", relativePercent);
}

Color AbstractResourceUnit::EvaluateValueColor(int relativePercent) {
    static const engine::Gradient kScale{
        {{0, Color::Hex(0xff0000)}, {0.3f, Color::Hex(0xfedc60)}, {1, Color::Hex(0x3dc2a7)}}};
    return kScale.Evaluate(engine::InverseLerp(MinPercentValue, MaxPercentValue, static_cast<float>(relativePercent)));
}

void ResourceUnit::Init(int amountPercent, int speedPercent) {
    if (_icon) _icon->SetSprite(Sprite());
    if (_background) _background->SetSprite(Background());
    if (_bonusesRoot) _bonusesRoot->SetActive(amountPercent != 100 || speedPercent != 100);
    Write(_speed, speedPercent - 100);
    Write(_amount, amountPercent - 100);
}

void ResourceUnit::Write(const Ref<ui::Text>& text, int relativePercent) const {
    if (!text) return;
    const bool shown = relativePercent != 0 || _displayZeroPercents;
    text->SetText(shown ? Format(relativePercent) : "").SetActive(shown);
    if (shown && _useGradientColor) text->SetColor(EvaluateValueColor(relativePercent));
}

void BicolorBonusesResourceUnit::Bonus::Show(int percent) const {
    const Color color = percent == 100 ? _zero : percent < 100 ? _negative : _positiove;
    _amount->SetText(Format(percent - 100)).SetColor(color);
    _toColor->SetColor(color);
    _root->SetActive(percent != 100 || _displayZeroBonus);
}

void BicolorBonusesResourceUnit::Init(int amountPercent, int speedPercent) {
    _speed.Show(speedPercent);
    _amount.Show(amountPercent);
}

void CombinedResourceUnit::Init(int amountPercent, int speedPercent) {
    for (const auto& unit : _units) unit->Init(Resource(), amountPercent, speedPercent);
}

void SimpleResourceUnit::Init(int, int) {
    _icon->SetSprite(Sprite());
    _background->SetSprite(Background());
}
