#pragma once

// Names of the nodes that tests and tools look for (engine::Node::setName).
namespace screen_names {
inline constexpr const char* kPlay = "play";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kRate = "rate";
inline constexpr const char* kHelp = "help";
inline constexpr const char* kAbout = "about";
inline constexpr const char* kMore = "more";
inline constexpr const char* kRecords = "records";
inline constexpr const char* kClearRecords = "clear records";
inline constexpr const char* kBottomRow = "bottom row";
inline constexpr const char* kClose = "close";
inline constexpr const char* kOk = "ok";
inline constexpr const char* kConfirm = "confirm";
inline constexpr const char* kCancel = "cancel";
// The help panel's arrows by what they do, onLeft (the page before) and onRight (the page
// after); for right-to-left texts they stand on the other sides.
inline constexpr const char* kLeft = "left";
inline constexpr const char* kRight = "right";
inline constexpr const char* kCheckTips = "check tips";
inline constexpr const char* kCheckTrack = "check track";
inline constexpr const char* kCheckAntiSpoil = "check anti-spoil";
// The setup's choice of the computer's level (a toggle, its states from Easy to Expert).
inline constexpr const char* kLevel = "level";
inline constexpr const char* kMessage = "message";
inline constexpr const char* kCaption = "caption";
inline constexpr const char* kPages = "pages";
// Seat toggles are "seat 0" to "seat 5" (and carry the seat index as their tag).
inline constexpr const char* kSeatPrefix = "seat ";
}  // namespace screen_names
