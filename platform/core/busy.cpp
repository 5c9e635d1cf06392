/*
 * Polls scenes, then services, then components for a reason they are still at work, and gathers
 * the non-empty answers into one list. CollectBusy asks afresh on each call and keeps nothing in
 * between; DescribeBusy turns such a list into one line of text.
 */
#include "platform/core/busy.h"

#include "platform/core/app.h"

namespace engine {

std::vector<BusyItem> CollectBusy(const App& app) {
    std::vector<BusyItem> items;
    const SceneManager& scenes = app.scenes();
    for (const std::string& name : scenes.loadingSceneNames()) {
        items.push_back({"scenes", "loading " + name, false});
    }
    for (const std::string& name : scenes.unloadingSceneNames()) {
        items.push_back({"scenes", "unloading " + name, false});
    }
    if (app.unloadingUnusedAssets()) items.push_back({"scenes", "unloading unused assets", false});
    for (BusyReporter* service : app.ServicesOf<BusyReporter>()) {
        std::string why = service->BusyReason();
        if (!why.empty()) items.push_back({"engine", std::move(why), service->CoversScreen()});
    }
    app.ForEachObject(
        [&](SceneObject* o) {
            for (auto& c : o->components()) {
                // A component that is disabled, or whose enable step has not run yet, can't hold
                // the game busy, whatever its BusyReason would answer.
                if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
                auto* reporter = dynamic_cast<const BusyReporter*>(c.get());
                if (!reporter) continue;
                std::string why = reporter->BusyReason();
                if (!why.empty())
                    items.push_back({o->name(), std::move(why), reporter->CoversScreen()});
            }
        },
        false);
    return items;
}

std::string DescribeBusy(const std::vector<BusyItem>& items) {
    std::string text;
    for (const BusyItem& item : items) {
        // Two items read "scenes (loading Main), Fader (fading)"; an empty list gives an empty
        // string.
        if (!text.empty()) text += ", ";
        text += item.who + " (" + item.what + ")";
    }
    return text;
}

}  // namespace engine
