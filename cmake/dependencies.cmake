find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name IN ITEMS fmt spdlog sdl2 SDL2_ttf SDL2_image glesv2 bullet openal stb libenet libcurl cpp-httplib
                      sqlite3 libsodium libsecret-1 gmock)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
