/*
 * Finds members by name in the list a class provides and calls them on an untyped object. Fields
 * are matched by name alone, methods also by their parameter types. ReadMember joins the two
 * lookups, trying a field first and then a method.
 */
#include "foundation/reflection/reflection_extentions.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/type_name.h"

namespace ReflectionTest::ReflectionExtentions {

// The result points into the given list and lasts only as long as it does; it is null when nothing
// matches.
const Member* Find(const Members& members, Member::Kind kind, std::string_view name) {
    const auto found =
        std::ranges::find_if(members, [&](const Member& member) { return member.kind == kind && member.name == name; });
    return found == members.end() ? nullptr : &*found;
}

const Member* FindMethod(const Members& members, std::string_view name, const Arguments& arguments) {
    std::vector<std::type_index> types;
    for (const std::any& argument : arguments) types.emplace_back(argument.type());
    const auto found = std::ranges::find_if(members, [&](const Member& member) {
        // The type comparison ignores references and top-level const but converts nothing: a
        // std::string argument fits a const std::string& parameter, while an int does not fit a
        // long.
        return member.kind == Member::Kind::Method && member.name == name && member.parameters == types;
    });
    return found == members.end() ? nullptr : &*found;
}

std::any ReadMember(void* object, const std::type_info& type, const Members& members, std::string_view name) {
    const Member* member = Find(members, Member::Kind::Field, name);
    // With no arguments, only a method without parameters can match.
    if (!member) member = FindMethod(members, name, {});
    if (!member) {
        throw engine::NullReferenceError(
            engine::Format("There is no field or property \"{0}\" in type \"{1}\"", name, engine::ShortTypeName(type)));
    }
    // A void method gives an empty result, which GetValue turns into a default value.
    return member->call(object, {});
}

} // namespace ReflectionTest::ReflectionExtentions
