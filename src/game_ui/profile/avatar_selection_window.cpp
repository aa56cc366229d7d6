/*
 * Fills the window with the avatars that the player owns, tracks the picked one and sends it to
 * the login manager on save. A tap runs from a display's button through its callback to Select,
 * which moves the highlight and sets the ready flag, and Save then reads _current.
 */
#include "game_ui/profile/avatar_selection_window.h"

void AvatarDisplay::Init(IAvatarData& avatar, std::function<void(AvatarDisplay&)> onSelected) {
    _id = avatar.Id();
    _image->SetSprite(avatar.Sprite());
    _select->SetListener(this, [this, onSelected = std::move(onSelected)] { onSelected(*this); });
}

void AvatarSelectionWindow::Construct(std::shared_ptr<LoginManager> login) {
    _login = std::move(login);
    _sub.Dispose();
    _sub = Follow(_login->Login(), this, &AvatarSelectionWindow::UpdateDisplays);
    _save->SetListener(this, &AvatarSelectionWindow::Save);
    CloseOn(_exit);
}

void AvatarSelectionWindow::UpdateDisplays(const LoginData& player) {
    // A copy, so the erasing below leaves the catalog whole.
    auto owned = Global<AvatarCatalog>().Collection();
    std::erase_if(owned, [&](const auto& avatar) { return !player.Person.avatars.Contains(avatar.Id()); });
    _displays.SetLength(owned.size());
    for (size_t i = 0; i < owned.size(); ++i) {
        _displays[i]->Init(owned[i], [this](AvatarDisplay& display) { Select(display); });
        if (owned[i].Id() == CurrentAvatar()) Select(*_displays[i]);
    }
}

void AvatarSelectionWindow::Select(AvatarDisplay& display) {
    if (_current) _current->Deselect();
    // The old highlight is cleared before the new one is set, so tapping the selected avatar again
    // leaves it lit.
    _current = display;
    display.Select();
    _animator->SetBool(_readyToSave, display.Id() != CurrentAvatar());
}

Task<> AvatarSelectionWindow::Save() {
    if (!_current) co_return;
    _save->SetInteractable(false);
    co_await _login->ChangeAvatar(_current->Id());
    // The window may have gone while the request ran, so its widgets are touched only after this
    // check.
    if (!Exists() || IsDestroying()) co_return;
    _save->SetInteractable(true);
    Close();
}
