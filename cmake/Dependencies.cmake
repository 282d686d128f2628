# Every library the build uses, found once for the whole tree. Each is REQUIRED: a missing one
# stops the configure step and names its Debian package (scripts/packages/*.txt).
find_package(GTest REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(double-conversion CONFIG REQUIRED)
# Pictures decoded straight into the software renderer's textures (engine/backends/sdl/PngTexture).
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(fribidi REQUIRED IMPORTED_TARGET GLOBAL fribidi)
add_library(FriBidi::FriBidi ALIAS PkgConfig::fribidi)
pkg_check_modules(libunibreak REQUIRED IMPORTED_TARGET GLOBAL libunibreak)
add_library(Unibreak::Unibreak ALIAS PkgConfig::libunibreak)
if(ZELMO_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The JNI layer and its test need a JDK. Debian has no default-java link unless default-jdk is
# installed; take the JDK that javac belongs to.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(ZELMO_JAVAC javac REQUIRED)
  file(REAL_PATH "${ZELMO_JAVAC}" javac_path)
  cmake_path(GET javac_path PARENT_PATH javac_bin)
  cmake_path(GET javac_bin PARENT_PATH JAVA_HOME)
endif()
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
