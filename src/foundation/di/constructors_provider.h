#pragma once

#include <tuple>
#include <utility>

#include "foundation/di/resolver.h"

/// Calls a class's only constructor without being told its parameters.
namespace DI::ConstructorsProvider {

constexpr size_t kMaxParameters = 16;

/// An extra argument serves a parameter of exactly its type. Values also convert, as a lambda does to a function;
/// handles do not, so a derived service never stands in for its base.
template <class Extra, class Parameter>
concept Serves = std::same_as<Extra, Parameter> || (std::is_class_v<Parameter> && !requires(Parameter handle) {
                     handle.operator->();
                 } && std::convertible_to<Extra, Parameter>);

/// Turns into whatever the parameter in its place is.
template <class Made, class... Extras>
struct Argument {
    Resolver& resolver;
    const std::tuple<Extras...>& extras;

    template <class Parameter>
        requires(!std::is_base_of_v<std::remove_const_t<Parameter>, Made>)
    operator Parameter() const {
        return Pick<std::remove_const_t<Parameter>>();
    }

    template <class Parameter, size_t kIndex = 0>
    Parameter Pick() const {
        if constexpr (kIndex == sizeof...(Extras)) {
            return resolver.Get<Parameter>();
        } else if constexpr (Serves<std::tuple_element_t<kIndex, std::tuple<Extras...>>, Parameter>) {
            return std::get<kIndex>(extras);
        } else {
            return Pick<Parameter, kIndex + 1>();
        }
    }
};

template <class T, size_t>
using Repeated = T;

template <class T, size_t... kPlaces>
constexpr bool Takes(std::index_sequence<kPlaces...>) {
    return std::is_constructible_v<T, Repeated<const Argument<T>&, kPlaces>...>;
}

template <class T, size_t... kCounts>
constexpr size_t ParameterCount(std::index_sequence<kCounts...>) {
    static_assert((Takes<T>(std::make_index_sequence<kCounts>()) + ...) == 1,
                  "Wrong constructors count: the container needs one public constructor without default arguments");
    return ((Takes<T>(std::make_index_sequence<kCounts>()) ? kCounts : 0) + ...);
}

template <class T, class... Extras>
std::shared_ptr<T> Construct(Resolver& resolver, const std::tuple<Extras...>& extras) {
    constexpr size_t kCount = ParameterCount<T>(std::make_index_sequence<kMaxParameters + 1>());
    const Argument<T, Extras...> argument{resolver, extras};
    return [&]<size_t... kPlaces>(std::index_sequence<kPlaces...>) {
        return std::make_shared<T>((static_cast<void>(kPlaces), argument)...);
    }(std::make_index_sequence<kCount>());
}

} // namespace DI::ConstructorsProvider
