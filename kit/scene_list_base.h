#pragma once
// Scene identifiers: one object per scene, compared by identity. List classes derive from this
// and create their identifiers; `None` means no scene.
#include <string>

namespace Tavokit {

class SceneListBase {
public:
    virtual ~SceneListBase() = default;
    SceneListBase(const SceneListBase&) = delete;
    SceneListBase& operator=(const SceneListBase&) = delete;

    // The engine's scene name.
    const std::string& Value() const { return value_; }
    std::string ToString() const { return value_; }

    static const SceneListBase* const None;

protected:
    explicit SceneListBase(std::string value) : value_(std::move(value)) {}

private:
    std::string value_;
};

}  // namespace Tavokit
