# The libraries of the browser build, from the prefix that scripts/web-deps.sh fills. Each is an
# imported target under the name the desktop's Debian packages give it, linked by full path:
# emcc would turn "-lSDL2_mixer" into a port that it downloads.
if(NOT ZELMO_WEB_DEPS)
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/web-deps.sh --print-prefix
    OUTPUT_VARIABLE ZELMO_WEB_DEPS OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT EXISTS ${ZELMO_WEB_DEPS}/.complete)
  message(FATAL_ERROR "The browser's libraries are not built at ${ZELMO_WEB_DEPS}: "
    "run bash scripts/web-deps.sh (or bash scripts/web.sh --build-only) first.")
endif()
set(ZELMO_WEB_DEPS ${ZELMO_WEB_DEPS} CACHE PATH "prefix of the browser's libraries" FORCE)

function(zelmo_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${ZELMO_WEB_DEPS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${ZELMO_WEB_DEPS}/include;${ZELMO_WEB_DEPS}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

zelmo_web_library(SDL2::SDL2 libSDL2.a)
zelmo_web_library(zelmo_web_freetype libfreetype.a)
zelmo_web_library(zelmo_web_harfbuzz libharfbuzz.a zelmo_web_freetype)
zelmo_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
zelmo_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 zelmo_web_harfbuzz zelmo_web_freetype)
zelmo_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
zelmo_web_library(pugixml::pugixml libpugixml.a)
zelmo_web_library(double-conversion::double-conversion libdouble-conversion.a)
zelmo_web_library(FriBidi::FriBidi libfribidi.a)
