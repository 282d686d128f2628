#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Booleans, integers and strings by key, kept in one XML file. Setters change memory only;
// flush() writes the whole store atomically. Entries of kinds this version does not know are
// kept with their key and value and written back.
class SettingsStore {
 public:
  enum class LoadResult { Loaded, Missing, Corrupt, Unreadable };

  // Loads filePath; a missing or corrupt file gives an empty store and one log line.
  explicit SettingsStore(std::string filePath);
  // A store without a file, read from the text a file would hold (Loaded or Corrupt); its
  // flush() only keeps the text in memory. For checks of the format that need no disk.
  static SettingsStore fromText(std::string_view text);

  bool getBool(std::string_view key, bool fallback) const;
  int getInt(std::string_view key, int fallback) const;
  std::string getString(std::string_view key, std::string fallback = {}) const;
  bool contains(std::string_view key) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

  // Writes the store if anything changed since the last flush; false when it could not be
  // written. A file that could not be read is never overwritten; a corrupt one is first
  // kept beside it as "<file>.corrupt" (or ".corrupt1", ... when that name is taken).
  bool flush();

  // What flush() writes: the XML text of every entry.
  std::string text() const;

  const std::string& filePath() const { return filePath_; }
  LoadResult loadResult() const { return loadResult_; }

 private:
  struct Entry {
    std::string kind;
    std::string value;
  };

  SettingsStore() = default;
  void load();
  void loadText(std::string_view text);
  const Entry* find(std::string_view key, std::string_view kind) const;
  void set(std::string_view key, std::string kind, std::string value);
  bool keepCorruptFile() const;

  std::string filePath_;
  std::map<std::string, Entry, std::less<>> entries_;
  LoadResult loadResult_ = LoadResult::Missing;
  bool dirty_ = false;
  bool corruptKept_ = false;
};

}  // namespace engine
