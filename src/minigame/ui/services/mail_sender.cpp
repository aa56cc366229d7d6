/*
 * Composes a mailto link from a greeting, device details and the caller's lines, and opens it.
 * Each piece is escaped on its own before it joins the link.
 */
#include "minigame/ui/services/mail_sender.h"

#include "engine/core/assets.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/prelude.h"
#include "foundation/utility/string_extentions.h"
#include "minigame/model/common/time_alt.h"

namespace Emberfold::MailSender {
namespace {

// A line break that is already percent-encoded. Escaping it again would turn each percent sign
// into %25.
constexpr std::string_view kLine = "%0D%0A";

} // namespace

std::string SupportId() {
    return engine::Device::UniqueIdentifier().substr(0, 8);
}

void SendEmail(const std::vector<std::string>& addParams) {
    SendEmailAttachment({}, addParams);
}

void SendEmailAttachment(const std::string& attachmentPath, const std::vector<std::string>& addParams) {
    namespace Device = engine::Device;
    std::vector<std::string> lines{
        "Device: " + Device::Model(),
        "DeviceName: " + Device::Name(),
        "DeviceUID: " + SupportId(),
        "Time: " + engine::FormatDate(TimeAlt::Time(), "MM/dd/yyyy HH:mm:ss"),
        "AppVersion: " + engine::Application::Version(),
    };
    lines.insert(lines.end(), addParams.begin(), addParams.end());

    std::string body = MyEscapeURL("Hello! How can we help you?").append(kLine);
    // The break goes before each line, so the greeting's own break leaves one blank line under it.
    // Colons are restored for legibility: "Device: A B" becomes "Device:%20A%20B".
    for (const std::string& line : lines) body.append(kLine).append(engine::Replace(MyEscapeURL(line), "%3A", ":"));

    const std::string address = engine::Assets::Load("emberfold/settings.json")["supportEmail"].AsString();
    std::string link = "mailto:" + address + "?subject=" + MyEscapeURL("EMBERFOLD SUPPORT") + "&body=" + body;
    if (!attachmentPath.empty()) link += "&Attachment=" + MyEscapeURL(attachmentPath);
    Device::OpenUrl(link);
}

std::string MyEscapeURL(std::string_view text) {
    // In a mailto link a plus stands for itself, so a space must not be left as one.
    return engine::Replace(::StringExtentions::EscapeUrl(text), "+", "%20");
}

} // namespace Emberfold::MailSender
