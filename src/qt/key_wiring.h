#pragma once
// The key table's keys as shortcuts of their windows: a button's keys click
// it, a command's keys run its handler.

#include "qt/control_mirror.h"
#include "qt/window_registry.h"
#include "shell/control_table.h"

#include <QObject>

#include <functional>

namespace vrex::qt {

// runHandler: how the front runs a core handler as one event.
void wireKeys(WindowRegistry& windows, const ControlMirror& controls, QObject* context,
              const std::function<void(vrex::Handler)>& runHandler);

} // namespace vrex::qt
