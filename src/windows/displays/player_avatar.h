/*
 * Follows the login data from injection until destruction and sets the sprite found under the
 * player's avatar id.
 */
#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"
#include "state/account/login_manager.h"
#include "state/client_catalogs/avatar_catalog.h"

/// The signed-in player's picture.
class PlayerAvatar : public Component {
public:
    Ref<ui::Image> _avatar;

private:
    void Construct(std::shared_ptr<LoginManager> login) {
        // Injecting again replaces the subscription instead of adding a second one.
        _sub.Dispose();
        _sub = Follow(login->Login(), this, [this](const LoginData& player) {
            _avatar->SetSprite(Global<AvatarCatalog>()[player.Person.avatars.id].Sprite());
        });
    }
    INJECT(Construct);

    // The callback captures this, so it must not outlive the component.
    void OnDestroy() override { _sub.Dispose(); }

    Subscription _sub;
};
