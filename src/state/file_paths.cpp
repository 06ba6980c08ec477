/*
 * Splits and compares paths as strings. Only '/' separates, or for Windows paths '\' as well, with
 * letter case ignored.
 */
#include "state/file_paths.h"

#include <algorithm>
#include <cctype>

namespace vrex {

namespace {

std::size_t lastSeparator(const std::string& path, bool windowsPaths)
{
    return path.find_last_of(windowsPaths ? "\\/" : "/");
}

} // namespace

std::string folderOfPath(const std::string& path, bool windowsPaths)
{
    const std::size_t cut = lastSeparator(path, windowsPaths);
    // Keeps the separator, so "a/b/c.txt" gives "a/b/". With a separator last, fileNameOf gives an
    // empty name.
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string fileNameOf(const std::string& path, bool windowsPaths)
{
    const std::size_t cut = lastSeparator(path, windowsPaths);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool endsWithNoCase(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    // Lowers only text's letters and compares them against ending as given, so "Plot.CSV" ends
    // with ".csv" but not with ".CSV".
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace vrex

namespace vrex {

bool samePath(std::string_view a, std::string_view b, bool windowsPaths)
{
    // Unequal lengths differ at once, and neither slash folding nor case folding changes a length.
    // On Windows "C:/A.txt" matches "c:\a.txt".
    if (a.size() != b.size())
        return false;
    // Windows' names are the same whatever their letters' case, and either
    // slash separates.
    const auto norm = [windowsPaths](char c) {
        if (!windowsPaths)
            return c;
        return c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return norm(x) == norm(y); });
}

} // namespace vrex
