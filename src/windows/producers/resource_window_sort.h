/*
 * Declares the sort types, the button that stands for one of them and the drop-down that holds the
 * buttons. A button reports its click by passing itself to the drop-down, which deselects the
 * former button, selects the new one and calls the listener given to Init.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "foundation/storage/prefs_data.h"
#include "windows/energy/energy_sliders.h"

/// Stored as its number.
enum class SortType { Energy, Produrctive, BuildingLevel };

// One choice in the list. It doesn't select itself on a click: the drop-down decides, and calls
// Select or Deselect.
class SortButton : public Component {
public:
    SortType _type{};
    Ref<ui::Button> _button;
    Ref<engine::Animator> _animator;
    /// Triggers.
    std::string _select, _deselect;
    Ref<ui::Text> _label;

    void Init(std::function<void(SortButton&)> onSelected);
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    SortType Type() const { return _type; }
    const std::string& TranslationKey() const { return _label->Key(); }

private:
    // Replays the remembered state, since SetSelected sends no trigger while the button is
    // inactive.
    void OnEnable() override { SetSelected(_selected); }
    void SetSelected(bool selected);

    bool _selected = false;
};

/// The drop-down that chooses how producers are ordered. The choice is kept between runs.
class ResourceWindowSort : public Component {
public:
    Ref<ui::Button> _show, _hide;
    Ref<ui::Text> _label;
    Ref<engine::Animator> _animator;
    /// Triggers.
    std::string _expand, _reduce;
    std::vector<Ref<SortButton>> _buttons;
    Ref<SortButton> _default;
    /// The list opens with the second on the first.
    Ref<SceneObject> _button, _maskRoot;

    // The listener hears of later changes only. A choice already restored is not reported again,
    // so read it with Current.
    void Init(std::function<void(SortType)> onChanged) { _onChanged = std::move(onChanged); }
    // Needs a selected button, which OnCreate provides.
    SortType Current() const { return _selected->Type(); }

private:
    void OnCreate() override;
    void Show();
    void Hide() { _animator->SetTrigger(_reduce); }
    void OnSelected(SortButton& button);

    // Holds the number of a SortType, so reordering the enum would change the meaning of stored
    // choices: 1 now stands for Produrctive. Empty until OnCreate.
    std::optional<PrefsData<int>> _cashed;
    std::function<void(SortType)> _onChanged;
    Ref<SortButton> _selected;
};
