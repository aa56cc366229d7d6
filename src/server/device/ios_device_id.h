#pragma once

#include "foundation/storage/prefs_data.h"
#include "server/device/device_id.h"

/// For phones that withhold their advertising identifier and may change their own: the first one seen is kept.
class IOSDeviceId : public Object, public IDeviceId {
public:
    IOSDeviceId();

    std::string Value() const override { return _savedId.Value(); }

private:
    PrefsData<std::string> _savedId;
};
