/*
 * Declares the cell for one avatar and the window that pools such cells; a cell reports taps and
 * drives its own highlight, while the window decides which cell is selected.
 */
#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "foundation/pools/object_pool.h"
#include "state/account/login_manager.h"
#include "state/client_catalogs/avatar_catalog.h"
#include "windows/framework/window.h"

class AvatarDisplay : public Component {
public:
    Ref<ui::Image> _image;
    Ref<ui::Button> _select;
    Ref<engine::Animator> _animator;
    // Name of the animator's flag for the highlight. It has to match the name that the animator
    // was built with.
    std::string _selectBool;

    void Init(IAvatarData& avatar, std::function<void(AvatarDisplay&)> onSelected);
    int Id() const { return _id; }
    void Select() { _animator->SetBool(_selectBool, true); }
    void Deselect() { _animator->SetBool(_selectBool, false); }

private:
    int _id = 0;
};

/// Chooses among the avatars that the player owns.
class AvatarSelectionWindow : public Window {
public:
    Ref<ui::Button> _exit, _save;
    ObjectPool<AvatarDisplay> _displays;
    Ref<engine::Animator> _animator;
    std::string _readyToSave;

    // The avatar that the account uses now, which may differ from the one picked in the window.
    int CurrentAvatar() const { return _login->Login().Current().Person.avatars.id; }

private:
    void Construct(std::shared_ptr<LoginManager> login);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    void UpdateDisplays(const LoginData& player);
    void Select(AvatarDisplay& display);
    Task<> Save();

    std::shared_ptr<LoginManager> _login;
    // Empty until something is selected, in which case Save does nothing.
    Ref<AvatarDisplay> _current;
    Subscription _sub;
};
