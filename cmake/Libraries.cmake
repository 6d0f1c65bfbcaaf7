find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image libpng x11 freetype2 stb openal sndfile libcurl)

pkg_check_modules(Bake REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 cairo libpng)

find_package(GTest REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
# The tests make the certificates of their https servers.
find_package(OpenSSL REQUIRED)
# And read what the game's window shows.
pkg_check_modules(TestDisplay REQUIRED IMPORTED_TARGET x11)
