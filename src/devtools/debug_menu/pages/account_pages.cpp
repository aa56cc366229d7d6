/*
 * Draws four pages: the signed-in user and the device id, the contest room, the quests, and the ad
 * tests. Draw reads the managers' present state anew in each pass, so a page follows changes
 * without being told of them. Buttons start tasks and detach them, and drawing goes on while they
 * run; what must last between passes, such as an edited id or an expanded quest, is kept in the
 * page's fields.
 */
#include "devtools/debug_menu/pages/account_pages.h"

#include "engine/platform/device.h"
#include "engine/platform/sdk/ad_mediation.h"
#include "engine/platform/sdk/sdk.h"
#include "server/device/replaceble_device_id.h"
#include "services/ads/ad_display.h"
#include "services/ads/mediation_rewarded_video.h"
#include "state/account/login_manager.h"
#include "state/contests/contest_room_manager.h"
#include "state/quests/quests_manager.h"

namespace DebugMenu {

using engine::Device::SetClipboard;

// The field starts with the replacement id if there is one, and otherwise empty, so the Replace
// button isn't offered at once.
UserDebugMenuPage::UserDebugMenuPage(std::shared_ptr<LoginManager> login, std::shared_ptr<IDeviceId> deviceId,
                                     std::shared_ptr<ReplacebleDeviceId> replacebleDeviceId)
    : _login(std::move(login)),
      _deviceId(std::move(deviceId)),
      _replacebleDeviceId(std::move(replacebleDeviceId)),
      _replacebleId(_replacebleDeviceId->Replaced() ? _replacebleDeviceId->Value() : "") {}

void UserDebugMenuPage::Draw() {
    DrawSession();
    TextArea("Device ID:", _deviceId->Value());
    Gui::Label("Replaceble DeviceId:");
    Gui::Label(_replacebleDeviceId->Replaced() ? "Replaced" : "Not replaced");
    _replacebleId = TextArea("Id:", _replacebleId);

    // The button exists only while the field holds something new, as && skips drawing it
    // otherwise. The session is signed out right after the id changes.
    if (!_replacebleId.empty() && _replacebleId != _replacebleDeviceId->Value() && Gui::Button("Replace")) {
        _replacebleDeviceId->Replace(_replacebleId);
        _login->SignOut().Detach();
    }
    if (_replacebleDeviceId->Replaced() && Gui::Button("Clear")) {
        _replacebleDeviceId->Clear();
        _login->SignOut().Detach();
    }
    Gui::Label("Restart app after changes");
}

void UserDebugMenuPage::DrawSession() const {
    const ExpiringToken& token = _login->Token().Current();
    if (!token.Token) return Gui::Label("Please Sign In!");

    const LoginData& user = _login->Login().Current();
    TextArea("UserId:", ToText(user.UserId));
    TextArea("Name:", user.Name);
    TextArea("Email:", user.Email);
    TextField("ExpiringTime:", ToText(token.ExpiringTime));
    if (Gui::Button("Copy info")) {
        // Of the token only ExpiringTime is copied, not the token itself.
        SetClipboard(Json::MakeObject(
                         {{"User", ToJson(user)}, {"Token", Json::MakeObject({{"ExpiringTime", token.ExpiringTime}})}})
                         .Dump());
    }
}

void ContestRoomInfoMenuPage::Draw() {
    if (const auto& room = _room->CurrentRoom().Current(); room.Exists()) {
        const auto& members = _room->Members();
        Gui::Label(Format("Room id: {0}", room.roomId));
        Gui::Label(Format("Region id: {0}", room.regionId));
        // The count stays blank until the members exist.
        Gui::Label(Format("Current users: {0}", members.Exists() ? ToText(members.Current().size()) : ""));
        if (Gui::Button("Copy room")) SetClipboard(ToJson(room).Dump());
        if (Gui::Button("Copy members")) SetClipboard(ToJson(members.Current()).Dump());
    } else {
        Gui::Label("There is no room");
    }

    // While an update runs, its button gives way to a label, so a second one can't be started from
    // this page.
    if (_updating) {
        Gui::Label("Updating ...");
    } else if (Gui::Button("Update")) {
        Update().Detach();
    }
}

Task<> ContestRoomInfoMenuPage::Update() {
    _updating = true;
    co_await _room->Update();
    _updating = false;
}

void QuestsMenuPage::Draw() {
    if (Gui::Button("Update")) {
        // Forgets which quests were expanded, so they are all shown reduced again.
        _expands.clear();
        _quests->Update().Detach();
    }
    if (Gui::Button("Clear")) _quests->Clear().Detach();
    if (_quests->Active().Collection().empty()) return Gui::Label("Empty data");
    Gui::Scroll(_scrollPosition, [this] { DrawQuests(); });
}

void QuestsMenuPage::DrawQuests() {
    for (const QuestsManager::Quest& quest : _quests->Active().Values()) {
        // A quest seen for the first time gets false here, and so starts reduced. The reference
        // lets the click below change the stored value.
        bool& expanded = _expands[quest.recId];
        Gui::Row({1.2f, 1, 1}, [&] {
            Gui::Label(Format("Quest #{0}:", quest.recId));
            // A click flips the flag: false ^ true gives true, and the data appears in the same
            // pass, while the caption changes in the next.
            expanded ^= Gui::Button(expanded ? "Reduce" : "Expand");
            if (Gui::Button("Complete")) _quests->Complete(quest).Detach();
        });
        if (expanded) TextArea("Data:", ToJson(quest).Pretty());

        const QuestsManager::Req& req = quest.details.Req();
        Gui::Label(ToText(req.type));
        Gui::Label(Format("{0}/{1} ({2}%)", req.Progress(), req.Total(), RoundToInt(req.NormalizedProgress() * 100)));
        if (req.any) Gui::Label(Format("any:{0}", *req.any));
        Gui::Label("_________________");
    }
}

std::string MediationMenuPage::Name() const {
    return engine::Sdk<engine::AdMediation>().Name();
}

void MediationMenuPage::Draw() {
    // The two sections differ only in their title, whose readiness they show and whose Show they
    // call. Readiness is just displayed; the buttons are drawn either way.
    const auto drawSection = [](const std::string& title, const IUpdatable<bool>& ready, auto show) {
        Gui::Label(title);
        Gui::Label(Format("Ready: {0}", ready.Current()));
        for (const auto& reward : engine::EnumMembers<AdReward>()) {
            if (Gui::Button(Format("Show {0}", reward.name))) show(reward.value).Detach();
        }
    };
    drawSection("Abstract Ad Module:", _adDisplay->Ready(),
                [this](AdReward reward) { return _adDisplay->Show(AdSource::DebugMenu, reward); });
    Gui::Space(20);
    drawSection(Format("Raw {0}:", Name()), _rewardedVideo->Ready(),
                [this](AdReward reward) { return _rewardedVideo->Show(reward); });
}

} // namespace DebugMenu
