#include "shell/win/scene_watch.h"

#include <shellapi.h>

#include "shell/platform_paths.h"
#include "shell/win/notify_icon.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"
#include "shell/win/working_week_window.h"

namespace {

HANDLE change = nullptr; // the notification of the folder tree's changes, while it is watched

std::wstring scenesFolder() { return scenesFolderBeside(shell.configPath); }

void stopWatching() {
    if (change) FindCloseChangeNotification(change);
    change = nullptr;
}

// A folder made or removed, a file added, renamed, written or resized anywhere in the tree.
void watchOrPoll() {
    stopWatching();
    change = FindFirstChangeNotificationW(scenesFolder().c_str(), TRUE,
                                          FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                              FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
    if (change == INVALID_HANDLE_VALUE) change = nullptr;
    if (change) {
        KillTimer(shell.host, scenesPollTimer.id);
    } else {
        SetTimer(shell.host, scenesPollTimer.id, scenesPollTimer.period, nullptr);
    }
}

} // namespace

void startFollowingScenes() {
    reloadScenes();
    watchOrPoll();
}

void stopFollowingScenes() {
    stopWatching();
    KillTimer(shell.host, scenesPollTimer.id);
    KillTimer(shell.host, scenesSettleTimer.id);
}

HANDLE scenesFolderChange() { return change; }

void onScenesFolderChanged() {
    // An editor may write a file in several steps: the packs are read once the tree is quiet.
    SetTimer(shell.host, scenesSettleTimer.id, scenesSettleTimer.period, nullptr);
    // A watched folder that went is followed by its listings until it is back.
    if (!FindNextChangeNotification(change) || GetFileAttributesW(scenesFolder().c_str()) == INVALID_FILE_ATTRIBUTES)
        watchOrPoll();
}

bool onScenesTimer(UINT_PTR id) {
    if (id == scenesSettleTimer.id) KillTimer(shell.host, id);
    if (id != scenesSettleTimer.id && id != scenesPollTimer.id) return false;
    reloadScenes();
    // A folder that came while it was polled is watched from now on.
    if (id == scenesPollTimer.id) watchOrPoll();
    return true;
}

void reloadScenes() {
    if (!shell.current) return;
    const bool changed = refreshScenePacks(shell.packs, scenesFolder(), shell.current->scene);
    if (const auto refusal = refusalToTell(shell.packs, *shell.current)) showTrayNotice(*refusal);
    if (!changed) return;
    followShownScene();
    refreshWorkingWeekPacks();
}

void openScenesFolderInExplorer() {
    const std::wstring folder = scenesFolder();
    if (createFolder(folder) == FolderResult::failed) return showError(shell.host, TextKey::scenesFolderFailed);
    watchOrPoll();
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
