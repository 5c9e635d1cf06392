#pragma once
// The usage events of every screen: "ACT_" and the parts joined by "_", sent without
// parameters. They live with the user data so every layer above can send them; the root's
// EventAction forwards here.
#include <initializer_list>
#include <string>

namespace userdata {

void SendActionEvent(std::initializer_list<std::string> parts);

}  // namespace userdata
