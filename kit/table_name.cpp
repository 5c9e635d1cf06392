/*
 * Turns the compiler's type names into readable ones with the C++ ABI's demangler, then cuts them
 * down to a bare class name.
 */
#include "kit/table_name.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/log.h"

namespace Tavokit {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc; it is already copied into full, and freeing
    // null after a failure does nothing.
    std::free(demangled);
    return full;
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Template arguments are cut first because they may contain "::" too: "a::Box<b::Item>"
    // becomes "a::Box" and then "Box".
    std::string head = full.substr(0, full.find('<'));
    auto colon = head.rfind("::");
    return colon == std::string::npos ? head : head.substr(colon + 2);
}

void ReportUnsupportedGenericTable() { engine::LogError("Not Support Generic Type"); }

}  // namespace Tavokit
