/*
 * Answers with the stored override if there is one, else with the wrapped identifier.
 */
#include "server/device/replaceble_device_id.h"

ReplacebleDeviceId::ReplacebleDeviceId(std::shared_ptr<IDeviceId> id)
    : _id(std::move(id)), _replace("ReplacebleDeviceId") {}

std::string ReplacebleDeviceId::Value() const {
    return Replaced() ? *_replace.Value().Id : _id->Value();
}

bool ReplacebleDeviceId::Replaced() const {
    return _replace.HasValue() && _replace.Value().Exists();
}

void ReplacebleDeviceId::Replace(std::string deviceId) {
    _replace.SetValue({std::move(deviceId)});
}

void ReplacebleDeviceId::Clear() {
    // Stores an empty record, which Exists() rejects, so Value() falls back.
    _replace.SetValue({});
}
