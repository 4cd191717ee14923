#pragma once
// Small conversions between the windows layer's values and Qt's.
#include <string>

#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Control.h"

namespace qtui {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

// A colour number (0xBBGGRR or a system colour) as a QColor.
QColor ToQColor(ui::Color c);

// A caption with its access-key marks taken out, for widgets that show "&" as it stands (labels).
QString PlainCaption(const std::string& caption);

QDateTime ToQDateTime(rt::DateTime d);
rt::DateTime FromQDateTime(const QDateTime& q);
// The picker's format codes in Qt's form ("tt" becomes "AP").
QString QtDateFormat(const std::string& format);

// A picture: a file, or one of the pictures the program carries by key ("save", "print", "check", ...).
QPixmap PixmapFor(const ui::Picture& picture);
QIcon IconFor(const ui::Picture& picture);

// The key code and character code of a Qt key event in the windows' numbers (0 when none).
int VbKeyCode(int qtKey);
int VbShift(Qt::KeyboardModifiers m);

// "^L" -> "Ctrl+L", "+F2" -> "Shift+F2": how a menu shortcut reads.
QString ShortcutText(const std::string& shortcut);

} // namespace qtui
