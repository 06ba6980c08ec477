#include "qt/dialogs.h"

#include "qt/system_text.h"

#include <QApplication>
#include <QClipboard>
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
#include <QVBoxLayout>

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
    // The ending of the filter chosen, when the name typed has none.
    dialog.setDefaultSuffix("csv");
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.dxf") ? "dxf" : "csv");
    });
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
    std::vector<QLineEdit*> fields;
    std::vector<QLabel*> reasons; // under each field, shown while its text is refused
    for (std::size_t i = 0; i < question.labels.size(); ++i) {
        auto* field = new QLineEdit(i < question.texts.size() ? qs(question.texts[i]) : QString());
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
    const auto answerAsTyped = [&fields](std::size_t choice) {
        vrex::FormAnswer answer;
        answer.choice = choice;
        for (QLineEdit* field : fields)
            answer.texts.push_back(field->text().toStdString());
        return answer;
    };
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        QPushButton* button = buttons->addButton(qs(question.choices[i]), QDialogButtonBox::AcceptRole);
        if (i == 0)
            button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, i] {
            const std::optional<vrex::FieldRefusal> refused = question.check(answerAsTyped(i));
            for (std::size_t f = 0; f < reasons.size(); ++f) {
                const bool here = refused && refused->field == f;
                reasons[f]->setText(here ? qs(refused->reason) : QString());
                reasons[f]->setVisible(here);
            }
            if (refused && refused->field < fields.size()) {
                fields[refused->field]->setFocus();
                fields[refused->field]->selectAll();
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
    if (!fields.empty()) {
        fields.front()->setFocus();
        fields.front()->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted || !chosen)
        return std::nullopt;
    return answerAsTyped(*chosen);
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
