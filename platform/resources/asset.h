#pragma once
// Base of every packaged resource (text, image, sprite, texture, game data). Assets are shared:
// whoever uses one holds a std::shared_ptr, and the catalogue drops its own reference when it
// is the only one left ("unload unused assets").
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;

    // The resource path without extension, as the game asks for it ("ui/btn_primary").
    const std::string& path() const { return path_; }
    // The last part of the path ("btn_primary"): what the game shows and compares.
    const std::string& name() const { return name_; }

    // Set by the catalogue (or by whoever creates an asset outside it).
    void SetPath(const std::string& path) {
        path_ = path;
        auto slash = path.find_last_of('/');
        name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    void SetName(const std::string& name) { name_ = name; }

private:
    std::string path_;
    std::string name_;
};

}  // namespace engine
