#include "qt/platform_services.h"
#include "qt/system_text.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vrex::qt {

namespace {

std::string displayFailure;
QtMessageHandler handlerBefore = nullptr;

// Qt's word that no platform could be started is fatal; ours replaces it.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        if (handlerBefore)
            handlerBefore(type, context, text);
        return;
    }
    std::fputs(displayFailure.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(std::string message)
{
    displayFailure = std::move(message);
    handlerBefore = qInstallMessageHandler(&onMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() { qInstallMessageHandler(handlerBefore); }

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
    adaptToSystem(services);
    return services;
}

} // namespace vrex::qt
