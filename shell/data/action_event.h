#pragma once
// The usage events of every screen: "ACT_" and the parts joined by "_", sent without
// parameters. The root's EventAction forwards here so tables below the shell can send them.
#include <initializer_list>
#include <string>

namespace shell {

void SendActionEvent(std::initializer_list<std::string> parts);

}  // namespace shell
