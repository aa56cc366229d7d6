#pragma once

#include "foundation/pools/fabric.h"
#include "state/contests/contest_messages.h"
#include "windows/framework/window.h"
#include "windows/toasts/tost.h"

/// Shows toasts in the order they were posted, a few at a time. It stays open once it has been opened.
///
///     _windows->GetOrSpawn<TostsWindow>()->Add<NotEnoughEnergyTost>({});
class TostsWindow : public Window {
public:
    std::vector<Template<Tost>> _templates;
    Ref<SceneObject> _root;
    float _maxLifeTime = 3;
    float _minExpandDelay = 0.25f;
    int _maxExpandedUnits = 3;

    /// The oldest toast of the class that will take the request does; otherwise a new one is made.
    template <std::derived_from<Tost> TTost>
    void Add(const TTost::Request& request) {
        for (const Ref<Tost>& tost : _tosts) {
            if (const auto same = tost.As<TTost>(); same && same->CanMerge(request)) {
                same->Init(request);
                return same->ReExpand();
            }
        }
        const Ref<Tost> made = _fabric->Instantiate(FindTemplate<TTost>(), _root);
        made.As<TTost>()->Init(request);
        _tosts.push_back(made);
    }

private:
    void Construct(std::shared_ptr<Tost::Fabric> fabric);
    INJECT(Construct);
    void OnUpdate() override;
    /// The first template whose toast is a `TTost`, of that class or of one derived from it.
    template <std::derived_from<Tost> TTost>
    const Template<Tost>& FindTemplate() const {
        const auto found =
            std::ranges::find_if(_templates, [](const auto& entry) { return entry.template Makes<TTost>(); });
        if (found == _templates.end()) NoTostTemplate(typeid(TTost));
        return *found;
    }
    [[noreturn]] static void NoTostTemplate(const std::type_info& type);
    void RemoveOld();
    void ExpandNext();

    std::shared_ptr<Tost::Fabric> _fabric;
    std::vector<Ref<Tost>> _tosts;
    float _lastExpandTime = 0;
};
