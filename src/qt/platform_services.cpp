#include "qt/platform_services.h"
#include "qt/dialogs.h"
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
    services.writeWholeFile = &writeWholeFile;
    services.readFileStart = &readFileStart;
    services.chooseFileToOpen = &chooseFileToOpen;
    services.chooseFileToSave = &vrex::qt::chooseFileToSave;
    services.askForm = &askForm;
    services.chooseCommand = &chooseCommand;
    services.showInformation = &showInformation;
    services.copyText = &copyText;
    adaptToSystem(services);
    return services;
}

} // namespace vrex::qt
