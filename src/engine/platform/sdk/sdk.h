#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/core/object.h"

// Each class in this folder is the game's whole view of one outside service, and by itself does nothing harmful.
// Start-up installs a derived class that does the real work:
//
//     InstallSdk<Store>(std::make_shared<PhoneStore>());
//     Sdk<Store>().InitiatePurchase(id);
namespace engine {

namespace detail {
template <class Service>
struct SdkSlot {
    std::shared_ptr<Service> service = std::make_shared<Service>();
};
} // namespace detail

template <class Service>
Service& Sdk() {
    return *Global<detail::SdkSlot<Service>>().service;
}

/// Before the first scene: listeners of the service that it replaces are not carried over.
template <class Service>
void InstallSdk(std::type_identity_t<std::shared_ptr<Service>> service) {
    Global<detail::SdkSlot<Service>>().service = std::move(service);
}

} // namespace engine
