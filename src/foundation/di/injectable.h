#pragma once

#include <span>
#include <type_traits>

#include "foundation/di/resolver.h"

/// Inside a class that derives from Object, marks a method for the container to call with arguments resolved by type,
/// or a field for it to fill. Base classes' marks come first, and derived classes inherit them. The member may be
/// private, and its parameter types need only be declared.
///
///     class Hud : public Window {
///         void Construct(std::shared_ptr<RegionManager> region, Ref<CameraMover> camera);
///         INJECT(Construct);
///     };
#define INJECT(member) DI_MARK(member, MarkMember)

/// Marks a field that holds an injectable object (by value, Ref or shared_ptr), to be injected before its holder.
#define INJECT_CHILD(field) DI_MARK(field, MarkChild)

#define DI_MARK(member, mark)                                        \
    [[no_unique_address, maybe_unused]] ::DI::Mark _inject##member = \
        ::DI::mark<&std::remove_pointer_t<decltype(this)>::member>()

namespace DI {

class SceneObjectDIContainer;

/// One marked member of one class.
struct MarkedMember {
    /// In the order they are injected.
    enum class Kind { Target, Field, Method };

    Kind kind;
    bool (*belongsTo)(engine::Object& object);
    void (*inject)(engine::Object& object, Resolver& resolver);
};

/// Takes no room. Its initialiser lists the member when the first object of the class is made, and since a base is
/// made before what derives from it, the list has base classes first.
struct Mark {};

Mark ListMember(MarkedMember member);
std::span<const MarkedMember> ListedMembers();

namespace detail {

template <class Class>
bool IsA(engine::Object& object) {
    return dynamic_cast<Class*>(&object) != nullptr;
}

template <auto kMember, class Type = decltype(kMember)>
struct Member;

template <auto kField, class Class, class Field>
struct Member<kField, Field Class::*> {
    using Owner = Class;
    static constexpr auto kKind = MarkedMember::Kind::Field;

    static void Inject(engine::Object& object, Resolver& resolver) {
        dynamic_cast<Class&>(object).*kField = resolver.Get<Field>();
    }

    static void InjectChild(engine::Object& object, Resolver& resolver) {
        Field& child = dynamic_cast<Class&>(object).*kField;
        if constexpr (std::derived_from<Field, engine::Object>) {
            resolver.InjectChild(child);
        } else if (child) {
            resolver.InjectChild(*child);
        }
    }
};

template <auto kMethod, class Class, class Result, class... Parameters>
struct Member<kMethod, Result (Class::*)(Parameters...)> {
    using Owner = Class;
    static constexpr auto kKind = MarkedMember::Kind::Method;

    static void Inject(engine::Object& object, [[maybe_unused]] Resolver& resolver) {
        static_cast<void>((dynamic_cast<Class&>(object).*kMethod)(resolver.Get<std::remove_cvref_t<Parameters>>()...));
    }
};

} // namespace detail

template <auto kMember>
Mark MarkMember() {
    using Member = detail::Member<kMember>;
    static const Mark mark = ListMember({Member::kKind, detail::IsA<typename Member::Owner>, Member::Inject});
    return mark;
}

template <auto kField>
Mark MarkChild() {
    using Member = detail::Member<kField>;
    static const Mark mark =
        ListMember({MarkedMember::Kind::Target, detail::IsA<typename Member::Owner>, Member::InjectChild});
    return mark;
}

} // namespace DI

using DI::SceneObjectDIContainer;
