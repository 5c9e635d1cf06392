#pragma once
// Problems with the player's stored data. They must reach the player and the terminal whatever
// the log switch says: the game turns the log off at start, and a player whose progress is not
// being kept has to be told. The engine notes them here; the game shows them when it can.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace engine {

class PrefStore;

enum class StorageTroubleKind {
    CannotSave,  // a write failed or the store could not be opened: changes are not kept
    ReadOnly,    // the data can be read but not written: shown, changes not kept
    KeptAside,   // stored data could not be read and was kept aside; the game goes on fresh
};

class StorageTrouble : public Service {
public:
    // Writes `detail` to every log sink, the terminal included, and remembers the kind for the
    // player. Each kind is offered to the player once a session.
    void Report(StorageTroubleKind kind, std::string_view detail);
    // The next kind the player has not been told about yet.
    std::optional<StorageTroubleKind> TakeUnshown();
    bool HasUnshown() const { return (reported_ & ~shown_) != 0; }
    bool reported(StorageTroubleKind kind) const { return (reported_ & Bit(kind)) != 0; }

    // Reports through the current App's StorageTrouble; without one, an error on the log that
    // no switch silences.
    static void Raise(StorageTroubleKind kind, std::string_view detail);
    // What the player is told.
    static const char* MessageFor(StorageTroubleKind kind);

private:
    static unsigned Bit(StorageTroubleKind kind) { return 1u << static_cast<unsigned>(kind); }
    unsigned reported_ = 0;
    unsigned shown_ = 0;
};

// Keeps `text` under "<key>.corrupt", "<key>.corrupt.2", ... never overwriting an earlier copy;
// a text already kept is not kept twice. Returns the key used, or empty when it was already
// there.
std::string KeepAsideNumbered(PrefStore& store, const std::string& key, const std::string& text);

}  // namespace engine
