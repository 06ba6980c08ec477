#include "qt/dialogs.h"

#include "qt/system_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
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
    // The ending of the filter chosen, when the name typed has none: added
    // by the dialog, so that its question before replacing a file names the
    // file that will be written.
    const auto endingOf = [](const QString& filter) {
        const qsizetype star = filter.indexOf("*.");
        if (star < 0)
            return QString();
        QString ending = filter.mid(star + 2);
        const qsizetype end = ending.indexOf(QRegularExpression("[ );]"));
        return end < 0 ? ending : ending.left(end);
    };
    dialog.setDefaultSuffix(endingOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, endingOf](const QString& filter) { dialog.setDefaultSuffix(endingOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return pathBytes(dialog.selectedFiles().front());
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
    std::vector<QWidget*> fields;
    for (std::size_t i = 0; i < question.labels.size(); ++i) {
        const QString text = i < question.texts.size() ? qs(question.texts[i]) : QString();
        if (i < question.options.size() && !question.options[i].empty()) {
            auto* list = new QComboBox;
            for (const std::string& item : question.options[i])
                list->addItem(qs(item));
            list->setCurrentIndex(std::max(0, list->findText(text)));
            form->addRow(qs(question.labels[i]), list);
            fields.push_back(list);
            continue;
        }
        auto* field = new QLineEdit(text);
        form->addRow(qs(question.labels[i]), field);
        fields.push_back(field);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        QPushButton* button = buttons->addButton(qs(question.choices[i]), QDialogButtonBox::AcceptRole);
        if (i == 0)
            button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&chosen, &dialog, i] {
            chosen = i;
            dialog.accept();
        });
    }
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (!fields.empty()) {
        fields.front()->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(fields.front()))
            line->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted || !chosen)
        return std::nullopt;
    vrex::FormAnswer answer;
    answer.choice = *chosen;
    for (QWidget* field : fields) {
        if (auto* list = qobject_cast<QComboBox*>(field))
            answer.texts.push_back(list->currentText().toStdString());
        else
            answer.texts.push_back(qobject_cast<QLineEdit*>(field)->text().toStdString());
    }
    return answer;
}

std::optional<std::size_t> chooseCommand(const std::vector<std::string>& items)
{
    QMenu menu(QApplication::activeWindow());
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addAction(qs(items[i]))->setData(qulonglong(i));
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    return std::size_t(chosen->data().toULongLong());
}

void showInformation(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Information, qs(title), qs(text), QMessageBox::Close, QApplication::activeWindow());
    box.exec();
}

void copyText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

} // namespace vrex::qt
