#pragma once
// The per-user settings store (what the program keeps for each person at the workstation, such as
// whether Claim Form 2 prints the tracking number). One small ini file per user:
// $XDG_CONFIG_HOME/medicare/settings.ini, or ~/.config/medicare/settings.ini, with a section per
// application and section name ("[ORVANE\MEDICARE]") and key=value lines.
#include <string>

namespace app {

// The stored value, or `fallback` when the file, the section or the key is absent.
std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                       const std::string& fallback = {});
// Stores a value, creating the file and its folder when needed; other entries are kept. A file that
// cannot be written throws std::runtime_error.
void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value);

// The file in use; tests point the store at a file of their own ("" returns to the user's file).
std::string UserConfigFile();
void SetUserConfigFile(std::string path);

} // namespace app
