/*
 * Asks the user through modal Qt dialogs parented to the active window and hands the answers back
 * as plain strings and indexes. The questions are a save-file chooser, a form whose answer a check
 * can refuse field by field, a popup menu of commands and an information box; text can also be
 * copied to the clipboard. Each question returns std::nullopt when the user backs out.
 */
#include "qt/dialogs.h"

#include "qt/system_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace vrex::qt {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace

std::optional<std::string> chooseFileToSave(const vrex::FileQuestion& question)
{
    QFileDialog dialog(QApplication::activeWindow(), qs(question.title), pathText(question.folder),
                       qs(question.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question before replacing a file is asked here, once the name has
    // its ending: the dialog's own would name "survey.v2" where
    // "survey.v2.csv" is written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Takes the text after the first "*." up to a space, ")" or ";": "CSV files (*.csv)" gives
    // "csv", and a filter with no "*." gives an empty ending.
    const auto endingOf = [](const QString& filter) {
        const qsizetype star = filter.indexOf("*.");
        if (star < 0)
            return QString();
        QString ending = filter.mid(star + 2);
        const qsizetype end = ending.indexOf(QRegularExpression("[ );]"));
        return end < 0 ? ending : ending.left(end);
    };
    // Endings of every filter, with their dots, so that a name already ending in any of them is
    // left alone.
    QStringList endings;
    for (const QString& filter : dialog.nameFilters())
        if (const QString ending = endingOf(filter); !ending.isEmpty())
            endings << "." + ending;
    // Repeats until a name is accepted or the dialog is left; declining to replace a file reopens
    // it.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        QString chosen = dialog.selectedFiles().front();
        const QString ending = endingOf(dialog.selectedNameFilter());
        const bool known = std::any_of(endings.begin(), endings.end(),
                                       [&chosen](const QString& e) { return chosen.endsWith(e, Qt::CaseInsensitive); });
        // "survey.v2" under the CSV filter becomes "survey.v2.csv"; "data.CSV" stays as it is,
        // since the test ignores case.
        if (!known && !ending.isEmpty())
            chosen += "." + ending;
        const QFileInfo file(chosen);
        if (!file.exists() ||
            QMessageBox::question(dialog.parentWidget(), qs(question.title),
                                  QObject::tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName())) ==
                QMessageBox::Yes)
            return pathBytes(chosen);
    }
}

std::optional<vrex::FormAnswer> askForm(const vrex::FormQuestion& question)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(qs(question.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(qs(question.prompt));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    // A free text a line edit; one of a list a combo box, its text the item chosen.
    std::vector<QWidget*> fields;
    std::vector<QLabel*> reasons; // under each field, shown while its text is refused
    for (std::size_t i = 0; i < question.labels.size(); ++i) {
        const QString text = i < question.texts.size() ? qs(question.texts[i]) : QString();
        QWidget* field = nullptr;
        // A field with a non-empty option list becomes a combo box; otherwise, and beyond the end
        // of the options, it becomes a line edit.
        if (i < question.options.size() && !question.options[i].empty()) {
            auto* list = new QComboBox;
            for (const std::string& item : question.options[i])
                list->addItem(qs(item));
            // findText gives -1 when the given text is no item, which selects the first item.
            list->setCurrentIndex(std::max(0, list->findText(text)));
            field = list;
        } else {
            field = new QLineEdit(text);
        }
        auto* reason = new QLabel;
        reason->setObjectName(QStringLiteral("refusal%1").arg(i));
        reason->setWordWrap(true);
        reason->hide();
        // Under the field, so that a long reason neither squeezes it nor is cut.
        auto* cell = new QVBoxLayout;
        cell->addWidget(field);
        cell->addWidget(reason);
        form->addRow(qs(question.labels[i]), cell);
        fields.push_back(field);
        reasons.push_back(reason);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    std::optional<std::size_t> chosen;
    // Reads every field in its current state, in label order, tagged with the button index.
    const auto answerAsTyped = [&fields](std::size_t choice) {
        vrex::FormAnswer answer;
        answer.choice = choice;
        for (QWidget* field : fields) {
            if (auto* list = qobject_cast<QComboBox*>(field))
                answer.texts.push_back(list->currentText().toStdString());
            else
                answer.texts.push_back(qobject_cast<QLineEdit*>(field)->text().toStdString());
        }
        return answer;
    };
    const auto selectAll = [](QWidget* field) {
        field->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
    };
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        QPushButton* button = buttons->addButton(qs(question.choices[i]), QDialogButtonBox::AcceptRole);
        if (i == 0)
            button->setDefault(true);
        // Captures the dialog's locals by reference; they outlive the clicks because exec runs
        // inside this function.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, i] {
            const std::optional<vrex::FieldRefusal> refused =
                question.check ? question.check(answerAsTyped(i)) : std::nullopt;
            // Shows the reason only under the refused field and clears the rest, so an earlier
            // reason vanishes on the next try.
            for (std::size_t f = 0; f < reasons.size(); ++f) {
                const bool here = refused && refused->field == f;
                reasons[f]->setText(here ? qs(refused->reason) : QString());
                reasons[f]->setVisible(here);
            }
            // A refusal keeps the dialog open with the field focused and its text selected; a
            // refusal naming no existing field lets the answer through.
            if (refused && refused->field < fields.size()) {
                selectAll(fields[refused->field]);
                dialog.adjustSize();
                return;
            }
            chosen = i;
            dialog.accept();
        });
    }
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (!fields.empty())
        selectAll(fields.front());
    // chosen is set only by a choice button, so closing the dialog or pressing Cancel gives no
    // answer.
    if (dialog.exec() != QDialog::Accepted || !chosen)
        return std::nullopt;
    // The widgets still live here, so the answer is read again as the dialog left them.
    return answerAsTyped(*chosen);
}

std::optional<std::size_t> chooseCommand(const std::vector<std::string>& items)
{
    QMenu menu(QApplication::activeWindow());
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addAction(qs(items[i]))->setData(qulonglong(i));
    // Each action carries its item's index as data; a menu closed without a choice returns null.
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    return std::size_t(chosen->data().toULongLong());
}

void showInformation(const std::string& title, const std::string& text)
{
    // Blocks until the single Close button is pressed or the box is closed.
    QMessageBox box(QMessageBox::Information, qs(title), qs(text), QMessageBox::Close, QApplication::activeWindow());
    box.exec();
}

void copyText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

} // namespace vrex::qt
