/*
 * Declares the panels that edit requirements, all behind one base class, so that their owner can
 * offer a kind to each without knowing which one serves it. Type() makes that choice. Some panels
 * serve one fixed kind; others derive it from a public field, which has to be set before the panel
 * is first used, or the panel answers for the default kind.
 */
#pragma once

#include "devtools/quest_editor/widgets/dropdown.h"
#include "devtools/quest_editor/widgets/item_sources.h"
#include "foundation/prelude.h"

namespace Core::Quests::Tools {

/// Edits the requirements of one kind.
class RequirementDataDisplay : public Component {
public:
    // Switched on and off by the Init that takes a kind, so just the matching panel is seen.
    Ref<SceneObject> _root;

    // Has to agree with the kind that Format writes, or the saved object would belong to another
    // panel when it is loaded again.
    virtual RequirementType Type() const = 0;
    // An override in a derived class hides the overload that takes a kind from lookup there, so
    // that one is called through the base class.
    virtual void Init(const Json& requirement) = 0;
    /// Throws FormatError for an input that is no whole number.
    virtual Json Format() const = 0;

    /// Shows and fills the panel if it serves this kind, and hides it otherwise.
    void Init(RequirementType type, const Json& requirement);
    // An empty result means that the panel serves another kind; errors in the input are thrown
    // instead.
    std::optional<Json> TryFormat(RequirementType type) const;
};

// For kinds that have nothing to fill in: one class serves them all, told apart by _type.
class EmptyRequirementDataDisplay final : public RequirementDataDisplay {
public:
    RequirementType _type{};

    RequirementType Type() const override { return _type; }
    void Init(const Json&) override {}
    Json Format() const override;
};

/// Writes at least 1.
class AmountRequirementDataDisplay : public RequirementDataDisplay {
public:
    // Selects the kind and is also written into the saved record.
    RequirementType _type{};
    Ref<ui::InputField> _amount;

    RequirementType Type() const override { return _type; }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

// Behaves just as its base does, with the lower bound of 1 and the kind taken from _type.
class ClaimCrystalsRequiromentDisplay final : public AmountRequirementDataDisplay {};

class ProduceGoodsRequirementDataDisplay final : public RequirementDataDisplay {
public:
    Ref<ui::InputField> _amount;

    RequirementType Type() const override { return RequirementType::ProduceGoods; }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

// Serves two kinds that share the same inputs and the same record; _mode tells which.
class SpecificGoodsRequirementDataDisplay final : public RequirementDataDisplay {
public:
    enum class Mode { Produce, Give };

    // Without a setting this is Produce, the first enumerator.
    Mode _mode{};
    Ref<Dropdown> _resource;
    Ref<ui::InputField> _amount;

    RequirementType Type() const override {
        return _mode == Mode::Give ? RequirementType::GiveGoods : RequirementType::ProduceSpecificGood;
    }
    void Init(const Json& requirement) override;
    Json Format() const override;

private:
    void Construct(std::shared_ptr<IResourcesSource> resources) { _resources = std::move(resources); }
    INJECT(Construct);

    // Init asks it for the choices, so Construct has to run before that.
    std::shared_ptr<IResourcesSource> _resources;
};

class BuildBuildingRequirementDataDisplay final : public RequirementDataDisplay {
public:
    Ref<ui::Toggle> _any;
    Ref<SceneObject> _idRoot;
    Ref<Dropdown> _buildingId;
    Ref<ui::InputField> _amount;

    RequirementType Type() const override { return RequirementType::BuildBuilding; }
    void Init(const Json& requirement) override;
    Json Format() const override;

private:
    void Construct(std::shared_ptr<IBuildingTypesSource> buildings) { _buildings = std::move(buildings); }
    INJECT(Construct);
    // Follows the toggle by polling, so the input is also right after Init has set the toggle in
    // code. Hiding it leaves its value in place.
    void OnUpdate() override { _idRoot->SetActive(!_any->IsOn()); }

    std::shared_ptr<IBuildingTypesSource> _buildings;
};

class OrdersRequirementDataDisplay final : public RequirementDataDisplay {
public:
    // Left at false, the panel serves RejectOrders.
    bool _complete = false;
    Ref<ui::InputField> _count;

    RequirementType Type() const override {
        return _complete ? RequirementType::CompleteOrders : RequirementType::RejectOrders;
    }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

// The kind is fixed, so the panel needs no field set to choose it.
class LevelUpBuildingRequirementDataDisplay final : public RequirementDataDisplay {
public:
    Ref<ui::InputField> _levelUps;

    RequirementType Type() const override { return RequirementType::LevelUpBuilding; }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

class GoldRequirementDataDisplay final : public RequirementDataDisplay {
public:
    // Left at false, the panel serves SpendCurrency. Format writes the flag beside the kind, so
    // the two always agree.
    bool _earn = false;
    Ref<ui::InputField> _amount;
    Ref<Dropdown> _currency;

    RequirementType Type() const override {
        return _earn ? RequirementType::EarnCurrency : RequirementType::SpendCurrency;
    }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

class CompleteQuestsRequirementDataDisplay final : public RequirementDataDisplay {
public:
    Ref<ui::InputField> _amount;
    // Holds a QuestTemplateType as its int value.
    Ref<Dropdown> _questType;

    RequirementType Type() const override { return RequirementType::CompleteQuestTypes; }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

class ClearTerritoryRequirementDataDisplay final : public RequirementDataDisplay {
public:
    Ref<ui::InputField> _amount;

    RequirementType Type() const override { return RequirementType::ClearTerritory; }
    void Init(const Json& requirement) override;
    Json Format() const override;
};

} // namespace Core::Quests::Tools
