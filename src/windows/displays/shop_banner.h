#pragma once

#include <functional>

#include "engine/prelude.h"
#include "engine/ui/button.h"

/// An advertisement for special buildings, with a reverse side that explains them.
class ShopBanner : public Component {
public:
    Ref<ui::Button> _goToShop;
    std::vector<Ref<ui::Button>> _flipInfo;
    Ref<SceneObject> _info;

    void Init(std::function<void()> onShop) {
        _goToShop->SetListener(this, std::move(onShop));
        for (const auto& button : _flipInfo)
            button->SetListener(this, [this] { _info->SetActive(!_info->IsActiveSelf()); });
    }
};
