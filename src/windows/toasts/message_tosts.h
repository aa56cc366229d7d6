/*
 * Requests and toasts for plain messages, where Init at most writes arguments into a text.
 * CanMerge decides what a repeat does: a finished building gets a toast of its own, an upgrade
 * updates the toast of the same building, and a fixed message absorbs its repeats.
 */
#pragma once

#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "server/records/building.h"
#include "state/contests/contest_messages.h"
#include "windows/toasts/tost.h"

struct BuildingBuildedRequest : TostRequest {
    // Id must stay declared before Name: members are initialised in the order of their
    // declaration, and Name is made from Id.
    explicit BuildingBuildedRequest(const Building& building) : Id(building.buildingId), Name(ToText(Id)) {}

    int Id;
    /// A building goes by its number.
    std::string Name;
};

class BuildingBuildedTost final : public TostOf<BuildingBuildedRequest> {
public:
    Ref<LocalizedTextArgs> _args;

    bool CanMerge(const Request&) const override { return false; }
    void Init(const Request& request) override {
        // A template whose text takes no arguments may leave _args empty.
        if (_args) _args->SetArgs(request.Name);
    }
};

struct BuildingUpgradedRequest : BuildingBuildedRequest {
    explicit BuildingUpgradedRequest(const Building& building)
        : BuildingBuildedRequest(building), Level(building.level) {}

    int Level;
};

class BuildingUpgradedTost final : public TostOf<BuildingUpgradedRequest> {
public:
    Ref<LocalizedTextArgs> _args;

    bool CanMerge(const Request& request) const override { return _request && _request->Id == request.Id; }
    void Init(const Request& request) override {
        // The latest level replaces the one shown: building 7 going to 3 and then to 4 ends on 4
        // in one toast.
        _request = request;
        _args->SetArgs(request.Name, request.Level);
    }

private:
    std::optional<Request> _request;
};

/// A toast whose template is the whole message.
template <class TRequest>
class FixedTost : public TostOf<TRequest> {
public:
    bool CanMerge(const TRequest&) const override { return true; }
    void Init(const TRequest&) override {}
};

// Empty, yet separate types, since the request type is part of what tells one FixedTost from
// another.
struct NotEnoughEnergyRequest : TostRequest {};
struct ImplementSoonRequest : TostRequest {};
struct OrderCancelledRequest : TostRequest {};

class NotEnoughEnergyTost final : public FixedTost<NotEnoughEnergyRequest> {};
class ImplementSoonTost final : public FixedTost<ImplementSoonRequest> {};
class OrderCancelledTost final : public FixedTost<OrderCancelledRequest> {};
