// The kit's configuration asset, with the kit's defaults. The server addresses are
// placeholders; the game does not talk to a server.
#include <nlohmann/json.hpp>

#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

void emitSettings(Emitter& out) {
    nlohmann::ordered_json setting;
    setting["type"] = "Setting";
    setting["BuildVersion"] = "";
    setting["Error_Retry_Time"] = 2.0;
    setting["Platform"] = 0;  // BuildTarget Android
    setting["Output_Path"] = "/../Build";
    setting["Define_TavoDebug"] = false;
    setting["Define_TavoResources"] = false;
    setting["Use_Game_Server"] = false;
    setting["ServerIP_Live"] = "127.0.0.1:7000";
    setting["ServerIP_Test"] = "127.0.0.1:7001";
    out.asset("Tavo.Setting", setting);
}

}  // namespace

ASSETGEN_FAMILY("settings", emitSettings);

}  // namespace assetgen
