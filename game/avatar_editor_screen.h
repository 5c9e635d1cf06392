#pragma once
// What the back key needs of the avatar editor screen, which is built above the shell.
class IAvatarEditorScreen {
public:
    virtual ~IAvatarEditorScreen() = default;
    // Asks whether to save the changes, then leaves the editor.
    virtual void OnButtonHome() = 0;
};
