/*
 * Reads an export file's text back into a PolylineStore, accepting only the exact records the
 * writer produces and stopping at the first record that differs. RecordCursor splits the text one
 * record at a time and counts records, and takeInteger parses numbers the way the writer spells
 * them. Reader walks the header, then each line block, then the closing records, building the
 * drawing through NewLine and AppendPoint. Each failed check stores an ImportRefusal and returns
 * false, so the chain of reads stops there. readWholeLinesOf keeps the Reader after a refusal and
 * asks it for the lines that were complete.
 */
#include "export/cad_import.h"

#include "export/cad_records.h"
#include "model/line_edit.h"

#include <optional>

namespace vrex {

namespace {

namespace r = cad_records;

// Hands out the text's records one at a time, so that a long text is refused
// at its first wrong record without being split whole.
class RecordCursor {
public:
    explicit RecordCursor(std::string_view text) : rest_(text) {}

    // The next record without its line end; nothing at the end of the text.
    std::optional<std::string_view> next()
    {
        // The count rises even when nothing is left, so a text that ends too soon is refused at
        // one past its last record: with three records, the fourth call returns nothing and
        // number() gives 4.
        ++number_;
        if (rest_.empty())
            return std::nullopt;
        const std::size_t lf = rest_.find('\n');
        std::string_view record = rest_.substr(0, lf);
        // Taking the final record clears rest_, so the next call ends the text. A final LF also
        // leaves rest_ empty, so a trailing line end does not produce an extra empty record.
        if (lf == std::string_view::npos) {
            rest_ = {};
        } else {
            rest_.remove_prefix(lf + 1);
            // Dropping one CR before the LF lets CR LF and bare LF files compare equal to the same
            // literals.
            if (!record.empty() && record.back() == '\r')
                record.remove_suffix(1);
        }
        return record;
    }

    // The number of the record next() gave last.
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// rest moves forward only on a match, so a caller can try a prefix and then inspect the whole
// record.
bool takePrefix(std::string_view& rest, std::string_view prefix)
{
    if (!rest.starts_with(prefix))
        return false;
    rest.remove_prefix(prefix.size());
    return true;
}

std::string quoted(std::string_view literal)
{
    // A record of one space would be hard to read inside quotation marks in a message.
    if (literal == " ")
        return "a record of one space";
    return "\"" + std::string(literal) + "\"";
}

// A number as the writer spells an Integer: an optional minus sign, then
// digits without a leading zero ("0" alone for zero, never "-0").
struct NumberRead {
    std::optional<Integer> value;
    std::string problem; // when there is no value
};

NumberRead takeInteger(std::string_view& rest, const std::string& what)
{
    // Example: "-12  5" gives first = 1, digits "12" and value -12, and leaves rest as "  5" for
    // the separator check.
    std::size_t i = rest.starts_with('-') ? 1 : 0;
    const std::size_t first = i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9')
        ++i;
    const std::string_view spelt = rest.substr(0, i);
    const std::string_view digits = rest.substr(first, i - first);
    if (digits.empty())
        return {std::nullopt, what + " is not a number"};
    if (digits.size() > 1 && digits.front() == '0')
        return {std::nullopt, what + " \"" + std::string(spelt) + "\" has a leading zero"};
    if (first == 1 && digits == "0")
        return {std::nullopt, what + " is written \"-0\""};
    long long value = 0;
    for (const char d : digits) {
        value = value * 10 + (d - '0');
        // Stopping once past 32768 keeps the long long from overflowing on a long run of digits.
        // The range check below then refuses the number.
        if (value > -static_cast<long long>(IntegerMin))
            break; // past any Integer; the digits left cannot bring it back
    }
    if (first == 1)
        value = -value;
    // Only the first 12 characters of the spelling go into the message, so a very long number
    // cannot flood the refusal text. Example: "32768" passes the loop but is above IntegerMax and
    // is refused.
    if (digits.size() > 5 || value < IntegerMin || value > IntegerMax)
        return {std::nullopt, what + " " + std::string(spelt.substr(0, 12)) + (spelt.size() > 12 ? "..." : "") +
                                  " is outside the Integer range -32768..32767"};
    // rest is advanced only when a number is accepted, so a refused number leaves it untouched.
    rest.remove_prefix(i);
    return {static_cast<Integer>(value), {}};
}

class Reader {
public:
    explicit Reader(std::string_view text) : records_(text) {}

    std::variant<PolylineStore, ImportRefusal> read()
    {
        // Each stage runs only if the one before it succeeded, and refuse() has already filled
        // refusal_ by the time a stage returns false.
        if (!readHeader() || !readLines() || !readRest())
            return refusal_; // kept for wholeLines()
        // NewLine selects the line it opens; a drawing just read selects nothing.
        store_.SelectedLine = 0;
        return std::move(store_);
    }

    // After read() refused: the lines read whole before the refusal, copied
    // into a fresh store so that the line cut short leaves nothing behind.
    PartialDrawing wholeLines() const
    {
        // The lines are rebuilt on fresh pool slots rather than copied. store_ may still hold the
        // opened but unfinished line and its points, and those must not appear in the partial
        // drawing.
        PartialDrawing partial{{}, wholeLines_, declaredLines_, refusal_};
        for (int i = 1; i <= wholeLines_; ++i) {
            NewLine(partial.store);
            const CadLine& line = store_.CadLines[i];
            for (int j = 1; j <= line.PointCount; ++j) {
                const CadPoint& p = store_.CadPoints[line.PointIds[j]];
                AppendPoint(partial.store, Vertex{p.X, p.Y});
            }
        }
        partial.store.SelectedLine = 0;
        return partial;
    }

private:
    bool refuse(std::string reason)
    {
        // records_.number() is the record that next() returned last, so the refusal points at the
        // record that failed the check.
        refusal_ = ImportRefusal{records_.number(), std::move(reason)};
        return false;
    }

    bool expect(std::string_view literal)
    {
        const std::optional<std::string_view> record = records_.next();
        if (!record)
            return refuse("the file ends here; expected " + quoted(literal));
        if (*record != literal)
            return refuse("expected " + quoted(literal));
        return true;
    }

    bool readHeader()
    {
        for (const std::string_view literal : r::Header) {
            if (!expect(literal))
                return false;
        }
        const std::optional<std::string_view> record = records_.next();
        // value_or gives takePrefix an empty view to work on when the text has ended, and the
        // condition still reports the two cases apart.
        std::string_view rest = record.value_or(std::string_view{});
        if (!record || !takePrefix(rest, r::LineCountPrefix))
            return refuse((record ? "expected " : "the file ends here; expected ") + quoted(r::LineCountPrefix) +
                          " and the number of lines");
        const NumberRead count = takeInteger(rest, "the number of lines");
        if (!count.value)
            return refuse(count.problem);
        if (!rest.empty())
            return refuse("text after the number of lines");
        if (*count.value < 0)
            return refuse("the number of lines is negative");
        // MaxLines is the limit the message names. Checking it here refuses an oversized drawing
        // before any line is read.
        if (*count.value > MaxLines)
            return refuse(std::to_string(*count.value) + " lines, more than the 43 a drawing holds");
        declaredLines_ = *count.value;
        // The header's record number is kept so that later messages can point back to where the
        // count was announced.
        declaredAt_ = records_.number();
        return true;
    }

    bool readLines()
    {
        for (int i = 1; i <= declaredLines_; ++i) {
            if (!readLine(i))
                return false;
        }
        return true;
    }

    bool readLine(int i)
    {
        const std::string line = "line " + std::to_string(i);
        const std::optional<std::string_view> record = records_.next();
        if (!record)
            return refuse("the file ends here; expected the start of " + line);
        std::string_view rest = *record;
        if (!takePrefix(rest, r::LineStartPrefix)) {
            // A LinesEnd record here means the file holds fewer lines than declared, which gets
            // its own message instead of a generic mismatch.
            if (*record == r::LinesEnd.front())
                return refuse("the lines end after " + std::to_string(i - 1) + " of the " +
                              std::to_string(declaredLines_) + " that record " + std::to_string(declaredAt_) +
                              " announces");
            return refuse("expected the start of " + line);
        }
        const NumberRead number = takeInteger(rest, "the line's number");
        if (!number.value)
            return refuse(number.problem);
        // Lines must be numbered 1, 2, 3 … in order with no gaps, exactly as the writer numbers
        // them.
        if (*number.value != i)
            return refuse("line numbered " + std::to_string(*number.value) + " where " + line + " belongs");
        if (!takePrefix(rest, r::VertexCountInfix))
            return refuse("expected " + quoted(r::VertexCountInfix) + " after the line's number");
        const NumberRead count = takeInteger(rest, "the number of vertices");
        if (!count.value)
            return refuse(count.problem);
        if (!rest.empty())
            return refuse("text after the number of vertices");
        if (*count.value < 0)
            return refuse("the number of vertices of " + line + " is negative");
        if (*count.value > MaxLinePoints)
            return refuse(line + " has " + std::to_string(*count.value) + " vertices, more than the 20 a line holds");
        // vertices_ counts only the vertices of complete lines, so the pool limit is checked
        // before this line appends anything.
        if (vertices_ + *count.value > MaxPoolPoints)
            return refuse(line + " brings the drawing to " + std::to_string(vertices_ + *count.value) +
                          " vertices, more than the 55 it holds");
        const int declaredPoints = *count.value;
        // The start record's number is kept for the message given when the line turns out to have
        // more vertices than declared.
        const int startAt = records_.number();

        if (!expect(r::LineComment))
            return false;
        // The line is opened in store_ before its vertices are read, so a refusal partway through
        // leaves a partial line there. wholeLines() rebuilds from complete lines for that reason.
        if (NewLine(store_) != NewLineOutcome::Opened)
            return refuse("no room for " + line); // the count was checked above; kept for safety

        for (int j = 1; j <= declaredPoints; ++j) {
            if (!readVertex(line, j, declaredPoints))
                return false;
        }
        const std::optional<std::string_view> end = records_.next();
        if (!end)
            return refuse("the file ends here; expected the end of " + line);
        // A vertex record where the end belongs means the line has more vertices than its start
        // record declared.
        if (end->starts_with(r::VertexPrefix))
            return refuse(line + " has more vertices than the " + std::to_string(declaredPoints) + " record " +
                          std::to_string(startAt) + " announces");
        if (*end != r::LineEnd)
            return refuse("expected the end of " + line + ", " + quoted(r::LineEnd));
        // These counters change only after LineEnd is read, so wholeLines_ never counts a line
        // that was cut short.
        vertices_ += declaredPoints;
        wholeLines_ = i;
        return true;
    }

    bool readVertex(const std::string& line, int j, int declaredPoints)
    {
        const std::string vertex = "vertex " + std::to_string(j) + " of " + line;
        const std::optional<std::string_view> record = records_.next();
        if (!record)
            return refuse("the file ends here; expected " + vertex);
        std::string_view rest = *record;
        if (!takePrefix(rest, r::VertexPrefix)) {
            if (*record == r::LineEnd)
                return refuse(line + " ends after " + std::to_string(j - 1) + " of its " +
                              std::to_string(declaredPoints) + " vertices");
            return refuse("expected " + vertex);
        }
        const NumberRead x = takeInteger(rest, "X of " + vertex);
        if (!x.value)
            return refuse(x.problem);
        if (!takePrefix(rest, r::VertexSeparator))
            return refuse(vertex + ": expected two spaces after X");
        const NumberRead y = takeInteger(rest, "Y of " + vertex);
        if (!y.value)
            return refuse(y.problem);
        if (!takePrefix(rest, r::VertexSeparator))
            return refuse(vertex + ": expected two spaces after Y");
        // The text after the second separator must be exactly the type code, with nothing after
        // it. The writer pads every type to two characters.
        if (rest != r::LineTypeCode)
            return refuse(vertex + ": line type \"" + std::string(rest.substr(0, 12)) + "\", not \"" +
                          std::string(r::LineTypeCode) + "\"");
        if (AppendPoint(store_, Vertex{*x.value, *y.value}) != AppendOutcome::Appended)
            return refuse("no room for " + vertex); // the counts were checked above; kept for safety
        return true;
    }

    bool readRest()
    {
        const std::optional<std::string_view> record = records_.next();
        if (!record)
            return refuse("the file ends here; expected " + quoted(r::LinesEnd.front()));
        if (*record != r::LinesEnd.front()) {
            if (record->starts_with(r::LineStartPrefix))
                return refuse("more lines than the " + std::to_string(declaredLines_) + " that record " +
                              std::to_string(declaredAt_) + " announces");
            return refuse("expected " + quoted(r::LinesEnd.front()));
        }
        for (std::size_t k = 1; k < r::LinesEnd.size(); ++k) {
            if (!expect(r::LinesEnd.at(k)))
                return false;
        }

        // A group heading is tested first, so a file that has groups is refused as having groups
        // rather than as lacking the trailer.
        const std::optional<std::string_view> groups = records_.next();
        if (groups && groups->starts_with(r::GroupStartPrefix))
            return refuse("a group; this program keeps no groups");
        if (!groups)
            return refuse("the file ends here; expected " + quoted(r::Trailer.front()));
        if (*groups != r::Trailer.front())
            return refuse("expected " + quoted(r::Trailer.front()));
        if (!expect(r::Trailer.back()))
            return false;
        // Any record after the trailer is refused, including an empty one produced by a second
        // trailing line end.
        if (records_.next())
            return refuse("text after the end of the file");
        return true;
    }

    RecordCursor records_;
    PolylineStore store_;
    ImportRefusal refusal_;
    int declaredLines_ = 0;
    int declaredAt_ = 0;
    int vertices_ = 0;
    int wholeLines_ = 0;
};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

} // namespace

std::variant<PolylineStore, ImportRefusal> readCadExportText(std::string_view text)
{
    // The Reader is a temporary because a successful read needs nothing more from it.
    return Reader(withoutByteOrderMark(text)).read();
}

PartialDrawing readWholeLinesOf(std::string_view text)
{
    Reader reader(withoutByteOrderMark(text));
    // The Reader is kept by name because, after a refusal, wholeLines() needs the state it was
    // left in.
    std::variant<PolylineStore, ImportRefusal> read = reader.read();
    if (auto* store = std::get_if<PolylineStore>(&read)) {
        const int lines = store->CadLineCount;
        // A successful read counts all its lines as both read and declared, and leaves the refusal
        // empty.
        return PartialDrawing{std::move(*store), lines, lines, {}};
    }
    return reader.wholeLines();
}

} // namespace vrex
