// The main window's keys on real widgets: each clicks its button once,
// whatever control has the focus, and only while the button is enabled.

#include "started_front.h"

#include "export/cad_export.h"
#include "qt/dialogs.h"
#include "qt/front.h"
#include "shell/command_line.h"
#include "shell/command_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vrex::qt {
namespace {

class Keys : public ::testing::Test, protected support::StartedFront {
protected:
    QAbstractButton* button(const char* name) const { return qobject_cast<QAbstractButton*>(front->findControl(name)); }

    QString status() const { return qobject_cast<QLabel*>(front->findControl("ConcludingInfoToUser8lbl"))->text(); }

    // Types on whatever has the focus, as a user does.
    void type(const QKeySequence& keys)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus ? focus : main, keys);
        QApplication::processEvents();
    }

    // Line 1 chosen and offered for editing or deleting.
    void offerALine()
    {
        QTest::mouseClick(button("Button1_NewRenameLeft_8cbn"), Qt::LeftButton);
        tapCanvas(100, 100);
        tapCanvas(200, 150);
        QTest::mouseClick(button("Button3_EditDone_8cbn"), Qt::LeftButton);
        QTest::mouseClick(button("Button2_SelectAssignUnassignYes_8cbn"), Qt::LeftButton);
        tapCanvas(150, 120);
        QTest::mouseClick(button("Button2_SelectAssignUnassignYes_8cbn"), Qt::LeftButton);
        ASSERT_TRUE(front->editor().modes.EditOrDeletePending);
    }

    QWidget* main = front->window("CAD8frm");
};

// In edit-or-delete, button 3 starts point editing; a second click would end
// it again, so one click is told from two.
TEST_F(Keys, EachKeyOfButton3ClicksItOnceWhateverHasTheFocus)
{
    struct Case {
        const char* key;
        const char* focus; // a control of the main window, or none
    };
    for (const Case& c : {Case{"Return", "Button4_DeleteRightNo_8cbn"}, Case{"Enter", "Button_Cancel8cbn"},
                          Case{"3", "List1"}, Case{"Return", "List5"}, Case{"3", nullptr}}) {
        SCOPED_TRACE(std::string(c.key) + " on " + (c.focus ? c.focus : "the window"));
        front = nullptr;
        front = std::make_unique<Front>(Services{});
        front->start();
        QApplication::processEvents();
        main = front->window("CAD8frm");
        offerALine();
        QWidget* target = c.focus ? front->findControl(c.focus) : nullptr;
        if (target)
            target->setFocus();
        else if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
        QSignalSpy clicks(button("Button3_EditDone_8cbn"), &QAbstractButton::clicked);
        QSignalSpy deleteClicks(button("Button4_DeleteRightNo_8cbn"), &QAbstractButton::clicked);
        QSignalSpy cancelClicks(button("Button_Cancel8cbn"), &QAbstractButton::clicked);
        type(QKeySequence(c.key));
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(deleteClicks.count() + cancelClicks.count(), 0);
        EXPECT_TRUE(front->editor().modes.PointEditing);
    }
}

TEST_F(Keys, AKeyDoesNothingWhileItsButtonIsDisabled)
{
    QSignalSpy clicks(button("Button4_DeleteRightNo_8cbn"), &QAbstractButton::clicked);
    type(QKeySequence("4"));
    type(QKeySequence("Del"));
    type(QKeySequence("Esc"));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(front->editor().modes.ReadyForCommand);
    EXPECT_EQ(status(), "Concluding info  for user...");
}

TEST_F(Keys, DigitsDeleteAndEscapeClickTheirButtons)
{
    offerALine();
    button("Button_Cancel8cbn")->setFocus();
    type(QKeySequence("Del"));
    EXPECT_EQ(front->editor().store.CadLineCount, 0);
    type(QKeySequence("1"));
    EXPECT_TRUE(front->editor().modes.AddingLine);
    type(QKeySequence("Esc"));
    EXPECT_FALSE(front->editor().modes.AddingLine);
    EXPECT_TRUE(front->editor().modes.ReadyForCommand);
}

TEST_F(Keys, UndoAndRedoKeysReachTheHistory)
{
    type(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(status(), "Nothing to undo");
    type(QKeySequence("1"));
    tapCanvas(30, 40);
    type(QKeySequence("Return"));
    ASSERT_EQ(front->editor().store.CadLineCount, 1);
    type(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(front->editor().store.CadLineCount, 0);
    EXPECT_FALSE(button("Button2_SelectAssignUnassignYes_8cbn")->isEnabled());
    for (const char* redo : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
        type(QKeySequence("Ctrl+Z"));
        type(QKeySequence(redo));
        EXPECT_EQ(status(), "Redone") << redo;
        EXPECT_EQ(front->editor().store.CadLineCount, 1) << redo;
    }
}

// The keys belong to the main window: typed on another window they do nothing.
TEST_F(Keys, KeysTypedOnAnotherWindowDoNothing)
{
    QWidget* panel = front->window("XSpick8frm");
    panel->activateWindow();
    QApplication::setActiveWindow(panel);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), panel);
    type(QKeySequence("1"));
    EXPECT_TRUE(front->editor().modes.ReadyForCommand);
    EXPECT_FALSE(front->editor().modes.AddingLine);
}

// Shift+F1 shows About beside the drawing, which stays as it was.
TEST_F(Keys, ShiftF1ShowsAboutWithTheVersionAndLeavesTheDrawingAlone)
{
    offerALine();
    const QString before = status();
    type(QKeySequence("Shift+F1"));
    QMessageBox* about = nullptr;
    for (auto* box : main->findChildren<QMessageBox*>("InformationBox"))
        if (box->windowTitle() == "About Vrex graphics")
            about = box;
    ASSERT_NE(about, nullptr) << "Shift+F1 opened no About box";
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal()) << "About must not hold the drawing up";
    EXPECT_TRUE(about->text().startsWith("Vrex graphics " + QString::fromUtf8(programVersion().data())));
    EXPECT_TRUE(about->text().contains("MIT licence"));
    EXPECT_TRUE(about->text().contains("Vrex-CAD-float.csv")) << "About says where the drawings go";
    EXPECT_TRUE(front->editor().modes.EditOrDeletePending) << "Shift+F1 changed what the editor was doing";
    EXPECT_EQ(status(), before);
    about->close();
    QApplication::processEvents();
}

// F1 lists every key in a table of two columns, read from the command table,
// beside the drawing.
TEST_F(Keys, F1ListsTheKeysInTwoColumnsKeyAndWhatItDoes)
{
    type(QKeySequence("F1"));
    auto* window = main->findChild<QDialog*>("TableWindow");
    ASSERT_NE(window, nullptr) << "F1 opened no list";
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto* table = window->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    const std::vector<std::array<std::string, 2>> rows = keyListRows();
    ASSERT_EQ(table->columnCount(), 2);
    ASSERT_EQ(table->rowCount(), int(rows.size()) - 1);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Key");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "What it does");
    for (int r = 0; r < table->rowCount(); ++r) {
        EXPECT_EQ(table->item(r, 0)->text().toStdString(), rows[std::size_t(r) + 1][0]);
        EXPECT_EQ(table->item(r, 1)->text().toStdString(), rows[std::size_t(r) + 1][1]);
    }
    // Each key whole in its column: no key's text is cut.
    const QFontMetrics metrics(table->font());
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_LE(metrics.horizontalAdvance(table->item(r, 0)->text()), table->columnWidth(0))
            << table->item(r, 0)->text().toStdString();
    window->close();
    QApplication::processEvents();
}

// Ctrl+Q ends the program as END does, from the main window and from the
// cross-section panel that says so when asked to close.
TEST_F(Keys, CtrlQEndsFromEitherWindowThatHoldsAWayOut)
{
    for (const char* window : {"CAD8frm", "XSpick8frm"}) {
        SCOPED_TRACE(window);
        support::StartedFront fresh;
        QTest::keySequence(fresh.front->window(window), QKeySequence("Ctrl+Q"));
        QApplication::processEvents();
        EXPECT_TRUE(fresh.front->ended());
        EXPECT_EQ(fresh.ends, 1);
    }
    EXPECT_TRUE(button("END8cbn")->toolTip().startsWith("Key: Ctrl+Q."));
}

// What a tooltip promises, a user can type: every key it names clicks its
// button (enabled for the test), on a fresh start each.
// A focused push button does not take the arrows from a picked-up vertex;
// the drop, with nothing moved since, keeps what the keys did.
TEST_F(Keys, ArrowKeysMoveAPickedUpVertexWhateverHasTheFocus)
{
    offerALine();
    QTest::mouseClick(button("Button3_EditDone_8cbn"), Qt::LeftButton);
    tapCanvas(199, 149); // picks up (200,150)
    ASSERT_TRUE(front->editor().modes.DraggingPoint);
    button("Button_Cancel8cbn")->setFocus();
    type(QKeySequence("Right"));
    type(QKeySequence("Shift+Down"));
    type(QKeySequence("Left"));
    type(QKeySequence("Right"));
    tapCanvas(199, 149);
    const Editor& editor = front->editor();
    EXPECT_FALSE(editor.modes.DraggingPoint);
    const CadPoint& moved = editor.store.CadPoints[editor.store.CadLines[1].PointIds[2]];
    EXPECT_EQ(std::pair(int{moved.X}, int{moved.Y}), std::pair(201, 160));
}

// P asks the position in the real dialog; the feet typed there put the
// vertex on their pixel.
TEST(KeysWithDialogs, PAsksAPositionInFeetWhileALineIsAdded)
{
    Services services;
    services.askForm = &askForm; // the program's own dialog
    support::StartedFront started(std::move(services));
    Front* front = started.front.get();
    started.click("Button1_NewRenameLeft_8cbn");
    const Frame frame = front->editor().section.frame;
    QStringList asked;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        asked << dialog->windowTitle();
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        fields[0]->setText(QString::fromStdString(lateralFeetText(frame, lateralFeet(frame, 300))));
        fields[1]->setText(QString::fromStdString(elevationFeetText(frame, elevationFeet(frame, 200))));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keySequence(front->window("CAD8frm"), QKeySequence("P"));
    QApplication::processEvents();
    EXPECT_EQ(asked, QStringList{"Type a position"});
    const Editor& editor = front->editor();
    ASSERT_EQ(editor.store.CadLineCount, 1);
    ASSERT_EQ(editor.store.CadLines[1].PointCount, 1);
    const CadPoint& placed = editor.store.CadPoints[editor.store.CadLines[1].PointIds[1]];
    EXPECT_EQ(std::pair(int{placed.X}, int{placed.Y}), std::pair(300, 200));
}

// With a decimal comma, the feet dialog shows its numbers with it and reads
// it as well as the point; a value it cannot take keeps the dialog open, every
// value as typed, the reason beside that field.
TEST(KeysWithDialogs, TheFeetDialogReadsADecimalCommaAndKeepsEveryValueItRefuses)
{
    Services services;
    services.askForm = &askForm;
    services.decimalSign = ",";
    support::StartedFront started(std::move(services));
    Front* front = started.front.get();
    QStringList shown;
    QStringList kept;
    QString reason;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 4);
        for (QLineEdit* field : fields)
            shown << field->text();
        const QStringList typed{"-99,5", "10.25", "abc", "-20"};
        for (int i = 0; i < 4; ++i)
            fields[i]->setText(typed[i]);
        QTest::keyClick(dialog, Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        for (QLineEdit* field : fields)
            kept << field->text();
        if (auto* beside = dialog->findChild<QLabel*>("refusal2"); beside && beside->isVisible())
            reason = beside->text();
        EXPECT_EQ(fields[2]->selectedText(), "abc") << "the field refused is not the one offered to mend";
        fields[2]->setText("5,5");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keySequence(front->window("CAD8frm"), QKeySequence("Ctrl+K"));
    QApplication::processEvents();
    EXPECT_EQ(shown, (QStringList{"3448,344", "6420,553", "25,398", "49,362"}));
    EXPECT_TRUE(stayedOpen) << "a value refused closed the dialog";
    EXPECT_EQ(kept, (QStringList{"-99,5", "10.25", "abc", "-20"}));
    EXPECT_EQ(reason, "not a number of feet");
    const Frame& frame = front->editor().section.frame;
    EXPECT_EQ(std::vector<double>({frame.left, frame.right, frame.top, frame.bottom}),
              std::vector<double>({-99.5, 10.25, 5.5, -20}));
}

TEST_F(Keys, EveryKeyAButtonsToolTipNamesClicksThatButton)
{
    for (const char* control : {"Button1_NewRenameLeft_8cbn", "Button2_SelectAssignUnassignYes_8cbn",
                                "Button3_EditDone_8cbn", "Button4_DeleteRightNo_8cbn", "Button_Cancel8cbn"}) {
        const QString tip = button(control)->toolTip();
        ASSERT_TRUE(tip.startsWith("Key: ") || tip.startsWith("Keys: ")) << control << ": " << tip.toStdString();
        const QStringList named = tip.section(": ", 1).split(QRegularExpression(", | or "));
        for (const QString& key : named) {
            SCOPED_TRACE(std::string(control) + ", " + key.toStdString());
            support::StartedFront fresh;
            auto* target = qobject_cast<QAbstractButton*>(fresh.front->findControl(control));
            target->setEnabled(true);
            QSignalSpy clicks(target, &QAbstractButton::clicked);
            // The keyboard's own label for the key Qt calls Del.
            const QKeySequence typed(key == "Delete" ? QStringLiteral("Del") : key);
            ASSERT_FALSE(typed.isEmpty());
            QTest::keySequence(fresh.front->window("CAD8frm"), typed);
            QApplication::processEvents();
            EXPECT_EQ(clicks.count(), 1);
        }
    }
}

} // namespace
} // namespace vrex::qt

namespace vrex::qt {
namespace {

// Every key of every command that waits for the editor to be idle, typed on
// the main window while a line is being added, reaches its row through the
// wiring: nothing changes, and the status line says when that command works.
TEST_F(Keys, EveryKeyOfACommandThatWaitsForIdleSaysWhenItWorks)
{
    QTest::mouseClick(button("Button1_NewRenameLeft_8cbn"), Qt::LeftButton);
    tapCanvas(100, 100);
    const std::string drawing = buildCadExportText(front->editor().store);
    int typed = 0;
    for (const CommandRow& row : commandTable()) {
        if (row.rule.when != RunsWhen::Idle)
            continue;
        for (std::string_view key : row.keys) {
            SCOPED_TRACE(std::string(row.name) + " " + std::string(key));
            button("Button_Cancel8cbn")->setFocus();
            type(QKeySequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))));
            EXPECT_EQ(status().toStdString(), refusedText(row.caption, row.rule.when));
            EXPECT_EQ(buildCadExportText(front->editor().store), drawing);
            EXPECT_TRUE(front->editor().modes.AddingLine);
            ++typed;
        }
    }
    EXPECT_GE(typed, 6);
}

} // namespace
} // namespace vrex::qt
