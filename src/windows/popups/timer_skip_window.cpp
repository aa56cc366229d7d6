#include "windows/popups/timer_skip_window.h"

#include "foundation/timing/time_utils.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_gems_window.h"

void TimerSkipWindow::Construct(std::shared_ptr<LoginManager> user, std::shared_ptr<WindowsManager> windows,
                                std::shared_ptr<AdDisplay> ad, std::shared_ptr<Core::Managers::Constants> constants) {
    _user = std::move(user);
    _windows = std::move(windows);
    _ad = std::move(ad);
    _constants = std::move(constants);
}

void TimerSkipWindow::OnCreate() {
    _hide->SetListener(this, &TimerSkipWindow::Hide);
    _skip->SetListener(this, &TimerSkipWindow::Skip);
    _speedUp->SetListener(this, &TimerSkipWindow::SpeedUp);
}

void TimerSkipWindow::OnUpdate() {
    if (IsDestroying()) return;
    const int64_t now = TimeUtils::UnixNowMs();
    _duration = std::max(Penalty(), now) - now;
    _gems = GetGemsAmount(_duration);
    _enough = EnoughGems(_gems);

    _timeLeft->SetText(TimeUtils::GetDottedTimespan(_duration));
    _skipPrice->SetText(ToText(_gems)).SetColor(_enough ? _enoughGems : _deficitGems);
    _back->SetColor(_enough ? _enoughBack : _deficitBack);
    if (_duration == 0) Hide();
}

void TimerSkipWindow::Hide() {
    if (!Exists() || IsDestroying()) return;
    _motion->Disable();
    Close();
}

float TimerSkipWindow::GetGemsAmount(int64_t durationMs) const {
    float gems = 0;
    for (const ResourceAmount& part : _constants->Catalog().Current().skipCraftTimers.GetPrice(durationMs))
        gems += part.count;
    return gems;
}

Task<> TimerSkipWindow::Skip() {
    if (!_enough) {
        _windows->Spawn<NotEnoughGemsWindow>();
        co_return;
    }
    co_await SkipByGems(_duration, _gems);
    Hide();
}

Task<> TimerSkipWindow::SpeedUp() {
    if (co_await _ad->Show(AdSource(), AdReward::Default) && co_await SkipByAd(_duration)) Hide();
}
