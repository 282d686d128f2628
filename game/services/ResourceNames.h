#pragma once

#include <array>
#include <span>

#include "game/rules/BoardDefs.h"

// Every file and sprite-sheet frame that the game loads, under the name it is loaded by.
// Screens, the board and the tests take the names from here, so a renamed or missing picture
// fails the resource tests instead of showing nothing.
namespace res {

// Per-seat names, in seat order: red, yellow, orange, green, purple, blue.
using PerSeat = std::array<const char*, kSeatCount>;
inline constexpr PerSeat kSeatColours = {"red", "yellow", "orange", "green", "purple", "blue"};

namespace sheet {
// Loaded by the menu scene and kept for the whole run.
inline constexpr const char* kCommon = "res/common.plist";
inline constexpr const char* kCommonImage = "res/common.png";
// The board, pieces and marks: loaded while the match scene exists.
inline constexpr const char* kZelmo = "res/zelmo.plist";
inline constexpr const char* kZelmoImage = "res/zelmo.png";
// The player setup panel.
inline constexpr const char* kSetting = "res/setting.plist";
inline constexpr const char* kSettingImage = "res/setting.png";
// The help panel.
inline constexpr const char* kHelp = "res/help.plist";
inline constexpr const char* kHelpImage = "res/help.png";
}  // namespace sheet

// Stand-alone images (not sheet frames).
namespace image {
inline constexpr const char* kMenuBg = "bgs/menu_bg.png";
inline constexpr const char* kGameBg = "bgs/game_bg.png";
inline constexpr const char* kPanelBg = "bgs/panel_bg.png";
inline constexpr const char* kPanelInnerBg = "bgs/panel_inner_bg.png";
inline constexpr const char* kGameAge = "res/game_age.png";
}  // namespace image

namespace sound {
inline constexpr const char* kBgm = "sounds/bgm.mp3";
inline constexpr const char* kButton = "sounds/effect_button.mp3";
inline constexpr const char* kAlert = "sounds/effect_alert.mp3";
inline constexpr const char* kWrong = "sounds/effect_wrong.wav";
inline constexpr const char* kHumanPlayer = "sounds/effect_human_player.mp3";
inline constexpr const char* kMarble = "sounds/effect_marble.mp3";
inline constexpr const char* kRank = "sounds/effect_rank.mp3";
}  // namespace sound

namespace font {
inline constexpr const char* kDefault = "fonts/font_fzcyt.ttf";
}  // namespace font

namespace frame {

// In res/zelmo.plist.
inline constexpr const char* kGameBoard = "game_board.png";
inline constexpr const char* kCurPlayerTag = "cur_player_tag.png";
inline constexpr const char* kChessHint = "chess_hint.png";
inline constexpr const char* kPosHint = "pos_hint.png";
// White, tinted in the seat's colour: round the avatar on turn, and the last move's holes.
inline constexpr const char* kTurnRing = "turn_ring.png";
inline constexpr const char* kLastMoveRing = "last_move_ring.png";
// Round the piece and the hole of the best move, when a person asks for it.
inline constexpr const char* kHintGlow = "hint_glow.png";
inline constexpr const char* kLastMoveDot = "last_move_dot.png";
// The touch pointer's animation: frames "pointer_0.png" to "pointer_3.png".
inline constexpr const char* kPointerAnimation = "pointer";
inline constexpr const char* kPointerFirst = "pointer_0.png";
inline constexpr const char* kPointerPattern = "pointer_%d.png";
inline constexpr int kPointerFrameCount = 4;
inline constexpr PerSeat kMarble = {"marble_red.png",   "marble_yellow.png", "marble_orange.png",
                                    "marble_green.png", "marble_purple.png", "marble_blue.png"};
inline constexpr PerSeat kTrackArrow = {"arrow_red.png",   "arrow_yellow.png", "arrow_orange.png",
                                        "arrow_green.png", "arrow_purple.png", "arrow_blue.png"};
inline constexpr PerSeat kTrackEnd = {"track_red.png",   "track_yellow.png", "track_orange.png",
                                      "track_green.png", "track_purple.png", "track_blue.png"};
// Finishing marks and result badges, for places 1 to 6.
inline constexpr const char* kDonePattern = "done_%d.png";
inline constexpr const char* kRankPattern = "rank_%d.png";

// In res/common.plist.
inline constexpr const char* kIconBtnBg = "icon_btn_bg.png";
inline constexpr const char* kIconPause = "icon_pause.png";
inline constexpr const char* kIconHelp = "icon_help.png";
inline constexpr const char* kIconUndo = "icon_undo.png";
inline constexpr const char* kIconHint = "icon_hint.png";
inline constexpr const char* kIconSoundOn = "icon_sound_on.png";
inline constexpr const char* kIconSoundOff = "icon_sound_off.png";
inline constexpr const char* kIconRate = "icon_rate.png";
inline constexpr const char* kIconPerson = "icon_person.png";
inline constexpr const char* kIconMore = "icon_more.png";
inline constexpr const char* kIconRecords = "icon_records.png";
inline constexpr const char* kIconPrevious = "icon_previous.png";
inline constexpr const char* kIconNext = "icon_next.png";
inline constexpr const char* kIconPlay = "icon_play.png";
inline constexpr const char* kBtnPlay = "btn_play.png";
inline constexpr const char* kMenuTitle = "menu_title.png";
inline constexpr const char* kBtnClose = "btn_close.png";
inline constexpr const char* kBtnCommon = "btn_common.png";
inline constexpr const char* kBtnContinue = "btn_continue.png";
inline constexpr const char* kBtnRestart = "btn_restart.png";
inline constexpr const char* kBtnHome = "btn_home.png";
inline constexpr const char* kDialogBg = "dialog_bg.png";
inline constexpr const char* kDialogInnerBg = "dialog_inner_bg.png";
inline constexpr const char* kSwitchBg = "switch_bg.png";
inline constexpr const char* kSwitchPoint = "switch_point.png";
inline constexpr const char* kPlayerNone = "player_none.png";
inline constexpr PerSeat kHumanAvatar = {"player_red.png",    "player_yellow.png",
                                         "player_orange.png", "player_green.png",
                                         "player_purple.png", "player_blue.png"};
inline constexpr PerSeat kComputerAvatar = {"computer_red.png",    "computer_yellow.png",
                                            "computer_orange.png", "computer_green.png",
                                            "computer_purple.png", "computer_blue.png"};

// In res/setting.plist.
inline constexpr const char* kSettingGrid = "setting_grid.png";
inline constexpr const char* kIconCheckBg = "icon_check_bg.png";
inline constexpr const char* kIconCheck = "icon_check.png";

// In res/help.plist.
inline constexpr const char* kHelpInner = "help_inner.png";
inline constexpr const char* kHelpDot = "help_dot.png";
inline constexpr const char* kHelpDotOn = "help_dot_on.png";
inline constexpr const char* kHelpArrowLeft = "help_array_left.png";
inline constexpr const char* kHelpArrowRight = "help_array_right.png";
// Help pages 0 to 3.
inline constexpr const char* kHelpPagePattern = "help_%d.png";
inline constexpr int kHelpPageCount = 4;

}  // namespace frame

// What each sheet must hold. Add a frame here when the game starts to ask for it; the resource
// tests check every sheet against this table.
struct NumberedFrames {
  const char* pattern;  // printf pattern with one %d
  int first;
  int last;
};

struct SheetContents {
  const char* plist;
  const char* image;
  std::span<const char* const> frames;
  std::span<const PerSeat* const> perSeat;
  std::span<const NumberedFrames> numbered;
};

namespace sheet_frames {
inline constexpr const char* kZelmo[] = {
    frame::kGameBoard, frame::kCurPlayerTag, frame::kChessHint,   frame::kPosHint,
    frame::kTurnRing,  frame::kLastMoveRing, frame::kLastMoveDot, frame::kHintGlow};
inline constexpr const PerSeat* kZelmoPerSeat[] = {&frame::kMarble, &frame::kTrackArrow,
                                                   &frame::kTrackEnd};
inline constexpr NumberedFrames kZelmoNumbered[] = {
    {frame::kPointerPattern, 0, frame::kPointerFrameCount - 1},
    {frame::kDonePattern, 1, kSeatCount},
    {frame::kRankPattern, 1, kSeatCount}};

inline constexpr const char* kCommon[] = {
    frame::kIconBtnBg,    frame::kIconPause,   frame::kIconHelp,     frame::kIconSoundOn,
    frame::kIconSoundOff, frame::kIconRate,    frame::kIconPerson,   frame::kIconMore,
    frame::kBtnPlay,      frame::kBtnClose,    frame::kBtnCommon,    frame::kBtnContinue,
    frame::kBtnRestart,   frame::kBtnHome,     frame::kDialogBg,     frame::kDialogInnerBg,
    frame::kSwitchBg,     frame::kSwitchPoint, frame::kPlayerNone,   frame::kMenuTitle,
    frame::kIconUndo,     frame::kIconRecords, frame::kIconPrevious, frame::kIconNext,
    frame::kIconPlay,     frame::kIconHint};
inline constexpr const PerSeat* kCommonPerSeat[] = {&frame::kHumanAvatar, &frame::kComputerAvatar};

inline constexpr const char* kSetting[] = {frame::kSettingGrid, frame::kIconCheckBg,
                                           frame::kIconCheck};

inline constexpr const char* kHelp[] = {frame::kHelpInner, frame::kHelpArrowLeft,
                                        frame::kHelpArrowRight, frame::kHelpDot, frame::kHelpDotOn};
inline constexpr NumberedFrames kHelpNumbered[] = {
    {frame::kHelpPagePattern, 0, frame::kHelpPageCount - 1}};
}  // namespace sheet_frames

inline constexpr SheetContents kSheets[] = {
    {sheet::kZelmo, sheet::kZelmoImage, sheet_frames::kZelmo, sheet_frames::kZelmoPerSeat,
     sheet_frames::kZelmoNumbered},
    {sheet::kCommon, sheet::kCommonImage, sheet_frames::kCommon, sheet_frames::kCommonPerSeat, {}},
    {sheet::kSetting, sheet::kSettingImage, sheet_frames::kSetting, {}, {}},
    {sheet::kHelp, sheet::kHelpImage, sheet_frames::kHelp, {}, sheet_frames::kHelpNumbered},
};

// Every stand-alone image and sound, for the resource tests.
inline constexpr const char* kImages[] = {image::kMenuBg, image::kGameBg, image::kPanelBg,
                                          image::kPanelInnerBg, image::kGameAge};
inline constexpr const char* kSounds[] = {sound::kBgm,   sound::kButton,      sound::kAlert,
                                          sound::kWrong, sound::kHumanPlayer, sound::kMarble,
                                          sound::kRank};

}  // namespace res
