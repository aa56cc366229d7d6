#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"

class WindowsManager;

namespace Common::Windows {

class WindowAnimator;

/// Base of every screen of the main game. WindowsManager opens it and injects it; whoever asked for it then hands it
/// its data through an `Init` of the subclass. Its start hook runs on the next frame.
class Window : public Component {
public:
    int _sortingOrder = 0;
    /// The region's camera ignores touches while this window is open.
    bool _screenOverlap = false;
    /// Once this window has finished showing, a blurred still stands in for the world behind it.
    bool _isScreenBlock = false;

    int SortingOrder() const { return _sortingOrder; }
    bool ScreenOverlap() const { return _screenOverlap; }
    bool GetScreenBlocked() const;
    /// True from the start of closing.
    bool IsDestroying() const { return _isDestroying; }
    /// After the hide animation, just before the object goes. Not raised when the window is destroyed outright.
    const IEvent<>& OnDestroying() const { return _onDestroying; }

    /// Closes this very window, never a newer one of its class.
    void Close();

protected:
    /// Makes closing the only thing that these buttons do.
    void CloseOn(const Ref<ui::Button>& button);
    void CloseOn(const std::vector<Ref<ui::Button>>& buttons);

private:
    friend class ::WindowsManager;

    void Init(WindowsManager& manager);
    void StartDestroing();
    void DestroySelf();

    Ref<WindowAnimator> _animator;
    Ref<WindowsManager> _windowsManager;
    float _spawnTime = 0;
    bool _isDestroying = false;
    Event<> _onDestroying;
};

} // namespace Common::Windows

using Common::Windows::Window;
