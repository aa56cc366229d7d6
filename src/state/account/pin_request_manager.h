#pragma once

#include "state/manager_base.h"

struct PinRequest {
    std::string email;
    JSON_FIELDS(PinRequest, email)
};

/// Asks the server to e-mail a one-time PIN.
class PinRequestManager : public ManagerBase {
public:
    enum class PinType { Login, Bind };

    using ManagerBase::ManagerBase;

    Task<std::optional<Error>> Call(std::string email, PinType type);
};
