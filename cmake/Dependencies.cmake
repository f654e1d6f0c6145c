# Every package here comes from Debian; scripts/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(glm REQUIRED)
# The PNG writer's deflate (a fast level, not the image writer's own).
find_package(ZLIB REQUIRED)
# The room client: Beast's WebSocket over Asio (headers only) and msgpack-c.
find_package(Boost 1.74 REQUIRED)
find_package(msgpack REQUIRED CONFIG)

pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET kissfft-float)
# Room voice's codec.
pkg_check_modules(OPUS REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

if(ORVEX_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # Local HTTP servers for the web client's tests.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(ORVEX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
