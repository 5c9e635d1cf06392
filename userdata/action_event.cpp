/*
 * Joins the parts into one name, so "Purchase" and "hat" give ACT_Purchase_hat, and logs it even
 * when no analytics service is current.
 */
#include "userdata/action_event.h"

#include "platform/core/log.h"
#include "platform/services/analytics.h"

namespace userdata {

void SendActionEvent(std::initializer_list<std::string> parts) {
    std::string name = "ACT";
    for (const std::string& p : parts) name += "_" + p;
    engine::LogWarning(name);
    if (engine::Analytics* analytics = engine::Analytics::Current()) analytics->LogEvent(name);
}

}  // namespace userdata
