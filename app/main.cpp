// Vrex graphics: the application object, the Qt front, the event loop.
#include "export/cad_export.h"
#include "qt/copy_cascade.h"
#include "qt/front.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"
#include "qt/program_arguments.h"
#include "qt/screen_fit.h"
#include "shell/command_line.h"
#include "shell/display_check.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whether the command line is answered with a text alone; then the status.
std::optional<int> answered(const vrex::CommandLineRequest& request)
{
    using Action = vrex::CommandLineRequest::Action;
    if (request.action == Action::Run)
        return std::nullopt;
    const bool refused = request.action == Action::Refuse;
    vrex::qt::printForUser(request.text, refused);
    return refused ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // --version and --help answer without a display. Qt's own options are
    // still among the arguments here: a refusal waits until they are gone.
    const vrex::qt::ProgramArguments arguments(argc, argv);
    if (const vrex::CommandLineRequest early = vrex::readCommandLine(arguments.now(argc, argv));
        early.action != vrex::CommandLineRequest::Action::Refuse)
        if (const std::optional<int> status = answered(early))
            return *status;
    vrex::Services services = vrex::qt::makePlatformServices();
    if (const std::optional<std::string> noDisplay = vrex::qt::missingDisplayMessage(services)) {
        std::fputs(noDisplay->c_str(), stderr);
        return 1;
    }
    // The program keeps its drawing in a journal; the scripted driver and the
    // tests, which build the same front, do not.
    const auto journal = std::make_shared<vrex::qt::DiskJournal>();
    services.journal = journal;
    // What a killed run's export writer left half-made beside the file; the
    // journal's start sweeps its own folder.
    vrex::qt::sweepDeadWriters(vrex::cadExportPath(services));
    services.exitProgram = [] { QCoreApplication::exit(0); };
    vrex::qt::prepareOffscreenFonts(); // for a headless run, -platform offscreen
    // The application object takes Qt's options out of argv; a second one
    // needs them back.
    const int givenCount = argc;
    const std::vector<char*> given(argv, argv + argc + 1);
    const auto makeApplication = [&] {
        argc = givenCount;
        std::copy(given.begin(), given.end(), argv);
        const vrex::qt::DisplayFailureGuard guard(vrex::UnreachableDisplayMessage(services));
        return std::make_unique<QApplication>(argc, argv);
    };
    std::unique_ptr<QApplication> app = makeApplication();
    // Where the windows at the system's scale would not fit the screen, Qt
    // must be started again at the scale that fits: the factor is read once,
    // before any window.
    if (const std::optional<double> factor = vrex::qt::scaleFactorToFit()) {
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 6));
        app = makeApplication();
    }
    // Qt has taken its own options out; what is left is ours.
    const vrex::CommandLineRequest request = vrex::readCommandLine(arguments.now(argc, argv));
    if (const std::optional<int> status = answered(request))
        return *status;
    // Lets the desktop match the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VREX_APP_ID));
    vrex::qt::Front front(std::move(services));
    front.start();
    // The journal's locks tell how many copies run: each opens a step further on.
    vrex::qt::cascadeWindows(front.shownWindows(), journal->locksHeldElsewhere());
    if (request.file)
        front.open(*request.file);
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
