# Every dependency comes from a Debian package; tools/install-deps lists them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# pugixml and libsodium are linked from their archives where the packages ship them: each
# shared library the game starts with is one more file for the loader to map and relocate
# before main, and the title needs neither.
if(TARGET pugixml::static)
  get_target_property(qm_pugixml_archive pugixml::static IMPORTED_LOCATION_NONE)
  if(qm_pugixml_archive AND EXISTS ${qm_pugixml_archive})
    set_target_properties(pugixml::pugixml PROPERTIES INTERFACE_LINK_LIBRARIES pugixml::static)
  endif()
endif()
find_library(QM_SODIUM_ARCHIVE NAMES libsodium.a HINTS ${SODIUM_LIBRARY_DIRS} NO_CACHE)
if(QM_SODIUM_ARCHIVE)
  set_target_properties(PkgConfig::SODIUM PROPERTIES INTERFACE_LINK_LIBRARIES "${QM_SODIUM_ARCHIVE};Threads::Threads")
endif()
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The window keeps the X display's errors from ending the game (platform/window/DisplayGuard).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# 2.20 shapes text with HarfBuzz: Arabic joined, Hebrew and Arabic right to left.
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf>=2.20)
if(QM_BENCH)
  find_package(benchmark REQUIRED)
endif()
