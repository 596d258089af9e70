# Every library comes from a Debian package named in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET librsvg-2.0 cairo gdk-pixbuf-2.0 pangocairo pangoft2 fontconfig)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# The window asks a few things of an X desktop itself.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# SDL's feature macros are the compiler's defaults already, and would keep it from using the precompiled header.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
