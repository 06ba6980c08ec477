#pragma once
// A file's bytes, whole, for tests that write and read real files. A file
// that cannot be read reads as "".

#include <fstream>
#include <sstream>
#include <string>

namespace vrex::support {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace vrex::support
