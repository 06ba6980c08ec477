#pragma once
// The command table's keys as shortcuts of their windows: a command button's
// keys click it, any other command's keys run it.

#include "qt/control_mirror.h"
#include "qt/window_registry.h"
#include "shell/command_table.h"

#include <QObject>

#include <functional>

namespace vrex::qt {

// runCommand: how the front runs a command as one event.
void wireKeys(WindowRegistry& windows, const ControlMirror& controls, QObject* context,
              const std::function<void(vrex::Command)>& runCommand);

} // namespace vrex::qt
