#!/usr/bin/env python3
"""Reads the manifest back out of the shipped vrex-graphics.exe and checks
what Windows will find in it: UTF-8 as the active code page, long paths,
the supported Windows versions, and per-monitor DPI awareness (v2, with the
older setting for systems before it).
Usage: windows_manifest_test.py WRESTOOL PROGRAM.exe"""
import subprocess
import sys
import xml.etree.ElementTree as ET

wrestool, program = sys.argv[1:3]
ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
SMI2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SMI2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SMI2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
WINDOWS_7_TO_11 = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}

# Type 24 is RT_MANIFEST; an .exe's own manifest has the name 1.
listing = subprocess.run([wrestool, "-l", "-t", "24", program], capture_output=True, text=True, check=True).stdout
names = [line for line in listing.splitlines() if line.strip()]
if len(names) != 1 or "--name=1 " not in names[0] + " ":
    sys.exit(f"FAIL: expected one manifest named 1 in {program}, found:\n{listing}")
raw = subprocess.run([wrestool, "-x", "--raw", "-t", "24", "-n", "1", program], capture_output=True, check=True).stdout
root = ET.fromstring(raw)
if root.tag != ASM1 + "assembly":
    sys.exit(f"FAIL: the manifest's root is {root.tag}")

failures = []


def setting(namespace, name):
    found = root.findall(f"{ASM3}application/{ASM3}windowsSettings/{namespace}{name}")
    return [e.text.strip() if e.text else "" for e in found]


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: {got!r}, not {wanted!r}")


expect("activeCodePage", setting(SMI2019, "activeCodePage"), ["UTF-8"])
expect("longPathAware", [v.lower() for v in setting(SMI2016, "longPathAware")], ["true"])
expect("dpiAwareness", setting(SMI2016, "dpiAwareness"), ["PerMonitorV2"])
expect("dpiAware", setting(SMI2005, "dpiAware"), ["true/pm"])
supported = {e.get("Id", "").lower() for e in root.findall(f"{COMPAT}compatibility/{COMPAT}application/{COMPAT}supportedOS")}
for guid, system in WINDOWS_7_TO_11.items():
    if guid not in supported:
        failures.append(f"supportedOS lacks {system} {guid}")
level = root.find(f"{ASM3}trustInfo/{ASM3}security/{ASM3}requestedPrivileges/{ASM3}requestedExecutionLevel")
if level is None or level.get("level") != "asInvoker":
    failures.append("requestedExecutionLevel is not asInvoker: the program would ask for rights it needs not")

if failures:
    sys.exit("FAIL: " + "\n      ".join(failures))
print("the manifest of", program, "asks for UTF-8, long paths, Windows 7 to 11 and per-monitor DPI v2")
