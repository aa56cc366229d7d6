#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"
#include "state/catalogs/resources.h"
#include "state/client_catalogs/resource_icons.h"

/// A poster that shows the game's own goods once their catalog is known. Until then it stays as its template drew it.
class ResourcesPoster : public Component {
protected:
    virtual void Init(const std::vector<Resource>& resources) = 0;

private:
    void Construct(std::shared_ptr<Core::Managers::Resources> resources);
    INJECT(Construct);
};

/// Distinct icons, picked at random.
class RandomPoster final : public ResourcesPoster {
public:
    std::vector<Ref<ui::Image>> _icons;

private:
    void Init(const std::vector<Resource>& resources) override;
    void OnStart() override;

    std::vector<std::string> _resourceIds;
};

class CraftPosterIngredient : public Component {
public:
    Ref<ui::Image> _icon;
    /// The object at index n shows the number n. Entries may be empty.
    std::vector<Ref<SceneObject>> _numbers;

    void Init(const std::string& icon, float amount);
};

/// One recipe with enough ingredients to fill the slots.
class CraftPoster final : public ResourcesPoster {
public:
    std::vector<Ref<CraftPosterIngredient>> _ingredients;
    Ref<ui::Image> _result;

private:
    struct Ingredient {
        std::string Icon;
        float Amount = 0;
    };
    struct Unit {
        std::string Result;
        std::vector<Ingredient> Ingredients;
    };

    void Init(const std::vector<Resource>& resources) override;
    void OnStart() override;

    std::vector<Unit> _data;
};
