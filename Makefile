# Tavorine: the two everyday commands are `make run` and `make test`.
# Each installs what it needs first (scripts/install-deps.sh, idempotent). `make run` builds the
# program alone; `make test` builds the rest (tests, tools, benchmark) and runs the suite.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
RELEASE_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = reading writings decimalnotation significantdigits
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')

.PHONY: deps configure build build-all run screenshots test test-sanitize fuzz format format-check \
        package bench windows windows-test clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The program and the libraries it links, nothing else.
build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tavorine

# Everything: the program, every test executable, the tools and the benchmark.
build-all: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Tavorine needs a desktop session (no DISPLAY or WAYLAND_DISPLAY here); start it from one, or run: xvfb-run make run"; \
	  exit 1; \
	fi
	@./$(BUILD)/tavorine

# Every window rendered to PNG at its drawn size, calculators with a worked example filled in.
screenshots: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tavorine_screenshots
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/tavorine_screenshots $(BUILD)/screenshots

test: build-all
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVORINE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The number library and the uncertainty engine under libFuzzer: the seeds and past failures
# first, then FUZZ_SECONDS of fuzzing per target. A failing input is left in $(FUZZ_BUILD); copy
# it into fuzz/regressions/<target>/ so that it is run every time from then on.
fuzz: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@cd $(FUZZ_BUILD) && ctest --output-on-failure
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target fuzz/regressions/$$target; \
	  echo "fuzzing $$target for $(FUZZ_SECONDS) s"; \
	  ./$(FUZZ_BUILD)/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=0 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$target- $(FUZZ_BUILD)/corpus/$$target fuzz/corpus/$$target \
	    2>$(FUZZ_BUILD)/$$target.log || { tail -40 $(FUZZ_BUILD)/$$target.log; exit 1; }; \
	done

format:
	@clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES)

# A Release build, stripped, packaged, then checked as Debian would: lintian, the desktop entry,
# the metainfo, and the list of what the package installs.
package: deps
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all \
	  CXXFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  LDFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	    $(if $(MAINTAINER),"-DTAVORINE_MAINTAINER=$(MAINTAINER)") >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)
	@cd $(RELEASE_BUILD) && cpack -G DEB >/dev/null
	@desktop-file-validate resources/org.tavorine.Tavorine.desktop
	@appstreamcli validate --no-net --pedantic resources/org.tavorine.Tavorine.metainfo.xml >/dev/null
	@dpkg-deb --contents $(RELEASE_BUILD)/tavorine_*.deb
	@lintian --fail-on error,warning $(RELEASE_BUILD)/tavorine_*.deb

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tavorine_bench
	@QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./$(BUILD)/bench/tavorine_bench

# The Windows release, cross-built here: Qt for Windows is built once into
# ${XDG_CACHE_HOME:-~/.cache}/tavorine (about an hour of processor time, resumed where it stopped),
# then the program, its installer and its portable zip in $(WINDOWS_BUILD).
windows:
	@JOBS=$(JOBS) bash scripts/windows/build.sh $(WINDOWS_BUILD)

# The whole suite cross-built and run under Wine, on the offscreen platform.
windows-test:
	@JOBS=$(JOBS) bash scripts/windows/test.sh $(WINDOWS_BUILD)

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(WINDOWS_BUILD)
