#pragma once
// The back colours the main window's lists mark their rows with, as the tests expect them.
#include "platform/ui/Colors.h"

namespace shelltest {

inline constexpr ui::Color kLightBlue = 0xFFC0C0; // the Discharge selection, the Computed marker rows
inline constexpr ui::Color kPaleBlue = 16373706;  // Claim Form 1 entered
inline constexpr ui::Color kLightRed = 12632319;  // tagged for transmittal
inline constexpr ui::Color kYellow = 0x80FFFF;    // filed

} // namespace shelltest
