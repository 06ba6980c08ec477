#pragma once
// The picture's own pixels for the magnifier, read from its file, never from
// the copy fitted to the canvas. The picture is decoded once, at its own
// size and in its own pixel format, and each spot is a copy from it: a
// reader's own clip decodes everything above the spot again at every move
// (a JPEG's), or the whole picture (a PNG's). Only a picture too large to
// keep is read spot by spot from the file.

#include <QImage>
#include <QRect>
#include <QSize>

#include <string>

namespace vrex::qt {

class MagnifierSource {
public:
    // More than this many pixels are not kept whole.
    static constexpr double MostKeptPixels = 120e6;

    // The pixels inside rect (picture pixels, clipped to the picture) of
    // the picture at path; null when it cannot be read. It may lie in the
    // source's own copy of the picture: keep it no longer than the source
    // keeps that picture, until it is asked for another.
    QImage spot(const std::string& path, QRect rect);
    // The picture's own size, empty when it cannot be read.
    QSize size(const std::string& path);
    // How many times the whole picture was decoded: once at most per picture.
    int wholeReads() const { return wholeReads_; }

private:
    void open(const std::string& path);

    std::string path_;
    QSize size_;
    QImage whole_;
    int wholeReads_ = 0;
};

} // namespace vrex::qt
