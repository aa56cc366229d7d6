#pragma once

#include <string>
#include <vector>

namespace Emberfold::MailSender {

/// Enough of the device id for support to find the account. The whole id would let its reader sign in as the guest.
std::string SupportId();

/// Opens a support mail that describes the device, with these lines at its end.
void SendEmail(const std::vector<std::string>& addParams);
void SendEmailAttachment(const std::string& attachmentPath, const std::vector<std::string>& addParams);
/// Percent-encoding with "%20" for a space.
std::string MyEscapeURL(std::string_view text);

} // namespace Emberfold::MailSender
