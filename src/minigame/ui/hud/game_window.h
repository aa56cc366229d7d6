/*
 * Declares the HUD window, whose references are filled in by its template and read through
 * accessors that dereference them unchecked, so these may be called only once the window is built.
 */
#pragma once

#include "minigame/ui/hud/hud_buttons.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold {

/// The HUD. Its buttons look after themselves.
class GameWindow final : public UI::Window {
public:
    // The types need their namespace here, because accessors of the same names hide them inside
    // the class.
    Ref<Emberfold::EggSpawnerButton> _eggSpawnerButton;
    Ref<Emberfold::ShuffleButton> _shuffleButton;
    Ref<Emberfold::CardsButton> _cardsButton;
    Ref<ui::Button> _exit, _settings;
    /// The castle caption, which opens the map.
    Ref<ui::Button> _levelMap;
    Ref<ui::Box> _shopButton;
    Ref<ui::Text> _level, _dragonsLimit;

    void Init(std::function<void()> exit);

    Emberfold::EggSpawnerButton& EggSpawnerButton() const { return *_eggSpawnerButton; }
    Emberfold::ShuffleButton& ShuffleButton() const { return *_shuffleButton; }
    Emberfold::CardsButton& CardsButton() const { return *_cardsButton; }
    ui::Box& ShopButton() const { return *_shopButton; }

private:
    void OnEnable() override;
    void OnUpdate() override;
};

} // namespace Emberfold
