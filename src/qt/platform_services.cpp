#include "qt/platform_services.h"
#include "qt/system_text.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTime>

namespace vrex::qt {

std::optional<std::string> chooseFileToOpen(const FileQuestion& question)
{
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(question.title),
                                     pathText(question.folder), QString::fromStdString(question.filter));
    if (path.isEmpty())
        return std::nullopt;
    return pathBytes(path);
}

vrex::Services makePlatformServices()
{
    vrex::Services services;
    services.timeOfDay = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
    services.environment = &environmentValue;
    services.documentsFolder = []() -> std::optional<std::string> {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            return std::nullopt;
        return pathBytes(folder);
    };
    // The export is the user's file: always on the disk before it counts as written.
    services.writeWholeFile = [](const std::string& path, const std::string& content) {
        return writeWholeFile(path, content, WriteReach::ToDisk);
    };
    services.readFileStart = &readFileStart;
    services.chooseFileToOpen = &chooseFileToOpen;
    adaptToSystem(services);
    return services;
}

} // namespace vrex::qt
