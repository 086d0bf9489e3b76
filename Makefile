# The two commands of the README: `make play` and `make test`.
BUILD ?= build
# At most 4 jobs: fast enough, and fair on a shared machine.
JOBS ?= $(shell n=$$(nproc); echo $$(( n < 4 ? n : 4 )))
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: play test build configure bench clean install uninstall deb web serve test-web

configure:
	@scripts/deps.sh $(DEPS)
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELOOP_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@scripts/play.sh $(BUILD) $(ARGS)

test: DEPS = test
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Installs under PREFIX (DESTDIR is honoured, for staging a package).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

uninstall: build
	@scripts/uninstall.sh $(BUILD) $(PREFIX)

deb: DEPS = deb
deb: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls hueloop_*.deb
	@lintian --tag-display-limit 0 $(BUILD)/hueloop_*.deb && echo "lintian: clean"

# The game for the browser, in build-web/ (web/build.sh); the desktop build
# makes its content.
WEB ?= build-web
web: build
	@scripts/deps.sh web
	@web/build.sh $(BUILD) $(WEB)

serve: web
	@node web/serve.mjs $(WEB)/site $(or $(PORT),8080)

test-web: web
	@web/test.sh $(BUILD) $(WEB)

bench: build
	@$(BUILD)/hueloop_bench $(ARGS)

clean:
	@rm -rf $(BUILD) $(WEB)
