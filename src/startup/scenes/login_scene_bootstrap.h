#pragma once

#include <compare>

#include "foundation/config/project_config.h"
#include "startup/scenes/scene_bootstrap.h"
#include "state/account/login_manager.h"
#include "state/account/server_time_mamager.h"
#include "state/storage/token_saver.h"

/// Checks the protocol version, signs the player in, sets the clock by the server's, and goes on to the lobby.
class LoginSceneBootstrap final : public SceneBootstrap, public ISceneLoadedHandler<LoginArgs> {
public:
    struct Version {
        int Major = 0;
        int Minor = 0;

        /// "3" is 3.0, and parts after the second are ignored.
        static std::optional<Version> Parse(std::string_view text);

        bool MajorLate(const Version& other) const { return Major < other.Major; }
        bool MinorLate(const Version& other) const { return Minor < other.Minor; }
        auto operator<=>(const Version&) const = default;
    };

    void OnSceneLoaded(LoginArgs args) override;
    void Load(SceneType scene) override;

private:
    void Construct(std::shared_ptr<ServerTimeMamager> serverTime, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<TokenSaver> token, std::shared_ptr<ProjectConfig> projectConfig);
    INJECT(Construct);

    Task<> Run();
    Task<> VersionChecker();
    Task<> Login();

    std::shared_ptr<ServerTimeMamager> _serverTime;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<TokenSaver> _token;
    std::shared_ptr<ProjectConfig> _projectConfig;
};
