/*
 * Returns a type's class name without namespaces, demangled when the ABI demangler succeeds and
 * the raw name otherwise.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colons = name.rfind("::");
    // rfind finds the last "::", so "engine::ui::Button" gives "Button"; a name without one comes
    // back whole.
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace engine
