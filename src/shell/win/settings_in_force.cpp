#include "shell/win/settings_in_force.h"

#include <vector>

#include "model/settings_file.h"
#include "shell/win/shell_state.h"

namespace {

std::vector<SettingsFollower> followers;

} // namespace

void followSettings(SettingsFollower follower) { followers.push_back(follower); }

bool commitSettings(const Settings& next) {
    if (!saveSettings(shell.configPath, next)) return false;
    shell.current = next;
    for (const SettingsFollower follow : followers) follow();
    return true;
}
