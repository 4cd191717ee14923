/*
 * Paints small pictures with QPainter calls and hands them out by key. A lookup in a fixed table
 * picks a drawing function, which paints onto a transparent pixmap made for that request; nothing
 * is cached here, so asking twice draws twice. The drawings are built from shared pieces such as
 * the sheet, the text lines, the envelope and the tick, laid down back to front, so the order of
 * calls decides what covers what. Pieces leave their pen and brush set on the painter, and
 * whatever is drawn next has to choose its own.
 */
#include "platform/qt/Pictures.h"

#include <functional>
#include <map>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace qtui {

namespace {

// The drawings use literal coordinates on a 32 by 32 field and do not scale with this number;
// changing it alone would crop them or leave a margin.
constexpr int kSize = 32;

// A sheet of paper with a folded corner, the base of the form pictures.
void Sheet(QPainter& p) {
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(21, 2);
    page.lineTo(27, 8);
    page.lineTo(27, 30);
    page.lineTo(6, 30);
    page.closeSubpath();
    p.setPen(QPen(QColor(70, 80, 95), 1.2));
    p.setBrush(QColor(252, 252, 248));
    p.drawPath(page);
    p.setBrush(QColor(215, 220, 228));
    // The fold fills the corner that the page outline cuts off between (21, 2) and (27, 8), so
    // these points must move together with the outline.
    p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));
}

// Both ends are included, in steps of 4: from 11 to 23 draws four lines, at 11, 15, 19 and 23.
void Lines(QPainter& p, int from, int to) {
    p.setPen(QPen(QColor(150, 160, 175), 1.4));
    for (int y = from; y <= to; y += 4)
        p.drawLine(10, y, 23, y);
}

void Label(QPainter& p, const QRectF& r, const QString& text, const QColor& c, int pixelSize) {
    QFont f("Sans");
    f.setBold(true);
    // A size in pixels keeps the text in proportion to the picture whatever the screen's
    // resolution; a point size would vary with it.
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void DataEntry(QPainter& p) {
    Sheet(p);
    Lines(p, 11, 23);
    // A pencil across the sheet.
    p.save();
    // The pencil is described upright around its own origin, then turned 45 degrees clockwise. Its
    // tip at (0, 9) lands near (17.6, 26.4) on the sheet; the save and restore around it keep the
    // shift and turn from anything drawn later.
    p.translate(24, 20);
    p.rotate(45);
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(245, 180, 40));
    p.drawRect(QRectF(-3, -13, 6, 16));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({QPointF(-3, 3), QPointF(3, 3), QPointF(0, 9)}));
    p.restore();
}

void ManualPosting(QPainter& p) {
    Sheet(p);
    Lines(p, 11, 19);
    p.setPen(QPen(QColor(30, 140, 60), 3));
    p.drawLine(16, 21, 16, 29);
    p.drawLine(12, 25, 20, 25);
}

void AutoCompute(QPainter& p) {
    p.setPen(QPen(QColor(55, 60, 70), 1.2));
    p.setBrush(QColor(110, 118, 130));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setBrush(QColor(235, 238, 242));
    // Nine keys, 5 apart and 3.5 wide: the columns start at 9, 14 and 19, so the last ends at
    // 22.5, inside the body's right edge at 26.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(9 + c * 5, 14 + r * 5, 3.5, 3.5));
}

void FeeUpdate(QPainter& p) {
    Sheet(p);
    p.setPen(QPen(QColor(40, 110, 190), 2.4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The sweep
    // runs from 30 to 310 degrees and leaves a gap of 80 on the right, with the arrowhead near its
    // upper end.
    p.drawArc(QRectF(9, 11, 14, 14), 30 * 16, 280 * 16);
    p.setBrush(QColor(40, 110, 190));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(20, 8), QPointF(25, 13), QPointF(19, 14)}));
}

void Payment(QPainter& p) {
    p.setPen(QPen(QColor(30, 100, 50), 1.2));
    p.setBrush(QColor(150, 205, 140));
    p.drawRect(QRectF(2, 8, 28, 16));
    p.setBrush(QColor(220, 240, 210));
    p.drawEllipse(QRectF(10, 10, 12, 12));
    Label(p, QRectF(10, 10, 12, 12), QString::fromUtf8("\u20B1"), QColor(30, 100, 50), 10);
}

void Soa(QPainter& p) {
    Sheet(p);
    Lines(p, 8, 16);
    Label(p, QRectF(6, 18, 21, 11), "SOA", QColor(30, 80, 170), 9);
}

void Form34(QPainter& p) {
    Sheet(p);
    // The two labels share the sheet in equal bands, 5 to 17 and 17 to 29, so neither runs into
    // the other.
    Label(p, QRectF(6, 5, 21, 12), "III", QColor(180, 40, 40), 10);
    Label(p, QRectF(6, 17, 21, 12), "IV", QColor(180, 40, 40), 10);
}

void Form2(QPainter& p) {
    Sheet(p);
    Lines(p, 8, 12);
    Label(p, QRectF(6, 13, 21, 16), "II", QColor(180, 40, 40), 14);
}

void Envelope(QPainter& p, const QColor& body) {
    p.setPen(QPen(QColor(110, 85, 50), 1.2));
    p.setBrush(body);
    p.drawRect(QRectF(3, 8, 26, 17));
    // The flap is an open line, which is not filled, so the body colour set above stays visible
    // beneath it.
    p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(16, 18), QPointF(29, 8)}));
}

void Transmittal(QPainter& p) {
    Envelope(p, QColor(240, 215, 160));
    p.setPen(QPen(QColor(40, 110, 190), 2.2));
    p.drawLine(18, 28, 29, 28);
    p.setBrush(QColor(40, 110, 190));
    p.setPen(Qt::NoPen);
    // The arrow points right and its tip touches the picture's edge at 32, so it cannot move
    // further right without being cut.
    p.drawPolygon(QPolygonF({QPointF(29, 25), QPointF(32, 28), QPointF(29, 31)}));
}

void Bell(QPainter& p) {
    QPainterPath bell;
    bell.moveTo(8, 24);
    bell.cubicTo(10, 20, 9, 8, 16, 7);
    // This curve mirrors the one before it about x = 16: the control point (10, 20) there is (22,
    // 20) here. Change both sides together to keep the bell even.
    bell.cubicTo(23, 8, 22, 20, 24, 24);
    bell.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 0), 1.2));
    p.setBrush(QColor(250, 200, 40));
    p.drawPath(bell);
    p.drawEllipse(QRectF(14, 24, 4, 4));
    p.drawEllipse(QRectF(15, 4, 2, 3));
}

void Returned(QPainter& p) {
    Envelope(p, QColor(245, 190, 180));
    p.setPen(QPen(QColor(190, 40, 40), 2.2));
    p.drawLine(6, 28, 16, 28);
    p.setBrush(QColor(190, 40, 40));
    p.setPen(Qt::NoPen);
    // The arrow points left, the reverse of the one in Transmittal; with the body colour, this is
    // what tells the two envelopes apart.
    p.drawPolygon(QPolygonF({QPointF(6, 25), QPointF(2, 28), QPointF(6, 31)}));
}

// A printer with a sheet coming out: the viewers' print buttons.
void Printer(QPainter& p) {
    p.setPen(QPen(QColor(70, 80, 95), 1.2));
    p.setBrush(QColor(252, 252, 248));
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(120, 130, 145));
    // The body is drawn over the foot of the paper behind it, and the sheet in front is drawn over
    // the body, so this order makes the paper seem to pass through.
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(QColor(252, 252, 248));
    p.drawRect(QRectF(8, 19, 16, 10));
    Lines(p, 23, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QRectF(24, 15, 3, 3));
}

// The viewers' export pictures: a sheet with a green spreadsheet mark, and a sheet of written lines with a
// blue letter.
void Spreadsheet(QPainter& p) {
    Sheet(p);
    p.setPen(QPen(QColor(150, 160, 175), 1.0));
    // The step stops short of the limit: lines fall at 12, 17 and 22, since 27 is past 26.
    for (int y = 12; y <= 26; y += 5)
        p.drawLine(9, y, 24, y);
    p.drawLine(16, 10, 16, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 60));
    // The mark comes after the sheet and its lines because it must cover them; it also sticks out
    // to the left of the sheet, whose edge is at 6.
    p.drawRoundedRect(QRectF(2, 14, 14, 14), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 17.5), QPointF(12.5, 24.5));
    p.drawLine(QPointF(12.5, 17.5), QPointF(5.5, 24.5));
}

void RichText(QPainter& p) {
    Sheet(p);
    Lines(p, 10, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 190));
    // Same place and size as the mark in Spreadsheet, so the two export pictures look like a pair.
    p.drawRoundedRect(QRectF(2, 14, 14, 14), 2, 2);
    QFont f("Sans");
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(2, 14, 14, 14), Qt::AlignCenter, "A");
}

// The row markers of the selection lists: an empty box, a box with a printer's tick (picked), a sheet
// with a tick (already printed).
void RowBox(QPainter& p) {
    p.setPen(QPen(QColor(90, 100, 115), 1.6));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
}

void Tick(QPainter& p, const QColor& c) {
    p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The tick spans 10 to 23 across and 10 to 21 down, which fits inside RowBox, RightBox and the
    // sheet alike; a larger one has to be checked against all three.
    p.drawPolyline(QPolygonF({QPointF(10, 16), QPointF(14, 21), QPointF(23, 10)}));
}

void RowEmpty(QPainter& p) {
    RowBox(p);
}

void RowPicked(QPainter& p) {
    RowBox(p);
    Tick(p, QColor(30, 110, 200));
}

void RowPrinted(QPainter& p) {
    Sheet(p);
    Tick(p, QColor(40, 150, 60));
}

// The marks of the tagging lists: a green check on a compensable line, a red cross on one tagged not
// compensable.
void Check(QPainter& p) {
    // No box is drawn behind it, so the row's own background shows through around the tick.
    Tick(p, QColor(40, 150, 60));
}

void Cross(QPainter& p) {
    p.setPen(QPen(QColor(200, 40, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    p.drawLine(QPointF(23, 9), QPointF(9, 23));
}

// The rights editor's marks: a grey box, with a green tick where the right is granted.
void RightBox(QPainter& p) {
    p.setPen(QPen(QColor(110, 110, 110), 1.6));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(7, 7, 18, 18));
}

void Granted(QPainter& p) {
    RightBox(p);
    Tick(p, QColor(30, 150, 40));
}

const std::map<QString, std::function<void(QPainter&)>>& Drawings() {
    // Built at the first call and kept from then on. Keys must be written in lower case, because
    // DrawnPicture lowers the key it is given before looking it up. Note that "mc.rowprint" is the
    // picked box and "mc.rowprinted" the sheet with a tick.
    static const std::map<QString, std::function<void(QPainter&)>> drawings = {
        {"mc.manualposting", ManualPosting},
        {"mc.dataentry", DataEntry},
        {"mc.autocompute", AutoCompute},
        {"mc.feeupdate", FeeUpdate},
        {"mc.payment", Payment},
        {"mc.soa", Soa},
        {"mc.form34", Form34},
        {"mc.form2", Form2},
        {"mc.transmittal", Transmittal},
        {"mc.notification", Bell},
        {"mc.rth", Returned},
        {"print", Printer},
        {"excel", Spreadsheet},
        {"rtf", RichText},
        {"mc.rowempty", RowEmpty},
        {"mc.rowprint", RowPicked},
        {"mc.rowprinted", RowPrinted},
        {"mc.check", Check},
        {"mc.cross", Cross},
        {"mc.granted", Granted},
        {"mc.withheld", RightBox},
    };
    return drawings;
}

} // namespace

QPixmap DrawnPicture(const QString& key) {
    auto it = Drawings().find(key.toLower());
    if (it == Drawings().end()) return {};
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's contents are undefined until filled; the transparent fill also lets whatever
    // lies behind show around the drawing.
    pixmap.fill(Qt::transparent);
    // Each request gets a fresh painter, so no pen, font or transform carries over from one
    // picture to another.
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    it->second(p);
    return pixmap;
}

} // namespace qtui
