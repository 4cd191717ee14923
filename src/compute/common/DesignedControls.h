#pragma once
// A window's design as a table: each control with its caption (where it has one) and its place inside its
// container, in twips. A window lists its controls once and places them all with PlaceDesigned, so the
// table is the whole of its design and tests can read it back.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace compute::common {

struct DesignedControl {
    ui::Control* control;
    std::function<void(const std::string&)> caption; // none for a control without a caption
    const char* text;                                // null: the caption is left as it is
    int left, top, width, height;
};

template <class C> DesignedControl Designed(C& c, const char* text, int left, int top, int width, int height) {
    std::function<void(const std::string&)> caption;
    if constexpr (requires { c.Caption(std::string()); })
        caption = [&c](const std::string& t) { c.Caption(t); };
    return {&c, caption, text, left, top, width, height};
}

inline void PlaceDesigned(const std::vector<DesignedControl>& design) {
    for (const DesignedControl& d : design) {
        if (d.text && d.caption) d.caption(d.text);
        d.control->Move(d.left, d.top, d.width, d.height);
    }
}

} // namespace compute::common
