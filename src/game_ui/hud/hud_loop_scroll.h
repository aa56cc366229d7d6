#pragma once

#include "engine/ui/loop_scroll.h"
#include "game_ui/hud/hud_button.h"
#include "windows/framework/windows_manager.h"

/// An endless strip of buttons.
class HudLoopScroll : public Component, public ui::ILoopSource, public ILocalOverlap {
public:
    Ref<ui::LoopScroll> _scroll;
    float _scrollDuration = 0;

    /// For the template. Gives a hidden original, whose action every cell of this kind takes.
    HudButton& AddButton(Template<HudButton> recipe);
    /// Only the first call counts.
    void Init();

    SceneObject& GetObject(int index) override;
    void ReturnObject(SceneObject& target) override;
    void ProvideData(SceneObject& cell, int index) override { cell.SetName(ToText(Wrap(index))); }

private:
    struct Kind {
        Template<HudButton> recipe;
        Ref<HudButton> original;
        std::vector<Ref<HudButton>> pool;
    };

    void Construct(std::shared_ptr<HudButton::Fabric> fabric) { _fabric = std::move(fabric); }
    INJECT(Construct);

    int Wrap(int index) const;

    std::shared_ptr<HudButton::Fabric> _fabric;
    std::vector<Kind> _buttons;
    bool _inited = false;
};
