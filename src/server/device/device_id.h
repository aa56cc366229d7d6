#pragma once

#include "engine/prelude.h"

/// What a guest signs in with. It is a credential: keep it out of logs.
class IDeviceId {
public:
    virtual ~IDeviceId() = default;
    virtual std::string Value() const = 0;
};

/// The platform's own identifier.
class DeviceId : public Object, public IDeviceId {
public:
    std::string Value() const override;
};

/// An identifier that a tool's scene sets.
class InspectorDeviceId : public Component, public IDeviceId {
public:
    std::string _id;

    std::string Value() const override { return _id; }
};
