/*
 * Logs storage problems at once and notes each kind as a bit in one mask, while a second mask
 * records what the player has been told. Raise is the entry point for code that holds no instance,
 * and TakeUnshown hands out the kinds still pending, one per call.
 */
#include "platform/storage/storage_trouble.h"

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/storage/pref_store.h"

namespace engine {

void StorageTrouble::Report(StorageTroubleKind kind, std::string_view detail) {
    if (App* app = App::TryCurrent()) {
        app->log().WriteAlways(LogLevel::Error, detail);
    } else {
        LogError(detail);
    }
    // Repeats are logged again but set the same bit, so a kind already shown does not come back.
    reported_ |= Bit(kind);
}

std::optional<StorageTroubleKind> StorageTrouble::TakeUnshown() {
    // ReadOnly must come first to absorb CannotSave: with both reported, the first call returns
    // ReadOnly and the second finds nothing.
    for (auto kind : {StorageTroubleKind::ReadOnly, StorageTroubleKind::CannotSave,
                      StorageTroubleKind::KeptAside}) {
        if ((reported_ & Bit(kind)) && !(shown_ & Bit(kind))) {
            shown_ |= Bit(kind);
            // Read-only already says that changes are not kept; saying it twice helps no one.
            if (kind == StorageTroubleKind::ReadOnly) shown_ |= Bit(StorageTroubleKind::CannotSave);
            return kind;
        }
    }
    return std::nullopt;
}

void StorageTrouble::Raise(StorageTroubleKind kind, std::string_view detail) {
    App* app = App::TryCurrent();
    if (StorageTrouble* trouble = app ? app->Get<StorageTrouble>() : nullptr) {
        trouble->Report(kind, detail);
    } else if (app) {
        app->log().WriteAlways(LogLevel::Error, detail);
    } else {
        LogError(detail);
    }
}

const char* StorageTrouble::MessageFor(StorageTroubleKind kind) {
    switch (kind) {
        case StorageTroubleKind::CannotSave:
            return "Your progress cannot be saved right now.";
        case StorageTroubleKind::ReadOnly:
            return "Your saved game can be read but not written: changes will not be kept.";
        case StorageTroubleKind::KeptAside:
            return "Some saved data could not be read. A copy was kept, and the game goes on "
                   "without it.";
    }
    return "";
}

std::string KeepAsideNumbered(PrefStore& store, const std::string& key, const std::string& text) {
    std::string aside = key + ".corrupt";
    // For key "a" this tries "a.corrupt", then "a.corrupt.2", stopping at the first free name or
    // at an equal text.
    for (int n = 2; store.HasKey(aside); ++n) {
        if (store.GetString(aside) == text) return {};
        aside = key + ".corrupt." + std::to_string(n);
    }
    store.SetString(aside, text);
    return aside;
}

}  // namespace engine
