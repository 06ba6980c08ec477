/*
 * Binds every control-table row once at construction. On each mirror call it compares the core's
 * ControlState with shown_, the copy last written to the widgets, and updates only the captions,
 * enabled flags and texts that differ. Rows reach their fields in both states through
 * pointer-to-members, so one row table drives both the binding and the copying.
 */
#include "qt/control_mirror.h"

#include "qt/edge_label.h"
#include "qt/message_label.h"
#include "shell/control_table.h"

#include <stdexcept>
#include <string>

namespace vrex::qt {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Message labels go through showMessage; edge labels get their text and are then refitted toward
// the side they keep; the rest only get the text.
void showText(QLabel& label, LabelRole role, const QString& text)
{
    switch (role) {
    case LabelRole::Message: showMessage(label, text); return;
    case LabelRole::EdgeKeepingLeft:
        label.setText(text);
        fitEdgeLabel(label, EdgeSide::Left);
        return;
    case LabelRole::EdgeKeepingRight:
        label.setText(text);
        fitEdgeLabel(label, EdgeSide::Right);
        return;
    case LabelRole::Notice:
    case LabelRole::Readout:
    case LabelRole::Plain: label.setText(text); return;
    }
}

} // namespace

ControlMirror::ControlMirror(WindowRegistry& windows)
{
    for (const ControlBinding& row : controlTable()) {
        const BoundControl bound = bindControl(windows.window(row.window), row);
        if (const std::string tip = controlToolTip(row); !tip.empty())
            bound.button->setToolTip(qs(tip));
        bound_.push_back(bound);
    }
}

QAbstractButton* ControlMirror::button(std::string_view control) const
{
    // The first bound row with that name and a button wins.
    for (const BoundControl& b : bound_)
        if (b.row->control == control && b.button)
            return b.button;
    throw std::logic_error("no button " + std::string(control) + " in the control table");
}

void ControlMirror::mirror(const ControlState& now)
{
    for (const BoundControl& b : bound_) {
        if (b.row->button) {
            const ButtonState& state = now.*(b.row->button);
            ButtonState& shown = shown_.*(b.row->button);
            // shown_ starts default-constructed, so on the first call a field equal to its default
            // value is not written and the widget keeps what it was designed with.
            if (state.Caption != shown.Caption)
                b.button->setText(QString::fromStdString(state.Caption));
            if (state.Enabled != shown.Enabled)
                b.button->setEnabled(state.Enabled);
            shown = state;
        }
        if (b.row->text) {
            const std::string& text = now.*(b.row->text);
            std::string& shown = shown_.*(b.row->text);
            if (text != shown) {
                showText(*b.label, b.row->role, QString::fromStdString(text));
                shown = text;
            }
            // Also before its first text: the notice is designed empty.
            if (b.row->role == LabelRole::Notice || b.row->role == LabelRole::Readout)
                b.label->setVisible(!text.empty());
        }
    }
}

} // namespace vrex::qt
