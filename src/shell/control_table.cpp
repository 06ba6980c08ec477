#include "shell/control_table.h"

#include "shell/command_buttons.h"
#include "shell/command_line.h"
#include "shell/command_menu.h"
#include "shell/drawing_files.h"
#include "shell/feet_exports.h"
#include "shell/frame_commands.h"
#include "shell/journal_steps.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/program_end.h"
#include "shell/undo_commands.h"
#include "shell/view_commands.h"

namespace vrex {

std::span<const ControlBinding> controlTable()
{
    using namespace names;
    using enum LabelRole;
    static constexpr ControlBinding table[] = {
        {.window = MainWindow, .control = PromptLabel, .text = &ControlState::UserMustSee, .role = Message},
        {.window = MainWindow, .control = StatusLabel, .text = &ControlState::ConcludingInfo, .role = Message},
        {.window = MainWindow,
         .control = Button1,
         .button = &ControlState::Button1,
         .toolTip = "Key: 1",
         .click = &Button1Pressed},
        {.window = MainWindow,
         .control = Button2,
         .button = &ControlState::Button2,
         .toolTip = "Key: 2",
         .click = &Button2Pressed},
        {.window = MainWindow,
         .control = Button3,
         .button = &ControlState::Button3,
         .toolTip = "Keys: 3, Return or Enter",
         .click = &Button3Pressed},
        {.window = MainWindow,
         .control = Button4,
         .button = &ControlState::Button4,
         .toolTip = "Keys: 4 or Delete",
         .click = &Button4Pressed},
        {.window = MainWindow,
         .control = CancelButton,
         .button = &ControlState::Cancel,
         .toolTip = "Key: Esc",
         .click = &CancelPressed},
        {.window = MainWindow, .control = LeftEdgeLabel, .text = &ControlState::CADleft, .role = EdgeKeepingLeft},
        {.window = MainWindow, .control = RightEdgeLabel, .text = &ControlState::CADright, .role = EdgeKeepingRight},
        {.window = MainWindow, .control = TopEdgeLabel, .text = &ControlState::CADtop, .role = EdgeKeepingRight},
        {.window = MainWindow, .control = BottomEdgeLabel, .text = &ControlState::CADbottom, .role = EdgeKeepingRight},
        {.window = MainWindow, .control = names::Label21, .text = &ControlState::Label21},
        {.window = MainWindow, .control = JournalNotice, .text = &ControlState::JournalNotice, .role = Notice},
        {.window = MainWindow, .control = PointerFeet, .text = &ControlState::PointerFeet, .role = Readout},
        {.window = MainWindow, .control = ZoomInBoxButton, .click = &ZoomInBoxPressed},
        {.window = MainWindow, .control = ZoomOutButton, .click = &ZoomOutPressed},
        {.window = MainWindow,
         .control = EndButton,
         .toolTip = "Key: Ctrl+Q. Ends at once without writing; a drawing with changes not written is kept and "
                    "offered at the next start",
         .click = &EndPressed},
        {.window = MainWindow,
         .control = CommandMenuButton,
         .toolTip = "Every command with its key; F1 lists the keys",
         .click = &ShowCommandMenu},
        {.window = CrossSectionWindow,
         .control = WriteAndEndButton,
         .toolTip = "Writes the file and ends; Ctrl+S writes it and goes on",
         .click = &WriteAndEndPressed},
    };
    return table;
}

Handler keyCommandHandler(KeyCommand command)
{
    switch (command) {
    case KeyCommand::ClickButton: return nullptr;
    case KeyCommand::Undo: return &UndoPressed;
    case KeyCommand::Redo: return &RedoPressed;
    case KeyCommand::WriteWithoutEnding: return &WriteWithoutEnding;
    case KeyCommand::Open: return &OpenPressed;
    case KeyCommand::BringBack: return &BringBackLeftover;
    case KeyCommand::DropLeftover: return &DropLeftover;
    case KeyCommand::Quit: return &EndPressed;
    case KeyCommand::About: return &AboutPressed;
    case KeyCommand::OpenPicture: return &OpenPicturePressed;
    case KeyCommand::StepWash: return &StepWash;
    case KeyCommand::RemovePicture: return &RemovePicture;
    case KeyCommand::SetFrame: return &SetFramePressed;
    case KeyCommand::ExportFeet: return &ExportFeetPressed;
    case KeyCommand::CopyFeet: return &CopyFeetPressed;
    case KeyCommand::ShowKeys: return &ShowKeys;
    case KeyCommand::ToggleSnapping: return &ToggleSnapping;
    case KeyCommand::TypePosition: return &TypePositionPressed;
    case KeyCommand::NudgeLeft: return &NudgeLeft;
    case KeyCommand::NudgeRight: return &NudgeRight;
    case KeyCommand::NudgeUp: return &NudgeUp;
    case KeyCommand::NudgeDown: return &NudgeDown;
    case KeyCommand::NudgeLeftFar: return &NudgeLeftFar;
    case KeyCommand::NudgeRightFar: return &NudgeRightFar;
    case KeyCommand::NudgeUpFar: return &NudgeUpFar;
    case KeyCommand::NudgeDownFar: return &NudgeDownFar;
    }
    return nullptr;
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
