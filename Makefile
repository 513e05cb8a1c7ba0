# Entry points for developers and CI. Every target first makes sure the Debian packages are there.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
WEB_BUILD  ?= build-web
# What make web writes: the whole site (the web IDE as index.html, the minimal runner run.html,
# the WebAssembly core beside them); the core alone goes to WEB_CORE first.
WEB_OUT    ?= $(BUILD)/web
WEB_CORE   ?= $(BUILD)/web-core
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# Where `make install` and `make install-user` put the programs and the desktop files.
PREFIX      ?= /usr/local
USER_PREFIX ?= $(HOME)/.local

PACKAGES = cmake ninja-build g++ make qt6-base-dev qt6-multimedia-dev libgl-dev libx11-dev \
           libgtest-dev libgmock-dev libbenchmark-dev ccache clang libclang-rt-14-dev \
           fonts-dejavu-core fonts-liberation2 python3 clang-format \
           librsvg2-bin dpkg-dev file lintian appstream man-db desktop-file-utils \
           pulseaudio pulseaudio-utils \
           qt6-svg-dev poppler-utils lua5.4 parallel locales libgif-dev libwebp-dev \
           qt6-tools-dev qt6-l10n-tools qt6-translations-l10n

# The web IDE's tests drive Debian's Chromium (web/ide/tests).
PACKAGES += chromium
# The browser build and its tests: the compiler, and the browser that runs the page.
WEB_PACKAGES = emscripten chromium chromium-driver nodejs

export QT_QPA_PLATFORM ?= offscreen
# emscripten finds its Node modules (acorn) in Debian's folder when another Node is first on PATH.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: all deps web-deps configure build web web-core test run bench web-ide serve-web serve-web-ide asan tsan fuzz clean format format-check programs install install-user deb

all: build

deps web-deps: WANT = $(if $(filter web-deps,$@),$(WEB_PACKAGES),$(PACKAGES))
deps web-deps:
	@missing=""; for p in $(WANT); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  else \
	    echo "Missing packages. Run: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The browser build: its own tree, without Qt; the desktop build's tests drive the page.
$(WEB_BUILD)/build.ninja: | web-deps
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSX_WEB=ON \
	  -DSX_WEB_OUT=$(abspath $(WEB_CORE))

# A tree configured before the core had a folder of its own is pointed at it.
web-core: web-deps $(WEB_BUILD)/build.ninja
	@grep -q '^SX_WEB_OUT:PATH=$(abspath $(WEB_CORE))$$' $(WEB_BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(WEB_BUILD) -DSX_WEB_OUT=$(abspath $(WEB_CORE))
	cmake --build $(WEB_BUILD) -j $(JOBS)

web: web-core web-ide
	node web/ide/build.mjs --out $(WEB_OUT) $(WEB_IDE_ARGS) --core $(WEB_CORE) --core-module ide-core.mjs
	@echo "Wrote $(WEB_OUT)/ (make serve-web serves it on http://127.0.0.1:8030/)"

# The site on http://127.0.0.1:8030/ for trying it in a browser.
serve-web: web
	node web/ide/serve.mjs $(WEB_OUT) 8030

# The browser tests' DevTools client, pinned by tests/web/package-lock.json.
tests/web/node_modules/.package-lock.json: tests/web/package-lock.json | web-deps
	cd tests/web && npm ci --no-audit --no-fund

test: build web web-ide tests/web/node_modules/.package-lock.json
	@mkdir -p $(BUILD)/xdg-runtime && chmod 700 $(BUILD)/xdg-runtime
	cd $(BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg-runtime ctest --output-on-failure -j $(JOBS)

# The web IDE (web/ide) as a static site in $(BUILD)/web-ide: the npm packages fixed by the lock
# file, the command table's vocabulary and the reference made by this build's tools, bundled.
WEB_IDE     = $(BUILD)/web-ide
WEB_IDE_GEN = $(BUILD)/web-ide-gen
WEB_IDE_NPM = web/ide/node_modules/.package-lock.json
WEB_IDE_ARGS = --vocab $(WEB_IDE_GEN)/vocab.json --help $(WEB_IDE_GEN)/help.html --examples examples \
               --icons $(WEB_IDE_GEN)/icons

$(WEB_IDE_NPM): web/ide/package-lock.json web/ide/package.json
	@command -v npm >/dev/null || { echo "web-ide needs Node.js and npm (Node 20 or later)"; exit 1; }
	cd web/ide && npm ci --no-fund --no-audit
	@touch $@

web-ide: configure $(WEB_IDE_NPM)
	cmake --build $(BUILD) -j $(JOBS) --target sxvocab sxhelpc
	@mkdir -p $(WEB_IDE_GEN)/icons
	$(BUILD)/tools/sxvocab > $(WEB_IDE_GEN)/vocab.json
	$(BUILD)/tools/sxhelpc --html help/reference $(WEB_IDE_GEN)/help.html
	for size in 192 512; do rsvg-convert -w $$size -h $$size web/ide/static/icon.svg -o $(WEB_IDE_GEN)/icons/icon-$$size.png; done
	node web/ide/build.mjs --out $(WEB_IDE) $(WEB_IDE_ARGS)

# The web IDE on http://127.0.0.1:8031/ for trying it in a browser.
serve-web-ide: web-ide
	node web/ide/serve.mjs $(WEB_IDE) 8031

EXAMPLE ?= examples/hello.SX
# The IDE on a display (the offscreen default above is for tests, so it is dropped unless the
# caller chose a platform); without one, the headless runner draws the example into a PNG.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(if $(filter file,$(origin QT_QPA_PLATFORM)),env -u QT_QPA_PLATFORM) $(BUILD)/bin/SX $(EXAMPLE); \
	else \
	  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): running $(EXAMPLE) headlessly with sxrun."; \
	  $(BUILD)/bin/sxrun --png $(BUILD)/example.png $(EXAMPLE) && echo "Wrote $(BUILD)/example.png"; \
	fi

bench: deps web tests/web/node_modules/.package-lock.json
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@if [ -x bench/run_programs.sh ]; then bench/run_programs.sh $(BUILD)/bin/sxrun; fi
	@bench/grade_class.sh $(BUILD)/bin 1000
	@echo "== the web IDE with the interpreter (build/web)"; node bench/web_ide_bench.mjs $(WEB_OUT)
	@echo "== the browser build against sxrun"
	@node tests/web/bench.mjs --web $(WEB_OUT) --sxrun $(BUILD)/bin/sxrun --programs bench/programs

asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSX_SANITIZE=address
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	@mkdir -p $(ASAN_BUILD)/xdg-runtime && chmod 700 $(ASAN_BUILD)/xdg-runtime
	cd $(ASAN_BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(ASAN_BUILD)/xdg-runtime ctest --output-on-failure -j $(JOBS)

tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSX_SANITIZE=thread
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	@mkdir -p $(TSAN_BUILD)/xdg-runtime && chmod 700 $(TSAN_BUILD)/xdg-runtime
	cd $(TSAN_BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(TSAN_BUILD)/xdg-runtime \
	  TSAN_OPTIONS="suppressions=$(CURDIR)/tsan.supp die_after_fork=0 $$TSAN_OPTIONS" ctest --output-on-failure -j $(JOBS)

# Builds every fuzz target and runs each for FUZZ_SECONDS on its seeds and the corpus it grew
# before (CI runs them for 20 s). They run in a folder of the build, where the files that
# programs write and the inputs that failed are left.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSX_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@mkdir -p $(FUZZ_BUILD)/run
	@# The targets only: CMake's fuzz_*_autogen folders match the pattern too.
	@for f in $(abspath $(FUZZ_BUILD))/fuzz/fuzz_*; do \
	  [ -f $$f ] && [ -x $$f ] || continue; \
	  name=$$(basename $$f); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  (cd $(FUZZ_BUILD)/run && $$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    $(abspath $(FUZZ_BUILD))/corpus/$$name $(CURDIR)/fuzz/seeds/$$name) || exit 1; \
	done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails when a source file is not as clang-format would leave it (CI runs it before the tests).
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# The installed programs only; the tests and benchmarks are left unbuilt.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target install_programs

# Tells the desktop about the entry and the MIME type under the data folder $(1), with the tools
# that are there. A staged install (DESTDIR) leaves that to the package's own scripts.
define refresh_desktop
	@if [ -z "$(DESTDIR)" ]; then \
	  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(1)/applications"; fi; \
	  if command -v update-mime-database >/dev/null; then update-mime-database "$(1)/mime"; fi; \
	fi
endef

install: programs
	cmake --install $(BUILD) --prefix "$(PREFIX)"
	$(call refresh_desktop,$(PREFIX)/share)

install-user: programs
	cmake --install $(BUILD) --prefix "$(USER_PREFIX)"
	$(call refresh_desktop,$(USER_PREFIX)/share)

# The Debian package of what `make install` installs, in $(BUILD)/, checked by lintian.
deb: programs
	rm -f $(BUILD)/scribbix_*.deb
	cd $(BUILD) && cpack -G DEB
	lintian $(BUILD)/scribbix_*.deb
	@echo "Built: $$(ls $(BUILD)/scribbix_*.deb)  (install with: sudo apt install ./$$(ls $(BUILD)/scribbix_*.deb))"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
