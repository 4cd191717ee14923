#include "platform/ui/Colors.h"

namespace ui {

Color ResolveColor(Color c) {
    if (!IsSystemColor(c)) return c & 0xFFFFFF;
    // The classic desktop scheme, in 0xBBGGRR.
    static const Color scheme[] = {
        0xC8C8C8, // scroll bars
        0x808000, // desktop
        0x6A240A, // active title bar
        0x808080, // inactive title bar
        0xC0C0C0, // menu bar
        0xFFFFFF, // window background
        0x000000, // window frame
        0x000000, // menu text
        0x000000, // window text
        0xFFFFFF, // title bar text
        0xC0C0C0, // active border
        0xC0C0C0, // inactive border
        0x808080, // application workspace
        0x6A240A, // highlight
        0xFFFFFF, // highlight text
        0xC0C0C0, // button face
        0x808080, // button shadow
        0x808080, // grey text
        0x000000, // button text
        0xC0C0C0, // inactive caption text
        0xFFFFFF, // 3D highlight
        0x404040, // 3D dark shadow
        0xC0C0C0, // 3D light
        0x000000, // info text
        0xE1FFFF, // info background
    };
    unsigned index = c & 0xFF;
    return index < sizeof(scheme) / sizeof(scheme[0]) ? scheme[index] : 0;
}

} // namespace ui
