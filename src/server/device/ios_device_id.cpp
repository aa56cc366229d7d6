/*
 * Saves the platform's identifier on first use and keeps it afterwards.
 */
#include "server/device/ios_device_id.h"

#include "engine/platform/device.h"

IOSDeviceId::IOSDeviceId() : _savedId("IOSDeviceId_savedId") {
    if (_savedId.Value().empty()) _savedId.SetValue(engine::Device::UniqueIdentifier());
}
