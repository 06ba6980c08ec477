// The section as the user meets it: the frame typed or clicked, the pointer's
// feet, pictures opened and refused, and the section kept with the drawing in
// the section file and the journal.

#include "drawing_builder.h"
#include "editor_fixture.h"
#include "fake_environment.h"
#include "gestures.h"
#include "recording_canvas.h"

#include "export/cad_export.h"
#include "export/section_document.h"
#include "export/section_file.h"
#include "shell/calibration_commands.h"
#include "shell/command_buttons.h"
#include "shell/command_table.h"
#include "shell/control_table.h"
#include "shell/drawing_files.h"
#include "shell/feet_exports.h"
#include "shell/frame_commands.h"
#include "shell/journal_steps.h"
#include "shell/picture_commands.h"
#include "shell/pointer_readout.h"
#include "shell/section_documents.h"
#include "shell/section_files.h"
#include "shell/startup.h"
#include "shell/undo_commands.h"
#include "shell/written_state.h"
#include "state/editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <deque>
#include <map>

namespace vrex {
namespace {

using Fault = Canvas::PictureFault;

// Pictures by path, as a real canvas reads them: the header, then the pixels
// only of a picture within the limit. Counts the opens and the reads of pixels.
class PictureCanvas : public support::RecordingCanvas {
public:
    // Every call counts as an open. An unknown path fails as unreadable with "no such file". A
    // known picture with no fault turns into TooLarge when width times height exceeds
    // MaxPicturePixels. Only a picture that passes both checks counts as a load, so a test can
    // tell a picture refused on its header from one whose pixels were read.
    PictureRead LoadPicture(const std::string& path) override
    {
        ++opens;
        const auto it = pictures.find(path);
        if (it == pictures.end())
            return {Fault::Unreadable, "no such file"};
        PictureRead read = it->second;
        // The product is taken in double so that a large width times height cannot overflow an
        // integer. The tests expect 4000 x 2000 (8,000,000 pixels) to pass and 20000 x 10001
        // (200,020,000 pixels) to be refused.
        if (read.fault == Fault::None && static_cast<double>(read.width) * read.height > MaxPicturePixels)
            read.fault = Fault::TooLarge;
        if (read.fault == Fault::None)
            ++loads;
        return read;
    }
    // Keeps only the latest path and wash handed to the canvas, so a test sees what is shown now;
    // nullopt means no picture is shown.
    void SetBackdrop(const std::optional<std::string>& path, Wash wash) override
    {
        backdrop = path;
        backdropWash = wash;
    }
    // Keyed by the full path given to LoadPicture. A test can overwrite an entry to make a file
    // fail later, as the undo-to-a-gone-picture test does.
    std::map<std::string, PictureRead> pictures;
    int opens = 0;
    int loads = 0;
    std::optional<std::string> backdrop;
    Wash backdropWash = Wash::Washed;
};

// Journal storage held in memory. Claim always succeeds and no other copy is ever running.
// Leftovers come from found and reads are served from contents. Each kept text is appended to
// writes, so a test can take the latest one and hand it to a later run.
struct FakeJournal : JournalFiles {
    std::optional<std::string> start(const std::string&) override { return std::nullopt; }
    std::vector<JournalLeftover> leftovers() override { return found; }
    int leftoversRemoved() override { return 0; }
    bool anotherCopyRunning() override { return false; }
    bool claim(const std::string&) override { return true; }
    // A path absent from contents gives a FileStart with no text and the same "No such file or
    // directory" message the fixture's file reader gives.
    FileStart read(const std::string& path) override
    {
        const auto text = contents.find(path);
        return text == contents.end() ? FileStart{std::nullopt, "No such file or directory", true}
                                      : FileStart{text->second, {}};
    }
    void write(const std::string& content) override { writes.push_back(content); }
    void drop(const std::string&) override {}
    void removeAll(const std::vector<std::string>&) override {}
    void keep(const std::vector<std::string>&) override {}
    std::vector<JournalLeftover> found;
    std::map<std::string, std::string> contents;
    std::vector<std::string> writes;
};

// The export file and the section file beside it share one stem, so the tests can check that
// saving or exporting feet never lands on either of them.
const std::string Documents = "/home/ann/My Documents/";
const std::string ExportPath = Documents + "Vrex-CAD-float.csv";
const std::string SectionPath = Documents + "Vrex-CAD-float.section.json";

// Runs a real Editor against in-memory files, a scripted form and a PictureCanvas. The canvas is
// declared before the editor because members are built in declaration order, and the editor is
// constructed with a reference to the canvas.
class SectionTest : public ::testing::Test {
protected:
    SectionTest()
    {
        Services& s = editor.services;
        // The lambda reads clock through this at each call, so the time of day follows the member
        // rather than a copy taken at construction.
        s.timeOfDay = [this] { return clock; };
        s.environment = support::environmentOf({{"HOME", "/home/ann"}});
        // With writeFailure set, nothing is stored and that message is returned as the failure.
        // Otherwise the content replaces the whole entry and the empty optional is returned.
        s.writeWholeFile = [this](const std::string& path, const std::string& content) {
            if (!writeFailure)
                files[path] = content;
            return writeFailure;
        };
        // Returns up to maxBytes + 1 characters, one past the limit, so a reader can see that a
        // file goes beyond it. A missing path gives no text and an error message.
        s.readFileStart = [this](const std::string& path, std::size_t maxBytes) {
            const auto file = files.find(path);
            if (file == files.end())
                return FileStart{std::nullopt, "No such file or directory", true};
            return FileStart{file->second.substr(0, maxBytes + 1), {}};
        };
        // Each question is recorded in order and answered with the oldest queued answer. With the
        // queue empty it returns nullopt, which the commands treat as the question being
        // cancelled.
        s.askForm = [this](const FormQuestion& question) {
            questions.push_back(question);
            std::optional<FormAnswer> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        };
        // One picture under the documents folder within the pixel limit and one elsewhere. Both
        // are registered before start-up so the editor can find them from its first command.
        canvas.pictures[Documents + "scan.png"] = {Fault::None, {}, 4000, 2000};
        canvas.pictures["/elsewhere/other.png"] = {Fault::None, {}, 300, 300};
        // Start-up runs last, after every service and picture is in place.
        StartUpSequence(editor);
    }

    // One answer for the edge dialog: choice 0 with the texts in the order left, right, top,
    // bottom.
    void typeEdges(std::vector<std::string> texts) { answers.push_back(FormAnswer{0, std::move(texts)}); }
    // One answer with choice 0 and a single text, used for the feet of a clicked point.
    void typeFeet(const std::string& text) { answers.push_back(FormAnswer{0, {text}}); }
    // In the same order as the first four fields of Frame: left, right, top, bottom.
    std::vector<std::string> labels() const
    {
        const ControlState& c = editor.controls;
        return {c.CADleft, c.CADright, c.CADtop, c.CADbottom};
    }

    double clock = 36000;
    PictureCanvas canvas;
    Editor editor{canvas};
    std::map<std::string, std::string> files;
    std::optional<std::string> writeFailure;
    std::deque<FormAnswer> answers;
    std::vector<FormQuestion> questions;
};

// The last three Frame fields are the canvas size of 785 x 442 pixels and no map. The right-middle
// label test later reads pixel (785, 221) as the middle of the right edge.
TEST_F(SectionTest, TheFrameAtStartIsWhatTheEdgeLabelsSay)
{
    EXPECT_EQ(labels(), (std::vector<std::string>{"3448.344 ft", "6420.553 ft", "25.398 ft", "49.362 ft"}));
    EXPECT_EQ(editor.section.frame, (Frame{3448.344, 6420.553, 25.398, 49.362, 785, 442, std::nullopt}));
}

// Leading spaces, a trailing "ft" and a plus or minus sign are all accepted. The dialog opens
// filled with the current edges without units. A whole number labels as plain feet and any other
// value with three decimals, so -142.5 shows as "-142.500 ft". One Undo restores both the frame
// and its labels.
TEST_F(SectionTest, EdgesTypedAfterCtrlKSetTheFrameAndTheLabelsAndUndoTakesBothBack)
{
    typeEdges({"0", " 1570 ft", "+300", "-142.5"});
    runCommand(editor, Command::SetFrame);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].texts, (std::vector<std::string>{"3448.344", "6420.553", "25.398", "49.362"}));
    EXPECT_EQ(editor.section.frame, (Frame{0, 1570, 300, -142.5, 785, 442, std::nullopt}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"0 ft", "1570 ft", "300 ft", "-142.500 ft"}));

    runCommand(editor, Command::Undo);
    EXPECT_EQ(editor.section.frame.right, 6420.553);
    EXPECT_EQ(labels()[1], "6420.553 ft");
    runCommand(editor, Command::Redo);
    EXPECT_EQ(labels()[1], "1570 ft");
}

// Each case is refused with its own reason and leaves the frame unchanged. A comma decimal, an
// empty text and "nan" are not numbers; equal opposite edges and values past one billion feet are
// refused too.
TEST_F(SectionTest, EdgesThatCannotBeAFrameAreRefusedWithTheReasonAndNothingChanges)
{
    const struct {
        std::vector<std::string> texts;
        const char* reason;
    } cases[] = {
        {{"0", "1,5", "300", "0"}, "the right edge's \"1,5\" is not a number of feet"},
        {{"0", "10", "", "0"}, "the top edge's \"\" is not a number of feet"},
        {{"0", "nan", "1", "0"}, "the right edge's \"nan\" is not a number of feet"},
        {{"7", "7", "1", "0"}, "the left and right edges cannot have the same lateral distance"},
        {{"0", "7", "1", "1"}, "the top and bottom edges cannot have the same elevation"},
        {{"0", "2e9", "1", "0"}, "feet beyond 1000000000 cannot be set"},
    };
    const Frame before = editor.section.frame;
    for (const auto& c : cases) {
        typeEdges(c.texts);
        runCommand(editor, Command::SetFrame);
        EXPECT_EQ(editor.controls.UserMustSee, std::string("Could not set the section's feet: ") + c.reason);
        EXPECT_EQ(editor.section.frame, before);
    }
    // None of the refusals added an undo step, so Undo has nothing to take back.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(editor.controls.ConcludingInfo, NothingToUndoMessage);
}

// Four clicks: (100,50) is 1000 ft and (500,60) 1800 ft across; (30,40) is
// 300 ft and (40,240) 200 ft high.
TEST_F(SectionTest, FourReferenceClicksSetTheFrameWithThePromptSayingWhichIsNext)
{
    // Choice 1 picks clicking the reference points instead of typing edges. Drawing is switched
    // off while the clicks are taken, and Cancel is switched on.
    answers.push_back(FormAnswer{1, {}});
    runCommand(editor, Command::SetFrame);
    EXPECT_EQ(editor.controls.UserMustSee, "Click the first point of the lateral axis (1 of 4); Esc cancels");
    EXPECT_FALSE(editor.controls.Button1.Enabled);
    EXPECT_TRUE(editor.controls.Cancel.Enabled);

    const struct {
        double x, y;
        const char* feet;
        const char* next;
    } clicks[] = {{100, 50, "1000", "Click the second point of the lateral axis (2 of 4); Esc cancels"},
                  {500, 60, "1800", "Click the first point of the elevation axis (3 of 4); Esc cancels"},
                  {30, 40, "300", "Click the second point of the elevation axis (4 of 4); Esc cancels"}};
    // Only x counts for the lateral pair and only y for the elevation pair. The lateral clicks
    // differ in y (50 and 60) without effect.
    for (const auto& c : clicks) {
        typeFeet(c.feet);
        support::tap(editor, c.x, c.y);
        EXPECT_EQ(editor.controls.UserMustSee, c.next);
    }
    // The three clicks are counted as reference points and none of them starts a drawn line.
    EXPECT_EQ(editor.store.CadLineCount, 0); // the clicks drew nothing
    EXPECT_EQ(editor.frameClicks.count, 3);
    typeFeet("200 ft");
    // The fourth click finishes the frame. Lateral goes from 1000 at x=100 to 1800 at x=500, which
    // is 2 ft a pixel, so left = 1000 - 200 = 800 and right = 800 + 785*2 = 2370. Elevation goes
    // from 300 at y=40 to 200 at y=240, which is -0.5 ft a pixel, so top = 300 + 20 = 320 and
    // bottom = 320 - 442*0.5 = 99.
    support::tap(editor, 40, 240);

    EXPECT_FALSE(editor.frameClicks.active);
    EXPECT_EQ(editor.section.frame, (Frame{800, 2370, 320, 99, 785, 442, std::nullopt}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"800 ft", "2370 ft", "320 ft", "99 ft"}));
    EXPECT_TRUE(editor.controls.Button1.Enabled);
    EXPECT_FALSE(editor.controls.Cancel.Enabled);
    // The four clicks together are one undo step, taking the frame back to the start frame.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(editor.section.frame.left, 3448.344);
}

TEST_F(SectionTest, AReferenceClickTooCloseToItsPartnerOrOfTheSameFeetIsRefusedAndClickedAgain)
{
    answers.push_back(FormAnswer{1, {}});
    runCommand(editor, Command::SetFrame);
    typeFeet("1000");
    support::tap(editor, 100, 50);
    typeFeet("1800");
    // The clicks are 9 pixels apart across, under the 10-pixel minimum. The 150 pixels between
    // them in y do not count for the lateral pair. The refusal is put before the repeated prompt.
    support::tap(editor, 109, 200); // 9 pixels across
    EXPECT_EQ(editor.controls.UserMustSee, "This point is closer than 10 pixels across to the first; "
                                           "Click the second point of the lateral axis (2 of 4); Esc cancels");
    typeFeet("1000");
    // Far enough apart, but it has the feet of the first point, which would make a zero-length
    // axis.
    support::tap(editor, 300, 50);
    EXPECT_EQ(editor.controls.UserMustSee,
              "Both points cannot have the same distance; Click the second point of the lateral axis (2 of 4); "
              "Esc cancels");
    typeFeet("12 m");
    // A text in metres does not add the point: the count of taken points stays at one.
    support::tap(editor, 300, 50);
    EXPECT_EQ(editor.frameClicks.count, 1);
}

TEST_F(SectionTest, EscDuringTheClicksChangesNothing)
{
    answers.push_back(FormAnswer{1, {}});
    runCommand(editor, Command::SetFrame);
    typeFeet("1000");
    support::tap(editor, 100, 50);
    const Frame before = editor.section.frame;
    // Cancel drops the one point already taken. The frame stays as it was and drawing is switched
    // back on.
    runCommand(editor, Command::Cancel);
    EXPECT_FALSE(editor.frameClicks.active);
    EXPECT_EQ(editor.section.frame, before);
    EXPECT_EQ(editor.controls.ConcludingInfo, "The section's feet are as they were");
    EXPECT_TRUE(editor.controls.Button1.Enabled);
    // The next click draws again as designed.
    runCommand(editor, Command::Button1);
    support::tap(editor, 10, 10);
    EXPECT_EQ(support::vertices(editor, 1), (support::Points{{10, 10}}));
}

TEST_F(SectionTest, ThePointersFeetShowToThePrecisionOnePixelResolves)
{
    const struct {
        Frame frame;
        double x, y;
        const char* text;
    } cases[] = {
        {{0, 7850, 100, 56.8, 785, 442, std::nullopt}, 10, 10, "Lateral 100 ft\nElevation 99.02 ft"},
        {{0, 785, 0, -4.42, 785, 442, std::nullopt}, 392.6, 221, "Lateral 393 ft\nElevation -2.21 ft"},
        {{-1, 1, 0.002, 0, 785, 442, std::nullopt}, 0.4, 441, "Lateral -0.999 ft\nElevation 0.000005 ft"},
    };
    // The decimals follow the feet one pixel spans. In the first case one pixel is 10 ft across,
    // so whole feet show, and x=10 gives 100. Down, one pixel is 43.2/442, about 0.098 ft, so two
    // decimals show, and y=10 gives 99.02. In the third case one pixel is 2/785, about 0.0025 ft
    // across, so three decimals show. Down it is about 0.0000045 ft, so six decimals show: 0.002 -
    // 441*0.002/442 gives 0.000005.
    for (const auto& c : cases)
        EXPECT_EQ(pointerFeetText(c.frame, c.x, c.y), c.text);
    // Under the start frame one pixel is about 3.79 ft across and 0.054 ft down, so (0,0) reads as
    // whole feet 3448 and two-decimal 25.40.
    support::move(editor, 0, 0);
    EXPECT_EQ(editor.controls.PointerFeet, "Lateral 3448 ft\nElevation 25.40 ft");
    // Leaving the canvas empties the readout rather than leaving the last feet showing.
    PointerLeftCanvas(editor);
    EXPECT_EQ(editor.controls.PointerFeet, "");
}

TEST_F(SectionTest, APictureRefusedKeepsTheEarlierPictureAndTheDrawing)
{
    support::addLine(editor, {{1, 2}, {3, 4}});
    // A successful open reads the file once and makes it the backdrop.
    ASSERT_TRUE(OpenPicture(editor, Documents + "scan.png"));
    EXPECT_EQ(canvas.opens, 1);
    EXPECT_EQ(canvas.backdrop, Documents + "scan.png");
    // One entry is over the pixel limit, one is not a regular file and one fails with a decoder
    // message. A fourth path is never registered and so is unreadable.
    canvas.pictures["/x/big.tif"] = {Fault::None, {}, 20000, 10001};
    canvas.pictures["/x/fifo"] = {Fault::NotRegularFile, {}, 0, 0};
    canvas.pictures["/x/bad.png"] = {Fault::Damaged, "Unable to read image data", 0, 0};
    const int loads = canvas.loads;
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/x/big.tif", "larger than 200 megapixels (20000 x 10001)"},
        {"/x/fifo", "not a regular file"},
        {"/x/bad.png", "the picture is damaged (Unable to read image data)"},
        {"/x/none.png", "cannot be read (no such file)"},
    };
    for (const auto& c : cases) {
        const int opens = canvas.opens;
        EXPECT_FALSE(OpenPicture(editor, c.path));
        // Each refusal comes from a single read. The canvas is not opened a second time to find
        // the reason.
        EXPECT_EQ(canvas.opens, opens + 1) << c.path; // one read of the file says all
        EXPECT_EQ(editor.controls.UserMustSee, "Could not open the picture " + c.path + ": " + c.reason);
        // The picture already open stays the section's picture after every refusal.
        EXPECT_EQ(editor.section.picture->path, Documents + "scan.png");
    }
    // No refused picture had its pixels read, because each was refused on its header.
    EXPECT_EQ(canvas.loads, loads); // refused on the header, before any pixel
    EXPECT_EQ(support::vertices(editor, 1), (support::Points{{1, 2}, {3, 4}}));
}

TEST_F(SectionTest, OpeningSteppingTheWashAndRemovingThePictureAreEachOneChange)
{
    // Opening is one change and each wash step is one. The wash goes Washed, Full, Hidden with the
    // steps.
    runCommand(editor, Command::OpenPicture, [&] { OpenPicture(editor, Documents + "scan.png"); });
    runCommand(editor, Command::StepWash);
    EXPECT_EQ(canvas.backdropWash, Wash::Full);
    runCommand(editor, Command::StepWash);
    EXPECT_EQ(canvas.backdropWash, Wash::Hidden);
    // Removing clears the backdrop and is a fourth change.
    runCommand(editor, Command::RemovePicture);
    EXPECT_EQ(canvas.backdrop, std::nullopt);
    // Each Undo brings back the state before one change, newest first: the picture with Hidden
    // wash, then Full, then the Washed it opened with.
    for (Wash expected : {Wash::Hidden, Wash::Full, Wash::Washed}) {
        runCommand(editor, Command::Undo);
        EXPECT_EQ(canvas.backdrop, Documents + "scan.png");
        EXPECT_EQ(canvas.backdropWash, expected);
    }
    // The last Undo takes back the opening itself and leaves no picture.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(canvas.backdrop, std::nullopt);
    EXPECT_FALSE(editor.section.picture);
}

// Removing the picture leaves snapping as it was; Undo back to a picture
// whose file has since gone says so beside "Undone".
TEST_F(SectionTest, RemovingThePictureKeepsSnappingAndUndoToAPictureGoneSaysSo)
{
    runCommand(editor, Command::OpenPicture, [&] { OpenPicture(editor, Documents + "scan.png"); });
    runCommand(editor, Command::ToggleSnapping);
    ASSERT_TRUE(editor.section.snapping);
    runCommand(editor, Command::RemovePicture);
    EXPECT_TRUE(editor.section.snapping);
    EXPECT_FALSE(editor.section.picture);

    // The file now fails to open, so the Undo that brings the picture back cannot show it.
    canvas.pictures[Documents + "scan.png"] = {Canvas::PictureFault::Unreadable, "no such file", 0, 0};
    runCommand(editor, Command::Undo);
    // The Undo still goes through, and the reason the picture could not be opened is added to
    // "Undone". Snapping is unaffected.
    EXPECT_EQ(editor.controls.ConcludingInfo,
              "Undone; the picture " + Documents + "scan.png could not be opened: cannot be read (no such file)");
    EXPECT_TRUE(editor.section.snapping);
}

// The export file stays as designed, and nothing beside it is written; a
// section file an earlier version left beside one is still read, and said.
TEST_F(SectionTest, TheExportFileIsWrittenAloneAndASectionFileLeftBesideOneIsReadAndSaid)
{
    support::addLine(editor, {{10, 20}, {30, 40}});
    OpenPicture(editor, Documents + "scan.png");
    typeEdges({"0", "1570", "300", "79"});
    runCommand(editor, Command::SetFrame);
    runCommand(editor, Command::WriteWithoutEnding);
    // The export file is exactly the text buildCadExportText gives for the store. The picture and
    // feet add nothing to it and no section file is written beside it.
    EXPECT_EQ(files.at(ExportPath), buildCadExportText(editor.store)); // not a byte changed
    EXPECT_FALSE(files.contains(SectionPath));

    // Copies the export under another name and writes a section file beside it by the same stem,
    // as an earlier version would have left.
    files[Documents + "kept.csv"] = files.at(ExportPath);
    files[Documents + "kept.section.json"] = buildSectionJson(editor.section, Documents, false);
    PictureCanvas otherCanvas;
    otherCanvas.pictures = canvas.pictures;
    // The second editor shares the first one's services, so it reads the same in-memory files.
    // Only its canvas is its own, so its backdrop can be checked apart.
    Editor other{otherCanvas, editor.services};
    StartUpSequence(other);
    // Opening the drawing also reads the section file beside it, restoring the picture, the frame
    // and the labels. A message asks the user to check them.
    ASSERT_TRUE(OpenDrawingFile(other, Documents + "kept.csv"));
    EXPECT_EQ(support::vertices(other, 1), (support::Points{{10, 20}, {30, 40}}));
    EXPECT_EQ(other.section, editor.section);
    EXPECT_EQ(other.controls.CADright, "1570 ft");
    EXPECT_EQ(otherCanvas.backdrop, Documents + "scan.png");
    EXPECT_EQ(other.controls.UserMustSee,
              "The picture and the feet are from " + Documents +
                  "kept.section.json, kept beside it by an earlier version: check them, then Ctrl+S saves the "
                  "section whole");
    // A section taken from a file beside the export is not yet in a document of its own, so it
    // counts as changed and needs saving.
    EXPECT_TRUE(documentChanged(other)) << "not in a document of its own yet";
}

// Saved and opened again: lines, names, picture and feet exactly; another
// section saved under another name leaves the first as it was.
TEST_F(SectionTest, ASavedSectionOpensAgainExactlyAndAnotherSavedElsewhereLeavesItBe)
{
    support::addLine(editor, {{10, 20}, {30, 40}});
    support::addLine(editor, {{50, 60}});
    // A label with escaped bytes and embedded double quotes, so the round trip checks that names
    // come back byte for byte.
    editor.store.CadLines[1].Label = {"\xce\x86\xcf\x81\xce\xb3\xce\xb9\xce\xbb\xce\xbf\xcf\x82 \"top\"",
                                      LineKind::Boundary};
    // An empty label that still carries a kind; the kind must survive without a name.
    editor.store.CadLines[2].Label = {"", LineKind::WaterTable};
    OpenPicture(editor, Documents + "scan.png");
    typeEdges({"0", "1570", "300", "79"});
    runCommand(editor, Command::SetFrame);
    EXPECT_TRUE(documentChanged(editor));

    std::vector<FileQuestion> saveQuestions;
    // Records every save question and answers with a fixed path, as if the user chose it.
    editor.services.chooseFileToSave = [&](const FileQuestion& q) {
        saveQuestions.push_back(q);
        return std::optional<std::string>(Documents + "first.vrex");
    };
    runCommand(editor, Command::Save); // no name yet: asked for one
    ASSERT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(saveQuestions[0].folder, Documents);
    EXPECT_EQ(saveQuestions[0].filter, "Section documents (*.vrex)");
    ASSERT_TRUE(files.contains(Documents + "first.vrex"));
    // The picture in the same folder as the document is stored by its bare file name.
    EXPECT_NE(files.at(Documents + "first.vrex").find("\"path\":\"scan.png\""), std::string::npos)
        << "the picture beside the document is named relative to it";
    EXPECT_EQ(editor.controls.ConcludingInfo, "Saved " + Documents + "first.vrex");
    EXPECT_FALSE(documentChanged(editor));
    const Section savedSection = editor.section;
    const PolylineStore savedStore = editor.store;

    // A new section starts with no lines and no picture and, as the next save shows, no document
    // name.
    runCommand(editor, Command::NewSection);
    EXPECT_EQ(editor.store.CadLineCount, 0);
    EXPECT_FALSE(editor.section.picture);
    support::addLine(editor, {{1, 1}, {2, 2}});
    const std::string first = files.at(Documents + "first.vrex");
    editor.services.chooseFileToSave = [&](const FileQuestion& q) {
        saveQuestions.push_back(q);
        return std::optional<std::string>(Documents + "second.vrex");
    };
    runCommand(editor, Command::Save); // asked again: the new section has no name
    EXPECT_EQ(saveQuestions.size(), 2u);
    const std::string second = files.at(Documents + "second.vrex");
    EXPECT_NE(first, second);
    // The second section now has its own name, so this save writes there without asking. The first
    // document stays byte for byte as it was.
    runCommand(editor, Command::Save); // to its own file, no question
    EXPECT_EQ(files.at(Documents + "first.vrex"), first) << "the first is untouched";

    editor.services.chooseFileToOpen = [&](const FileQuestion&) {
        return std::optional<std::string>(Documents + "first.vrex");
    };
    // Opening the first document brings back its section, labels and vertices and shows its
    // picture. It opens unchanged, since it matches the file.
    runCommand(editor, Command::Open);
    EXPECT_EQ(editor.section, savedSection);
    ASSERT_EQ(editor.store.CadLineCount, 2);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(editor.store.CadLines[i].Label, savedStore.CadLines[i].Label);
    EXPECT_EQ(support::vertices(editor, 1), (support::Points{{10, 20}, {30, 40}}));
    EXPECT_EQ(editor.controls.CADright, "1570 ft");
    EXPECT_EQ(canvas.backdrop, Documents + "scan.png");
    EXPECT_FALSE(documentChanged(editor));
    EXPECT_EQ(files.at(Documents + "second.vrex"), second);
}

// Another copy or program wrote the document since this one opened it: the
// save asks first, and without a yes the file stays as the other left it.
TEST_F(SectionTest, SavingOverADocumentChangedOnDiskAsksFirst)
{
    int stamp = 1;
    // The stamp is empty for a file that does not exist. Raising stamp after the first save makes
    // the file look as if another program wrote it.
    editor.services.fileStamp = [&](const std::string& path) {
        return files.contains(path) ? std::to_string(stamp) : std::string();
    };
    support::addLine(editor, {{10, 20}});
    ASSERT_TRUE(saveSectionTo(editor, Documents + "a.vrex"));
    EXPECT_TRUE(questions.empty());
    support::addLine(editor, {{30, 40}});
    files[Documents + "a.vrex"] = "written by another copy";
    stamp = 2;
    // No answer is queued, so the question is cancelled and the save fails. The other program's
    // content stays in the file.
    EXPECT_FALSE(saveSectionTo(editor, Documents + "a.vrex")); // the question cancelled
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].prompt, Documents + "a.vrex changed on disk since it was opened or saved here (another "
                                               "copy of the program or another program wrote it). Saving replaces "
                                               "what is there now.");
    EXPECT_EQ(files.at(Documents + "a.vrex"), "written by another copy");
    EXPECT_EQ(editor.controls.ConcludingInfo, "Not saved: " + Documents + "a.vrex changed on disk");
    // Choice 0 on the same question saves over it, replacing the text with a document.
    answers.push_back(FormAnswer{0, {}}); // "Save over it"
    EXPECT_TRUE(saveSectionTo(editor, Documents + "a.vrex"));
    EXPECT_TRUE(looksLikeDocument(files.at(Documents + "a.vrex")));
}

// The feet export, the document and the export file never take one
// another's place.
TEST_F(SectionTest, NoFileTheProgramKeepsIsReplacedByAnother)
{
    support::addLine(editor, {{10, 20}, {30, 40}});
    ASSERT_TRUE(saveSectionTo(editor, Documents + "a.vrex"));
    // Saving the section under the export file's name is refused before anything is written, so
    // the export file never appears.
    EXPECT_FALSE(saveSectionTo(editor, ExportPath));
    EXPECT_EQ(editor.controls.UserMustSee, "Could not save " + ExportPath +
                                               ": it is the export file, which \"Write && End\" writes; choose "
                                               "another name");
    EXPECT_FALSE(files.contains(ExportPath));

    // A feet export is refused for each of the three files the program keeps, naming which one it
    // is. A file that existed keeps its content and an absent one stays absent.
    for (const auto& [path, what] :
         {std::pair{ExportPath, "the export file"}, std::pair{Documents + "a.vrex", "the section's document"},
          std::pair{SectionPath, "the section file beside the export file"}}) {
        const std::string before = files.contains(path) ? files.at(path) : std::string("(none)");
        EXPECT_FALSE(exportFeetTo(editor, path));
        EXPECT_EQ(editor.controls.UserMustSee,
                  "Could not write " + path + ": it is " + what + ", which feet must not replace; choose another name");
        EXPECT_EQ(files.contains(path) ? files.at(path) : std::string("(none)"), before);
    }
}

TEST_F(SectionTest, ADamagedSectionFileOrAMissingPictureIsSaidAndTheLinesStillOpen)
{
    support::addLine(editor, {{10, 20}, {30, 40}});
    const std::string text = buildCadExportText(editor.store);
    files[Documents + "a.csv"] = text;
    // A section file cut off before its closing brace, so it does not parse as JSON.
    files[Documents + "a.section.json"] = "{\"format\": \"vrex-graphics section\"";
    // The drawing still opens, and the message names the section file and says the lines came
    // without it.
    ASSERT_TRUE(OpenDrawingFile(editor, Documents + "a.csv"));
    EXPECT_EQ(editor.controls.UserMustSee,
              "Could not read " + Documents + "a.section.json: not JSON; the lines are open without it");

    Section moved;
    // A picture at a path the canvas does not know, so reopening it fails while the frame stays
    // valid.
    moved.picture = SectionPicture{"/gone/scan.png", 4, 4};
    moved.frame = {0, 10, 0, -10, 785, 442, std::nullopt};
    files[Documents + "b.csv"] = text;
    files[Documents + "b.section.json"] = buildSectionJson(moved, Documents, false);
    ASSERT_TRUE(OpenDrawingFile(editor, Documents + "b.csv"));
    // The frame from the section file is applied and only the picture is dropped; the lines open
    // too.
    EXPECT_EQ(editor.controls.UserMustSee,
              "The picture /gone/scan.png could not be opened: cannot be read (no such file); the "
              "lines and the feet are open without it");
    EXPECT_EQ(editor.section.frame, moved.frame);
    EXPECT_FALSE(editor.section.picture);
    EXPECT_EQ(editor.store.CadLineCount, 1);
}

// A frame the dialog refuses is refused the same way from the section file
// beside the export file and from the journal's record, in the same words.
TEST_F(SectionTest, AFrameTheDialogRefusesIsRefusedFromTheSectionFileAndTheJournalInItsWords)
{
    support::addLine(editor, {{10, 20}, {30, 40}});
    const std::string text = buildCadExportText(editor.store);
    const std::string dialogSays = "Could not set the section's feet: ";
    const struct {
        Frame frame;
        const char* reason;
    } cases[] = {
        {{7, 7, 0, -10, 785, 442, std::nullopt}, "the left and right edges cannot have the same lateral distance"},
        {{0, 10, 3, 3, 785, 442, std::nullopt}, "the top and bottom edges cannot have the same elevation"},
        {{0, 1e12, 0, -10, 785, 442, std::nullopt}, "feet beyond 1000000000 cannot be set"},
        {{-1e12, 10, 0, -10, 785, 442, std::nullopt}, "feet beyond 1000000000 cannot be set"},
        {{0, 1e-9, 0, -10, 785, 442, std::nullopt},
         "one pixel would be less than 0.000001 ft, too small for the feet written to tell pixels apart"},
    };
    for (const auto& c : cases) {
        const Frame before = editor.section.frame;
        // Each frame is first refused directly, in the words the edge dialog uses.
        EXPECT_FALSE(applyFrame(editor, c.frame));
        EXPECT_EQ(editor.controls.UserMustSee, dialogSays + c.reason);

        Section bad;
        bad.frame = c.frame;
        files[Documents + "bad.csv"] = text;
        files[Documents + "bad.section.json"] = buildSectionJson(bad, Documents, false);
        // The same frame read from a section file beside a drawing gives the same reason. The
        // lines open, and the frame from before stays.
        ASSERT_TRUE(OpenDrawingFile(editor, Documents + "bad.csv"));
        EXPECT_EQ(editor.controls.UserMustSee,
                  "Could not read " + Documents + "bad.section.json: " + c.reason + "; the lines are open without it");
        EXPECT_EQ(editor.section.frame, before);
        EXPECT_EQ(editor.store.CadLineCount, 1);

        // The same frame in a journal record gives no section and the same reason, with the record
        // named as the section kept with the drawing.
        const SectionRead record = readSectionRecord(editor, buildSectionJson(bad, {}, false));
        EXPECT_FALSE(record.section);
        EXPECT_EQ(record.problem, std::string("Could not read the section kept with the drawing: ") + c.reason +
                                      "; the lines are open without it");
    }
}

// The journal holds the section whole, names included, and Ctrl+R brings
// back exactly it, as the changed document it was.
TEST_F(SectionTest, TheJournalKeepsTheWholeSectionAndCtrlRBringsItBackExactly)
{
    auto journal = std::make_shared<FakeJournal>();
    editor.services.journal = journal;
    StartJournal(editor);
    support::addLine(editor, {{10, 20}, {30, 40}});
    editor.store.CadLines[1].Label = {"Top of clay", LineKind::Boundary};
    OpenPicture(editor, Documents + "scan.png");
    typeEdges({"0", "1570", "300", "79"});
    runCommand(editor, Command::SetFrame);
    // Saving gives the section a document path. The line added afterwards makes the journal hold a
    // changed document.
    ASSERT_TRUE(saveSectionTo(editor, Documents + "job.vrex"));
    support::addLine(editor, {{50, 60}});
    KeepJournal(editor);
    // The latest journal write is a whole document, not bare export text.
    const std::string kept = journal->writes.back();
    EXPECT_TRUE(looksLikeDocument(kept));

    PictureCanvas otherCanvas;
    otherCanvas.pictures = canvas.pictures;
    Services services = editor.services;
    auto nextJournal = std::make_shared<FakeJournal>();
    // The next run finds the kept text as a leftover journal at a path its FakeJournal can read.
    nextJournal->found = {JournalLeftover{"/state/journal-1.csv", "today"}};
    nextJournal->contents = {{"/state/journal-1.csv", kept}};
    services.journal = nextJournal;
    Editor next{otherCanvas, services};
    StartUpSequence(next);
    StartJournal(next);
    // Bring Back restores both lines, the label with its kind, the whole section and the picture.
    // It keeps the document path it was saved under.
    runCommand(next, Command::BringBack);
    EXPECT_EQ(support::vertices(next, 1), (support::Points{{10, 20}, {30, 40}}));
    EXPECT_EQ(support::vertices(next, 2), (support::Points{{50, 60}}));
    EXPECT_EQ(next.store.CadLines[1].Label, (LineLabel{"Top of clay", LineKind::Boundary}));
    EXPECT_EQ(next.section, editor.section);
    EXPECT_EQ(next.controls.CADleft, "0 ft");
    EXPECT_EQ(otherCanvas.backdrop, Documents + "scan.png");
    EXPECT_EQ(next.document.path, Documents + "job.vrex") << "the document it was";
    // The restored work still counts as changed and unwritten, so the next end keeps it again.
    EXPECT_TRUE(documentChanged(next));
    EXPECT_TRUE(unwrittenChanges(next)) << "an end keeps it again";
}

// A run of an earlier version that never changed its section left the
// export text alone: its lines come back under the frame the program starts
// with, not under this run's picture and feet.
TEST_F(SectionTest, AnEarlierJournalWithoutASectionComesBackUnderTheStartFrame)
{
    PolylineStore store;
    support::addLine(store, {{10, 20}, {30, 40}});
    auto journal = std::make_shared<FakeJournal>();
    journal->found = {JournalLeftover{"/state/journal-1.csv", "today"}};
    // This leftover is bare export text with no section in it.
    journal->contents = {{"/state/journal-1.csv", buildCadExportText(store)}};
    editor.services.journal = journal;
    StartJournal(editor);
    OpenPicture(editor, Documents + "scan.png");
    typeEdges({"0", "1570", "300", "79"});
    runCommand(editor, Command::SetFrame);
    // Choice 1 answers the question Bring Back asks about the picture and feet set in this run,
    // which are not saved.
    answers.push_back(FormAnswer{1, {}}); // the picture and feet set here: not saved
    runCommand(editor, Command::BringBack);
    EXPECT_EQ(support::vertices(editor, 1), (support::Points{{10, 20}, {30, 40}}));
    // With no section in the journal, the section returns to the one the program started with and
    // the backdrop is removed.
    EXPECT_EQ(editor.section, editor.sectionAtStart);
    EXPECT_EQ(canvas.backdrop, std::nullopt);
}

TEST_F(SectionTest, ReferencePointsWithBothFeetSetATiltedFrameSayTheirResidualsAndComeBackToBeMovedOrRemoved)
{
    // Picking calibration points switches drawing off until the picking ends.
    runCommand(editor, Command::PickCalibrationPoints);
    ASSERT_TRUE(editor.frameClicks.active);
    EXPECT_FALSE(editor.controls.Button1.Enabled);
    // 2 ft a pixel across and 1 ft down, turned a little: lateral = 2x + 0.02y, elevation = 500 + 0.01x - y.
    const auto feetOf = [](double x, double y) {
        // Exact feet for any pixel under a tilted map: lateral depends a little on y and elevation
        // a little on x, so no frame aligned with the axes fits.
        return std::vector<std::string>{shortestText(2 * x + 0.02 * y), shortestText(500 + 0.01 * x - y)};
    };
    const struct {
        double x, y;
        const char* prompt;
    } points[] = {{100, 50,
                   "Point 1 added. Click point 2 and type both its feet (three or more set the feet); "
                   "Esc cancels"},
                  {700, 60,
                   "Point 2 added. Click point 3 and type both its feet (three or more set the feet); "
                   "Esc cancels"},
                  {400, 400,
                   "Point 3 added (residual 0.000 ft, largest residual 0.000 ft). Click another point, or on "
                   "a marked one to change, move or remove it; Esc cancels"}};
    // Three exact points are needed before the feet can be set. The third reports a residual of
    // 0.000 because the points fit exactly.
    for (const auto& p : points) {
        answers.push_back(FormAnswer{0, feetOf(p.x, p.y)});
        support::tap(editor, p.x, p.y);
        EXPECT_EQ(editor.controls.UserMustSee, p.prompt);
    }
    EXPECT_EQ(questions.back().labels, (std::vector<std::string>{"Lateral distance (ft)", "Elevation (ft)"}));
    // The fourth 0.4 ft off across, then the feet set from it: least squares
    // leave it 0.166 ft off (its residual, the largest).
    std::vector<std::string> off = feetOf(100, 380);
    // The fourth point's lateral is 0.4 ft off the true map. Choice 1 sets the feet with this tap
    // and ends the picking.
    off[0] = shortestText(2 * 100 + 0.02 * 380 + 0.4);
    answers.push_back(FormAnswer{1, off});
    support::tap(editor, 100, 380);
    EXPECT_FALSE(editor.frameClicks.active);
    ASSERT_TRUE(editor.section.frame.map.has_value());
    EXPECT_EQ(editor.section.calibration.size(), 4u);
    // A least-squares fit over four points spreads the 0.4 ft error, leaving 0.166 ft on the off
    // point. That is the largest residual.
    EXPECT_EQ(editor.controls.UserMustSee,
              "The section's feet are set from 4 points; the largest residual is 0.166 ft");
    // The labels: the feet at the middle of each edge.
    const FeetPoint rightMiddle = feetAt(editor.section.frame, 785, 221);
    // Each edge label is the feet at the middle of that edge, here pixel (785, 221) for the right
    // one. The tolerance of 0.0005 allows for the three-decimal label.
    EXPECT_NEAR(typedFeet(labels()[1]).value_or(0), rightMiddle.lateral, 0.0005);

    // Picked again: the points come back marked; one removed, one moved.
    runCommand(editor, Command::PickCalibrationPoints);
    EXPECT_EQ(editor.frameClicks.calibration.size(), 4u);
    answers.push_back(FormAnswer{2, {}});
    // A tap within a few pixels of a marked point offers a choice of four. Choice 2 removes point
    // 4.
    support::tap(editor, 102, 379); // on point 4
    EXPECT_EQ(questions.back().choices.size(), 4u);
    EXPECT_EQ(editor.frameClicks.calibration.size(), 3u);
    answers.push_back(FormAnswer{3, feetOf(400, 400)});
    // Choice 3 on point 3 moves it. The next tap at (410, 390) becomes its place.
    support::tap(editor, 398, 401); // point 3: moved to the next click
    support::tap(editor, 410, 390);
    EXPECT_EQ(editor.frameClicks.calibration[2].x, 410);
    answers.push_back(FormAnswer{1, feetOf(410, 390)});
    // Tapping the moved point with choice 1 keeps it with the typed feet and sets the map from the
    // three points.
    support::tap(editor, 411, 391); // on it again: kept with its feet, and set
    EXPECT_FALSE(editor.frameClicks.active);
    EXPECT_EQ(editor.section.calibration.size(), 3u);
    // The three remaining points are exact, so the fit recovers the true y coefficient of the
    // lateral map, 0.02.
    EXPECT_NEAR(editor.section.frame.map->b, 0.02, 1e-12);

    // Undo takes the second setting back, then the first.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(editor.section.calibration.size(), 4u);
    runCommand(editor, Command::Undo);
    EXPECT_TRUE(editor.section.calibration.empty());
    EXPECT_FALSE(editor.section.frame.map.has_value());
}

TEST_F(SectionTest, PointsThatGiveNoMapAreRefusedWithTheReasonAndThePickingGoesOn)
{
    runCommand(editor, Command::PickCalibrationPoints);
    for (const double x : {100.0, 300.0}) {
        answers.push_back(FormAnswer{0, {shortestText(x), "100"}});
        // Two points at the same height, 200 pixels apart.
        support::tap(editor, x, 100);
    }
    answers.push_back(FormAnswer{1, {"500", "100"}});
    // The third point lies 4 pixels off the line through the first two, within 10 pixels of it, so
    // the points give no map. The refusal is shown while the picking goes on and the frame is
    // untouched.
    support::tap(editor, 500, 104); // 4 pixels off the line through the other two
    EXPECT_TRUE(editor.frameClicks.active);
    EXPECT_EQ(editor.controls.UserMustSee,
              "Could not set the section's feet: the points lie on one line, or within 10 pixels of one: they "
              "cannot give a map. Click another point, or on a marked one to change, move or remove it; Esc "
              "cancels");
    EXPECT_EQ(editor.section.frame.left, 3448.344);
    // Cancel ends the picking and keeps no calibration points.
    runCommand(editor, Command::Cancel);
    EXPECT_FALSE(editor.frameClicks.active);
    EXPECT_TRUE(editor.section.calibration.empty());
}

} // namespace
} // namespace vrex
