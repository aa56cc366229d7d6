/*
 * Asks the platform for its identifier on each call, storing nothing.
 */
#include "server/device/device_id.h"

#include "engine/platform/device.h"

std::string DeviceId::Value() const {
    return engine::Device::UniqueIdentifier();
}
