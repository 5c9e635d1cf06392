/*
 * Gathers families from registrars that run during static initialisation, and hands out a sorted
 * copy on request.
 */
#include "tools/assetgen/registry.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {
namespace {

// Function-local so registrars in other files can run during static initialisation.
std::vector<Family>& table() {
    static std::vector<Family> registered;
    return registered;
}

}  // namespace

FamilyRegistrar::FamilyRegistrar(const char* name, void (*emit)(Emitter&)) {
    table().push_back({name, emit});
}

std::vector<Family> families() {
    std::vector<Family> sorted = table();
    std::sort(sorted.begin(), sorted.end(),
              [](const Family& a, const Family& b) { return a.name < b.name; });
    // Sorting has put equal names side by side, so comparing neighbours finds every duplicate; the
    // exception stops the run before a family emits.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].name == sorted[i - 1].name) {
            throw std::runtime_error("family registered twice: " + sorted[i].name);
        }
    }
    return sorted;
}

}  // namespace assetgen
