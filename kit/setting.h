/*
 * Holds the kit's configurable values together with their defaults. Each public field starts from
 * a private static constant, and Reset() copies the same constants back, so a new object and a
 * reset one agree. One shared instance is kept for the whole program and replaced only after it
 * has been forgotten.
 */
#pragma once
// The kit's configuration asset, "Tavo.Setting" in the packaged resources.
#include <memory>
#include <string>

#include "kit/json_record.h"
#include "platform/resources/data_asset.h"

namespace engine {
class ResourceCatalogue;
}

namespace Tavokit {

class Setting : public engine::DataAsset {
public:
    // A new target also needs a case in BuildTargetName, which returns an empty string for values
    // it does not know.
    enum class BuildTarget { Android = 0, iOS = 1, Windows = 2, Mac = 3, Web = 4 };

    static constexpr const char* kAssetPath = "Tavo.Setting";
    static constexpr const char* kTypeName = "Setting";

    std::string BuildVersion = s_BuildVersion;
    float Error_Retry_Time = s_Error_Retry_Time;
    BuildTarget Platform = s_Platform;
    std::string Output_Path = s_Output_Path;
    bool Define_TavoDebug = s_Define_TavoDebug;
    bool Define_TavoResources = s_Define_TavoResources;
    bool Use_Game_Server = s_Use_Game_Server;
    std::string ServerIP_Live = s_ServerIP_Live;
    std::string ServerIP_Test = s_ServerIP_Test;
    // Repeats the field names, so keep it in step with the fields above and with Reset().
    TAVO_JSON_RECORD(Setting, BuildVersion, Error_Retry_Time, Platform, Output_Path,
                     Define_TavoDebug, Define_TavoResources, Use_Game_Server, ServerIP_Live,
                     ServerIP_Test)

    // The held asset, loaded on first read; empty (logged, tried again next read) when the
    // package has none.
    static std::shared_ptr<Setting> Instance();
    // Drops only the reference held here: callers that kept the pointer go on using the old
    // object, while the next Instance() loads through whichever catalogue is current then.
    static void ForgetInstance() { s_instance.reset(); }
    // The catalogue learns the asset's type.
    static void Register(engine::ResourceCatalogue& catalogue);

    // Without a current catalogue the folder part is empty and the path begins with Output_Path.
    std::string GetOutputPath() const;
    void Reset();

    bool Read(const nlohmann::ordered_json& json, engine::ResourceCatalogue& catalogue) override;

private:
    static inline const std::string s_BuildVersion = "";
    static constexpr float s_Error_Retry_Time = 2.0f;
    static constexpr BuildTarget s_Platform = BuildTarget::Android;
    static inline const std::string s_Output_Path = "/../Build";
    static constexpr bool s_Define_TavoDebug = false;
    static constexpr bool s_Define_TavoResources = false;
    static constexpr bool s_Use_Game_Server = false;
    // Placeholders: the game uses no server.
    static inline const std::string s_ServerIP_Live = "127.0.0.1:7000";
    static inline const std::string s_ServerIP_Test = "127.0.0.1:7001";

    static inline std::shared_ptr<Setting> s_instance;
};

// Returns a string literal, so the caller never frees it.
const char* BuildTargetName(Setting::BuildTarget target);

}  // namespace Tavokit
