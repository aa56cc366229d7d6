/*
 * Takes a toast from waiting to shown to destroyed; the time noted here is what its age is
 * measured from.
 */
#include "windows/toasts/tost.h"

void Tost::Expand() {
    if (std::exchange(_expanded, true)) return;
    _settings.Show();
    _expandedTime = Time::Now();
}

void Tost::ReExpand() {
    // A toast still waiting has no life to renew.
    if (!_expanded) return;
    _settings.Merge();
    _expandedTime = Time::Now();
}

void Tost::Reduce() {
    _settings.Hide();
    Node().DestroyAfter(_settings.HideDuration());
}
