#pragma once

#include "engine/prelude.h"
#include "foundation/config/project_config.h"

/// Where the game server is, and how the link's buffers are sized.
struct WebSocketExchangerConfig {
    std::shared_ptr<const ProjectConfig> _config;
    std::vector<std::string> _developmentUris;
    std::vector<std::string> _releaseUris;
    int _responseMaxLength = 32768;
    int _sendBufferSize = 4096;
    int _receiveBufferSize = 4096;

    const std::vector<std::string>& URI() const {
        return _config && _config->ProdServer() ? _releaseUris : _developmentUris;
    }
    int ResponseMaxLength() const { return _responseMaxLength; }
    int SendBufferSize() const { return _sendBufferSize; }
    int ReceiveBufferSize() const { return _receiveBufferSize; }

    /// The name under which sessions with this server are kept: given, or made of its addresses.
    std::string SessionServer() const {
        if (!_sessionServer.empty()) return _sessionServer;
        std::string addresses;
        for (const std::string& address : URI()) addresses += (addresses.empty() ? "" : " ") + address;
        return addresses;
    }

    /// Points both lists at one server, such as the one named on the command line. A server whose address changes
    /// from run to run is given a name that does not.
    void UseServer(const std::string& address, std::string name = {}) {
        _developmentUris = _releaseUris = {address};
        _sessionServer = std::move(name);
    }

    std::string _sessionServer;

    JSON_FIELDS(WebSocketExchangerConfig, _developmentUris, _releaseUris, _responseMaxLength, _sendBufferSize,
                _receiveBufferSize)
};
