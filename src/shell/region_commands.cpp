/*
 * Works out the regions from the store and the section through regionsOf at each use, then turns
 * them into what the user sees and gets. The check fills the regionView's list and fault marks;
 * addRegionTints draws those marks as crosses, refreshes the list while the check is shown, and
 * colours each region by its material. Naming takes two steps: NameRegionPressed sets the naming
 * flag, and the click that follows goes to regionNamingClick, which asks the name and calls
 * nameRegionAt. The model's bottom and the export each start with a form or file dialog, then hand
 * the text or path to a function that checks it and applies it.
 */
#include "shell/region_commands.h"

#include "export/cad_export.h"
#include "export/model_export.h"
#include "model/regions.h"
#include "plotting/canvas.h"
#include "plotting/scene.h"
#include "shell/dialog_folders.h"
#include "shell/drawing_files.h"
#include "shell/redraw.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vrex {

namespace {

// Orange: apart from the black and silver lines, the red reference crosses
// and the magenta snap mark.
constexpr Long FaultMarkColor = 0x000080FF;
constexpr Integer FaultMarkHalf = 7;

// Light tints, far enough apart to tell neighbours by, in &H00BBGGRR.
constexpr Long Tints[] = {0x00B4E6FF, 0x00FFE1B4, 0x00C8F0C8, 0x00E6C8F0, 0x00B4F0F0,
                          0x00F0D2D2, 0x00D2E6FA, 0x00E1E1B4, 0x00C8C8F0, 0x00DCDCDC};

// Called afresh by each command, so every result follows the drawing and section as they are now.
RegionModel regionsOf(const Editor& editor) { return computeRegions(editor.store, editor.section); }

// The check's list as its window shows it: each fault, or the summary.
void refreshCheck(Editor& editor, const RegionModel& model)
{
    // List and marks are emptied first, so a second refresh replaces the old faults rather than
    // adding to them.
    RegionView& view = editor.regionView;
    view.checkLines.clear();
    view.marks.clear();
    for (const RegionFault& f : model.faults) {
        view.checkLines.push_back(f.text);
        view.marks.push_back({f.at.x, f.at.y});
    }
    // The summary line appears only with no fault, so the window lists either faults or the
    // summary, never both.
    if (model.faults.empty())
        view.checkLines.push_back(regionsSummary(model));
}

std::string faultsText(const RegionModel& model)
{
    // Example: 1 gives "1 fault", 0 and 3 give "0 faults" and "3 faults".
    const std::size_t n = model.faults.size();
    return std::to_string(n) + (n == 1 ? " fault" : " faults");
}

} // namespace

void CheckRegionsPressed(Editor& editor)
{
    const RegionModel model = regionsOf(editor);
    editor.regionView.checkShown = true;
    refreshCheck(editor, model);
    // The status line carries the same summary the window shows, or just the fault count.
    editor.controls.ConcludingInfo =
        model.faults.empty() ? regionsSummary(model) : "The check found " + faultsText(model);
    RedrawAfterClick(editor);
}

void CloseRegionCheck(Editor& editor)
{
    editor.regionView.checkShown = false;
    // With the marks cleared, addRegionTints draws no crosses even though it still walks
    // view.marks.
    editor.regionView.marks.clear();
    RedrawAfterClick(editor);
}

void SetRegionTints(Editor& editor, bool on)
{
    editor.regionView.tinted = on;
    editor.controls.ConcludingInfo = on ? "Regions tinted (T turns them off)" : "Regions not tinted (T tints them)";
    RedrawAfterClick(editor);
}

void ToggleRegionTints(Editor& editor) { SetRegionTints(editor, !editor.regionView.tinted); }

void addRegionTints(Editor& editor)
{
    RegionView& view = editor.regionView;
    std::vector<Canvas::Tint> tints;
    // The model is computed only when the tints or the check need it; otherwise tints stays empty.
    if (view.tinted || view.checkShown) {
        const RegionModel model = regionsOf(editor);
        // Refreshed on each pass so the open check follows edits made since it was pressed.
        if (view.checkShown)
            refreshCheck(editor, model);
        if (view.tinted) {
            std::vector<std::string> materials;
            for (const Region& r : model.regions) {
                // Each material's index is its order of first appearance, so regions of one
                // material share a tint. Example: clay, sand, clay gives indices 0, 1, 0.
                auto at = std::ranges::find(materials, r.material);
                if (at == materials.end())
                    at = materials.insert(materials.end(), r.material);
                Canvas::Tint tint;
                for (const PixelPoint& p : r.outer)
                    tint.ring.emplace_back(p.x, p.y);
                // The modulo wraps past the ten tints: the eleventh distinct material (index 10)
                // takes the first tint again.
                tint.color = Tints[static_cast<std::size_t>(at - materials.begin()) % std::size(Tints)];
                tint.label = r.material;
                tint.labelX = r.inside.x;
                tint.labelY = r.inside.y;
                tints.push_back(std::move(tint));
            }
        }
    }
    // Marks are drawn whatever the tint and check flags, so they stay until CloseRegionCheck or a
    // refresh clears them.
    for (const RegionMark& m : view.marks)
        AddCross(editor.scene, static_cast<Integer>(std::lround(m.x)), static_cast<Integer>(std::lround(m.y)),
                 FaultMarkHalf, FaultMarkColor);
    // An empty list is passed too, so turning tints off removes those set before.
    if (editor.canvas)
        editor.canvas->SetTints(tints);
}

void NameRegionPressed(Editor& editor)
{
    editor.regionView.naming = true;
    editor.controls.UserMustSee = "Click inside the region to name";
}

void regionNamingClick(Editor& editor, double x, double y)
{
    // The naming mode ends before anything is looked up, so a miss or a cancelled dialog also
    // leaves it.
    editor.regionView.naming = false;
    editor.controls.UserMustSee = "waiting for your next activity";
    const int px = static_cast<int>(std::lround(x));
    const int py = static_cast<int>(std::lround(y));
    const RegionModel model = regionsOf(editor);
    // The rounded pixel is both looked up here and passed on to nameRegionAt, which finds the
    // region again from the same pixel.
    const std::optional<std::size_t> index = regionAt(model, {double(px), double(py)});
    if (!index) {
        editor.controls.UserMustSee = "No region holds pixel " + std::to_string(px) + ", " + std::to_string(py);
        return;
    }
    // The form starts with the region's current material, and its check accepts any text,
    // including empty.
    const std::optional<FormAnswer> answer = editor.services.askForm(
        FormQuestion{NameRegionTitle,
                     "The region's material, as the analysis will know it; empty gives back its default.",
                     {"Material"},
                     {model.regions[*index].material},
                     {"OK"},
                     [](const FormAnswer&) { return std::optional<FieldRefusal>{}; },
                     {}});
    editor.mouse.MouseState = MouseMoving; // the dialog may have taken the release
    // A cancelled dialog or a missing field leaves the names as they were.
    if (!answer || answer->texts.empty())
        return;
    nameRegionAt(editor, px, py, answer->texts.front());
}

bool nameRegionAt(Editor& editor, int x, int y, const std::string& name)
{
    const RegionModel model = regionsOf(editor);
    const std::optional<std::size_t> index = regionAt(model, {double(x), double(y)});
    if (!index) {
        editor.controls.UserMustSee = "No region holds pixel " + std::to_string(x) + ", " + std::to_string(y);
        return false;
    }
    // One name a region: the ones it held before go.
    std::vector<RegionName>& names = editor.section.regionNames;
    // Names are stored as pixels, so each is mapped to its region in the model taken before this
    // change. Every name landing in the clicked region goes, whichever pixel it was given at.
    std::erase_if(names, [&](const RegionName& n) { return regionAt(model, {double(n.x), double(n.y)}) == index; });
    // With an empty name nothing is added back, so the region falls back to the default material
    // computeRegions gives it.
    if (!name.empty())
        names.push_back({x, y, name});
    editor.controls.ConcludingInfo =
        name.empty() ? "The region's material is its default again" : "Named the region " + name;
    RedrawAfterClick(editor);
    return true;
}

void ModelBottomPressed(Editor& editor)
{
    const Frame& f = editor.section.frame;
    const std::string& sign = editor.services.decimalSign;
    // Without a stored bottom, the form starts at the elevation of the model box's bottom row when
    // no bottom is given.
    const double now =
        editor.section.modelBottom ? *editor.section.modelBottom : elevationFeet(f, modelBox(f, std::nullopt).bottom);
    const std::optional<FormAnswer> answer = editor.services.askForm(
        FormQuestion{ModelBottomTitle,
                     "The elevation of the model box's bottom; empty: the canvas's last row.",
                     {"Elevation (ft)"},
                     {withDecimalSign(elevationFeetText(f, now), sign)},
                     {"OK"},
                     [&](const FormAnswer& typed) -> std::optional<FieldRefusal> {
                         // An empty field passes here; setModelBottom takes it to mean the
                         // canvas's last row.
                         if (typed.texts.empty() || typed.texts.front().empty() || typedFeet(typed.texts.front(), sign))
                             return std::nullopt;
                         return FieldRefusal{0, "not a number of feet"};
                     },
                     {}});
    // The text goes to setModelBottom as typed; its range checks happen there.
    if (!answer || answer->texts.empty())
        return;
    setModelBottom(editor, answer->texts.front());
}

bool setModelBottom(Editor& editor, const std::string& text)
{
    // An empty text clears the stored bottom rather than being refused.
    if (text.empty()) {
        editor.section.modelBottom.reset();
        editor.controls.ConcludingInfo = "The model's bottom is the canvas's last row";
        RedrawAfterClick(editor);
        return true;
    }
    const Frame& f = editor.section.frame;
    const std::optional<double> feet = typedFeet(text, editor.services.decimalSign);
    // The magnitude check catches numbers typedFeet parses but too large to use as feet.
    if (!feet || std::abs(*feet) > LargestFeet) {
        editor.controls.UserMustSee = "Could not set the model's bottom: \"" + text + "\" is not a number of feet";
        return false;
    }
    // Written as not-greater-than so a NaN pixel is refused as well as one at or above the
    // canvas's top.
    if (!(elevationPixel(f, *feet) > 0)) {
        editor.controls.UserMustSee = "Could not set the model's bottom to " + withFeetUnit(shortestText(*feet)) +
                                      ": it must be below the canvas's top, " + elevationFeetLabel(f, f.top);
        return false;
    }
    editor.section.modelBottom = *feet;
    editor.controls.ConcludingInfo = "The model's bottom is at elevation " + withFeetUnit(shortestText(*feet));
    RedrawAfterClick(editor);
    return true;
}

void ExportModelPressed(Editor& editor)
{
    const std::string folder = dialogFolder(editor, FeetFiles);
    const std::optional<std::string> path =
        editor.services.chooseFileToSave(FileQuestion{ExportModelDialogTitle, folder, "DXF (*.dxf);;CSV (*.csv)"});
    if (!path)
        return;
    noteFolderChosen(editor, FeetFiles, *path);
    // A path without either ending gets .dxf added. Example: "site" becomes "site.dxf", and
    // "site.txt" becomes "site.txt.dxf".
    const bool known = endsWithNoCase(*path, ".dxf") || endsWithNoCase(*path, ".csv");
    exportModelTo(editor, known ? *path : *path + ".dxf");
}

bool exportModelTo(Editor& editor, const std::string& path)
{
    const bool dxf = endsWithNoCase(path, ".dxf");
    if (!dxf && !endsWithNoCase(path, ".csv")) {
        editor.controls.UserMustSee = "Could not export " + path + ": the model goes to a .dxf or a .csv file";
        return false;
    }
    const Services& s = editor.services;
    // Writing over the CAD export file or the open document would replace the drawing itself, so
    // those paths are refused, compared under the platform's path rules.
    if (samePath(path, cadExportPath(s), s.windowsPaths) ||
        (!editor.document.path.empty() && samePath(path, editor.document.path, s.windowsPaths))) {
        editor.controls.UserMustSee = "Could not export " + path + ": the program keeps the section there";
        return false;
    }
    const RegionModel model = regionsOf(editor);
    // An export with faults is refused, and the check opens to show why.
    if (!model.faults.empty()) {
        // Refused with the check's list, in its window and on the canvas.
        editor.regionView.checkShown = true;
        refreshCheck(editor, model);
        editor.controls.UserMustSee = "Not exported: the check found " + faultsText(model) + "; the check lists them";
        RedrawAfterClick(editor);
        return false;
    }
    // The extension chosen above selects the format: DXF also gets the store, CSV only the frame
    // and the model.
    const std::string bytes =
        dxf ? buildModelDxf(editor.store, editor.section.frame, model) : buildModelCsv(editor.section.frame, model);
    // The writer returns a reason on failure and nothing on success.
    if (const std::optional<std::string> failure = s.writeWholeFile(path, bytes)) {
        editor.controls.UserMustSee = "Could not write " + path + ": " + *failure;
        return false;
    }
    editor.controls.ConcludingInfo = WrittenToMessage + path;
    return true;
}

std::string regionsListing(const Editor& editor)
{
    const RegionModel model = regionsOf(editor);
    std::string out;
    for (std::size_t i = 0; i < model.regions.size(); ++i) {
        const Region& r = model.regions[i];
        std::string material;
        // A backslash goes before each quote or backslash, so the quoted field can be read back.
        // Example: a"b becomes a\"b.
        for (char c : r.material) {
            if (c == '"' || c == '\\')
                material += '\\';
            material += c;
        }
        // Regions are numbered from 1. The area is rounded to thousandths, 12.34567 giving 12.346,
        // and the last field is the outer ring's vertex count.
        out += "region " + std::to_string(i + 1) + " \"" + material + "\" " +
               feetText(std::round(r.areaFeet * 1000) / 1000) + " " + std::to_string(r.outer.size()) + "\n";
    }
    // Faults come after all regions, one line each.
    for (const RegionFault& f : model.faults)
        out += "fault " + f.text + "\n";
    return out;
}

} // namespace vrex
