#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/services/QXTextLanguage.h"

// Every screen text in the device language, from one strings file chosen at creation, and the
// two label settings of that language. In the file a backslash stands for a line break and
// "#" for a tab. One per process.
class QXTextManager : public engine::Ref {
 public:
  static QXTextManager* getInstance();
  static void releaseInstance();

  void loadFFStringData();

  // Empty for a key that is not there.
  std::string getStringByName(const std::string& key) const;
  // The first key, in ascending order, whose text is exactly this one; empty when none.
  std::string getStringKey(const std::string& text) const;
  // Left to right, never searching what was just put in; an empty `from` changes nothing.
  static void replaceAll(std::string& str, std::string from, std::string to);
  // name with "_en" before its last four characters, except on a Chinese device.
  std::string getLocalImg(const std::string& name) const;

  bool isUseFontFile() const { return language_.useFontFile; }
  float getFontScaleRate() const { return language_.fontScaleRate; }
  // The language the loaded texts are written in ("ja", "es"; "en" for borrowed English), so
  // labels pick a font for it rather than for whatever script a text happens to use.
  const std::string& getTextLanguage() const { return language_.textLanguage; }
  // The strings file that was read; empty when none could be.
  const std::string& getLoadedFile() const { return loadedFile_; }

  // The text of key as a format for one int: the file's own when it holds exactly one integer
  // placeholder, else the English file's (with one log line), else "%d".
  std::string getIntFormatByName(const std::string& key);
  // That format filled with value, cut to at most maxBytes bytes between characters.
  std::string formatIntByName(const std::string& key, int value, std::size_t maxBytes);

  void printAllString() const;

 protected:
  ~QXTextManager() override;

 private:
  QXTextManager() = default;

  // The texts of a strings file by full path, markers turned into control characters.
  static std::map<std::string, std::string> readStringsFile(const std::string& path);

  QXTextLanguage language_;
  std::string loadedFile_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> checkedFormats_;
};

extern const char* const kStringsFileEnglish;
