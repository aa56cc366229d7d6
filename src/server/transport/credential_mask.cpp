#include "server/transport/credential_mask.h"

#include "engine/prelude.h"

namespace {

// The advertising user id is the device id, which is all that a guest signs in with; a store's receipt pays once for
// whoever shows it first.
constexpr std::string_view kCredentialKeys[] = {"authToken", "pin", "deviceId", "adUserId", "receipt"};
constexpr std::string_view kMask = "***";

bool IsCredential(std::string_view key) {
    return std::ranges::any_of(kCredentialKeys, [&](auto secret) { return engine::EqualIgnoringCase(key, secret); });
}

void Mask(Json& json) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) Mask(item);
    } else if (json.IsObject()) {
        for (auto& [key, value] : json.Fields()) {
            if (IsCredential(key)) value = kMask;
            Mask(value);
        }
    }
}

} // namespace

std::string MaskCredentials(std::string_view text) {
    try {
        Json json = Json::Parse(text);
        Mask(json);
        return json.Dump();
    } catch (const engine::JsonError&) {
        // There is no telling what a broken text holds.
        return Format("({0} bytes that are not JSON)", text.size());
    }
}
