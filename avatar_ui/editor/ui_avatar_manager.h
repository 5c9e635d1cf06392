#pragma once
// The avatar editor screen's own controls: one colour picker shared by eight colour channels,
// the reset, settings, save and home buttons, and the name field. It keeps each channel's
// colour, points the picker at the channel of the open part menu and ends the editing through
// the confirmation boxes; saving from the save button asks for a rewarded video first.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ads/ad_show_result.h"
#include "avatar/defines/defines.h"
#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/render/color.h"

namespace ui {
class ColorPicker;
class InputField;
}  // namespace ui

class AvatarObject;

class UIAvatarManager : public Tavokit::Singleton<UIAvatarManager> {
public:
    using eParts = Defines::eParts;

    enum class ColorPickerMode : std::int32_t {
        None = -1,
        BodyColor = 0,
        HairColor = 1,
        EyeColor = 2,
        EyeBrowColor = 3,
        WingColor = 4,
        BeardColor = 5,
        BodyPatternColor = 6,
        HeadPatternColor = 7,
    };
    static constexpr int kChannelCount = 8;

    // Configured field; absent turns colour picking off.
    engine::Ref<ui::ColorPicker> m_ColorPicker;
    // The name field; shows the opened avatar's name, and its edits go to UpdateNickName.
    engine::Ref<ui::InputField> m_input_nickname;

    // The channels' colours: set when the avatar opens, changed only by the picker handlers.
    engine::Color ColorBody() const { return Channel(ColorPickerMode::BodyColor); }
    engine::Color ColorHair() const { return Channel(ColorPickerMode::HairColor); }
    engine::Color ColorEye() const { return Channel(ColorPickerMode::EyeColor); }
    engine::Color ColorEyeBrow() const { return Channel(ColorPickerMode::EyeBrowColor); }
    engine::Color ColorWing() const { return Channel(ColorPickerMode::WingColor); }
    engine::Color ColorBeard() const { return Channel(ColorPickerMode::BeardColor); }
    engine::Color ColorBodyPattern() const { return Channel(ColorPickerMode::BodyPatternColor); }
    engine::Color ColorHeadPattern() const { return Channel(ColorPickerMode::HeadPatternColor); }
    void SetColorBody(engine::Color c) { SetChannel(ColorPickerMode::BodyColor, c); }
    void SetColorHair(engine::Color c) { SetChannel(ColorPickerMode::HairColor, c); }
    void SetColorEye(engine::Color c) { SetChannel(ColorPickerMode::EyeColor, c); }
    void SetColorEyeBrow(engine::Color c) { SetChannel(ColorPickerMode::EyeBrowColor, c); }
    void SetColorWing(engine::Color c) { SetChannel(ColorPickerMode::WingColor, c); }
    void SetColorBeard(engine::Color c) { SetChannel(ColorPickerMode::BeardColor, c); }
    void SetColorBodyPattern(engine::Color c) { SetChannel(ColorPickerMode::BodyPatternColor, c); }
    void SetColorHeadPattern(engine::Color c) { SetChannel(ColorPickerMode::HeadPatternColor, c); }
    // A channel's colour by mode; white for None or a value outside the modes.
    engine::Color Channel(ColorPickerMode mode) const;
    void SetChannel(ColorPickerMode mode, engine::Color color);

    // The slots a channel's handler colours, in order; empty for None.
    static const std::vector<eParts>& ChannelParts(ColorPickerMode mode);
    // The slot an existing avatar's channel colour is read from; None for None.
    static eParts ChannelSourceParts(ColorPickerMode mode);

    // The avatar is open: the picker starts hidden, on the body colour; the name field shows
    // the avatar's name.
    void Init(AvatarObject& avatar);
    // Points the picker at a channel and shows it; None hides it.
    void SetColorPickerMenu(ColorPickerMode mode);
    // The mode the picker edits now; None while hidden or before the first menu.
    ColorPickerMode CurPickerMode() const { return m_cur_mode; }

    void OnPicker_Body(engine::Color color);
    void OnPicker_Hair(engine::Color color);
    void OnPicker_Eye(engine::Color color);
    void OnPicker_EyeBrow(engine::Color color);
    void OnPicker_Wing(engine::Color color);
    void OnPicker_Beard(engine::Color color);
    void OnPicker_BodyPattern(engine::Color color);
    void OnPicker_HeadPattern(engine::Color color);

    void OnButtonResetAvatar();
    void OnButtonSetting();
    void OnButtonSave();
    void OnButtonHome();
    void FailedShowVidow(const std::string& msg);
    void HandleShowResult(TavoSDK::AdShowResult result);
    void UpdateNickName(const std::string& nick_name);

protected:
    void Start() override;

private:
    void OnPicker(ColorPickerMode mode, engine::Color color);
    void AddHandler(ColorPickerMode mode);

    std::array<engine::Color, kChannelCount> m_colors{
        engine::Color::white, engine::Color::white, engine::Color::white, engine::Color::white,
        engine::Color::white, engine::Color::white, engine::Color::white, engine::Color::white};
    ColorPickerMode m_cur_mode = ColorPickerMode::None;
};
