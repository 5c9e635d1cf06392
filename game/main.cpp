/*
 * Runs the game's top level: Awake sets up the device and counts the visit, Start reports the
 * counts, brings in the ads manager and asks for the world scene, and Update handles drawing rate,
 * clicks, the back key and storage messages. Scene changes go through TavoScene::Instance() and
 * are dropped when it gives no controller. A request to edit an avatar travels in AvatarManager's
 * static fields, written before the change is asked for. The level hooks silence music and banners
 * before a change and may ask for an interstitial after it.
 */
#include "game/main.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_manager.h"
#include "game/avatar_count.h"
#include "game/avatar_editor_screen.h"
#include "game/scene_list.h"
#include "kit/resources_ex.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/busy.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/storage/storage_trouble.h"
#include "platform/ui/input_field.h"
#include "shell/popups/popup_manager.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "userdata/save_user_data.h"

void main::SettingDevice() {
    engine::App& app = engine::App::Current();
    app.log().SetEnabled(false);
    engine::Screen::SetSleepTimeout(-1);  // never dim while the game runs
    app.settings().vSyncCount = 0;
    app.settings().targetFrameRate = 60;
    // At a target of 60 frames a second, an interval of 2 draws about 30 pictures a second. This
    // is only the starting value: Update rewrites it each time it finds an Input.
    app.settings().renderFrameInterval = 2;
}

void main::GotoWorldScene() {
    if (auto* flow = Tavokit::TavoScene::Instance()) flow->gotoScene(SceneList::world);
}

void main::GotoSelectAvatarScene() {
    if (auto* flow = Tavokit::TavoScene::Instance()) flow->gotoScene(SceneList::select_avatar);
}

// Starts the editor by type. The set name is cleared because an earlier WorldToAvatarScene may
// have left one, which would otherwise travel along with this request.
void main::GotoAvatarScene(std::int32_t atype) {
    // The request is left even without a controller: the editor reads it when it starts.
    AvatarManager::s_res_name.clear();
    AvatarManager::s_type = atype;
    if (auto* flow = Tavokit::TavoScene::Instance()) flow->gotoScene(SceneList::avatar);
}

// Starts the editor on a saved avatar. A missing store, an unknown id or an empty set name leaves
// the scene and the pending request untouched.
void main::WorldToAvatarScene(std::int64_t aid) {
    SaveAvatarData* store = SaveAvatarData::Instance();
    const AvatarObjectBase* record = store ? store->GetAvatarObject(aid) : nullptr;
    // Without its set's name an avatar cannot be rebuilt for editing.
    if (!record || !record->resources || record->resources->empty()) return;
    AvatarManager::s_res_name = *record->resources;
    AvatarManager::s_aid = aid;
    if (auto* flow = Tavokit::TavoScene::Instance()) flow->gotoScene(SceneList::avatar);
}

void main::RestartScene(bool /*bSkipMenu*/) {
    if (auto* flow = Tavokit::TavoScene::Instance()) flow->restartScene();
}

void main::EventAction(const std::string& title) {
    userdata::SendActionEvent({title});
}
void main::EventAction(const std::string& title, const std::string& msg) {
    userdata::SendActionEvent({title, msg});
}
void main::EventAction(const std::string& title, const std::string& msg1, const std::string& msg2) {
    userdata::SendActionEvent({title, msg1, msg2});
}

void main::ExitGame() {
    Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OKCancel, "CONFIRM",
                                  "Do you want to exit?",
                                  [](Tavokit::TavoMessageBox::ClickResult result) {
                                      // Runs when the box is answered, after ExitGame has
                                      // returned; any result other than OK leaves the game
                                      // running.
                                      if (result == Tavokit::TavoMessageBox::ClickResult::OK)
                                          engine::App::Current().Quit();
                                  });
}

void main::Awake() {
    SettingDevice();
    InitializeUsageTracking();
    TavoScene::Awake();
}

void main::InitializeUsageTracking() {
    if (SaveUserData* data = SaveUserData::Instance()) {
        // Counted during Awake, before Start calls EventLogin, so the StartGame summary already
        // includes this visit.
        SaveUserData::CountUp(data->debug_count_visit);
        data->SaveFile();
    }
    if (engine::Analytics* analytics = engine::Analytics::Current()) {
        analytics->SetAnalyticsCollectionEnabled(true);
        analytics->SetUserProperty("sign_up_method", "Android");
        if (engine::Device* device = engine::Device::Current())
            analytics->SetUserId(device->deviceUniqueIdentifier());
    }
    engine::LogInfo("[LOG] Usage tracking started");
}

// Sends one set of counts to both the log and analytics, under the title as event name. Without
// user data neither gets anything.
void main::EventLogin(const std::string& title) {
    SaveUserData* d = SaveUserData::Instance();
    if (!d) return;
    const IAvatarCount* count = engine::App::Current().Get<IAvatarCount>();
    // With no counter registered the summary reports 0 avatars, which reads the same as an empty
    // store.
    const int avatars = count ? count->CountAvatar() : 0;
    std::string summary = "\n";
    summary += fmt::format("visit({})\n", d->debug_count_visit);
    summary += fmt::format("click({})\n", d->debug_count_click);
    summary += fmt::format("reward({})\n", d->debug_count_rewardedvideo);
    summary += fmt::format("video({})\n", d->debug_count_video);
    summary += fmt::format("Interstitial({})\n", d->debug_count_Interstitial);
    summary += fmt::format("screenshot({})\n", d->debug_count_screenshot);
    summary += fmt::format("rateus({})\n", d->debug_count_rateus);
    summary += fmt::format("avatar({})", avatars);
    engine::LogInfo(fmt::format("[LOG] EventLogin:{0} - {1}", title, summary));
    if (engine::Analytics* analytics = engine::Analytics::Current()) {
        analytics->LogEvent(title, {{"visit", d->debug_count_visit},
                                    {"click", d->debug_count_click},
                                    {"reward", d->debug_count_rewardedvideo},
                                    {"video", d->debug_count_video},
                                    {"Interstitial", d->debug_count_Interstitial},
                                    {"screenshot", d->debug_count_screenshot},
                                    {"rateus", d->debug_count_rateus},
                                    {"avatar", avatars}});
    }
}

void main::Start() {
    EventLogin("StartGame");
    // A manager that already exists is kept, so running Start again does not add a second one. If
    // the template does not load, the game goes on without ads.
    if (!engine::App::Current().FindObjectOfType<TavoSDK::AdsManager>()) {
        auto adsTemplate =
            Tavokit::ResourcesEx::Load<engine::ObjectTemplate>("prefabs/prefab_AdsManager");
        if (adsTemplate) {
            engine::LogInfo("[LOG] Resource Load prefab_AdsManager");
            adsTemplate->Instantiate();
        }
    }
    GotoWorldScene();
}

void main::Update() {
    engine::App& app = engine::App::Current();
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    // Render every frame while a finger or the button is down, every other frame otherwise.
    bool touching = input->GetMouseButton(0) || input->touchCount() > 0;
    app.settings().renderFrameInterval = touching ? 1 : 2;

    // Counted on release, so a long press is one click. SaveFile is not called here, unlike for
    // the visit count.
    if (input->GetMouseButtonUp(0)) {
        if (SaveUserData* data = SaveUserData::Instance())
            SaveUserData::CountUp(data->debug_count_click);
    }
    // The back key comes first: in the other order, a press could hide a storage message opened in
    // the same frame, before anyone had read it.
    if (BackKeyWentDown()) BackKey();
    TellStorageTrouble();
}

// Called from Update, so a message held back by a scene change, an open box or busy work is simply
// tried again on a later frame. The trouble is taken from the store only after all these checks,
// otherwise it would be lost while waiting.
void main::TellStorageTrouble() {
    auto* trouble = engine::App::Current().Get<engine::StorageTrouble>();
    if (!trouble || !trouble->HasUnshown() || IsChangeScene || Tavokit::TavoMessageBox::IsShow())
        return;
    // Told once things have settled, so a scene change does not take the message away.
    if (!engine::CollectBusy(engine::App::Current()).empty()) return;
    // One kind is taken per box; while that box is open, the check above holds back the next.
    if (std::optional<engine::StorageTroubleKind> kind = trouble->TakeUnshown()) {
        Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OK, "FAILED",
                                      engine::StorageTrouble::MessageFor(*kind), nullptr);
    }
}

// Uses the Input without a null check, relying on Update having returned early when there is none.
// Any new caller must check first.
bool main::BackKeyWentDown() {
    engine::Input* input = engine::Input::Current();
    if (!input->GetKeyDown(engine::KeyCode::Escape) &&
        !input->GetKeyDown(engine::KeyCode::Backspace))
        return false;
    // In a text field Backspace edits the text and Escape ends the edit; neither may also
    // leave the screen.
    return ui::InputField::Focused() == nullptr;
}

// Each press undoes one layer, front to back: message box, then popups, then the screen itself. In
// the world scene with a popup open, the first press closes the popups, the second asks whether to
// exit, and a third hides that question.
void main::BackKey() {
    if (Tavokit::TavoMessageBox::IsShow()) {
        Tavokit::TavoMessageBox::Hide();
        return;
    }
    if (PopupManager* popups = PopupManager::Instance()) {
        if (popups->IsOpenPopupAny()) {
            popups->ClosePopupAll();
            return;
        }
    }
    if (CurScene() == SceneList::select_avatar) {
        // Goes back only if the player came from the world scene; otherwise the press is used up
        // with no effect.
        if (oldScene() == SceneList::world) GotoWorldScene();
        return;
    }
    if (CurScene() == SceneList::avatar) {
        if (auto* editor = engine::App::Current().FindObjectOfType<IAvatarEditorScreen>())
            editor->OnButtonHome();
        return;
    }
    if (CurScene() == SceneList::world) ExitGame();
}

void main::OnChangeLevelStart(const std::string& /*sceneName*/) {
    if (iAudio* audio = iAudio::Instance()) audio->StopMusic();
    // The manager may be absent, as when its template did not load, so both level hooks check for
    // it.
    if (TavoSDK::AdsManager* ads = TavoSDK::AdsManager::m_instance.get())
        ads->OnButtonDestroyBanner();
}

void main::OnAddLevelWasLoaded(const std::string& /*sceneName*/) {
    TavoSDK::AdsManager* ads = TavoSDK::AdsManager::m_instance.get();
    // Tied to leaving the editor: going from avatar to world asks for an interstitial, going from
    // world to avatar does not.
    if (ads && oldScene() == SceneList::avatar) ads->OnButtonShowInterstitial();
}

void main::OnApplicationQuit() {
    EventLogin("QuitGame");
}
