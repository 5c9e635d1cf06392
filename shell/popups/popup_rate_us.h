#pragma once
// The rate-us popup: sends the player to the game's store page. It also opens by itself,
// once per installation, after the first saved screenshot.
#include "shell/popups/popup_window.h"

class PopupRateUs : public PopupWindow {
public:
    // The preference key that records the popup was offered by itself.
    static constexpr const char* hashKey = "RateUs";

    // Opens the popup the first time a screenshot was saved; false (and nothing done) when
    // there is no popup manager, it was offered already, or no screenshot was saved yet.
    static bool AutoRequestRateUs();
    void OnButtonClose();
    void OnButtonRateUs();
    // Counts the visit and opens the store page configured in the ads manager, if any.
    static void OpenMarketUrl();
};
