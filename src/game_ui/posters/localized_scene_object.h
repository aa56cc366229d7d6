#pragma once

#include "engine/platform/system_language.h"
#include "foundation/prelude.h"
#include "foundation/storage/prefs_data.h"

/// Shows its object in one language only.
class LocalizedSceneObject : public Component {
public:
    SystemLanguage _language = SystemLanguage::English;

private:
    void Construct(std::shared_ptr<IStorage<SystemLanguage>> language) { _storage = std::move(language); }
    INJECT(Construct);

    void OnEnable() override { Follow(); }
    void OnStart() override { Follow(); }
    void OnDestroy() override { _sub.Dispose(); }

    /// The subscription outlasts hiding, so that switching back shows the object again.
    void Follow() {
        _sub.Dispose();
        if (!_storage) return;
        _sub = _storage->AddListener(this, &LocalizedSceneObject::Apply);
        Apply(_storage->Value());
    }

    void Apply(SystemLanguage language) { SetActive(language == _language); }

    std::shared_ptr<IStorage<SystemLanguage>> _storage;
    Subscription _sub;
};
