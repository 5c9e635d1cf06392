/*
 * Loads the settings asset on first use, shares that one object with its callers, and fills it
 * either from JSON or from the built-in defaults. GetOutputPath joins the catalogue's folder, the
 * configured path and the target's name.
 */
#include "kit/setting.h"

#include "platform/core/log.h"
#include "platform/resources/resource_catalogue.h"

namespace Tavokit {

const char* BuildTargetName(Setting::BuildTarget target) {
    switch (target) {
        case Setting::BuildTarget::Android: return "Android";
        case Setting::BuildTarget::iOS: return "iOS";
        case Setting::BuildTarget::Windows: return "Windows";
        case Setting::BuildTarget::Mac: return "Mac";
        case Setting::BuildTarget::Web: return "Web";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "";
}

std::shared_ptr<Setting> Setting::Instance() {
    // Once an asset is held, the catalogue is not asked again until ForgetInstance() empties the
    // pointer.
    if (!s_instance) {
        engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
        if (catalogue) s_instance = catalogue->Load<Setting>(kAssetPath);
        if (!s_instance) engine::LogError("Not Define Resources/Tavo.Setting.asset");
    }
    return s_instance;
}

void Setting::Register(engine::ResourceCatalogue& catalogue) {
    catalogue.RegisterDataAsset<Setting>(kTypeName);
}

std::string Setting::GetOutputPath() const {
    // The application's data folder: where the packaged resources live.
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    std::string dataFolder = catalogue ? catalogue->folder().string() : std::string();
    // Output_Path brings its own leading slash: with the defaults the result is the folder
    // followed by "/../Build/Android".
    return dataFolder + Output_Path + "/" + BuildTargetName(Platform);
}

void Setting::Reset() {
    BuildVersion = s_BuildVersion;
    Error_Retry_Time = s_Error_Retry_Time;
    Platform = s_Platform;
    Output_Path = s_Output_Path;
    Define_TavoDebug = s_Define_TavoDebug;
    Define_TavoResources = s_Define_TavoResources;
    Use_Game_Server = s_Use_Game_Server;
    ServerIP_Live = s_ServerIP_Live;
    ServerIP_Test = s_ServerIP_Test;
    // Logged last, because GetOutputPath() reads the Platform and Output_Path just restored.
    engine::LogInfo("Setting.Reset():" + GetOutputPath());
}

bool Setting::Read(const nlohmann::ordered_json& json, engine::ResourceCatalogue&) {
    try {
        // A conversion error is logged and becomes a false result instead of leaving this method
        // as an exception.
        json_detail::FromJson(json, *this);
        return true;
    } catch (const std::exception& e) {
        engine::LogError(std::string("Tavo.Setting cannot be read: ") + e.what());
        return false;
    }
}

}  // namespace Tavokit
