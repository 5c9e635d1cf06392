#pragma once
// Where the game keeps things on this machine: the player's data, a throwaway cache and the
// pictures folder the gallery saves into. `--data-dir DIR` moves all three under DIR so tests
// and scripted runs never touch the real home.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/service.h"

namespace engine {

// The parts of the environment the folders depend on, passed in so the rules can be tested
// without changing the process environment. Empty means unset.
struct FolderEnvironment {
    std::string home{};
    std::string xdgDataHome{};
    std::string xdgCacheHome{};
    std::string xdgConfigHome{};
    std::string xdgPicturesDir{};

    // HOME (or the password entry when HOME is missing) and the XDG variables.
    static FolderEnvironment FromProcess();
};

class Folders : public Service {
public:
    static constexpr const char* kAppFolderName = "tavotown";

    // From the process environment.
    explicit Folders(std::optional<std::filesystem::path> dataDirOverride = std::nullopt);
    Folders(const FolderEnvironment& env, std::optional<std::filesystem::path> dataDirOverride);

    const std::filesystem::path& persistentData() const { return persistentData_; }
    const std::filesystem::path& temporaryCache() const { return temporaryCache_; }
    const std::filesystem::path& pictures() const { return pictures_; }

    // Creates the folder and its parents when missing. False (with an error logged) when it
    // cannot be made or something that is not a folder sits in its place.
    static bool EnsureExists(const std::filesystem::path& folder);

    // The current App's folders; null when there is no App or it carries none.
    static Folders* Current();

private:
    std::filesystem::path persistentData_;
    std::filesystem::path temporaryCache_;
    std::filesystem::path pictures_;
};

}  // namespace engine
