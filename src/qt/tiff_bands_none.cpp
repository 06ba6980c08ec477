#include "qt/tiff_bands.h"

namespace vrex::qt {

// No libtiff in this build: Qt's reader takes every TIFF it can read.
std::optional<TiffBands> readTiffInBands(QFile& /*file*/, QSize /*drawn*/) { return std::nullopt; }

} // namespace vrex::qt
