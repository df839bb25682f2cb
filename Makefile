# Plotvane: the two commands of the README, and a few more for developers.
#   make demo   build, then write example charts into out/
#   make test   install what is missing, build, run every suite (also under ASan/UBSan and a
#               comma-decimal locale)
#   make package  the Debian package (README, "Install")
# CMAKE_FLAGS (e.g. CMAKE_FLAGS=-DPLOTVANE_WERROR=ON) goes to every configure; a build folder is
# configured again, from a fresh cache, whenever its arguments differ from the last time
# (scripts/configure).

JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
CMAKE_FLAGS ?=

.PHONY: all deps configure build demo test unit-test asan-test locale-test bench fuzz format clean

all: build

deps:
	@bash scripts/install-deps

configure:
	@scripts/configure $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

CLI = $(BUILD)/cli/plotvane-cli

# One world per chart type from the example definitions, and a picture of each when the tool
# can draw them; the program too, to look at them in.
demo: deps configure
	cmake --build $(BUILD) --target plotvane-cli plotvane -j $(JOBS)
	@mkdir -p out
	@for v in examples/*.vrd; do \
		n=$$(basename $$v .vrd); \
		$(CLI) render $$v -o out/$$n.wrl >/dev/null || exit 1; \
		if $(CLI) snapshot --help >/dev/null 2>&1; then \
			$(CLI) snapshot out/$$n.wrl -o out/$$n.png >/dev/null 2>&1 || echo "no picture of $$n"; \
		fi; \
	done
	@echo "Example charts written to $(CURDIR)/out/:"
	@ls out
	@echo "To look at one in the program:  $(BUILD)/app/plotvane out/column.wrl"

# The Debian package, $(BUILD)/plotvane_<version>_<arch>.deb (scripts/check-package tries it).
.PHONY: package
package: deps configure
	cmake --build $(BUILD) --target package -j $(JOBS)

test: deps
	$(MAKE) build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) asan-test
	$(MAKE) locale-test

# The unit tests alone: the quick round while working on the core.
unit-test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The unit tests (with the replayed fuzz corpus) and the widget tests again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer. Leaks inside Qt and fontconfig are suppressed
# (tests/lsan.supp); the viewer tests stay out (Mesa's llvmpipe under ASan), and so they, the
# program, which only they start, and the manual pages (made from the programs' --help) are not
# built here.
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
asan-test:
	@scripts/configure $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOTVANE_SANITIZE=ON \
		-DPLOTVANE_GUI=ON -DPLOTVANE_VIEWER_TESTS=OFF -DPLOTVANE_MANPAGES=OFF \
		$(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS) -L unit
	cd $(ASAN_BUILD) && $(ASAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L widget

# The unit tests once more under a locale whose decimal separator is a comma.
locale-test: build
	cd $(BUILD) && LC_ALL=de_DE.UTF-8 ctest --output-on-failure -j $(JOBS) -L unit

# Each fuzz target for FUZZ_SECONDS, built with clang, libFuzzer and the sanitizers. New inputs
# land in build-fuzz/corpus/<target>/, crashes in build-fuzz/crashes/<target>/; the kept corpus
# in tests/fuzz/corpus/ seeds every run.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= datafile vrd world
fuzz: deps
	@scripts/configure $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
		-DPLOTVANE_SANITIZE=ON -DPLOTVANE_GUI=OFF -DPLOTVANE_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashes/$$t && \
		echo "fuzz_$$t: $(FUZZ_SECONDS) s" && \
		$(FUZZ_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/crashes/$$t/ -timeout=30 -rss_limit_mb=4096 \
			$(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

bench: deps
	@scripts/configure $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTVANE_BENCH=ON \
		$(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do \
		[ -x "$$b" ] || continue; \
		case "$$b" in \
			*bench_windows|*bench_wizard_surface|*bench_startup) xvfb-run -a -s "-screen 0 1600x1200x24" "$$b" || exit 1;; \
			*) "$$b" || exit 1;; \
		esac; \
	done
	node bench/web/page-speed.mjs --cli $(BENCH_BUILD)/cli/plotvane-cli \
		--modules $(BENCH_BUILD)/web/npm/node_modules

format:
	find base data definition vrml charts wizard platform cli app viewer controls tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

# Every build folder of this Makefile and of .ci/run, under their default names and the ones given
# on this command line, and the example charts.
BUILD_FOLDERS = $(sort build build-asan build-bench build-fuzz build-ci build-ci-asan \
	$(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD))
clean:
	rm -rf $(BUILD_FOLDERS) out
