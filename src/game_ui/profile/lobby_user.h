#pragma once

#include "game_ui/profile/name_field.h"

/// The profile's fold-out menus: the account actions, and the form for a new name.
class LobbyUser : public Component {
public:
    /// An object with a button that shows it and one that hides it.
    struct TumblerRoot {
        Ref<SceneObject> _root;
        Ref<ui::Button> _enable, _disable;

        void Init(bool active) const {
            _enable->SetListener(_root.Get(), [root = _root] { root->SetActive(true); });
            _disable->SetListener(_root.Get(), [root = _root] { root->SetActive(false); });
            SetActive(active);
        }
        void SetActive(bool active) const { _root->SetActive(active); }
    };

    TumblerRoot _subMenu, _changeNameMenu;
    Ref<NameField> _nameField;

    void Init(std::string current, std::function<void(std::string)> onNameChanged) {
        _subMenu.Init(false);
        _changeNameMenu.Init(false);
        _nameField->Init(std::move(current), [this, onNameChanged = std::move(onNameChanged)](std::string name) {
            _changeNameMenu.SetActive(false);
            onNameChanged(std::move(name));
        });
    }
};
