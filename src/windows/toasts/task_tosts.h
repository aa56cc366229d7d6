/*
 * Toasts about orders and quests, with the requests that feed them. The two counting toasts accept
 * every request, so a burst can collect in one toast, while the progress toast accepts only the
 * quest it already shows. New and progressing quests share one request type, and the toast class
 * named when posting keeps them apart.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/pools/fabric.h"
#include "foundation/pools/object_pool.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "game_ui/quests/requiroment_preview.h"
#include "state/contests/contest_messages.h"
#include "state/quests/quests_manager.h"
#include "windows/toasts/tost.h"

struct OrderCreatedRequest : TostRequest {
    explicit OrderCreatedRequest(int resourceId) : ResourceId(resourceId) {}

    int ResourceId;
};

class OrderCreatedTostUnit : public Component {
public:
    Ref<ui::Image> _icon;
};

/// Counts new orders and shows what each asks for.
class OrderCreatedTost final : public TostOf<OrderCreatedRequest> {
public:
    ObjectPool<OrderCreatedTostUnit> _units;
    Ref<LocalizedTextArgs> _args;
    // After Init just one of the two is active: the first for a single order, the second for more.
    Ref<SceneObject> _oneOrder, _manyOrders;

    bool CanMerge(const Request&) const override { return true; }
    void Init(const Request& request) override;

private:
    // Both the number of orders taken and the index of the next unit to use.
    int _index = 0;
};

struct QuestProgressRequest : TostRequest {
    explicit QuestProgressRequest(UnitPtr<QuestsManager::Quest> quest) : Quest(std::move(quest)) {}

    // Carries the quest's unit, not a copied record, so readers go through Current() for its
    // state.
    UnitPtr<QuestsManager::Quest> Quest;
};

/// Counts new quests and shows the first few.
class QuestCreatedTost final : public TostOf<QuestProgressRequest> {
public:
    Template<RequiromentPreview> _template;
    Ref<SceneObject> _root;
    // Limits the previews, not the count.
    int _maxPreviews = 5;
    Ref<LocalizedTextArgs> _amount;
    Ref<SceneObject> _singleRoot, _multipleRoot;

    bool CanMerge(const Request&) const override { return true; }
    void Init(const Request& request) override;

private:
    void Construct(std::shared_ptr<RequiromentPreview::Fabric> fabric);
    INJECT(Construct);

    // Must be set by Construct before the first Init, which uses it to make the previews.
    std::shared_ptr<RequiromentPreview::Fabric> _fabric;
    int _questsAmount = 0;
};

/// One quest, whose preview follows it from then on.
class QuestProgressTost final : public TostOf<QuestProgressRequest> {
public:
    Ref<RequiromentPreview> _preview;

    // An empty _id equals no quest id, so a toast without a quest refuses to merge.
    bool CanMerge(const Request& request) const override { return _id == request.Quest->Current().questId; }
    void Init(const Request& request) override;

private:
    std::optional<int> _id;
};
