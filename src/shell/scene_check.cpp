/*
 * Loads a scene pack from one folder and reports on it in the console, for the command-line check
 * and for the previews. Both go through the same loader and accept a pack only when its problem
 * list is empty; otherwise the problems are printed the same way and nothing of the pack is used.
 */
#include "shell/scene_check.h"

#include "base/decimal_text.h"
#include "base/unicode_text.h"
#include "model/scene_state.h"
#include "shell/console.h"

namespace {

constexpr std::string_view messagePrefix = "brindlework: ";

void printProblems(const std::vector<SceneProblem>& problems) {
    for (const SceneProblem& problem : problems)
        printLine(Stream::error, std::string(messagePrefix) + sceneProblemText(problem));
}

std::wstring coinsText(const std::vector<int>& frames) {
    if (frames.empty()) return std::wstring(shownText(TextKey::noCoins));
    std::wstring list;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i > 0) list += shownText(TextKey::coinJoiner);
        list += wideDecimal(frames[i]);
    }
    return filledText(TextKey::clipCoins, {list});
}

} // namespace

std::vector<std::string> clipSummary(const SceneArt& art) {
    std::vector<std::string> lines;
    for (std::size_t state = 0; state < sceneStateCount; ++state) {
        const auto& clip = art.pack.clips[state];
        // A state may have no clip and then gets no line. The description and the art are two
        // arrays under one state index, so both must be read at the same state.
        if (!clip) continue;
        const ClipArt& clipArt = art.clips[state];
        lines.push_back(utf8OfWide(filledText(
            TextKey::clipSummary,
            {wideOfUtf8(sceneStateKeys[state]), wideOfUtf8(clip->file), wideDecimal(clip->frameMs.size()),
             wideDecimal(clipArt.frameWidth), wideDecimal(clipArt.frameHeight), wideDecimal(clipLength(*clip)),
             coinsText(clip->coinFrames)})));
    }
    return lines;
}

int runSceneCheck(const Args& args) {
    const std::wstring folder = arg(args, L"--check-scene");
    if (folder.empty()) {
        printLine(Stream::error, std::string(messagePrefix) + "usage: --check-scene FOLDER");
        return exitBadSetup;
    }
    // Sizes are enough here: the summary reads frame widths and heights but no pixels.
    const SceneLoading loading = loadScenePack(folder, ArtKept::sizes);
    if (!loading.problems.empty()) {
        printProblems(loading.problems);
        return 1;
    }
    for (const std::string& line : clipSummary(loading.art)) printLine(Stream::output, line);
    return 0;
}

std::optional<SceneArt> packForPreview(const std::wstring& folder) {
    // Not const, so that the art can be moved out below; from a const loading the same std::move
    // would copy the pixels.
    SceneLoading loading = loadScenePack(folder, ArtKept::pixels);
    if (loading.problems.empty()) return std::move(loading.art);
    printProblems(loading.problems);
    return std::nullopt;
}
