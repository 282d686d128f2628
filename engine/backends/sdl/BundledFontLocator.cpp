/*
 * Chooses a font file for a text by matching its detected language against a list read from disk.
 * faceFor gets the list through entries, which loads it on first use and keeps it, so later
 * changes to the list go unnoticed.
 */
#include "engine/backends/sdl/BundledFontLocator.h"

#include "engine/core/Backends.h"
#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/text/TextScript.h"

#include <fstream>
#include <sstream>

namespace engine::sdl {

BundledFontLocator::BundledFontLocator(std::string listPath) : listPath_(std::move(listPath)) {}

const std::vector<BundledFontLocator::Entry>& BundledFontLocator::entries() {
  if (!loaded_)
    load();
  return entries_;
}

void BundledFontLocator::load() {
  // Set before reading, so a missing list is not tried again and its error is logged once.
  loaded_ = true;
  if (listPath_.empty())
    listPath_ = files().fullPath(kListFile);
  std::ifstream list(listPath_);
  if (listPath_.empty() || !list) {
    Log::error("fonts", "no list of bundled fonts at %s",
               listPath_.empty() ? kListFile : listPath_.c_str());
    return;
  }
  // Without a slash, npos + 1 wraps to 0 and the folder is empty, leaving paths as listed.
  const std::string folder = listPath_.substr(0, listPath_.find_last_of('/') + 1);
  std::string line;
  while (std::getline(list, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Entry entry;
    // Blank and comment-only lines end here, as does a language with no file after it.
    if (!(words >> entry.language >> entry.path))
      continue;
    entry.path = folder + entry.path;
    entries_.push_back(std::move(entry));
  }
  if (entries_.empty())
    Log::error("fonts", "the list of bundled fonts %s names no font", listPath_.c_str());
}

std::optional<FontFace> BundledFontLocator::faceFor(std::string_view utf8,
                                                    std::string_view textLanguage) {
  const std::string language = detectTextScript(utf8, textLanguage).language;
  const Entry* fallback = nullptr;
  for (const Entry& entry : entries()) {
    // A face that the browser is still bringing gives way to the common one meanwhile.
    if (entry.language == language && !ArrivingFiles::pending(entry.path))
      return FontFace{entry.path, 0};
    // The first * entry wins, and it is taken even while its own file is pending.
    if (entry.language == "*" && fallback == nullptr)
      fallback = &entry;
  }
  if (fallback == nullptr)
    return std::nullopt;
  return FontFace{fallback->path, 0};
}

}  // namespace engine::sdl
