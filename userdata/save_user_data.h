#pragma once
// The player's settings-and-counters table: sound and vibration switches, usage counters, the
// last town menu and the reward-unlocked items. Stored under "SaveUserData".
#include <map>
#include <string>

#include "kit/json_table.h"

class SaveUserData : public Tavokit::JsonTable_SavePath<SaveUserData> {
public:
    bool m_setting_soundFX = true;
    bool m_setting_bgm = true;
    bool m_setting_vibration = true;
    int debug_count_visit = 0;
    int debug_count_click = 0;
    int debug_count_rateus = 0;
    int debug_count_takeshare = 0;
    int debug_count_screenshot = 0;
    int debug_count_rewardedvideo = 0;
    int debug_count_video = 0;
    int debug_count_Interstitial = 0;
    int SelectWorldMenu = -1;  // a world menu type; -1: none chosen yet
    std::map<std::string, std::string> purchase_items;
    TAVO_JSON_RECORD(SaveUserData, m_setting_soundFX, m_setting_bgm, m_setting_vibration,
                     debug_count_visit, debug_count_click, debug_count_rateus,
                     debug_count_takeshare, debug_count_screenshot, debug_count_rewardedvideo,
                     debug_count_video, debug_count_Interstitial, SelectWorldMenu, purchase_items)

    // True when the set's unlocked names contain `item` anywhere in the text (a substring
    // search over the comma-separated value, not a comparison with each entry).
    bool IsUnlockItem(const std::string& key, const std::string& item) const;
    // Appends `item` to the set's unlocked names and sends the usage event; does not save.
    void PurchaseItem(const std::string& key, const std::string& item);
    void SaveFile();
    // Adds one to a usage counter; a counter at the top of its range stays there.
    static void CountUp(int& counter);
};
