#include "windows/toasts/tost.h"

void Tost::Expand() {
    if (std::exchange(_expanded, true)) return;
    _settings._animator->SetTrigger(_settings._show);
    _expandedTime = Time::Now();
}

void Tost::ReExpand() {
    if (!_expanded) return;
    _settings._animator->SetTrigger(_settings._merge);
    _expandedTime = Time::Now();
}

void Tost::Reduce() {
    _settings._animator->SetTrigger(_settings._hide);
    Node().DestroyAfter(_settings._hideDuration);
}
