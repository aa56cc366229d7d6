#pragma once

#include <unordered_map>

#include "foundation/prelude.h"
#include "server/records/resource.h"

namespace Core::Managers {
class Resources;
}

namespace Core::Catalogs {

/// The picture of every resource: `Global<ResourceIcons>()[resourceId]`. Each is an emoji, so its name can also stand
/// in a text. Look-ups by id give the default picture until start-up has injected the catalog and it has loaded.
class ResourceIcons final : public Object {
public:
    ResourceIcons();

    void Init(std::shared_ptr<Managers::Resources> resources) { _resources = std::move(resources); }

    /// By a resource's `icon`, or "energy".
    const Sprite& Get(const std::string& iconName) const;
    const Sprite& operator[](const std::string& iconName) const { return Get(iconName); }
    const Sprite& operator[](const Resource& resource) const { return Get(resource.icon); }
    const Sprite& operator[](int resourceId) const;
    const Sprite& GetByResourceStringId(const std::string& textId) const;

private:
    std::unordered_map<std::string, Sprite> _sprites;
    Sprite _default;
    std::shared_ptr<Managers::Resources> _resources;
    INJECT(Init);
};

} // namespace Core::Catalogs

using Core::Catalogs::ResourceIcons;
