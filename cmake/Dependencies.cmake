# Every dependency comes from a Debian package; tools/install-deps lists them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The window keeps the X display's errors from ending the game (platform/window/DisplayGuard).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# 2.20 shapes text with HarfBuzz: Arabic joined, Hebrew and Arabic right to left.
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf>=2.20)
if(QM_BENCH)
  find_package(benchmark REQUIRED)
endif()
