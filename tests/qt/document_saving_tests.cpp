// Two copies of the program saving one document at once, on the real file
// system: the file is always one copy's document whole, never a mix, and
// the copy that saves second is asked before it replaces the other's.

#include "file_bytes.h"

#include "export/section_document.h"
#include "model/line_edit.h"
#include "qt/dialogs.h"
#include "qt/platform_services.h"
#include "shell/section_documents.h"
#include "shell/written_state.h"
#include "state/editor.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

namespace vrex {
namespace {

// A copy of the program with a document open: its own lines, the file's
// stamp as it found it, and a count of the questions it was asked.
struct Copy {
    explicit Copy(Integer x)
    {
        editor.services = qt::makePlatformServices();
        editor.services.askForm = [this](const FormQuestion&) {
            ++asked;
            return std::optional<FormAnswer>{}; // not over the other's
        };
        NewLine(editor.store);
        AppendPoint(editor.store, {x, 10});
        AppendPoint(editor.store, {x, 20});
        editor.store.SelectedLine = 0;
    }
    Editor editor;
    std::atomic<int> asked = 0;
};

TEST(DocumentSaving, TwoCopiesSavingAtOnceLeaveOneWholeDocumentAndTheSecondIsAsked)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/section.vrex";
    for (int trial = 0; trial < 40; ++trial) {
        Copy first(100);
        ASSERT_TRUE(saveSectionTo(first.editor, path)); // the document both open
        Copy a(200);
        Copy b(300);
        for (Copy* copy : {&a, &b})
            noteDocumentSaved(copy->editor, path, copy->editor.services.fileStamp(path));
        std::barrier start(2);
        bool savedA = false;
        bool savedB = false;
        std::thread other([&] {
            start.arrive_and_wait();
            savedB = saveSectionTo(b.editor, path);
        });
        start.arrive_and_wait();
        savedA = saveSectionTo(a.editor, path);
        other.join();

        ASSERT_NE(savedA, savedB) << "trial " << trial << ": exactly one saves";
        EXPECT_EQ(savedA ? b.asked.load() : a.asked.load(), 1) << "trial " << trial << ": the second is asked";
        const Copy& saver = savedA ? a : b;
        EXPECT_EQ(support::readFile(path),
                  buildDocumentJson(saver.editor.store, saver.editor.section, folder.path().toStdString() + "/", false))
            << "trial " << trial << ": the saver's document, whole";
    }
}

// A name typed with a dot of its own ("survey.v2") is written with the
// filter's ending; the question before replacing names that file.
TEST(SaveDialog, TheQuestionBeforeReplacingNamesTheFileThatWillBeWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string existing = folder.path().toStdString() + "/survey.v2.csv";
    support::writeFile(existing, "kept");
    QString asked;
    bool typed = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                asked = box->text();
                box->button(QMessageBox::Yes)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible() && !typed) {
                typed = true;
                QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                name->setText("survey.v2");
                QMetaObject::invokeMethod(dialog, "accept"); // as Return in the name field does
            }
        }
    });
    answer.start(20);
    const std::optional<std::string> chosen =
        qt::chooseFileToSave(FileQuestion{"Export in feet", folder.path().toStdString(), "CSV (*.csv);;DXF (*.dxf)"});
    answer.stop();
    EXPECT_EQ(chosen, existing);
    EXPECT_EQ(asked, "survey.v2.csv already exists.\nDo you want to replace it?");
}

} // namespace
} // namespace vrex
