/*
 * Converts colours, captions, dates, pictures, key codes and menu shortcuts between the windows
 * layer and Qt. The functions keep no state and can be called in any order, though the style's
 * icons need a running QApplication. The two picture functions share one table of keys, and
 * IconFor falls back on PixmapFor. A picture or key with no counterpart gives a null picture or 0
 * rather than an error.
 */
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "platform/qt/Pictures.h"
#include "platform/ui/Event.h"

namespace qtui {

QColor ToQColor(ui::Color c) {
    // System colours are resolved to plain numbers first, because the bytes are then read with red
    // lowest: 0x0080FF gives red 255, green 128, blue 0.
    ui::Color v = ui::ResolveColor(c);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

QString PlainCaption(const std::string& caption) {
    QString out;
    QString in = Q(caption);
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            // A doubled mark stands for one real "&", and skipping its second half keeps it from
            // being read as a new mark: "&Save && Exit" becomes "Save & Exit". A single mark is
            // dropped, even at the end.
            if (i + 1 < in.size() && in[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

QDateTime ToQDateTime(rt::DateTime d) {
    return QDateTime(QDate(d.Year(), d.Month(), d.Day()), QTime(d.Hour(), d.Minute(), d.Second()));
}

rt::DateTime FromQDateTime(const QDateTime& q) {
    QDate d = q.date();
    QTime t = q.time();
    return rt::DateTime::FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

QString QtDateFormat(const std::string& format) {
    QString f = Q(format);
    // Only the lower-case "tt" is rewritten ("hh:mm tt" becomes "hh:mm AP"); the other codes reach
    // Qt as they stand.
    f.replace("tt", "AP");
    return f;
}

namespace {
struct Builtin {
    const char* key;
    QStyle::StandardPixmap pixmap;
};
// Keys must be lower case, since both lookups lower the picture's source before comparing. Several
// keys may share one icon.
const Builtin kBuiltins[] = {
    {"new", QStyle::SP_FileIcon},
    {"open", QStyle::SP_DialogOpenButton},
    {"save", QStyle::SP_DialogSaveButton},
    {"print", QStyle::SP_FileDialogDetailedView},
    {"find", QStyle::SP_FileDialogContentsView},
    {"search", QStyle::SP_FileDialogContentsView},
    {"refresh", QStyle::SP_BrowserReload},
    {"delete", QStyle::SP_TrashIcon},
    {"exit", QStyle::SP_DialogCloseButton},
    {"close", QStyle::SP_DialogCloseButton},
    {"help", QStyle::SP_DialogHelpButton},
    {"info", QStyle::SP_MessageBoxInformation},
    {"warning", QStyle::SP_MessageBoxWarning},
    {"critical", QStyle::SP_MessageBoxCritical},
    {"check", QStyle::SP_DialogApplyButton},
    {"cross", QStyle::SP_DialogCancelButton},
    {"folder", QStyle::SP_DirIcon},
    {"computer", QStyle::SP_ComputerIcon},
    {"senior", QStyle::SP_DialogYesButton},
};
} // namespace

QPixmap PixmapFor(const ui::Picture& picture) {
    if (picture.IsEmpty()) return {};
    QString source = Q(picture.source);
    // A file wins over a key of the same name. One that exists but cannot be read as a picture
    // falls through to the keys.
    if (QFileInfo::exists(source)) {
        QPixmap p(source);
        if (!p.isNull()) return p;
    }
    QString key = source.toLower();
    // The program's own drawing is preferred to the style's icon, which is cut to 16 x 16 here.
    if (QPixmap drawn = DrawnPicture(key); !drawn.isNull()) return drawn;
    for (const Builtin& b : kBuiltins)
        if (key == b.key) return QApplication::style()->standardIcon(b.pixmap).pixmap(16, 16);
    return {};
}

QIcon IconFor(const ui::Picture& picture) {
    if (picture.IsEmpty()) return {};
    QString key = Q(picture.source).toLower();
    // Here the style's icon comes before files and drawn pictures, the reverse of PixmapFor, and
    // it is returned whole, so the widget can ask it for other sizes than 16 x 16.
    for (const Builtin& b : kBuiltins)
        if (key == b.key) return QApplication::style()->standardIcon(b.pixmap);
    QPixmap p = PixmapFor(picture);
    return p.isNull() ? QIcon() : QIcon(p);
}

int VbKeyCode(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k; // same codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    // Function keys are consecutive in both numberings, so the offset carries over: F5 is vbKeyF1
    // + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return ui::vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ui::vbKeyReturn;
    case Qt::Key_Escape:
        return ui::vbKeyEscape;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; it maps to plain Tab, and the Shift is told by
    // VbShift.
    case Qt::Key_Backtab:
        return ui::vbKeyTab;
    case Qt::Key_Backspace:
        return ui::vbKeyBack;
    case Qt::Key_Delete:
        return ui::vbKeyDelete;
    case Qt::Key_Insert:
        return ui::vbKeyInsert;
    case Qt::Key_Home:
        return ui::vbKeyHome;
    case Qt::Key_End:
        return ui::vbKeyEnd;
    case Qt::Key_Left:
        return ui::vbKeyLeft;
    case Qt::Key_Right:
        return ui::vbKeyRight;
    case Qt::Key_Up:
        return ui::vbKeyUp;
    case Qt::Key_Down:
        return ui::vbKeyDown;
    case Qt::Key_PageUp:
        return ui::vbKeyPageUp;
    case Qt::Key_PageDown:
        return ui::vbKeyPageDown;
    case Qt::Key_Space:
        return ui::vbKeySpace;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Slash:
        return 191;
    case Qt::Key_Apostrophe:
        return 222;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
        return 187;
    default:
        return 0;
    }
}

int VbShift(Qt::KeyboardModifiers m) {
    // The masks add up, so Ctrl+Shift sets two bits. Other modifiers, such as Meta or the keypad
    // flag, are left out.
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ui::vbShiftMask;
    if (m & Qt::ControlModifier) s |= ui::vbCtrlMask;
    if (m & Qt::AltModifier) s |= ui::vbAltMask;
    return s;
}

QString ShortcutText(const std::string& shortcut) {
    QString out;
    std::size_t i = 0;
    // Only leading marks are modifiers. The first other character ends the loop and the rest is
    // copied unchanged, so "^+S" gives "Ctrl+Shift+S" and a "+" after the key stays a "+".
    for (; i < shortcut.size(); ++i) {
        if (shortcut[i] == '^')
            out += "Ctrl+";
        else if (shortcut[i] == '+')
            out += "Shift+";
        else if (shortcut[i] == '%')
            out += "Alt+";
        else
            break;
    }
    return out + Q(shortcut.substr(i));
}

} // namespace qtui
