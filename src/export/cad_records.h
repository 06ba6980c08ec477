#pragma once
// The literal texts of the export file's records, shared by the writer and
// the reader so that the two can never disagree on a space.

#include <array>
#include <string_view>

namespace vrex::cad_records {

// The header; the line count follows LineCountPrefix directly.
inline constexpr std::array<std::string_view, 8> Header = {
    "X,Y,Line,CADoCode",
    "Vrex-CAD-v3",
    " ",
    "Define CADline IndexData > <bySequence> ",
    "Define InLineData > Point ",
    "Define Point IndexData > <X> <Y> <type>",
    "Define TopLevelData CAD_Vrex>             TopLevel",
    "Define        GroupData CAD_Lines >         CADline",
};
inline constexpr std::string_view LineCountPrefix = "Define        CADline >                     CADline #=";

// One block per line: its start (index, then VertexCountInfix, then the
// vertex count), the comment, one record per vertex (X, two spaces, Y, two
// spaces, the type), the end.
inline constexpr std::string_view LineStartPrefix = "LoopingStart     CADline Loop >                 CADline=";
inline constexpr std::string_view VertexCountInfix = "   #=";
inline constexpr std::string_view LineComment = "LoopingComment       InLineData comment >           X    Y    Type";
inline constexpr std::string_view VertexPrefix = "InLine               Point >                        ";
inline constexpr std::string_view VertexSeparator = "  ";
inline constexpr std::string_view LineEnd = "LoopEnd              Endof >                        ________EndOf ";

// After the last line, before the groups.
inline constexpr std::array<std::string_view, 5> LinesEnd = {
    "LoopEnd          Endof >                        ___EndOf",
    " ",
    "Define GroupData >       Group ",
    "Define LineData >        LineNum",
    " ",
};

// One block per group: the heading (name and suffix follow directly), one
// record per member, the end.
inline constexpr std::string_view GroupStartPrefix = "Define GroupOf >                  Trends ";
inline constexpr std::string_view GroupMemberPrefix = "InLine                                  ";
inline constexpr std::string_view GroupEnd = "End GroupData                     End";

inline constexpr std::array<std::string_view, 2> Trailer = {
    "               >        End ",
    "DataFIle                                EndOfDataFile",
};

// The only type code this program gives a line.
inline constexpr std::string_view LineTypeCode = "UN";

} // namespace vrex::cad_records
