#pragma once

#include "foundation/di/container.h"
#include "foundation/di/context.h"
#include "foundation/prelude.h"
#include "foundation/scenes/scene_loader.h"

class WindowsManager;

/// What every scene's handler does: it keeps a context in the root container for as long as the scene lasts, and
/// answers requests for other scenes meanwhile.
class SceneBootstrap : public Component, public ISceneLoader {
protected:
    /// Adds the scene's context, whose first entry is this handler as the ISceneLoader, and injects the handler.
    DI::Context& Enter(std::shared_ptr<SceneObjectDIContainer> container,
                       const std::vector<DI::SourcePtr>& services = {});

    /// Ends the calling sequence quietly once the scene has been left, or is about to be. Call it after every wait.
    void StopIfLeft() const { _tokenSource.Token().ThrowIfCancelled(); }
    const CancellationToken& Token() const { return _tokenSource.Token(); }
    /// Stops the scene's sequence and closes every window, ahead of loading another scene.
    void Leave();

    /// Starts the game over with fresh services.
    void Restart();
    /// Forgets the session and returns to the sign-in scene on a new connection.
    Task<> LogOut();
    [[noreturn]] static void Refuse(SceneType scene);

    void OnDestroy() override;
    /// The services may go before this scene does.
    void OnApplicationQuit() override { _tokenSource.Cancel(); }

    std::shared_ptr<SceneObjectDIContainer> _container;
    std::shared_ptr<WindowsManager> _windows;

private:
    std::shared_ptr<DI::Context> _context;
    CancellationSource _tokenSource;
};
