#pragma once
// A DXF file is pairs of lines, a group code then its value, each ended by
// CR LF; both DXF exports write through this.

#include "state/frame.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace vrex {

class DxfPairs {
public:
    void pair(int code, std::string_view value)
    {
        text_ += std::to_string(code);
        text_ += "\r\n";
        text_ += value;
        text_ += "\r\n";
    }
    void pair(int code, int value) { pair(code, std::to_string(value)); }
    // A place in feet: x under code, y under code + 10.
    void xy(int code, double x, double y)
    {
        pair(code, feetText(x));
        pair(code + 10, feetText(y));
    }
    // The same with its z under code + 20, written as given.
    void point(int code, double x, double y, std::string_view z)
    {
        xy(code, x, y);
        pair(code + 20, z);
    }
    // A new object's handle.
    std::string handle() { return handleText(next_++); }
    // A handle in hexadecimal, as DXF writes handles.
    static std::string handleText(unsigned handle)
    {
        std::array<char, 17> hex{};
        std::snprintf(hex.data(), hex.size(), "%X", handle);
        return hex.data();
    }
    unsigned nextHandle() const { return next_; }
    std::string& text() { return text_; }

private:
    std::string text_;
    unsigned next_ = 0x20;
};

} // namespace vrex
