/*
 * Builds the core's Services from Qt and the system helpers, and ends the program with a chosen
 * message when Qt cannot start a display. It also keeps last-chosen folders in a per-user INI file
 * and removes writers' sibling files whose process is gone. DisplayFailureGuard and onMessage
 * share two file-scope variables, so a second guard made while one lives would overwrite the
 * first's message and earlier handler.
 */
#include "qt/platform_services.h"
#include "qt/dialogs.h"
#include "qt/journal_system.h"
#include "qt/system_text.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace vrex::qt {

namespace {

// Set by the guard's constructor and written out as it stands on a fatal message.
std::string displayFailure;
// The handler in place before the guard, restored by its destructor; when it is null, non-fatal
// messages are not passed on.
QtMessageHandler handlerBefore = nullptr;

// Qt's word that no platform could be started is fatal; ours replaces it.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        if (handlerBefore)
            handlerBefore(type, context, text);
        return;
    }
    // _Exit neither flushes stdio nor runs exit handlers, so the text is flushed by hand first.
    std::fputs(displayFailure.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(std::string message)
{
    displayFailure = std::move(message);
    // The message is stored before the handler goes in, so a fatal message arriving at once
    // already has its text.
    handlerBefore = qInstallMessageHandler(&onMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() { qInstallMessageHandler(handlerBefore); }

std::optional<std::string> chooseFileToOpen(const FileQuestion& question)
{
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(question.title),
                                     pathText(question.folder), QString::fromStdString(question.filter));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    return pathBytes(path);
}

namespace {

// The folders last chosen, in a small file of the user's configuration
// (~/.config/vrex-graphics/, %APPDATA%\vrex-graphics\), not the registry:
// nothing of it outlives the user's own profile.
QSettings folderSettings()
{
    // Organisation "vrex-graphics" and application "folders" name the INI file the folders are
    // kept in.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vrex-graphics"),
                     QStringLiteral("folders"));
}

// A kind "export" gives the key "last/export".
QString folderKey(const std::string& kind) { return QStringLiteral("last/") + QString::fromStdString(kind); }

std::optional<std::string> rememberedFolder(const std::string& kind)
{
    const QString folder = folderSettings().value(folderKey(kind)).toString();
    // A missing key reads as an empty string, so an empty stored folder counts as none remembered.
    if (folder.isEmpty())
        return std::nullopt;
    return pathBytes(folder);
}

void rememberFolder(const std::string& kind, const std::string& folder)
{
    QSettings settings = folderSettings();
    // QSettings writes the change out when settings is destroyed at the end of this call.
    settings.setValue(folderKey(kind), pathText(folder));
}

} // namespace

vrex::Services makePlatformServices()
{
    vrex::Services services;
    // Seconds since local midnight with a millisecond fraction: 13:30:15.250 gives 48615.25.
    services.timeOfDay = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
    services.environment = &environmentValue;
    services.decimalSign = QLocale::system().decimalPoint().toStdString();
    services.documentsFolder = &documentsFolder;
    services.folderExists = [](const std::string& path) { return QFileInfo(pathText(path)).isDir(); };
    services.rememberedFolder = &rememberedFolder;
    services.rememberFolder = &rememberFolder;
    services.writeWholeFile = &writeUsersFile;
    services.readFileStart = &readFileStart;
    services.fileStamp = &fileStamp;
    services.holdFile = &holdFile;
    services.sweepHalfWritten = &sweepDeadWritersIn;
    services.chooseFileToOpen = &chooseFileToOpen;
    services.chooseFileToSave = &vrex::qt::chooseFileToSave;
    services.askForm = &askForm;
    services.chooseCommand = &chooseCommand;
    services.showInformation = &showInformation;
    services.copyText = &copyText;
    // Called last so that it may change any entry set above.
    adaptToSystem(services);
    return services;
}

std::optional<std::string> siblingWriter(const std::string& name)
{
    const auto digitsBetween = [&name](std::size_t from, std::size_t to) {
        return to > from &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                           name.begin() + static_cast<std::ptrdiff_t>(to), [](char c) { return c >= '0' && c <= '9'; });
    };
    constexpr std::string_view Mark = ".vrex-";
    // The last mark is taken, so a file name that itself holds ".vrex-" still parses; a mark at 0
    // leaves no file name. "plan.svg.vrex-4312-0" has its mark at 8, pid at 14 and dash at 18,
    // giving "4312".
    const std::size_t mark = name.rfind(Mark);
    if (mark == std::string::npos || mark == 0)
        return std::nullopt;
    const std::size_t pid = mark + Mark.size();
    const std::size_t dash = name.find('-', pid);
    if (dash == std::string::npos || !digitsBetween(pid, dash) || !digitsBetween(dash + 1, name.size()))
        return std::nullopt;
    return name.substr(pid, dash - pid);
}

void sweepDeadWritersOf(const std::string& folder, const std::string& name)
{
    for (const std::string& entry : journal_system::namesIn(folder)) {
        // Only siblings of this one file are looked at; siblingWriter still checks the digits
        // after the mark.
        if (!entry.starts_with(name + ".vrex-"))
            continue;
        // A sibling is removed only when its writer's process is gone, so a running writer's file
        // stays.
        if (const std::optional<std::string> pid = siblingWriter(entry); pid && journal_system::processGone(*pid))
            journal_system::removeFile(journal_system::inFolder(folder, entry));
    }
}

void sweepDeadWritersIn(const std::string& folder)
{
    // Like sweepDeadWritersOf, but for the siblings of every file in the folder.
    for (const std::string& entry : journal_system::namesIn(folder))
        if (const std::optional<std::string> pid = siblingWriter(entry); pid && journal_system::processGone(*pid))
            journal_system::removeFile(journal_system::inFolder(folder, entry));
}

} // namespace vrex::qt
