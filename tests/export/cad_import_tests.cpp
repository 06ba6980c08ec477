/*
 * Checks the reader of the export format. The reference file must read back in every line-end
 * style and after one byte-order mark, and the store it gives must match one drawn from a fresh
 * start, slot for slot. A drawing at every limit must read back, and each damaged text must be
 * refused, naming the first wrong record and why. Damaged texts are the reference file edited
 * record by record, or stores the line operations could not build, written as they stand.
 * readWholeLinesOf must keep the whole lines before the first wrong record.
 */
#include "export/cad_import.h"

#include "export/cad_export.h"
#include "file_bytes.h"
#include "import_text.h"
#include "model/store_invariants.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace vrex {
namespace {

using support::addLine;
using support::Drawing;
using support::drawingOf;
using support::joinRecords;
using support::Points;
using support::splitRecords;

const std::string WorkedExample = support::readExistingFile(VREX_TEST_DATA "/worked_example.csv");
// The reference file's drawing: two lines of 2 and 3 vertices, both of type UN.
const Drawing WorkedDrawing{{{{120, 45}, {300, 60}}, {{50, 200}, {180, 210}, {260, 190}}}, {"UN", "UN"}};

// Used in assertion messages, so an unexpected refusal shows its record number and reason.
std::string describe(const std::variant<PolylineStore, ImportRefusal>& result)
{
    if (const auto* refusal = std::get_if<ImportRefusal>(&result))
        return "refused: record " + std::to_string(refusal->record) + ": " + refusal->reason;
    return "accepted";
}

TEST(CadImport, TheWorkedExampleReadsBackAsItsDrawingInAnyLineEndStyleAndAfterAByteOrderMark)
{
    std::string lf = WorkedExample;
    std::erase(lf, '\r');
    std::string mixed = WorkedExample;
    mixed.erase(mixed.find('\r'), 1); // the first record alone ends in LF
    // The texts without a last line end drop two bytes for CR LF and one for LF.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"CR LF", WorkedExample},
        {"CR LF, no last line end", WorkedExample.substr(0, WorkedExample.size() - 2)},
        {"LF", lf},
        {"LF, no last line end", lf.substr(0, lf.size() - 1)},
        {"mixed", mixed},
        // As an editor that marks its UTF-8 saves it: the file starts right.
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + WorkedExample},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const auto result = readCadExportText(text);
        ASSERT_TRUE(std::holds_alternative<PolylineStore>(result)) << describe(result);
        const PolylineStore& store = std::get<PolylineStore>(result);
        EXPECT_EQ(drawingOf(store), WorkedDrawing);
        EXPECT_EQ(checkStoreInvariants(store), "");
        // Whatever line ends the input had, writing the store back gives the reference CR LF
        // bytes.
        EXPECT_EQ(buildCadExportText(store), WorkedExample);
    }
}

TEST(CadImport, TheStoreReadIsTheOneAFreshStartDrawingThoseLinesWouldHold)
{
    PolylineStore drawn;
    addLine(drawn, {{120, 45}, {300, 60}});
    addLine(drawn, {{50, 200}, {180, 210}, {260, 190}});
    addLine(drawn, {});
    drawn.SelectedLine = 0;
    const auto result = readCadExportText(buildCadExportText(drawn));
    ASSERT_TRUE(std::holds_alternative<PolylineStore>(result)) << describe(result);
    const PolylineStore& read = std::get<PolylineStore>(result);

    EXPECT_EQ(read.CadLineCount, 3);
    // The pool reaches slot 5 for 2 + 3 vertices, because the empty third line takes no slots.
    EXPECT_EQ(read.CadPointHighWater, 5);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const CadLine& line = read.CadLines[i];
        EXPECT_EQ(line.LineNumber, i);
        EXPECT_TRUE(line.Active);
        EXPECT_EQ(line.PointCount, drawn.CadLines[i].PointCount);
        // Slots are compared one by one, so the reader must hand out pool slots in the order the
        // vertices appear, as drawing them did.
        for (int j = 1; j <= line.PointCount; ++j)
            EXPECT_EQ(line.PointIds[j], drawn.CadLines[i].PointIds[j]);
    }
    for (int s = 1; s <= MaxPoolPoints; ++s)
        EXPECT_EQ(read.CadPoints[s].InUse, s <= 5) << "slot " << s;
    EXPECT_EQ(read.TrendGroupCount, 0);
    EXPECT_EQ(read.CurrentGroup, 0);
    // The reader leaves every selection and found register at 0.
    EXPECT_EQ(read.SelectedLine, 0);
    EXPECT_EQ(read.SelectedPoint, 0);
    EXPECT_EQ(read.FoundLine, 0);
    EXPECT_EQ(read.FoundPoint, 0);
}

TEST(CadImport, ADrawingAtEveryLimitReadsBack)
{
    // 43 lines, one of 20 vertices, 55 vertices in all, the extreme Integers.
    PolylineStore full;
    Points twenty;
    for (int k = 0; k < 20; ++k)
        twenty.emplace_back(k % 2 ? IntegerMin : IntegerMax, k % 2 ? IntegerMax : IntegerMin);
    addLine(full, twenty);
    for (int i = 2; i <= MaxLines; ++i)
        addLine(full, i <= 36 ? Points{{-i, 0}} : Points{});
    ASSERT_EQ(full.CadLineCount, 43);
    ASSERT_EQ(full.CadPointHighWater, 55);
    const std::string text = buildCadExportText(full);
    // Even the largest drawing's text must stay below MaxCadExportBytes.
    ASSERT_LT(text.size(), MaxCadExportBytes);

    const auto result = readCadExportText(text);
    ASSERT_TRUE(std::holds_alternative<PolylineStore>(result)) << describe(result);
    EXPECT_EQ(drawingOf(std::get<PolylineStore>(result)), drawingOf(full));
    EXPECT_EQ(checkStoreInvariants(std::get<PolylineStore>(result)), "");
}

// A store the line operations could never build, written as it stands: the
// writer does not look at the limits, the reader must.
std::string writtenAsItStands(const std::function<void(PolylineStore&)>& build)
{
    PolylineStore store;
    build(store);
    return buildCadExportText(store);
}

// Record numbers count from 1, as the reader's refusals do; at() makes a number past the end throw
// instead of writing outside the vector.
std::string replaced(const std::string& text, int record, const std::string& with)
{
    std::vector<std::string> r = splitRecords(text);
    r.at(static_cast<std::size_t>(record - 1)) = with;
    return joinRecords(r);
}

// The new record takes the number `before`, and that record and the rest move down by one.
std::string inserted(const std::string& text, int before, const std::string& record)
{
    std::vector<std::string> r = splitRecords(text);
    r.insert(r.begin() + (before - 1), record);
    return joinRecords(r);
}

std::string erased(const std::string& text, int record)
{
    std::vector<std::string> r = splitRecords(text);
    r.erase(r.begin() + (record - 1));
    return joinRecords(r);
}

std::string cutAfter(const std::string& text, int records)
{
    std::vector<std::string> r = splitRecords(text);
    r.resize(static_cast<std::size_t>(records));
    return joinRecords(r);
}

// The worked example's records: 1-9 header, 10-14 line 1 (vertices 12, 13),
// 15-20 line 2 (vertices 17-19), 21-25 end of the lines, 26-27 trailer.
const std::string V = "InLine               Point >                        ";

// `record` is the number the refusal must name exactly; `reasonHas` only has to appear somewhere
// in the reason.
struct RefusedCase {
    const char* name;
    std::string text;
    int record;
    std::string reasonHas;
};

TEST(CadImport, RefusesAnythingElseNamingTheFirstWrongRecord)
{
    const std::string& w = WorkedExample;
    const std::vector<RefusedCase> cases = {
        {"empty", "", 1, "the file ends here"},
        {"a byte-order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + w, 1, "expected \"X,Y,Line,CADoCode\""},
        {"a byte-order mark after the first record", "X,Y,Line,CADoCode\r\n\xEF\xBB\xBF" + w.substr(19), 2,
         "expected \"Vrex-CAD-v3\""},
        {"CR alone ends records",
         [&] {
             // Only LF is removed: CR alone does not end a record, so the whole text is one wrong
             // first record.
             std::string cr = w;
             std::erase(cr, '\n');
             return cr;
         }(),
         1, "expected"},
        {"other version", replaced(w, 2, "Vrex-CAD-v2"), 2, "\"Vrex-CAD-v3\""},
        {"blank record emptied", replaced(w, 3, ""), 3, "a record of one space"},
        {"trailing space trimmed", replaced(w, 4, "Define CADline IndexData > <bySequence>"), 4, "expected"},
        {"cut after a vertex", cutAfter(w, 12), 13, "the file ends here; expected vertex 2 of line 1"},
        {"more lines announced", replaced(w, 9, "Define        CADline >                     CADline #=3"), 21,
         "the lines end after 2 of the 3 that record 9 announces"},
        {"fewer lines announced", replaced(w, 9, "Define        CADline >                     CADline #=1"), 15,
         "more lines than the 1 that record 9 announces"},
        {"44 lines", replaced(w, 9, "Define        CADline >                     CADline #=44"), 9, "more than the 43"},
        {"negative line count", replaced(w, 9, "Define        CADline >                     CADline #=-1"), 9,
         "negative"},
        {"line count past Integer", replaced(w, 9, "Define        CADline >                     CADline #=99999"), 9,
         "outside the Integer range"},
        {"line count with a leading zero", replaced(w, 9, "Define        CADline >                     CADline #=02"),
         9, "leading zero"},
        {"line count with a plus", replaced(w, 9, "Define        CADline >                     CADline #=+2"), 9,
         "not a number"},
        {"lines out of order", replaced(w, 15, "LoopingStart     CADline Loop >                 CADline=3   #=3"), 15,
         "line numbered 3 where line 2 belongs"},
        {"21 vertices", replaced(w, 10, "LoopingStart     CADline Loop >                 CADline=1   #=21"), 10,
         "21 vertices, more than the 20"},
        {"56 vertices in all", writtenAsItStands([](PolylineStore& s) {
             // Three lines of 20 that share slots: 60 vertices in the file.
             addLine(s, support::row(20));
             for (int i = 2; i <= 3; ++i) {
                 NewLine(s);
                 s.CadLines[i].PointCount = 20;
                 s.CadLines[i].PointIds = s.CadLines[1].PointIds;
             }
         }),
         10 + 23 + 23, "brings the drawing to 60 vertices, more than the 55"},
        {"a vertex more than announced", inserted(w, 14, V + "1  2  UN"), 14,
         "line 1 has more vertices than the 2 record 10 announces"},
        {"a vertex fewer than announced", erased(w, 13), 13, "line 1 ends after 1 of its 2 vertices"},
        {"X past Integer", replaced(w, 12, V + "32768  45  UN"), 12, "X of vertex 1 of line 1 32768 is outside"},
        {"Y below Integer", replaced(w, 18, V + "180  -32769  UN"), 18, "Y of vertex 2 of line 2 -32769 is outside"},
        {"a long number", replaced(w, 12, V + "120  4500000000000000000000  UN"), 12, "outside the Integer range"},
        {"minus zero", replaced(w, 12, V + "-0  45  UN"), 12, "\"-0\""},
        {"one space between X and Y", replaced(w, 12, V + "120 45  UN"), 12, "two spaces after X"},
        {"a tab between Y and the type", replaced(w, 12, V + "120  45\tUN"), 12, "two spaces after Y"},
        {"another line type", replaced(w, 12, V + "120  45  AB"), 12, "line type \"AB\""},
        {"type followed by a space", replaced(w, 12, V + "120  45  UN "), 12, "line type \"UN \""},
        {"vertex record misspelt", replaced(w, 12, "InLine Point > 120  45  UN"), 12, "expected vertex 1 of line 1"},
        {"a group", writtenAsItStands([](PolylineStore& s) {
             // The group is only set in the store; the refusal names record 19, where its Define
             // record falls: record 15 in a group export with no lines, plus this line's four
             // records.
             addLine(s, {{1, 2}});
             s.TrendGroupCount = 1;
             s.TrendGroups[1].GroupName = "Sand";
         }),
         19, "a group; this program keeps no groups"},
        {"an empty record after the end", w + "\r\n", 28, "text after the end of the file"},
        {"a blank record before the end", inserted(w, 27, ""), 27, "expected"},
    };
    // Each case must be refused at exactly the named record. w already ends in CR LF, so appending
    // another CR LF makes an empty record 28, past the trailer's records 26 and 27.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = readCadExportText(c.text);
        const auto* refusal = std::get_if<ImportRefusal>(&result);
        ASSERT_NE(refusal, nullptr) << "accepted";
        EXPECT_EQ(refusal->record, c.record) << refusal->reason;
        EXPECT_NE(refusal->reason.find(c.reasonHas), std::string::npos) << refusal->reason;
    }
}

// A journal cut short keeps what it wrote whole: the lines before the first
// wrong record, none of the line it was cut in.
TEST(CadImport, TheWholeLinesBeforeTheFirstWrongRecordCanBeReadOfADamagedText)
{
    const std::string w = WorkedExample;
    struct Case {
        const char* name;
        std::string text;
        int linesRead;
        int linesDeclared;
        int record;
    };
    const std::string secondLine = "LoopingStart     CADline Loop >                 CADline=2";
    const Case cases[] = {
        {"whole", w, 2, 2, 0},
        {"cut in line 2's second vertex", w.substr(0, w.find("180  210")), 1, 2, 18},
        {"cut before line 2", w.substr(0, w.find(secondLine)), 1, 2, 15},
        {"cut in the header", w.substr(0, 40), 0, 0, 4},
        {"cut after the lines", w.substr(0, w.find("Define GroupData")), 2, 2, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PartialDrawing read = readWholeLinesOf(c.text);
        EXPECT_EQ(read.linesRead, c.linesRead);
        EXPECT_EQ(read.linesDeclared, c.linesDeclared);
        EXPECT_EQ(read.refusal.record, c.record) << read.refusal.reason;
        EXPECT_EQ(read.store.CadLineCount, c.linesRead);
        EXPECT_EQ(checkStoreInvariants(read.store), "");
        // The lines read must be the first linesRead lines of the reference drawing, with none of
        // the line the cut fell in.
        const std::vector<Points> first(WorkedDrawing.lines.begin(), WorkedDrawing.lines.begin() + c.linesRead);
        EXPECT_EQ(drawingOf(read.store).lines, first);
    }
}

} // namespace
} // namespace vrex
