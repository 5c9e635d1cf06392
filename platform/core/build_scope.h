#pragma once
// RAII build scope of the current App: lifecycle steps wait until the outermost scope closes,
// so builders configure fields before Awake sees them.

namespace engine {

class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
