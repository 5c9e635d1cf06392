#pragma once
// What the editing session asks of the layers above it. Each is an interface the layer above
// registers with the app, the one way a lower layer calls up here; one that nobody registered
// is skipped, as any absent collaborator is.
#include "platform/core/service.h"

class AvatarObject;
class AvatarResources;

// Leaves the editor for the world, through the root's scene routing.
class IAvatarSessionExit : public engine::Service {
public:
    virtual void GotoWorld() = 0;
};

// The editor's screen and menus, told what the session opened and changed.
class IAvatarEditorView : public engine::Service {
public:
    // The screen takes the opened avatar.
    virtual void InitScreen(AvatarObject& avatar) = 0;
    // The main menu builds its entries; then fills its colours from the set's defaults (a new
    // avatar) or from the avatar's own pictures (a saved one).
    virtual void InitMenu() = 0;
    virtual void LoadPartsColor(const AvatarResources& res) = 0;
    virtual void LoadPartsColor(AvatarObject& avatar) = 0;
    // The open main menu entry shows the avatar's current items again.
    virtual void UpdateSubMenu(AvatarObject& avatar) = 0;
};
