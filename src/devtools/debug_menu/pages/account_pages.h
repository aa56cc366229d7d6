/*
 * Declares the debug pages for the account, the contest room, quests and ads. Each page keeps the
 * managers it is given and supplies a Name and a Draw; the fields beside those managers hold what
 * has to last from one pass to the next.
 */
#pragma once

#include "devtools/debug_menu/debug_menu_page.h"

// Declarations are enough for the pointers kept here, and spare those who include this header the
// managers' own headers.
class AdDisplay;
class ContestRoomManager;
class IDeviceId;
class LoginManager;
class QuestsManager;
class ReplacebleDeviceId;
namespace Core::Ads::MediationStack {
class MediationRewardedVideo;
}

namespace DebugMenu {

/// Who is signed in, and playing as another device. The session token is never shown.
class UserDebugMenuPage final : public DebugMenuPage {
public:
    UserDebugMenuPage(std::shared_ptr<LoginManager> login, std::shared_ptr<IDeviceId> deviceId,
                      std::shared_ptr<ReplacebleDeviceId> replacebleDeviceId);

    std::string Name() const override { return "User"; }
    void Draw() override;

private:
    void DrawSession() const;

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<IDeviceId> _deviceId;
    std::shared_ptr<ReplacebleDeviceId> _replacebleDeviceId;
    // Must stay below _replacebleDeviceId, which the constructor reads to fill it. Holds the
    // edited id until Replace is pressed.
    std::string _replacebleId;
};

class ContestRoomInfoMenuPage final : public DebugMenuPage {
public:
    explicit ContestRoomInfoMenuPage(std::shared_ptr<ContestRoomManager> room) : _room(std::move(room)) {}

    std::string Name() const override { return "Contest Room"; }
    void Draw() override;

private:
    Task<> Update();

    std::shared_ptr<ContestRoomManager> _room;
    // True from the start of Update until the room has answered; Draw hides the button meanwhile.
    bool _updating = false;
};

class QuestsMenuPage final : public DebugMenuPage {
public:
    explicit QuestsMenuPage(std::shared_ptr<QuestsManager> quests) : _quests(std::move(quests)) {}

    std::string Name() const override { return "Quests"; }
    void Draw() override;

private:
    void DrawQuests();

    std::shared_ptr<QuestsManager> _quests;
    /// By record id.
    std::unordered_map<int, bool> _expands;
    // Gui::Scroll uses its address as the view's id, so it must be a field and not a local of
    // Draw.
    Vec2 _scrollPosition;
};

/// Shows ads, through the game's own road or straight from the service.
class MediationMenuPage final : public DebugMenuPage {
public:
    MediationMenuPage(Ref<Core::Ads::MediationStack::MediationRewardedVideo> rewardedVideo,
                      std::shared_ptr<AdDisplay> adDisplay)
        : _rewardedVideo(std::move(rewardedVideo)), _adDisplay(std::move(adDisplay)) {}

    std::string Name() const override;
    void Draw() override;

private:
    Ref<Core::Ads::MediationStack::MediationRewardedVideo> _rewardedVideo;
    std::shared_ptr<AdDisplay> _adDisplay;
};

} // namespace DebugMenu
