// Writing and reading undo each other, over random drawings up to the
// limits; and the reader, fed random bytes and damaged files, either gives
// the whole drawing the text says or nothing.

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "import_text.h"
#include "model/store_invariants.h"
#include "random_drawings.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <random>

namespace vrex {
namespace {

namespace gen = rc::gen;
using support::drawingOf;
using support::Points;

rc::Gen<int> coordinate()
{
    return gen::weightedOneOf<int>({{4, gen::inRange(-50, 1000)}, {1, gen::inRange(IntegerMin, IntegerMax + 1)}});
}

rc::Gen<std::vector<Points>> someLines()
{
    // More lines and vertices than fit, so the limits are reached often; the
    // line operations refuse the rest as they would refuse a user.
    return gen::resize(60, gen::container<std::vector<Points>>(
                               gen::resize(25, gen::container<Points>(gen::pair(coordinate(), coordinate())))));
}

// Lines drawn, some deleted, more drawn into the freed slots.
PolylineStore drawnStore(const std::vector<Points>& first, const std::vector<int>& deletions,
                         const std::vector<Points>& second)
{
    PolylineStore store;
    PointEditState drag;
    for (const Points& line : first)
        support::addLine(store, line);
    for (const int d : deletions) {
        store.SelectedLine = static_cast<Integer>(d);
        DeleteSelectedLine(store, drag);
    }
    for (const Points& line : second)
        support::addLine(store, line);
    return store;
}

RC_GTEST_PROP(CadImportRoundTrip, ReadingAWrittenDrawingGivesItBackAndWritesTheSameBytes, ())
{
    const auto first = *someLines();
    const auto deletions = *gen::container<std::vector<int>>(gen::inRange(1, MaxLines + 1));
    const auto second = *someLines();
    const PolylineStore drawn = drawnStore(first, deletions, second);
    const std::string text = buildCadExportText(drawn);

    std::string lf = text;
    std::erase(lf, '\r');
    for (const std::string& x : {text, lf}) {
        const auto result = readCadExportText(x);
        const auto* read = std::get_if<PolylineStore>(&result);
        RC_ASSERT(read != nullptr);
        RC_ASSERT(checkStoreInvariants(*read) == std::string());
        RC_ASSERT(drawingOf(*read) == drawingOf(drawn));
        RC_ASSERT(buildCadExportText(*read) == text);
    }
}

// What the reader must make of a text it accepts: its records, each written
// with CR LF.
std::string withCrLf(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string record = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !record.empty() && record.back() == '\r')
            record.pop_back();
        out += record + "\r\n";
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// Records in a text: one more than its line ends at most.
int mostRecords(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

class Mutator {
public:
    explicit Mutator(std::mt19937_64& random) : random_(random) {}

    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(random_); }

    char anyByte()
    {
        // Mostly the bytes the format is made of, so that damage stays close
        // to a valid file.
        static const std::string alphabet = " \r\n-0123456789#=>_UNXYDefinLoopgta,";
        if (upTo(3) == 0)
            return static_cast<char>(upTo(255));
        return alphabet[static_cast<std::size_t>(upTo(static_cast<int>(alphabet.size()) - 1))];
    }

    std::string randomBytes()
    {
        std::string s(static_cast<std::size_t>(upTo(upTo(3) == 0 ? 3000 : 200)), ' ');
        for (char& c : s)
            c = anyByte();
        return s;
    }

    std::string aNumber()
    {
        static const std::vector<std::string> edges = {"0",      "-0",     "00", "32767", "32768", "-32768",
                                                       "-32769", "43",     "44", "20",    "21",    "55",
                                                       "56",     "999999", "+1", "-",     "",      "1e3"};
        if (upTo(1) == 0)
            return edges[static_cast<std::size_t>(upTo(static_cast<int>(edges.size()) - 1))];
        return std::to_string(std::uniform_int_distribution<int>(-40000, 40000)(random_));
    }

    void mutate(std::string& s)
    {
        const auto at = [&] { return static_cast<std::size_t>(upTo(static_cast<int>(s.size()))); };
        const int kind = upTo(8);
        std::vector<std::string> records = kind >= 4 ? support::splitRecords(s) : std::vector<std::string>{};
        const auto anyRecord = [&] { return static_cast<std::size_t>(upTo(static_cast<int>(records.size()) - 1)); };
        switch (kind) {
        case 0: // one byte changed
            if (!s.empty())
                s[std::min(at(), s.size() - 1)] = anyByte();
            return;
        case 1: // bytes inserted
            s.insert(at(), static_cast<std::size_t>(1 + upTo(3)), anyByte());
            return;
        case 2: // bytes cut out
            if (const std::size_t from = at(); from < s.size())
                s.erase(from, static_cast<std::size_t>(1 + upTo(20)));
            return;
        case 3: // the text cut short
            s.resize(at());
            return;
        case 4: // a record doubled
            if (!records.empty()) {
                const std::size_t r = anyRecord();
                records.insert(records.begin() + static_cast<std::ptrdiff_t>(r), records[r]);
            }
            break;
        case 5: // a record dropped
            if (!records.empty())
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(anyRecord()));
            break;
        case 6: // two records swapped
            if (!records.empty())
                std::swap(records[anyRecord()], records[anyRecord()]);
            break;
        default: { // a number replaced by another, or by something that is not one
            if (records.empty())
                return;
            std::string& r = records[anyRecord()];
            const std::size_t first = r.find_first_of("-0123456789");
            if (first == std::string::npos)
                return;
            const std::size_t last = r.find_first_not_of("-0123456789", first);
            r.replace(first, last == std::string::npos ? std::string::npos : last - first, aNumber());
            break;
        }
        }
        s = support::joinRecords(records, upTo(4) == 0 ? "\n" : "\r\n");
    }

private:
    std::mt19937_64& random_;
};

TEST(CadImportFuzz, RandomBytesAndDamagedFilesGiveTheWholeDrawingOrNothing)
{
    std::mt19937_64 random(20240519);
    Mutator mutator(random);
    std::vector<std::string> valid;
    for (int k = 0; k < 64; ++k)
        valid.push_back(buildCadExportText(support::randomDrawing(random)));

    constexpr int Inputs = 120000;
    int accepted = 0;
    int damagedAccepted = 0;
    for (int n = 0; n < Inputs; ++n) {
        std::string input;
        const bool damaged = n % 4 != 0;
        if (damaged) {
            input = valid[static_cast<std::size_t>(mutator.upTo(static_cast<int>(valid.size()) - 1))];
            for (int m = mutator.upTo(2); m >= 0; --m)
                mutator.mutate(input);
        } else {
            input = mutator.randomBytes();
        }

        const auto result = readCadExportText(input);
        if (const auto* store = std::get_if<PolylineStore>(&result)) {
            ++accepted;
            damagedAccepted += damaged ? 1 : 0;
            const std::string invariants = checkStoreInvariants(*store);
            ASSERT_EQ(invariants, "") << "input " << n;
            ASSERT_EQ(buildCadExportText(*store), withCrLf(input)) << "input " << n;
        } else {
            const ImportRefusal& refusal = std::get<ImportRefusal>(result);
            ASSERT_GE(refusal.record, 1) << "input " << n;
            ASSERT_LE(refusal.record, mostRecords(input) + 1) << "input " << n << ": " << refusal.reason;
            ASSERT_FALSE(refusal.reason.empty()) << "input " << n;
        }
    }
    // Damage that leaves a valid file (a number changed within its range, a
    // line end changed) must be among the inputs, or the check above on
    // accepted texts would never have run.
    EXPECT_GT(damagedAccepted, Inputs / 100);
    EXPECT_LT(accepted, Inputs / 2);
}

} // namespace
} // namespace vrex
