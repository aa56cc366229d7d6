#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// "Core.Managers.RegionManager". For messages and object names only: nothing stored may depend on it.
std::string FullTypeName(const std::type_info& type);

/// "RegionManager".
std::string ShortTypeName(const std::type_info& type);

} // namespace engine
