#include "qt/key_wiring.h"

#include <QKeySequence>
#include <QList>
#include <QShortcut>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrex::qt {

namespace {

QList<QKeySequence> keySequences(std::span<const std::string_view> keys)
{
    QList<QKeySequence> sequences;
    for (std::string_view key : keys)
        sequences.append(QKeySequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                                      QKeySequence::PortableText));
    return sequences;
}

// Window context: the keys work whatever control of the window has the
// focus, and a shortcut takes the key before that control sees it.
QShortcut* windowShortcut(QWidget* window, std::span<const std::string_view> keys)
{
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keySequences(keys));
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

} // namespace

void wireKeys(WindowRegistry& windows, const ControlMirror& controls, QObject* context,
              const std::function<void(Command)>& runCommand)
{
    for (const CommandRow& row : commandTable()) {
        if (row.keys.empty())
            continue;
        for (std::string_view name : row.windows) {
            QWidget* window = windows.window(name);
            if (!window)
                throw std::logic_error("no window " + std::string(name) + " for its keys");
            QShortcut* shortcut = windowShortcut(window, row.keys);
            if (row.rule.when == RunsWhen::ButtonEnabled) {
                // A held key is one click, as a held mouse button is; click()
                // does nothing while the button is disabled.
                shortcut->setAutoRepeat(false);
                QObject::connect(shortcut, &QShortcut::activated, controls.button(row.button), &QAbstractButton::click);
            } else {
                const Command command = row.command;
                QObject::connect(shortcut, &QShortcut::activated, context,
                                 [runCommand, command] { runCommand(command); });
            }
        }
    }
}

} // namespace vrex::qt
