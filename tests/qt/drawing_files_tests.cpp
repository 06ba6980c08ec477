// Ctrl+Shift+W and Ctrl+O on the real windows with the real file services:
// the file written where "Write && End" writes it with the program going on,
// a file chosen in the dialog read in as another section, and files that
// are not export files refused without waiting on them.

#include "fake_environment.h"
#include "started_front.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "file_bytes.h"
#include "model/line_edit.h"
#include "qt/platform_services.h"
#include "shell/control_table.h"
#include "system_failures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace vrex::qt {
namespace {

using vrex::support::Failure;
using vrex::support::readFile;
using vrex::support::wordsFor;
using vrex::support::writeFile;

// The worked two-line drawing, as its export file holds it.
std::string keptDrawing()
{
    PolylineStore store;
    NewLine(store);
    AppendPoint(store, {120, 45});
    AppendPoint(store, {300, 60});
    NewLine(store);
    AppendPoint(store, {50, 200});
    return buildCadExportText(store);
}

class DrawingFilesOnTheWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(profile.isValid());
        documents = profileFolder() + separator + "My Documents";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(documents)));
        exportPath = documents + separator + "Vrex-CAD-float.csv";
        Services services = makePlatformServices();
        services.environment = vrex::support::environmentOf({{"USERPROFILE", profileFolder()}});
        services.chooseFileToOpen = [this](const FileQuestion& question) {
            questions.push_back(question);
            return answer;
        };
        // Asked whether to save the changes first, the user does not; no
        // save dialog is answered here.
        services.askForm = [](const FormQuestion&) { return std::optional<FormAnswer>(FormAnswer{1, {}}); };
        services.chooseFileToSave = [](const FileQuestion&) { return std::optional<std::string>(); };
        started.emplace(std::move(services));
    }

    // The profile folder as the system names it, as USERPROFILE holds it.
    std::string profileFolder() const { return QDir::toNativeSeparators(profile.path()).toStdString(); }

    Front& front() { return *started->front; }
    const PolylineStore& store() { return front().editor().store; }

    // A message line's whole text: a long one is shortened on the label and
    // whole in its tooltip.
    std::string message(const char* label)
    {
        QWidget* w = front().findControl(label);
        return (w->toolTip().isEmpty() ? started->text(label) : w->toolTip()).toStdString();
    }

    // Types on a window as a user does, once it is the active window.
    void type(std::string_view window, const char* keys)
    {
        QWidget* w = front().window(window);
        w->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), w);
        QWidget* focus = w->focusWidget();
        QTest::keySequence(focus ? focus : w, QKeySequence(keys));
        QApplication::processEvents();
    }

    void drawLine(std::initializer_list<std::pair<int, int>> points, bool finish = true)
    {
        started->click("Button1_NewRenameLeft_8cbn");
        for (auto [x, y] : points)
            started->tapCanvas(x, y);
        if (finish)
            started->click("Button3_EditDone_8cbn");
    }

    QTemporaryDir profile;
    const std::string separator = QString(QDir::separator()).toStdString();
    std::string documents;
    std::string exportPath;
    std::vector<FileQuestion> questions;
    std::optional<std::string> answer;
    std::optional<support::StartedFront> started;
};

TEST_F(DrawingFilesOnTheWindows, CtrlShiftWOnEitherWindowWritesTheFileAndTheProgramGoesOnInItsMode)
{
    drawLine({{100, 100}, {200, 150}});
    drawLine({{300, 300}}, false); // still adding
    const QString prompt = started->text("UserMustSee8lbl");
    for (std::string_view window : {names::MainWindow, names::CrossSectionWindow}) {
        SCOPED_TRACE(std::string(window));
        std::remove(exportPath.c_str());
        type(window, "Ctrl+Shift+W");
        EXPECT_EQ(readFile(exportPath), buildCadExportText(store()));
        EXPECT_EQ(message("ConcludingInfoToUser8lbl"), "Written to " + exportPath);
        EXPECT_EQ(started->text("UserMustSee8lbl"), prompt);
        EXPECT_FALSE(front().ended());
        EXPECT_EQ(started->ends, 0);
        EXPECT_TRUE(front().editor().modes.AddingLine);
    }
    // Still adding: the next click is the line's next vertex.
    started->tapCanvas(350, 320);
    EXPECT_EQ(store().CadLines[2].PointCount, 2);

    const QString tip = front().findControl("End8cbn")->toolTip();
    EXPECT_TRUE(tip.contains("Ctrl+Shift+W")) << tip.toStdString();
}

TEST_F(DrawingFilesOnTheWindows, CtrlOReadsTheChosenFileAsAnotherSection)
{
    drawLine({{100, 100}, {200, 150}});
    const std::string kept = documents + separator + "kept.csv";
    writeFile(kept, keptDrawing());
    answer = kept;
    type(names::MainWindow, "Ctrl+O");

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].folder, documents + separator);
    EXPECT_EQ(buildCadExportText(store()), keptDrawing());
    EXPECT_EQ(message("ConcludingInfoToUser8lbl"), "Opened " + kept);
    EXPECT_EQ(started->text("Button2_SelectAssignUnassignYes_8cbn"), "Modify a Line");

    type(names::MainWindow, "Ctrl+Z"); // the section before is not this one's history
    EXPECT_EQ(buildCadExportText(store()), keptDrawing());

    // While a line is being added Ctrl+O does nothing, as a disabled button.
    drawLine({{10, 10}}, false);
    type(names::MainWindow, "Ctrl+O");
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(store().CadLineCount, 3);
}

// The files a user might name by mistake: none of them may hang the program
// or change the drawing.
TEST_F(DrawingFilesOnTheWindows, WhatIsNotAnExportFileIsRefusedWithTheDrawingUntouched)
{
    drawLine({{100, 100}, {200, 150}});
    const vrex::support::Pipe pipe(documents);
    const std::string big = documents + separator + "big.csv";
    writeFile(big, keptDrawing() + std::string(MaxCadExportBytes, ' '));
    const std::string text = documents + separator + "notes.txt";
    writeFile(text, "shopping list\n");
    struct Case {
        std::string path;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {pipe.path(), "not a regular file"},
        {documents, wordsFor(Failure::FolderOpened)},
        {documents + separator + "missing.csv", wordsFor(Failure::MissingFile)},
        {big, "larger than any drawing's export file (65536 bytes)"},
        {text, "record 1: expected \"X,Y,Line,CADoCode\""},
    };
    const std::string before = buildCadExportText(store());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        front().open(c.path);
        EXPECT_EQ(message("UserMustSee8lbl"), "Could not open " + c.path + ": " + c.reason);
        EXPECT_EQ(buildCadExportText(store()), before);
    }
}

} // namespace
} // namespace vrex::qt
