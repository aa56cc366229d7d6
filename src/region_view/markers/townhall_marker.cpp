/*
 * Keeps a townhall marker's name and picture in step with its user; calling Init again moves the
 * subscription to another user.
 */
#include "region_view/markers/townhall_marker.h"

#include "state/client_catalogs/avatar_catalog.h"

TownhallMarker& TownhallMarker::Init(const UnitPtr<User>& user) {
    _sub.Dispose();
    _sub = user->Subscribe(this, &TownhallMarker::OnUpdated);
    // Shows the current state at once, without waiting for a change.
    OnUpdated(user->Current());
    return *this;
}

void TownhallMarker::OnUpdated(const User& user) {
    if (_avatar) _avatar->SetSprite(Global<AvatarCatalog>()[user.person.avatars.id].Sprite());
    _name->SetText(user.nickname);
}

void TownhallMarker::OnZoomChanged(float distance) {
    for (Visibility& group : _visibility) group.Update(distance);
}
