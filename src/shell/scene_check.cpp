#include "shell/scene_check.h"

#include "base/ascii_text.h"
#include "model/scene_state.h"
#include "model/scene_texts.h"
#include "shell/console.h"

namespace {

constexpr std::string_view messagePrefix = "brindlework: ";

void printProblems(const std::vector<SceneProblem>& problems) {
    for (const SceneProblem& problem : problems)
        printLine(Stream::error, std::string(messagePrefix) + sceneProblemText(problem));
}

std::string coinsText(const std::vector<int>& frames) {
    if (frames.empty()) return std::string(sceneText::noCoins);
    std::string text(sceneText::coinsBefore);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i > 0) text += sceneText::coinSeparator;
        text += paddedDigits(frames[i]);
    }
    return text;
}

} // namespace

std::vector<std::string> clipSummary(const SceneArt& art) {
    std::vector<std::string> lines;
    for (std::size_t state = 0; state < sceneStateCount; ++state) {
        const auto& clip = art.pack.clips[state];
        if (!clip) continue;
        const ClipArt& clipArt = art.clips[state];
        std::string line(sceneStateKeys[state]);
        line += sceneText::whyAfter;
        line += clip->file;
        line += sceneText::listSeparator;
        line += paddedDigits(static_cast<int>(clip->frameMs.size()));
        line += sceneText::clipFrames;
        line += sceneText::listSeparator;
        line += paddedDigits(clipArt.frameWidth);
        line += sceneText::sizeBy;
        line += paddedDigits(clipArt.frameHeight);
        line += sceneText::pixels;
        line += sceneText::listSeparator;
        line += sceneText::totalBefore;
        line += std::to_string(clipLength(*clip));
        line += sceneText::milliseconds;
        line += sceneText::listSeparator;
        line += coinsText(clip->coinFrames);
        lines.push_back(std::move(line));
    }
    return lines;
}

int runSceneCheck(const Args& args) {
    const std::wstring folder = arg(args, L"--check-scene");
    if (folder.empty()) {
        printLine(Stream::error, std::string(messagePrefix) + "usage: --check-scene FOLDER");
        return exitBadSetup;
    }
    const SceneLoading loading = loadScenePack(folder, ArtKept::sizes);
    if (!loading.problems.empty()) {
        printProblems(loading.problems);
        return 1;
    }
    for (const std::string& line : clipSummary(loading.art)) printLine(Stream::output, line);
    return 0;
}

std::optional<SceneArt> packForPreview(const std::wstring& folder) {
    SceneLoading loading = loadScenePack(folder, ArtKept::pixels);
    if (loading.problems.empty()) return std::move(loading.art);
    printProblems(loading.problems);
    return std::nullopt;
}
