#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The unqualified class name of a dynamic type ("SceanIndex", "LayerColor"), for dumps and logs.
std::string unqualifiedTypeName(const std::type_info& type);

}  // namespace engine
