#pragma once
// What keeps the game from being settled for a moment: a scene change, a fade, a loading
// panel, a one-shot animation. Automation waits for these the way a player waits, and names
// the one it waited for in vain. Components and services report themselves through this
// interface, so the engine never has to know the game's classes.
#include <string>
#include <vector>

namespace engine {

class App;

class BusyReporter {
public:
    virtual ~BusyReporter() = default;
    // What is still in progress ("fading", "loading"), or empty when settled.
    virtual std::string BusyReason() const = 0;
    // While busy it hides the whole screen from a finger, although the UI's raycast does not
    // see it (an overlay drawn in the immediate-mode pass).
    virtual bool CoversScreen() const { return false; }
};

struct BusyItem {
    std::string who;   // the reporting component's object, or the engine part ("scenes")
    std::string what;  // its reason
    bool coversScreen = false;
};

// Everything busy now: scene loads and unloads, then reporting services in the order they
// were added, then reporting components of active objects in tree order.
std::vector<BusyItem> CollectBusy(const App& app);

// "who (what), who (what)".
std::string DescribeBusy(const std::vector<BusyItem>& items);

}  // namespace engine
