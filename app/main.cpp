// Vrex graphics: the application object, the Qt front, the event loop.
#include "export/cad_export.h"
#include "qt/front.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

int main(int argc, char** argv)
{
    vrex::Services services = vrex::qt::makePlatformServices();
    if (const std::optional<std::string> noDisplay = vrex::qt::missingDisplayMessage(services)) {
        std::fputs(noDisplay->c_str(), stderr);
        return 1;
    }
    // The program keeps its drawing in a journal; the scripted driver and the
    // tests, which build the same front, do not.
    services.journal = vrex::qt::makeDiskJournal();
    // What a killed run's export writer left half-made beside the file; the
    // journal's start sweeps its own folder.
    vrex::qt::sweepDeadWriters(vrex::cadExportPath(services));
    services.exitProgram = [] { QCoreApplication::exit(0); };
    vrex::qt::prepareOffscreenFonts(); // for a headless run, -platform offscreen
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; what is left is ours.
    if (argc > 2) {
        std::fputs("usage: vrex-graphics [FILE]\n", stderr);
        return 2;
    }
    // Lets the desktop match the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VREX_APP_ID));
    vrex::qt::Front front(std::move(services));
    front.start();
    if (argc == 2)
        front.open(argv[1]); // the path's bytes as given
    if (front.ended())
        return 0;
    // For start-up timing: leave as soon as the start-up's events are handled.
    // Not quit, which asks every window to close, and two refuse; the windows
    // are hidden first, as quit would, so that neither this nor the bare
    // program it is timed against paints before it leaves.
    if (qEnvironmentVariable("VREX_QUIT_WHEN_IDLE") == QLatin1String("1")) {
        QTimer::singleShot(0, qApp, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                w->hide();
            QCoreApplication::exit(0);
        });
    }
    return QApplication::exec();
}
