#include "app/desktop/AboutText.h"

namespace zelmo::desktop {

std::string versionText() {
  return ZELMO_VERSION;
}

std::string aboutText(const std::string& gameLine, const std::string& builtWith) {
  return "Zelmo " + versionText() + "\n" + gameLine + "\n\n" + builtWith +
         "\n"
         // Names and licence names only, one library a line: no English words in another
         // language's card.
         "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer — zlib\n"
         "FreeType — FTL\n"
         "HarfBuzz — MIT\n"
         "FriBidi — LGPL 2.1\n"
         "libunibreak — zlib\n"
         "double-conversion — BSD\n"
         "pugixml — MIT\n"
         "fontconfig — MIT\n"
         "Smiley Sans — OFL 1.1\n"
         "Noto — OFL 1.1\n"
         "DejaVu — Bitstream Vera";
}

}  // namespace zelmo::desktop
