#pragma once

#include <boost/describe/enum.hpp>
#include <concepts>
#include <memory>

#include "foundation/di/injectable.h"

namespace SceneManagement {

/// Each value is also the scene's index in the engine's list.
BOOST_DEFINE_ENUM_CLASS(SceneType, Init, Login, Region, Lobby, Competitions, Emberfold)

/// A record that opens one scene and carries what it needs. Higher layers add their own in the same shape.
template <class T>
concept ISceneArgs = std::same_as<decltype(T::Scene), const SceneType>;

struct InitArgs {
    static constexpr SceneType Scene = SceneType::Init;
};

struct LoginArgs {
    static constexpr SceneType Scene = SceneType::Login;
    std::shared_ptr<SceneObjectDIContainer> Container;
};

struct LobbyArgs {
    static constexpr SceneType Scene = SceneType::Lobby;
    std::shared_ptr<SceneObjectDIContainer> Container;
};

struct RegionArgs {
    static constexpr SceneType Scene = SceneType::Region;
    std::shared_ptr<SceneObjectDIContainer> Container;
    int RegionId = 0;
};

struct EmberfoldArgs {
    static constexpr SceneType Scene = SceneType::Emberfold;
    std::shared_ptr<SceneObjectDIContainer> Container;
    int RegionId = 0;
};

} // namespace SceneManagement

using SceneManagement::EmberfoldArgs, SceneManagement::LobbyArgs, SceneManagement::RegionArgs;
using SceneManagement::InitArgs, SceneManagement::LoginArgs, SceneManagement::SceneType;
