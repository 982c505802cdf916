# The outside libraries the framework's data library uses (besides Qt; libcurl,
# libzip and libxlsxwriter are opened when first needed, so only their headers
# are used here):
# found once here for the main build and for the clang builds of the fuzz
# targets that build the data library themselves.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# libzint (barcodes of report layouts) ships neither a pkg-config file nor a
# CMake package that CMake finds by itself.
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY NAMES zint REQUIRED)
add_library(Zint::Zint UNKNOWN IMPORTED)
set_target_properties(Zint::Zint PROPERTIES IMPORTED_LOCATION "${ZINT_LIBRARY}"
                                            INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
