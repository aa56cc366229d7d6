#pragma once

#include <string_view>

/// Tells the player that the link is gone for good. Start-up registers one that opens the lost-connection window.
class ILostConnectionNotice {
public:
    virtual ~ILostConnectionNotice() = default;
    virtual void Show(std::string_view reason) = 0;
};
