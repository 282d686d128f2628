#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Booleans, integers and strings by key, kept in one XML file. Setters change memory only;
// flush() writes the whole store atomically. Entries of kinds this version does not know are
// kept with their key and value and written back, and so is a value that a getter could not
// use (see keepUnusedInt). An entry that cannot be read at all is skipped with a log line; the
// file is then kept aside before it is first written over.
class SettingsStore {
 public:
  enum class LoadResult { Loaded, Missing, Corrupt, Unreadable };

  // Loads filePath; a missing or corrupt file gives an empty store and one log line. Anything
  // but a regular file (a folder, a pipe, a device) is Unreadable and never opened for long.
  explicit SettingsStore(std::string filePath);
  // A store without a file, read from the text a file would hold (Loaded or Corrupt); its
  // flush() only keeps the text in memory. For checks of the format that need no disk.
  static SettingsStore fromText(std::string_view text);

  // A stored value that is not of the kind asked for, or does not parse, gives the fallback
  // with one log line, and stays in the file until another value is set (an int 0 or 1 reads
  // as a bool).
  bool getBool(std::string_view key, bool fallback) const;
  int getInt(std::string_view key, int fallback) const;
  std::string getString(std::string_view key, std::string fallback = {}) const;
  bool contains(std::string_view key) const;

  // The value under key meant nothing to its reader, which took readAs instead: setting readAs
  // leaves the stored value as it is; setting any other value replaces it.
  void keepUnusedInt(std::string_view key, int readAs) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

  // Writes the store if anything changed since the last flush; false when it could not be
  // written. A file that could not be read is never overwritten; a corrupt one, or one with
  // entries that were skipped, is first kept beside it (KeptCopies names the copy).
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
  // Logs that the entry under key reads as readAs and keeps it (see keepUnusedInt).
  void readAsFallback(std::string_view key, const Entry& entry, std::string_view kind,
                      std::string readAs) const;
  void set(std::string_view key, std::string kind, std::string value);
  bool keepCorruptFile() const;

  std::string filePath_;
  std::map<std::string, Entry, std::less<>> entries_;
  LoadResult loadResult_ = LoadResult::Missing;
  // Keys whose stored value a reader could not use, with the value it took instead.
  mutable std::map<std::string, Entry, std::less<>> standIns_;
  bool dirty_ = false;
  bool keepBeforeWrite_ = false;
};

}  // namespace engine
