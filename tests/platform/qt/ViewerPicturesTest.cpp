// The viewers' "More" panel shows a picture beside each of its three commands: none of them may be an
// empty square.
#include <gtest/gtest.h>

#include "QtFixture.h"
#include "platform/qt/Pictures.h"

namespace {

TEST(ViewerPictures, ThePrintAndExportPicturesAreDrawn) {
    qttest::App();
    for (const char* key : {"print", "excel", "rtf"}) {
        const QPixmap picture = qtui::DrawnPicture(key);
        EXPECT_FALSE(picture.isNull()) << key;
    }
    EXPECT_NE(qtui::DrawnPicture("excel").toImage(), qtui::DrawnPicture("rtf").toImage());
}

} // namespace
