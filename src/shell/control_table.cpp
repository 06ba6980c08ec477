/*
 * Gives the core's table of controls and the tooltips and close-box answers built on it.
 * controlTable lists each mirrored control with the ControlState member it reads. controlToolTip
 * finds a control's command through the command table (commandClickedBy, rowOf, keysText), so its
 * words follow any change of keys there without an edit here. closeRequestHandler picks, by window
 * name, what a close request runs.
 */
#include "shell/control_table.h"

#include "shell/program_end.h"

namespace vrex {

std::span<const ControlBinding> controlTable()
{
    using namespace names;
    using enum LabelRole;
    // Static, so the span returned stays valid for the whole run. The last five rows bind neither
    // a button nor a text: they take part only through their click and tooltip.
    static constexpr ControlBinding table[] = {
        {.window = MainWindow, .control = PromptLabel, .text = &ControlState::UserMustSee, .role = Message},
        {.window = MainWindow, .control = StatusLabel, .text = &ControlState::ConcludingInfo, .role = Message},
        {.window = MainWindow, .control = Button1, .button = &ControlState::Button1},
        {.window = MainWindow, .control = Button2, .button = &ControlState::Button2},
        {.window = MainWindow, .control = Button3, .button = &ControlState::Button3},
        {.window = MainWindow, .control = Button4, .button = &ControlState::Button4},
        {.window = MainWindow, .control = CancelButton, .button = &ControlState::Cancel},
        {.window = MainWindow, .control = LeftEdgeLabel, .text = &ControlState::CADleft, .role = EdgeKeepingLeft},
        {.window = MainWindow, .control = RightEdgeLabel, .text = &ControlState::CADright, .role = EdgeKeepingRight},
        {.window = MainWindow, .control = TopEdgeLabel, .text = &ControlState::CADtop, .role = EdgeKeepingRight},
        {.window = MainWindow, .control = BottomEdgeLabel, .text = &ControlState::CADbottom, .role = EdgeKeepingRight},
        {.window = MainWindow, .control = names::Label21, .text = &ControlState::Label21},
        {.window = MainWindow, .control = JournalNotice, .text = &ControlState::JournalNotice, .role = Notice},
        {.window = MainWindow, .control = PointerFeet, .text = &ControlState::PointerFeet, .role = Readout},
        {.window = MainWindow, .control = names::DocumentName, .text = &ControlState::DocumentName, .role = Readout},
        {.window = MainWindow, .control = ZoomInBoxButton},
        {.window = MainWindow, .control = ZoomOutButton},
        {.window = MainWindow, .control = EndButton},
        {.window = MainWindow, .control = CommandMenuButton},
        {.window = CrossSectionWindow, .control = WriteAndEndButton},
    };
    return table;
}

std::string controlToolTip(const ControlBinding& binding)
{
    const std::optional<Command> clicked = commandClickedBy(binding.control);
    // A control that no row names as its button gets no tooltip.
    if (!clicked)
        return {};
    const Command command = *clicked;
    const std::string keys = keysText(command);
    // The row's count of keys chooses between "Key: " and "Keys: ", with keysText's words after
    // it. A command with no keys leaves named empty.
    std::string named = keys.empty() ? std::string() : (rowOf(command).keys.size() > 1 ? "Keys: " : "Key: ") + keys;
    switch (command) {
    case Command::Quit:
        return named + ". Ends at once without writing; a drawing with changes not written is kept and offered at "
                       "the next start";
    // These two tooltips leave out their own keys and name another command's instead, the one a
    // user may want beside it.
    case Command::CommandMenu: return "Every command with its key; " + keysText(Command::ShowKeys) + " lists the keys";
    case Command::WriteAndEnd:
        return "Writes the file and ends; " + keysText(Command::WriteWithoutEnding) + " writes it and goes on";
    default: return named;
    }
}

Handler closeRequestHandler(std::string_view window)
{
    if (window == names::MainWindow)
        return &EndPressed; // a user expects the close box to close, and nothing is lost
    if (window == names::CrossSectionWindow)
        return &PanelCloseRefused;
    return nullptr;
}

} // namespace vrex
