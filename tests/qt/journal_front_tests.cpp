// The journal on the real windows: the notice of a drawing an earlier run
// left, readable in its place on the main window; Ctrl+R and Ctrl+D on the
// main window; a second copy's status line.
//
// With VREX_DESKTOP_SECOND_COPY=1 (the desktop test) the first copy is the
// real program already running for the same user; otherwise a journal of
// this process stands for it.

#include "fake_environment.h"
#include "started_front.h"

#include "export/cad_export.h"
#include "model/line_edit.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vrex::qt {
namespace {

const char* const Notice = "JournalNotice8lbl";

class JournalFront : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    Services services()
    {
        Services s;
        s.windowsPaths = makePlatformServices().windowsPaths; // the journal's folder as this system names it
        s.environment = vrex::support::environmentReading(vars);
        s.journal = makeDiskJournal();
        return s;
    }

    // A journal holding lines, left by a run that ended without a clean end.
    void leaveDrawing(int lines)
    {
        PolylineStore store;
        for (int i = 0; i < lines; ++i) {
            NewLine(store);
            AppendPoint(store, {static_cast<Integer>(100 + 50 * i), 100});
            AppendPoint(store, {static_cast<Integer>(120 + 50 * i), 300});
        }
        DiskJournal dead;
        ASSERT_EQ(dead.start(folder), std::nullopt);
        dead.write(buildCadExportText(store));
    }

    int filesInFolder() const { return static_cast<int>(QDir(QString::fromStdString(folder)).count()) - 2; }

    QTemporaryDir root;
    std::map<std::string, std::string> vars{{"XDG_STATE_HOME", root.path().toStdString()},
                                            {"LOCALAPPDATA", root.path().toStdString()},
                                            {"USERPROFILE", root.path().toStdString()}};
    std::string folder = root.path().toStdString() + "/vrex-graphics";
};

TEST_F(JournalFront, WithoutLeftoverNoNoticeIsSeen)
{
    support::StartedFront started(services());
    EXPECT_TRUE(started.front->findControl(Notice)->isHidden());
}

// The notice sits in the free column under END: on the window, clear of
// every other control, and its words fit its box.
TEST_F(JournalFront, TheNoticeIsReadableInItsPlaceAndCtrlRBringsTheDrawingBack)
{
    leaveDrawing(1);
    leaveDrawing(3);
    support::StartedFront started(services());
    QWidget* main = started.front->window("CAD8frm");
    auto* notice = qobject_cast<QLabel*>(started.front->findControl(Notice));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains("3 lines")) << notice->text().toStdString();
    EXPECT_TRUE(main->rect().contains(notice->geometry()));
    EXPECT_LE(notice->heightForWidth(notice->width()), notice->height()) << "the words fit";
    for (QWidget* other : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool overlaps = other != notice && other->isVisible() && other->geometry().intersects(notice->geometry());
        EXPECT_FALSE(overlaps) << other->objectName().toStdString();
    }

    QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(started.front->editor().store.CadLineCount, 3);
    EXPECT_TRUE(notice->text().contains("1 line,")) << "the older one next";
    QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(notice->isHidden());

    started.click("END8cbn");
    EXPECT_EQ(started.ends, 1);
    EXPECT_EQ(filesInFolder(), 1) << "what came back was never written: END keeps it, in this run's journal alone";

    support::StartedFront next(services());
    auto* offered = qobject_cast<QLabel*>(next.front->findControl(Notice));
    EXPECT_TRUE(offered->text().startsWith("A drawing was kept from a run that ended without writing: 3 lines"))
        << offered->text().toStdString();
    QTest::keyClick(next.front->window("CAD8frm"), Qt::Key_D, Qt::ControlModifier);
    next.click("END8cbn");
    EXPECT_EQ(filesInFolder(), 0) << "nothing changed in the last run, and nothing is left";
}

TEST_F(JournalFront, ASecondCopySaysSoInTheStatusLine)
{
    std::unique_ptr<DiskJournal> first;
    Services s = services();
    if (std::getenv("VREX_DESKTOP_SECOND_COPY")) {
        s.environment = [](const std::string& name) -> std::optional<std::string> {
            if (const char* value = std::getenv(name.c_str()))
                return value;
            return std::nullopt;
        };
    } else {
        first = std::make_unique<DiskJournal>();
        ASSERT_EQ(first->start(folder), std::nullopt);
    }
    support::StartedFront second(std::move(s));
    EXPECT_TRUE(second.text("ConcludingInfoToUser8lbl").startsWith("Another copy is running; both write "))
        << second.text("ConcludingInfoToUser8lbl").toStdString();
    second.click("END8cbn");
}

} // namespace
} // namespace vrex::qt
