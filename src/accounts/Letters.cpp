/*
 * Passes the letter kind and claim number to the report viewer and blocks until the viewer is
 * closed.
 */
#include "accounts/Letters.h"

#include "print/HandOver.h"
#include "print/frmView2.h"

namespace accounts {

void ShowClaimLetter(int kind, const std::string& idNum) {
    auto& v = print::HandOver<print::frmView2>();
    v.ReportType = static_cast<int16_t>(kind);
    v.IdNum = idNum;
    v.WhatReport = 29;
    v.Show(ui::vbModal);
}

} // namespace accounts
