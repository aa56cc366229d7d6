/*
 * Counts the requests that each toast takes and switches between a singular and a plural text; the
 * progress toast binds to its first quest only.
 */
#include "windows/toasts/task_tosts.h"

#include "state/client_catalogs/resource_icons.h"

void OrderCreatedTost::Init(const Request& request) {
    // The old index picks the unit, counted from 0; after the increment _index is the number of
    // orders so far.
    _units[_index++]->_icon->SetSprite(Global<ResourceIcons>()[request.ResourceId]);
    _args->SetArgs(_index);
    _oneOrder->SetActive(_index == 1);
    _manyOrders->SetActive(_index != 1);
}

void QuestCreatedTost::Construct(std::shared_ptr<RequiromentPreview::Fabric> fabric) {
    _fabric = std::move(fabric);
}

void QuestCreatedTost::Init(const Request& request) {
    // Quests beyond _maxPreviews are counted but get no preview: with 5, the seventh only makes
    // the amount 7.
    if (++_questsAmount <= _maxPreviews) _fabric->Instantiate(_template, _root)->Init(request.Quest);
    _amount->SetArgs(_questsAmount);
    _singleRoot->SetActive(_questsAmount == 1);
    _multipleRoot->SetActive(_questsAmount != 1);
}

void QuestProgressTost::Init(const Request& request) {
    if (_id) return;
    _id = request.Quest->Current().questId;
    _preview->Init(request.Quest);
}
