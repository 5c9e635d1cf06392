#include "shell/popups/popup_rate_us.h"

#include "ads/ads_manager.h"
#include "platform/services/device.h"
#include "platform/storage/pref_store.h"
#include "shell/popups/popup_manager.h"
#include "userdata/save_user_data.h"

bool PopupRateUs::AutoRequestRateUs() {
    PopupManager* manager = PopupManager::Instance();
    if (!manager) return false;
    // Without a store the offer could not be remembered and would come back every time.
    engine::PrefStore* store = engine::PrefStore::Current();
    if (!store || store->HasKey(hashKey)) return false;
    SaveUserData* data = SaveUserData::Instance();
    if (!data || data->debug_count_screenshot <= 0) return false;
    store->SetString(hashKey, "true");
    manager->OpenPopup(PopupManager::ePopup::RateUs);
    return true;
}

void PopupRateUs::OnButtonClose() {
    if (PopupManager* manager = PopupManager::Instance()) {
        manager->OpenPopup(PopupManager::ePopup::None);
    }
}

void PopupRateUs::OnButtonRateUs() {
    OpenMarketUrl();
    OnButtonClose();
}

void PopupRateUs::OpenMarketUrl() {
    TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance();
    if (!ads) return;
    if (SaveUserData* data = SaveUserData::Instance()) {
        SaveUserData::CountUp(data->debug_count_rateus);
        data->SaveFile();
    }
    // The device refuses anything but a web address, so a bad configuration opens nothing.
    if (engine::Device* device = engine::Device::Current()) device->OpenURL(ads->MarketURL());
}
