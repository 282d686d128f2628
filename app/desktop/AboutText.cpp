/*
 * Builds the version string and the about page's text: the caller hands in the translated lines,
 * while the library names and licences are fixed here and read the same in each language.
 */
#include "app/desktop/AboutText.h"

namespace zelmo::desktop {

std::string versionText() {
  return ZELMO_VERSION;
}

std::string aboutText(const std::string& gameLine, const std::string& builtWith) {
  return "Zelmo " + versionText() + "\n" + gameLine + "\n\n" + builtWith +
         "\n"
         "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer: zlib licence\n"
         "FreeType: FreeType licence; HarfBuzz: MIT licence\n"
         "pugixml: MIT licence; fontconfig: MIT licence\n"
         "Smiley Sans font: SIL Open Font License 1.1\n"
         "Noto system fonts: SIL Open Font License 1.1\n"
         "DejaVu system fonts: Bitstream Vera licence";
}

}  // namespace zelmo::desktop
