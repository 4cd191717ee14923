#pragma once
// The second report viewer: the main viewer's window and code under its own name, with its own report
// numbers. An opener sets WhatReport and the properties its report reads, then shows it modally; the one
// window object lives for the whole run, so every property keeps the value its last opener gave it.
#include <map>

#include "print/frmView.h"

namespace print {

class frmView2 : public frmView {
public:
    frmView2();

    // The numbers this viewer opens.
    static bool HasEntry(int whatReport);
};

// 13: the TB-DOTS transmittal letter.
void Report13_TBDotsTransmittalLetter(frmView& v);

} // namespace print
