#pragma once
// Pictures the program draws itself, reached by key like any other picture ("mc.dataentry", ...): the
// main window's toolbar and notification buttons, and the printer of the report viewers ("print").
#include <QPixmap>
#include <QString>

namespace qtui {

// The picture of a key, drawn at 32 x 32; a null pixmap when the key is not one of ours.
QPixmap DrawnPicture(const QString& key);

} // namespace qtui
