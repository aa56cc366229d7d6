/*
 * Declares an identifier that wraps another and can be overridden by a stored one.
 */
#pragma once

#include "foundation/storage/prefs_data.h"
#include "server/device/device_id.h"

/// Lets a developer play as another device. The override outlasts restarts.
class ReplacebleDeviceId : public Object, public IDeviceId {
public:
    struct Data {
        std::optional<std::string> Id;

        // An empty text counts as no override, so replacing with one has the same effect as
        // Clear().
        bool Exists() const { return Id && !Id->empty(); }
        JSON_FIELDS(Data, Id)
    };

    explicit ReplacebleDeviceId(std::shared_ptr<IDeviceId> id);

    std::string Value() const override;
    bool Replaced() const;
    void Replace(std::string deviceId);
    void Clear();

private:
    std::shared_ptr<IDeviceId> _id;
    PrefsData<Data> _replace;
};

STORED_TYPE_NAME(ReplacebleDeviceId::Data, "Data");
