#pragma once
// A file's bytes, whole, for tests that write and read real files. A file
// that cannot be read reads as "", or, where it must exist, fails the test.

#include <gtest/gtest.h>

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

// For the test data: a file that must be there.
inline std::string readExistingFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return readFile(path);
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace vrex::support
