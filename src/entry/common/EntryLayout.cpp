/*
 * Places, sizes and captions controls that the caller passes by reference or pointer; nothing is
 * kept between calls. LayFields and LayDateTimeLines take a top and return the next line's top, so
 * a caller can stack blocks down a frame by passing each result on. LayFields and LayChoices
 * receive plain ui::Control objects and therefore caption them through SetCaption. ArrangeTabOrder
 * works on Tab places the controls already hold, so they must have theirs before it runs.
 */
#include "entry/common/EntryLayout.h"

#include <algorithm>

namespace entry::common {

void SetCaption(ui::Control& c, const std::string& caption) {
    // The control's run-time type selects the setter; a control of another kind is left as it was,
    // without an error.
    if (auto* l = dynamic_cast<ui::Label*>(&c))
        l->Caption(caption);
    else if (auto* b = dynamic_cast<ui::CommandButton*>(&c))
        b->Caption(caption);
    else if (auto* o = dynamic_cast<ui::OptionButton*>(&c))
        o->Caption(caption);
    else if (auto* k = dynamic_cast<ui::CheckBox*>(&c))
        k->Caption(caption);
    else if (auto* f = dynamic_cast<ui::Frame*>(&c))
        f->Caption(caption);
}

void LayFrame(ui::Frame& frame, const std::string& caption, int left, int top, int width, int height) {
    frame.Caption(caption);
    frame.Move(left, top, width, height);
}

// With top 260 and the default row of 360, five fields stand at 260, 620, 980, 1340 and 1700, and
// 2060 is returned.
int LayFields(const Column& column, int top, std::initializer_list<Field> fields) {
    for (const Field& f : fields) {
        SetCaption(f.label, f.caption);
        f.label.Move(column.labelLeft, top + column.labelDrop, column.labelWidth, kOption);
        f.box.Move(column.boxLeft, top, f.boxWidth ? f.boxWidth : column.boxWidth, kField);
        top += column.row;
    }
    return top;
}

void LayChoices(const std::vector<ui::Control*>& choices, const std::vector<std::string>& captions,
                const Grid& grid) {
    // Stops at the shorter list, so surplus controls are neither captioned nor moved. perRow
    // divides here and must not be 0. With perRow 2, choice 2 has across 0 and along 1: column 0,
    // row 1, or with `down` column 1, row 0.
    for (std::size_t i = 0; i < choices.size() && i < captions.size(); ++i) {
        const int across = static_cast<int>(i) % grid.perRow, along = static_cast<int>(i) / grid.perRow;
        const int col = grid.down ? along : across, row = grid.down ? across : along;
        SetCaption(*choices[i], captions[i]);
        choices[i]->Move(grid.left + col * grid.colStep, grid.top + row * grid.rowStep, grid.width, grid.height);
    }
}

void DateFormat(ui::DatePicker& picker, const std::string& format) {
    picker.Format(ui::dtpCustom);
    picker.CustomFormat(format);
}

void ShapeGrid(ui::EditGrid& grid, int cols, int rows, const std::string& header) {
    grid.Cols(cols);
    grid.Rows(rows);
    grid.FixedRows(1);
    grid.FixedCols(1);
    grid.FormatString(header);
}

int LayDateTimeLines(const DateTimeColumns& c, int top, std::initializer_list<DateTimeLine> lines) {
    for (const DateTimeLine& d : lines) {
        d.dateLabel.Caption(d.dateCaption);
        d.dateLabel.Move(c.dateLabelLeft, top + 30, c.dateLabelWidth, kOption);
        d.date.Move(c.dateLeft, top, c.dateWidth, kField);
        DateFormat(d.date, "MM/dd/yyyy");
        d.timeLabel.Caption(d.timeCaption);
        d.timeLabel.Move(c.timeLabelLeft, top + 30, c.timeLabelWidth, kOption);
        d.time.Move(c.timeLeft, top, c.timeWidth, kField);
        DateFormat(d.time, "hh:mm tt");
        d.time.UpDown(true);
        top += kRow;
    }
    return top;
}

void LayButtons(int top, int width, int height, std::initializer_list<Button> buttons) {
    for (const Button& b : buttons) {
        b.button.Caption(b.caption);
        if (b.toolTip) b.button.ToolTipText(b.toolTip);
        b.button.Move(b.left, top, b.width ? b.width : width, height);
    }
}

void LayFramed(ui::Frame& frame, const std::string& caption, int left, int top, int width, int height,
               ui::Control& inner, int innerTop) {
    LayFrame(frame, caption, left, top, width, height);
    // A 3000 high frame with innerTop 250 leaves the inner control 2660.
    inner.Move(120, innerTop, width - 240, height - innerTop - 90);
}

void ArrangeTabOrder(const std::vector<ui::Control*>& order) {
    // Every place is read before one is written; places 12, 30, 13 are handed out as 12, 13, 30 in
    // list order.
    std::vector<int> places;
    for (ui::Control* c : order)
        places.push_back(c->TabIndex());
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->TabIndex(places[i]);
}

} // namespace entry::common
