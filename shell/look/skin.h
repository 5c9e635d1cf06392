#pragma once
// The game's look in one table: every sprite, colour, font size and widget metric its screens
// are drawn with. The widgets (art_widgets.h) ask it; a screen names a role from it (a text
// style, a button face, a backdrop) and says only where things go.
#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/ui/text.h"

namespace look {

// A colour written as the art's 0xrrggbb.
constexpr engine::Color Rgb(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
            float(rgb & 0xff) / 255.0f, 1};
}

struct TextStyle {
    int fontSize = 32;
    engine::Color color = engine::Color::white;
    ui::FontStyle fontStyle = ui::FontStyle::Bold;
    ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter;
    engine::Color outline = engine::Color::clear;  // an outline effect when not clear
    float outlineDistance = 0;                     // right and down
};

struct Palette {
    // The soft dark plum of the art's outlines: text that reads on cream and white.
    engine::Color ink{0.231f, 0.180f, 0.310f, 1};
    engine::Color coral{1.0f, 0.482f, 0.482f, 1};
    engine::Color sun{1.0f, 0.824f, 0.247f, 1};
    engine::Color sky{0.424f, 0.769f, 1.0f, 1};
    engine::Color grass = Rgb(0x7fd66b);
    engine::Color grape = Rgb(0xb18cff);
    engine::Color cream{1.0f, 0.965f, 0.878f, 1};
    // Behind the items of a list: a cool grey that every item colour reads on.
    engine::Color mist = Rgb(0xeef2f8);
    // The one dim laid over the game behind a modal overlay (popups and the message box
    // alike): black at 60%, so the game shows through darker with its own colours.
    engine::Color dim{0, 0, 0, 0.6f};
};

struct Sprites {
    const char* white = "ui/white";
    const char* panelMessage = "ui/panel_message";
    const char* panelPopup = "ui/panel_popup";
    const char* panelPlain = "ui/panel_plain";
    const char* panelWindow = "ui/panel_window";
    const char* buttonPrimary = "ui/btn_primary";
    const char* buttonSecondary = "ui/btn_secondary";
    const char* buttonDanger = "ui/btn_danger";
    const char* buttonPlain = "ui/btn_plain";
    const char* buttonRound = "ui/btn_round";
    const char* switchOff = "ui/toggle_off";
    const char* switchOn = "ui/toggle_on";
    const char* progressFrame = "ui/progress_frame";
    const char* progressFill = "ui/progress_fill";
    const char* sliderTrack = "ui/slider_track";
    const char* sliderFill = "ui/slider_fill";
    const char* sliderHandle = "ui/slider_handle";
    const char* swatch = "ui/swatch";
    const char* swatchSelected = "ui/swatch_selected";
    const char* spinner = "ui/spinner";
    const char* panelSticker = "ui/panel_sticker";
    const char* appIcon = "ui/app_icon";
    // The tick of a chosen thing (a worn menu item, the selected avatar type), and a menu
    // item's locks behind a video or a rewarded video.
    const char* markSelected = "ui/mark_selected";
    const char* badgeVideo = "ui/badge_video";
    const char* badgeRewarded = "ui/badge_rewarded";
    // What the loading panel shows before it picks its next picture.
    const char* firstLoadingPicture = "loading/loading_01";
};

struct Icons {
    const char* settings = "ui/icon_settings";
    const char* close = "ui/icon_close";
    const char* music = "ui/icon_music";
    const char* vibration = "ui/icon_vibration";
    const char* star = "ui/icon_star";
    const char* home = "ui/icon_home";
    const char* trash = "ui/icon_trash";
    const char* share = "ui/icon_share";
    const char* reset = "ui/icon_reset";
    const char* save = "ui/icon_save";
    const char* arrowLeft = "ui/icon_arrow_left";
    const char* arrowRight = "ui/icon_arrow_right";
    const char* avatarMode = "ui/icon_avatar_mode";
    const char* worldMode = "ui/icon_world_mode";
    const char* check = "ui/icon_check";
    const char* edit = "ui/icon_edit";
    const char* flip = "ui/icon_flip";
    const char* layerFront = "ui/icon_layer_front";
    const char* plus = "ui/icon_plus";
    const char* stickersShow = "ui/icon_stickers_show";
    const char* stickersHide = "ui/icon_stickers_hide";
    const char* camera = "ui/icon_camera";
    const char* picture = "ui/icon_picture";
    const char* aspect16x9 = "ui/aspect_16x9";
    const char* aspect1x1 = "ui/aspect_1x1";
};

// Each screen's own light backdrop.
struct Backdrops {
    engine::Color world{0.80f, 0.92f, 0.98f, 1};
    engine::Color selectAvatar{0.99f, 0.93f, 0.82f, 1};
    engine::Color avatar{0.88f, 0.96f, 0.86f, 1};
    // Hides the scene being added behind the loading picture.
    engine::Color loading{0.78f, 0.91f, 1.0f, 1};
    engine::Color gallery = Rgb(0xe4f3ff);
};

struct TextStyles {
    static constexpr Palette p{};
    // White words on the bright art need an edge to read.
    static constexpr engine::Color kEdge = p.ink.WithAlpha(0.6f);

    TextStyle sceneTitle{56, p.ink, ui::FontStyle::Normal};
    TextStyle dialogTitle{42, p.ink};
    TextStyle dialogMessage{32, p.ink, ui::FontStyle::Normal};
    TextStyle popupMessage{32, p.ink};
    TextStyle ribbonTitle{40,
                          engine::Color::white,
                          ui::FontStyle::Bold,
                          ui::TextAnchor::MiddleCenter,
                          p.ink.WithAlpha(0.7f),
                          2};
    TextStyle rowLabel{36, p.ink, ui::FontStyle::Bold, ui::TextAnchor::MiddleLeft};
    TextStyle loading{34, p.ink};
    TextStyle buttonLabel{
        34, engine::Color::white, ui::FontStyle::Bold, ui::TextAnchor::MiddleCenter, kEdge, 2};
    // The same words on buttons and swatches about half the usual height.
    TextStyle smallButtonLabel{
        24, engine::Color::white, ui::FontStyle::Bold, ui::TextAnchor::MiddleCenter, kEdge, 1.5f};
    TextStyle swatchNumber{
        20, engine::Color::white, ui::FontStyle::Bold, ui::TextAnchor::MiddleCenter, kEdge, 1.5f};
    TextStyle showcase{34, p.sun, ui::FontStyle::Bold, ui::TextAnchor::MiddleCenter, p.ink, 2};
    TextStyle heading{40, p.ink, ui::FontStyle::Bold, ui::TextAnchor::MiddleLeft};
    TextStyle cardTitle{22, p.ink, ui::FontStyle::Bold, ui::TextAnchor::UpperLeft};
    // Typed text, and plain lines beside a control.
    TextStyle body{24, p.ink, ui::FontStyle::Normal, ui::TextAnchor::MiddleLeft};
    TextStyle caption{22, p.ink, ui::FontStyle::Normal};
    TextStyle note{20, p.ink, ui::FontStyle::Normal};
    TextStyle fine{18, p.ink, ui::FontStyle::Normal};
};

// An overlay canvas is laid out for 1280x720, matched halfway between width and height so a
// tall phone gets the same layout a little larger.
struct CanvasLook {
    engine::Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
};

struct TextButtonLook {
    // The art's lip takes the bottom of the face: everything sits a little above centre.
    float raise = 4;
    float sideMargin = 12;
    // An icon beside the label: its size as a share of the height, and its gap to the words.
    float iconShare = 0.56f;
    float iconGap = 6;
    float iconSpacing = 4;
};

struct RoundButtonLook {
    float glyphShare = 0.6f;
    // The base's face centre lies 3 of its 128 pixels above the sprite's centre.
    float faceRaise = 3.0f / 128.0f;
};

// A popup's title ribbon straddles its panel's top rim, so the title reads as a name tag.
struct RibbonLook {
    float widthShare = 0.62f;
    float maxWidth = 380;
    float height = 84;
    float drop = 6;  // below the rim
};

struct Metrics {
    // A dialog's buttons (the message box's and the popups'), one size so they read alike.
    engine::Vec2 dialogButton{240, 96};
    engine::Vec2 switchSize{120, 64};
    // The art's plain panel drawn at half its pixels: the rim reads as a card edge.
    float plainPanelPixelsPerUnit = 2;
    float sliderHandleShare = 1.5f;  // of the track's height
    float listPadding = 8;
    float fieldTextInsetShare = 0.35f;  // of the field's height
    float placeholderAlpha = 0.45f;
    // The colour picker: square, hue bar and the gap between them, the square's ring as a
    // share of the square, and the bar's mark (wider than the bar, so it reads on every hue).
    float pickerSquare = 130, pickerHueWidth = 26, pickerGap = 12, pickerRingShare = 0.16f;
    engine::Vec2 pickerHueMark{8, 8};
    // Canvas units a list moves for one notch of the mouse wheel.
    float wheelStep = 60;
};

// The avatar editor: the bar of menus, the grid of items and the round buttons, all sized for
// a finger (110 units are about 15 mm on a phone held upright).
struct EditorLook {
    float topButton = 100;
    engine::Vec2 nameField{360, 80};
    float barHeight = 140;
    float menuButton = 116;
    float menuSpacing = 12;
    engine::Vec2 itemCell{112, 112};
    engine::Vec2 itemSpacing{12, 12};
    engine::Vec2 itemPicture{92, 92};
    float badge = 40;
    float panelWidth = 420;   // the items' panel beside the avatar on a wide screen
    float panelHeight = 360;  // and under it on a tall one
    float pickerScale = 1.45f;
    float margin = 10;
};

// The avatar select screen's type cards: a white card that turns sunny with a tick when chosen,
// the type's avatar standing on it. Cards keep their proportions and shrink to fit the screen.
struct SelectCardLook {
    engine::Vec2 maxSize{330, 440};
    float gap = 36;
    engine::Color unselected = engine::Color::white;
    engine::Color selected = Rgb(0xffe27a);
    engine::Color selectedRim = Rgb(0xff9f1c);
    float rim = 10;          // the chosen card's coloured edge, inside the card
    float markShare = 0.2f;  // the tick's size as a share of the card's width
    // The avatar's height as a share of the card's height.
    float avatarShare = 0.9f;
    engine::Vec2 startButton{320, 110};
};

// A placed sticker or avatar in a town: the outline it wears while it is selected.
struct WorldObjectLook {
    engine::Color selectOutline{1.0f, 0.824f, 0.247f, 1};
    engine::Vec2 selectOutlineDistance{4, -4};
};

// The town screen's buttons and its town list.
struct WorldScreenLook {
    float roundButton = 110;
    float edgeInset = 80;  // from the screen's edges to a corner button's centre
    engine::Vec2 textButton{220, 96};
    float topReserve = 150;     // the top row of buttons, kept clear of the panels
    float bannerReserve = 110;  // the banner along the bottom in the select mode
    float secondRow = 2.6f;     // a corner button's second row, in edge insets
    // The avatar hint's top-left corner from the screen's, and its scale.
    engine::Vec2 guideCorner{150, 140};
    float guideScale = 0.65f;
    float townListTop = 140;  // below the screen's top edge
    engine::Vec2 townList{300, 520};
    engine::Vec2 townItem{276, 96};
    float townPicture = 80;
    engine::Vec2 recycleArea{180, 180};
};

// The town's screenshot and share buttons and the preview window of a capture: the picture
// fits the window's frame and its button row on both screen shapes, in both aspects.
struct ScreenShotLook {
    int sortingOrder = 500;       // over the town screen, under the message box
    // The camera's row down the right side, in edge insets from the top: under the reset
    // button and the next-town arrow and above the sticker button at 16:9, between the reset
    // button and the arrow at 9:16. The share button stands beside it, toward the middle.
    float buttonsRow = 6.25f;
    float pictureWidth = 460;     // the preview's picture area, in canvas units
    float windowButton = 96;
    float windowButtonGap = 18;
    float buttonRowBelow = 70;    // from the frame's lower edge to the row's middle
    float aspectMark = 64;  // the aspect glyph inside its round button
};

// The town's object panel and avatar window. The panel stands at the screen's edge (a column
// on a wide screen, a strip on a tall one), so the object in the middle stays in sight.
struct WorldPanelsLook {
    engine::Vec2 panelColumn{270, 330};  // on a wide screen
    float panelStripHeight = 250;        // on a tall one, across its width
    float panelMargin = 16;              // from the screen's edge
    float panelTopReserve = 150;         // a tall screen's top row of buttons
    float panelBottomReserve = 116;      // the banner's strip (shown while an object is selected)
    engine::Vec2 slider{220, 40};
    float controlButton = 96;
    float captionHeight = 34;
    // The avatar window: each avatar's box (the picture takes its height), its card around it,
    // and the small buttons on the card's top corners.
    engine::Vec2 avatarBox{120, 160};
    engine::Vec2 avatarCard{150, 200};
    float avatarCardInset = 6;  // the card's rim, which a wide picture stays inside
    engine::Vec2 avatarCardSpacing{18, 18};
    float avatarCardButton = 56;
    float windowMargin = 24;
    // The avatar window leaves the screen's corner buttons free: their column at each side
    // and the row along the top (wide), or the rows along the top and bottom (tall).
    float windowSideReserve = 170;
    float windowTopReserve = 150;
    // The reset button sits in the bottom row, next to the corner button.
    engine::Vec2 resetButtonPos{210, 80};
    float windowTitleHeight = 72;
    engine::Vec2 windowAddButton{300, 88};
    engine::Vec2 hintSize{560, 84};
};

// The sticker panel: a strip along the bottom of the town, clear of the centre where a new
// sticker lands, with the buttons that open and close it at its right end.
struct StickerPanelLook {
    float height = 150;
    float margin = 12;  // from the screen's edges
    float padding = 12;  // inside the strip
    engine::Vec2 cell{120, 120};
    engine::Vec2 picture{96, 96};  // each item's picture is fitted into this box
    float spacing = 10;
    float buttonDiameter = 110;
    float badgeSize = 44;  // the lock markers, on the cell's top-right corner
    float wheelStep = 60;  // canvas units a wheel notch scrolls
};

struct Skin {
    Palette color;
    Sprites sprite;
    Icons icon;
    Backdrops backdrop;
    TextStyles text;
    CanvasLook canvas;
    TextButtonLook textButton;
    RoundButtonLook roundButton;
    RibbonLook ribbon;
    SelectCardLook selectCard;
    Metrics metric;
    WorldObjectLook worldObject;
    EditorLook editor;
    WorldScreenLook worldScreen;
    WorldPanelsLook worldPanels;
    ScreenShotLook screenShot;
    StickerPanelLook stickerPanel;
};

inline constexpr Skin kSkin{};

}  // namespace look
