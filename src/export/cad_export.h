#pragma once
// The polyline export file "Vrex-CAD-float.csv".

#include "state/polyline_store.h"
#include "state/services.h"

#include <optional>
#include <string>

namespace vrex {

inline constexpr const char* CadExportFileName = "Vrex-CAD-float.csv";

// The whole file, CR LF after every record. Throws RuntimeFault when a table
// index is out of range; nothing is read past a table.
std::string buildCadExportText(const PolylineStore& store);

// USERPROFILE + separator + "My Documents" + separator + file name; where
// USERPROFILE is not set, the desktop's documents folder + separator + file
// name (HOME + "My Documents" off Windows when no documents folder is known).
std::string cadExportPath(const Services& services);

struct ExportFailure {
    std::string path;
    std::string reason;
};

// Why the export file cannot take the drawing: it takes the designed limits
// at most, and a larger section may hold more. Nothing when it fits.
std::optional<std::string> exportLimitsFault(const PolylineStore& store);

// Writes the file whole, or nothing at all and says why; the drawing is left
// as it is either way.
std::optional<ExportFailure> WriteCadExportFile(const PolylineStore& store, const Services& services);

} // namespace vrex
