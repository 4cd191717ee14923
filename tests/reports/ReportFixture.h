#pragma once
// A report window over the demo hospital: the window fixture, with the viewers opening the project's
// report definitions (the source tree stands for the program's folder).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "print/frmView.h"
#include "support/WindowFixture.h"

namespace reportstest {

template <class W> class ReportFixture : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        testsupport::WindowFixture<W>::TearDown();
    }

    // The next modal showing of viewer V runs `look` (the report is open in it), then closes it.
    template <class V> void ExpectViewer(const std::string& name, std::function<void(V&)> look = {}) {
        this->desk.template OnModal<V>(name, [look](V& v) {
            if (look) look(v);
            if (v.IsLoaded()) v.Unload();
        });
    }
};

} // namespace reportstest
