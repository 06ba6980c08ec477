// A failure naming a very long path still shows its reason in the prompt
// line: the message is shortened in its middle to the part of the line inside
// the window, and the tooltip holds it whole.

#include "fake_environment.h"
#include "started_front.h"

#include "forms/layout.h"
#include "qt/platform_services.h"
#include "system_failures.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace vrex::qt {
namespace {

using vrex::support::Failure;
using vrex::support::wordsFor;

Services profileAt(const std::string& profile)
{
    Services services = makePlatformServices();
    services.environment = vrex::support::environmentOf({{"USERPROFILE", profile}});
    return services;
}

// Folders of 99 letters each, 5,000 characters in all.
std::string longProfile()
{
    std::string path;
    while (path.size() + 100 < 5000)
        path += "/" + std::string(99, 'p');
    return path + "/" + std::string(5000 - path.size() - 1, 'q');
}

class QtMessageLabel : public ::testing::Test, protected support::StartedFront {
protected:
    QtMessageLabel() : StartedFront(profileAt(longProfile())) {}

    QLabel& prompt() const { return *qobject_cast<QLabel*>(front->findControl("UserMustSee8lbl")); }
};

TEST_F(QtMessageLabel, AFailureWithAPathOf5000CharactersShowsItsReasonAndTheWholeInTheTooltip)
{
    ASSERT_EQ(longProfile().size(), 5000u);
    EXPECT_EQ(prompt().text(), "waiting for your next activity");
    EXPECT_EQ(prompt().toolTip(), "") << "a message that fits has no tooltip";

    click("Button1_NewRenameLeft_8cbn");
    tapCanvas(30, 40);
    click("Button3_EditDone_8cbn");
    click("End8cbn");
    ASSERT_FALSE(front->ended());

    const std::string separator = QString(QDir::separator()).toStdString();
    const std::string tail = separator + "Vrex-CAD-float.csv: " + wordsFor(Failure::OverlongPath);
    const std::string whole = "Could not write " + longProfile() + separator + "My Documents" + tail;
    EXPECT_EQ(front->editor().controls.UserMustSee, whole);
    EXPECT_EQ(prompt().toolTip().toStdString(), whole);

    const QString shown = prompt().text();
    EXPECT_TRUE(shown.startsWith("Could not write /pppp")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromStdString(tail))) << shown.toStdString();
    const int inside = front->window(names::MainWindow)->width() - prompt().x();
    EXPECT_LE(prompt().fontMetrics().horizontalAdvance(shown), inside) << "the end is past the window's edge";

    click("Button1_NewRenameLeft_8cbn");
    EXPECT_EQ(prompt().toolTip(), "") << "the next message fits again";
}

} // namespace
} // namespace vrex::qt
