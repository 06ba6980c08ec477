#pragma once
// The names of the windows and controls that code refers to, each spelt once.
// They are the system's own, odd spellings and all: the widgets' object names,
// and the scripted driver's and the script cases' vocabulary. The layout
// tables use them for these controls; every other control is named in its
// table alone.

#include <string_view>

namespace vrex::names {

// Windows.
inline constexpr std::string_view MainWindow = "CAD8frm";
inline constexpr std::string_view CrossSectionWindow = "XSpick8frm";
inline constexpr std::string_view MapWindow = "CADmap8frm";
inline constexpr std::string_view ListWindow = "CADlistof8frm";
inline constexpr std::string_view RenameWindow = "CADrenameAndYouSure8frm";
inline constexpr std::string_view InfoWindow = "CAD_info_8frm";

// The main window's controls the program drives.
inline constexpr std::string_view Canvas = "CAD8pic";
inline constexpr std::string_view PromptLabel = "UserMustSee8lbl";
inline constexpr std::string_view StatusLabel = "ConcludingInfoToUser8lbl";
inline constexpr std::string_view Button1 = "Button1_NewRenameLeft_8cbn";
inline constexpr std::string_view Button2 = "Button2_SelectAssignUnassignYes_8cbn";
inline constexpr std::string_view Button3 = "Button3_EditDone_8cbn";
inline constexpr std::string_view Button4 = "Button4_DeleteRightNo_8cbn";
inline constexpr std::string_view CancelButton = "Button_Cancel8cbn";
inline constexpr std::string_view ZoomInBoxButton = "zoomInBox_8cbn";
inline constexpr std::string_view ZoomOutButton = "ZoomOut_8cbn";
inline constexpr std::string_view EndButton = "END8cbn";
inline constexpr std::string_view LeftEdgeLabel = "CADleft8lbl";
inline constexpr std::string_view RightEdgeLabel = "CADright8lbl";
inline constexpr std::string_view TopEdgeLabel = "CADtop8lbl";
inline constexpr std::string_view BottomEdgeLabel = "CADbotton8lbl";
inline constexpr std::string_view Label21 = "Label21";
inline constexpr std::string_view JournalNotice = "JournalNotice8lbl";
// Not of the designed form either: the pointer's feet and the command menu.
inline constexpr std::string_view PointerFeet = "PointerFeet8lbl";
inline constexpr std::string_view DocumentName = "DocumentName8lbl";
inline constexpr std::string_view CommandMenuButton = "Commands8cbn";

// The cross-section panel's "Write && End".
inline constexpr std::string_view WriteAndEndButton = "End8cbn";

} // namespace vrex::names
