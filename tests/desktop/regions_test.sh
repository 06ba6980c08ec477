#!/usr/bin/env bash
# From boundaries to a model on a real desktop (Xvfb at 1366 x 768,
# openbox), with real keys and clicks: with snapping on, a ground surface
# and a boundary are traced from near the canvas's left edge to near its
# right one, where the box's sides take them; both are named in Ctrl+L's
# dialog. F7 opens the check beside the main window; Ctrl+M and a click inside
# the lower region name it in its dialog; Ctrl+Shift+E exports for analysis
# to a DXF typed in the save dialog, which ezdxf reads back: its audit finds
# no error, the units are feet, and the two regions are closed polylines on
# the layers of their materials, the lines open ones on their kinds'.
#
#   regions_test.sh EDITOR
set -uo pipefail

editor=$(realpath "$1")
. "$(dirname "$0")/desktop_session.sh"

unset QT_QPA_PLATFORMTHEME
start_desktop 1366x768
mkdir -p "$work/out"

start_editor
click_main 890 600 # the bare surface: the main window has the keys
keys s             # snapping, to the box's edges as well

trace() { # NAME LETTER X Y X Y ...
  local name=$1 letter=$2
  shift 2
  keys 1
  while [ $# -gt 0 ]; do
    click_canvas "$1" "$2"
    shift 2
  done
  name_line "$name" "$letter"
  keys 3
}
trace Ground g 4 60 400 50 781 70
trace "Top of clay" b 3 220 400 240 780 200

keys F7
within 10 eval 'wmctrl -l | grep -q "Check the regions"' || fail "F7 showed no check"
click_main 890 600 # back to the main window, the check left open beside it

keys ctrl+m
click_canvas 400 350
answer "Stiff clay"

keys ctrl+shift+e
answer "$work/out/model.dxf"
within 5 test -s "$work/out/model.dxf" || fail "Ctrl+Shift+E wrote no model: $(tail -3 "$work/editor.log")"

/usr/bin/python3 - "$work/out/model.dxf" <<'PY' || fail "the model DXF is not as traced"
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
polylines = list(doc.modelspace().query("LWPOLYLINE"))
regions = sorted(e.dxf.layer for e in polylines if e.closed)
lines = sorted(e.dxf.layer for e in polylines if not e.closed)
ok = not auditor.has_errors and doc.header["$INSUNITS"] == 2 and doc.dxfversion == "AC1015"
ok = ok and regions == ["Stiff_clay", "below_Ground"] and lines == ["BOUNDARY", "GROUND_SURFACE"]
if not ok:
    print(auditor.errors, doc.header["$INSUNITS"], regions, lines)
sys.exit(0 if ok else 1)
PY

click_main 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"

[ "$failed" -eq 0 ] && echo "regions test passed"
exit "$failed"
