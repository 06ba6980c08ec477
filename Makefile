# Vrex graphics. `make` builds into build/; `make run` and `make test` also
# install any missing Debian packages first.

BUILD := build
JOBS ?= $(shell nproc)

.PHONY: all deps configure run test package sanitize bench lint clean windows-deps windows windows-test windows-package

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	tools/install-deps.sh

configure:
	@[ -f $(BUILD)/build.ninja ] || cmake --preset default

run: deps all
	$(BUILD)/vrex-graphics

test: deps all
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Debian package, build/vrex-graphics_VERSION_ARCH.deb.
package: deps all
	cmake --build $(BUILD) --target package

sanitize: deps
	@[ -f build-sanitize/build.ninja ] || cmake --preset sanitize
	cmake --build build-sanitize -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# Release build; medians of 9 repetitions on the offscreen platform, the
# repetitions of all benchmarks run in a random order so that a drift in the
# machine's speed weighs on each side of a ratio alike. The last lines are
# the ratios the targets are set on.
BENCH_JSON := build-release/bench/results.json
bench: deps
	@[ -f build-release/build.ninja ] || cmake --preset release
	cmake --build build-release -j $(JOBS) --target vrex_bench
	QT_QPA_PLATFORM=offscreen build-release/bench/vrex_bench --benchmark_repetitions=9 \
	  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_out=$(BENCH_JSON) --benchmark_out_format=json
	@python3 bench/report.py $(BENCH_JSON)

# 64-bit Windows, cross-compiled with MinGW-w64 into build-windows/; the
# program with what it needs gathered in build-windows/vrex-graphics/. Qt for
# MinGW comes from the tarball beside the project (docs/windows.md), unpacked into
# the build tree.
WINDOWS_BUILD := build-windows
# Beside the project, unless QT_MINGW_TARBALL names another.
QT_MINGW_TARBALL ?= ../shared/windows/qt6.4.2-mingw64.tar.xz

windows-deps:
	tools/install-deps.sh windows

windows: windows-deps
	@[ -f $(WINDOWS_BUILD)/qt6-mingw64/bin/Qt6Core.dll ] || { \
	  [ -f $(QT_MINGW_TARBALL) ] || { echo "No Qt for MinGW at $(QT_MINGW_TARBALL): see docs/windows.md" >&2; exit 1; }; \
	  mkdir -p $(WINDOWS_BUILD) && tar -C $(WINDOWS_BUILD) -xf $(QT_MINGW_TARBALL); }
	@[ -f $(WINDOWS_BUILD)/build.ninja ] || cmake --preset windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The Windows build's tests under Wine, on a fresh Wine prefix made in the
# build folder.
windows-test: windows
	rm -rf $(WINDOWS_BUILD)/wine-prefix $(WINDOWS_BUILD)/wine-prefix.home
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# The Windows installer, build-windows/vrex-graphics-VERSION-win64.exe, and a
# .zip of the same folder beside it; then their sizes and the installed one's
# (the folder with the uninstaller), in MB of 10^6 bytes as Windows' lists of
# programs count them.
windows-package: windows
	cmake --build $(WINDOWS_BUILD) --target package
	@size() { du -sb --apparent-size "$$@" | awk '{ s += $$1 } END { printf "%.1f MB", s / 1e6 }'; }; \
	  installer=$$(ls $(WINDOWS_BUILD)/vrex-graphics-*-win64.exe); zip=$${installer%.exe}.zip; \
	  echo "installed folder (without its uninstaller): $$(size $(WINDOWS_BUILD)/vrex-graphics)"; \
	  echo "installer $$(basename $$installer): $$(size $$installer)"; \
	  echo "zip $$(basename $$zip): $$(size $$zip)"

clean:
	rm -rf $(BUILD) build-sanitize build-release $(WINDOWS_BUILD)

LINT_SOURCES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'app/*.cpp' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')
# Files for Windows alone are not in the Linux build's compile database.
TIDY_SOURCES = $(filter-out %_windows.cpp,$(shell git ls-files 'src/*.cpp' 'app/*.cpp' 'tools/*.cpp'))

lint: configure
	clang-format --dry-run -Werror $(LINT_SOURCES)
	cmake --build $(BUILD) -j $(JOBS)
	clang-tidy -p $(BUILD) --quiet $(TIDY_SOURCES)
