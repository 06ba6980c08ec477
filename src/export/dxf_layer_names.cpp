#include "export/dxf_layer_names.h"

#include <map>
#include <set>

namespace vrex {

namespace {

// ASCII alone, whatever the locale says a letter is.
bool keptInName(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '$';
}

// Readers hold "Clay" and "CLAY" for one layer.
std::string foldedCase(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

std::string lineText(const CadLine& line)
{
    if (!line.Label.name.empty())
        return line.Label.name;
    return std::string(lineKindWord(line.Label.kind));
}

} // namespace

std::string dxfLayerName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size() && name.size() < MaxDxfLayerName; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            name += keptInName(static_cast<char>(c)) ? static_cast<char>(c) : '_';
        } else if ((c & 0xC0) != 0x80) {
            name += '_'; // the first byte of a character beyond ASCII; the rest follow it
        }
    }
    return name.empty() ? "0" : name;
}

std::vector<std::string> dxfLineLayers(const PolylineStore& store)
{
    std::vector<std::string> layers;
    std::map<std::string, std::string> layerOfText; // a text met before, and its layer
    std::set<std::string> taken;                    // layer names given, case folded
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const std::string text = lineText(store.CadLines[i]);
        if (text.empty()) {
            layers.emplace_back("0");
            continue;
        }
        if (const auto met = layerOfText.find(text); met != layerOfText.end()) {
            layers.push_back(met->second);
            continue;
        }
        const std::string base = dxfLayerName(text);
        std::string name = base;
        for (int n = 2; taken.contains(foldedCase(name)) || foldedCase(name) == "0"; ++n) {
            const std::string suffix = "-" + std::to_string(n);
            name = base.substr(0, MaxDxfLayerName - suffix.size()) + suffix;
        }
        taken.insert(foldedCase(name));
        layerOfText.emplace(text, name);
        layers.push_back(name);
    }
    return layers;
}

} // namespace vrex
