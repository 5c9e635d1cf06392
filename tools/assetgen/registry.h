#pragma once

#include <string>
#include <vector>

namespace assetgen {

class Emitter;

// A family of art or sound: one file that registers one function emitting its resources.
struct Family {
    std::string name;
    void (*emit)(Emitter&);
};

// Every registered family, sorted by name so that runs do not depend on link order.
std::vector<Family> families();

struct FamilyRegistrar {
    FamilyRegistrar(const char* name, void (*emit)(Emitter&));
};

}  // namespace assetgen

#define ASSETGEN_CONCAT_INNER(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT_INNER(a, b)
// Registers `fn` as the family `name`; used once at namespace scope in a family file.
#define ASSETGEN_FAMILY(name, fn) \
    static const ::assetgen::FamilyRegistrar ASSETGEN_CONCAT(family_registrar_, __COUNTER__)(name, fn)
