#pragma once

#include "engine/animation/animator.h"
#include "foundation/pools/fabric.h"
#include "foundation/prelude.h"
#include "state/contests/contest_messages.h"

struct TostRequest {};

/// A short notice. It waits its turn, is shown, and may take further requests until it is reduced.
class Tost : public Component {
public:
    using Fabric = ::Fabric<Tost>;

    struct Settings {
        Ref<engine::Animator> _animator;
        /// Triggers.
        std::string _show, _merge, _hide;
        float _hideDuration = 0;

        float HideDuration() const { return _hideDuration; }
        void Show() const { _animator->SetTrigger(_show); }
        void Merge() const { _animator->SetTrigger(_merge); }
        void Hide() const { _animator->SetTrigger(_hide); }
    };

    Settings _settings;

    bool Expanded() const { return _expanded; }
    /// When it was shown, or last took a request while shown.
    float ExpandedTime() const { return _expandedTime; }

    void Expand();
    /// Starts a shown toast's life anew.
    void ReExpand();
    /// Hides it and then destroys it.
    void Reduce();

private:
    bool _expanded = false;
    float _expandedTime = 0;
};

/// A toast for one kind of request.
template <std::derived_from<TostRequest> TRequest>
class TostOf : public Tost {
public:
    using Request = TRequest;

    virtual bool CanMerge(const Request& request) const = 0;
    /// Called with the first request and with each one merged.
    virtual void Init(const Request& request) = 0;
};
