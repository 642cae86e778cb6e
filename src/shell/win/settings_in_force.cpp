#include "shell/win/settings_in_force.h"

#include <vector>

#include "model/pay_history.h"
#include "model/settings_file.h"
#include "shell/win/shell_state.h"

namespace {

std::vector<SettingsFollower> followers;

} // namespace

void followSettings(SettingsFollower follower) { followers.push_back(follower); }

bool commitSettings(const Settings& next) {
    // The pay in force until today goes into history.txt first: a settings file saved without it
    // would pay the past days anew.
    if (!recordPayChange(shell.configPath, shell.current, next, beijingToday())) return false;
    reloadPayHistory();
    if (!saveSettings(shell.configPath, next)) return false;
    shell.current = next;
    for (const SettingsFollower follow : followers) follow();
    return true;
}
