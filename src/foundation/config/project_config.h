/*
 * Holds the settings as plain members with read-only accessors, and maps them to JSON. Each struct
 * lists its members in JSON_FIELDS and supplies a JsonKey that derives the key from the member's
 * name. Load fills the whole tree, including the nested version and links.
 */
#pragma once

#include <string>

#include "engine/core/json_mapping.h"

namespace ProjectConfiguration {

/// The build's settings. Nothing changes them once start-up has registered them.
struct ProjectConfig {
    struct ProtocolVersion {
        int _major = 0;
        int _minor = 0;
        // JsonKey cuts off the first character, so _major goes by "major". A member named without
        // the underscore would lose a letter.
        JSON_FIELDS(ProtocolVersion, _major, _minor)
        static std::string_view JsonKey(std::string_view member) { return member.substr(1); }

        /// "1.4".
        std::string Version() const;
    };

    struct WebLinks {
        std::string _withdraw = "https://market.example.invalid/";
        std::string _whitepaper = "https://www.example.invalid/litepaper";
        std::string _buildingsMarket = "https://market.example.invalid/";
        JSON_FIELDS(WebLinks, _withdraw, _whitepaper, _buildingsMarket)
        static std::string_view JsonKey(std::string_view member) { return member.substr(1); }

        const std::string& Withdraw() const { return _withdraw; }
        const std::string& Whitepaper() const { return _whitepaper; }
        const std::string& BuildingsMarket() const { return _buildingsMarket; }
    };

    // A default-made config has all three switches off.
    bool _prodServer = false;
    bool _debugMenu = false;
    bool _showServerErrors = false;
    ProtocolVersion _version;
    WebLinks _links;
    JSON_FIELDS(ProjectConfig, _prodServer, _debugMenu, _showServerErrors, _version, _links)
    static std::string_view JsonKey(std::string_view member) { return member.substr(1); }

    /// Reads assets/config/project.json. A negative version number is raised to 0.
    static ProjectConfig Load();

    bool ProdServer() const { return _prodServer; }
    bool DebugMenu() const { return _debugMenu; }
    bool ShowServerErrors() const { return _showServerErrors; }
    std::string Version() const { return _version.Version(); }
    // Returns a reference into this config, so it must not outlive it.
    const WebLinks& Links() const { return _links; }
};

} // namespace ProjectConfiguration

using ProjectConfiguration::ProjectConfig;
