#pragma once

#include "engine/ui/widgets.h"
#include "foundation/di/context.h"
#include "foundation/prelude.h"
#include "server/transport/web_socket_exchanger_config.h"
#include "state/client_catalogs/background_catalog.h"
#include "state/client_catalogs/person_catalog.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/quests/model/quests_data.h"

class ConnectionRefresher;
class InspectorDeviceId;

namespace Core::Quests::Tools {

class DialogsDisplay;
class QuestEditPopUp;
class QuestsDisplay;

/// Starts the quest editor with services of its own. The server only supplies the catalogs for the drop-downs.
class QuestsEditorBootstrap final : public Component {
public:
    WebSocketExchangerConfig _webSocketExchangerConfig;
    Ref<ConnectionRefresher> _connectionRefresher;
    Ref<InspectorDeviceId> _customDeviceId;
    std::shared_ptr<QuestsData> _data;
    Ref<QuestsDisplay> _display;
    Ref<QuestEditPopUp> _editPopUp;
    Ref<DialogsDisplay> _dialogs;
    std::shared_ptr<ResourceIcons> _icons;
    std::shared_ptr<BackgroundCatalog> _backgrounds;
    std::shared_ptr<PersonCatalog> _persons;
    Ref<ui::Button> _openDialogs;

private:
    void OnStart() override { StartUp(Lifetime()).Detach(); }
    void OnDestroy() override;

    Task<> StartUp(CancellationToken cancellation);
    void RegisterViews();
    void RegisterServices();

    std::shared_ptr<SceneObjectDIContainer> _container;
    std::shared_ptr<DI::Context> _context;
};

/// `deviceId` is the account that the editor signs in to.
void BuildQuestEditorScene(WebSocketExchangerConfig link, std::string deviceId);

} // namespace Core::Quests::Tools
