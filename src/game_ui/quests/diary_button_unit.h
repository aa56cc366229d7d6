#pragma once

#include "game_ui/quests/requiroment_preview.h"
#include "state/storage/user_attached_data.h"

/// One quest on the HUD, marked as new until this player has tapped it.
class DiaryButtonUnit : public Component {
public:
    using Fabric = ::Fabric<DiaryButtonUnit>;
    using Quest = QuestsManager::Quest;
    using Clicked = std::function<void(UnitPtr<Quest>, bool isNew)>;

    Ref<RequiromentPreview> _preview;
    Ref<ui::Button> _button;
    Ref<SceneObject> _newRoot;

    DiaryButtonUnit& Init(UnitPtr<Quest> quest, Clicked clicked);
    /// New quests first, then by kind, then those that are ready.
    int SortPriority() const;

private:
    void Construct(std::shared_ptr<Core::DataStorage::UserAttachedData> userData);
    INJECT(Construct);

    void OnCreate() override { _button->SetListener(this, &DiaryButtonUnit::OnTapped); }
    void OnDestroy() override;
    UserAttachedData<DialogsStatus>& Status() const { return _userData->DialogsStatus(); }
    void UpdateNew();
    void OnTapped();

    std::shared_ptr<Core::DataStorage::UserAttachedData> _userData;
    Subscription _statusSub, _sub;
    UnitPtr<Quest> _quest;
    Clicked _clicked;
    int _id = 0;
    bool _new = false;
};
