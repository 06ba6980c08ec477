/*
 * Paints a synthetic scan and saves it in a temporary folder kept for the process: a gradient from
 * white to the far colour, crossed by slanted black lines.
 */
#include "scan_pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace vrex {

std::string madeScan(const ScanLook& look, const char* fileName, const char* format, int quality)
{
    // Kept until the process ends: the benchmarks open the files again and again.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    // A new folder for each call, so two calls with the same file name do not overwrite each
    // other.
    folders.push_back(std::make_unique<QTemporaryDir>());
    const int width = look.size.width();
    const int height = look.size.height();
    QImage scan(look.size, QImage::Format_RGB32);
    QPainter p(&scan);
    QLinearGradient paper(0, 0, width, height);
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, look.far);
    p.fillRect(scan.rect(), paper);
    p.setPen(QPen(Qt::black, look.penWidth));
    for (int i = 0; i < height; i += look.lineStep)
        p.drawLine(0, i, width, (i * look.lineTurn) % height);
    p.end();
    const QString file = folders.back()->filePath(QString::fromLatin1(fileName));
    scan.save(file, format, quality);
    return file.toStdString();
}

} // namespace vrex
