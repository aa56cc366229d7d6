#pragma once

#include <any>
#include <functional>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

// Lets the developer tools reach a private member by name. The class lists what may be reached, in its public part:
//
//     static ReflectionTest::Members NamedMembers() { return {{"MoveToNextLevel", &Game::MoveToNextLevel}}; }
//
//     ReflectionExtentions::InvokeMethod(game, "MoveToNextLevel", {false});
namespace ReflectionTest {

using Arguments = std::vector<std::any>;

struct Member {
    enum class Kind { Field, Method };

    template <class Class, class Field>
        requires(!std::is_function_v<Field>)
    Member(std::string_view name, Field Class::* field)
        : name(name),
          kind(Kind::Field),
          call([field](void* object, const Arguments&) { return std::any(static_cast<Class*>(object)->*field); }) {}

    template <class Class, class Result, class... Parameters>
    Member(std::string_view name, Result (Class::*method)(Parameters...))
        : name(name), parameters{typeid(Parameters)...}, call(Bind<Class, Result, Parameters...>(method)) {}

    template <class Class, class Result, class... Parameters>
    Member(std::string_view name, Result (Class::*method)(Parameters...) const)
        : name(name), parameters{typeid(Parameters)...}, call(Bind<Class, Result, Parameters...>(method)) {}

    std::string_view name;
    Kind kind = Kind::Method;
    std::vector<std::type_index> parameters;
    std::function<std::any(void* object, const Arguments& arguments)> call;

private:
    template <class Class, class Result, class... Parameters>
    static auto Bind(auto method) {
        return [method](void* object, const Arguments& arguments) {
            return [&]<size_t... kPlaces>(std::index_sequence<kPlaces...>) -> std::any {
                const auto invoke = [&] {
                    return (static_cast<Class*>(object)->*method)(std::any_cast<Parameters>(arguments[kPlaces])...);
                };
                if constexpr (std::is_void_v<Result>) {
                    invoke();
                    return {};
                } else {
                    return invoke();
                }
            }(std::index_sequence_for<Parameters...>());
        };
    }
};

/// Members that the listing class declares itself.
using Members = std::vector<Member>;

namespace ReflectionExtentions {

const Member* Find(const Members& members, Member::Kind kind, std::string_view name);
/// The first method of this name whose parameters have exactly the arguments' types.
const Member* FindMethod(const Members& members, std::string_view name, const Arguments& arguments);
std::any ReadMember(void* object, const std::type_info& type, const Members& members, std::string_view name);

/// Does nothing when no method fits.
template <class Class>
void InvokeMethod(Class& object, std::string_view name, const Arguments& arguments = {}) {
    const Members members = Class::NamedMembers();
    if (const Member* method = FindMethod(members, name, arguments)) method->call(&object, arguments);
}

/// A field's value, or the result of a method without parameters. Throws when there is neither, or it is no `T`.
template <class T, class Class>
T GetValue(Class& object, std::string_view name) {
    const std::any value = ReadMember(&object, typeid(Class), Class::NamedMembers(), name);
    return value.has_value() ? std::any_cast<T>(value) : T{};
}

} // namespace ReflectionExtentions
} // namespace ReflectionTest

namespace ReflectionExtentions = ReflectionTest::ReflectionExtentions;
