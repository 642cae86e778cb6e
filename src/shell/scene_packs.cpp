/*
 * Keeps a list of loaded packs in step with the folders on disk, and answers from that list what
 * to draw, what to tell the user and what to list. refreshScenePacks is the step that reads the
 * disk; the rest work on what it last left, so it has to run first, with the same chosen folder as
 * the settings hold. Pointers handed out lead into that list or its loadings and last no longer
 * than a refresh lets them.
 */
#include "shell/scene_packs.h"

#include <algorithm>

#include "base/unicode_text.h"
#include "model/scene_state.h"

namespace {

// Letter case ignored for the ASCII letters, as a user reads folder names in Explorer; two names
// that differ only in case keep their code-unit order.
bool beforeByName(const std::wstring& a, const std::wstring& b) {
    const auto folded = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]);
    // A name that begins another comes before it. Names equal but for case fall to the plain
    // comparison, which puts "Farm" before "farm" because capitals have the smaller codes.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The folders of `folder`, by name (few: sorted in place as they come).
std::vector<std::wstring> foldersIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    for (FolderEntry& entry : folderEntries(folder)) {
        if (!entry.folder) continue;
        names.push_back(std::move(entry.name));
        // The new name moves left until its neighbour no longer sorts after it: "C" added to "b",
        // "D" passes "D" and stops at "b".
        for (std::size_t i = names.size() - 1; i > 0 && beforeByName(names[i], names[i - 1]); --i)
            names[i].swap(names[i - 1]);
    }
    return names;
}

// FNV-1a over what the listing says of each entry: any file added, removed, resized or written
// changes it.
std::uint64_t listingStamp(const std::wstring& folder) {
    // Whole values are mixed in, not single bytes, and the product wraps at 64 bits. The order of
    // the entries counts too: the same files listed in another order give another stamp.
    std::uint64_t stamp = 14695981039346656037u;
    const auto mix = [&](std::uint64_t value) { stamp = (stamp ^ value) * 1099511628211u; };
    for (const FolderEntry& entry : folderEntries(folder)) {
        for (const wchar_t c : entry.name) mix(static_cast<std::uint64_t>(c));
        mix(entry.size);
        mix(static_cast<std::uint64_t>(entry.written));
    }
    return stamp;
}

void forgetPixels(PackFolder& pack) {
    // Swapping with an empty temporary frees the memory, where clear() would keep the capacity.
    // Sizes, names and problems stay, so the pack can still be listed.
    for (ArtSheet& sheet : pack.loading->art.sheets) std::vector<std::uint32_t>().swap(sheet.pixels);
    pack.pixelsKept = false;
}

const PackFolder* packIn(const ScenePacks& packs, std::string_view folder) {
    for (const PackFolder& pack : packs.packs)
        if (pack.folder == folder) return &pack;
    return nullptr;
}

} // namespace

std::wstring scenesFolderBeside(const std::wstring& settingsPath) { return pathBeside(settingsPath, scenesFolderName); }

bool refreshScenePacks(ScenePacks& packs, const std::wstring& scenes, std::string_view chosen) {
    const std::vector<std::wstring> folders = foldersIn(scenes);
    // A differing count reveals a folder that went away. One removed while another was added
    // leaves the count equal, but the new name finds no earlier entry below and sets `changed`
    // there.
    bool changed = folders.size() != packs.packs.size();
    std::vector<PackFolder> now(folders.size());
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::wstring path = scenes + pathSeparator + folders[i];
        PackFolder& pack = now[i];
        pack.folder = utf8OfWide(folders[i]);
        // Taken before the files are read: if one is written during the load, the next listing
        // differs from this stamp and the pack is loaded again.
        pack.stamp = listingStamp(path);
        const bool isChosen = pack.folder == chosen;
        // Two folders whose names are not well-formed UTF-16 can read as one name: the second
        // finds the first's loading taken, and is loaded anew.
        const auto before = std::ranges::find(packs.packs, pack.folder, &PackFolder::folder);
        if (before != packs.packs.end() && before->loading && before->stamp == pack.stamp) {
            pack.loading = std::move(before->loading);
            pack.pixelsKept = before->pixelsKept;
            // A pack that fails keeps no frames, chosen or not: it is loaded again only when it changes.
            if (pack.pixelsKept == isChosen || !pack.passes()) continue;
            // Here the pack passes but its pixels don't match the choice. One no longer chosen
            // just drops them, without reading a file; one newly chosen has only its sizes and
            // goes on to a full load.
            if (!isChosen) {
                forgetPixels(pack);
                changed = true;
                continue;
            }
        }
        changed = true;
        // Made in its place from the loader's result, never moved.
        pack.loading.reset(new SceneLoading(loadScenePack(path, isChosen ? ArtKept::pixels : ArtKept::sizes)));
        pack.pixelsKept = isChosen;
        // Clears `pixelsKept` as well, so that flag alone tells that a pack was both chosen and
        // passing at the last refresh.
        if (!pack.passes()) forgetPixels(pack);
    }
    // Each new entry now has a loading, carried over or made, which passes() and art() dereference
    // unchecked. Loadings not carried over are freed here, and with them any art still pointed to.
    packs.packs = std::move(now);
    return changed;
}

// After the choice changes this gives null until a refresh has loaded the new pack's pixels, so
// the built-in scene is shown meanwhile.
const PackFolder* chosenPack(const ScenePacks& packs, std::string_view chosen) {
    const PackFolder* pack = chosen.empty() ? nullptr : packIn(packs, chosen);
    return pack && pack->pixelsKept ? pack : nullptr;
}

PetScene petSceneOf(const Settings& settings, const ScenePacks& packs) {
    const PackFolder* pack = chosenPack(packs, settings.scene);
    return {sceneNamed(settings.style), pack ? &pack->art() : nullptr};
}

void renderPetScene(Canvas& canvas, const PetScene& scene, const Settings& settings, KnownDays known,
                    std::uint64_t fileTime, double elapsed, const PayShown& shown, const PetLines& lines) {
    if (scene.pack) {
        const PackScene pack{scene.pack, sceneStateAt(settings, known, fileTime)};
        return renderPetWithLines(canvas, pack, elapsed, shown, lines);
    }
    renderPetWithLines(canvas, scene.builtIn, elapsed, shown, lines);
}

std::optional<std::wstring> refusalToTell(ScenePacks& packs, const Settings& settings) {
    if (settings.scene.empty() || chosenPack(packs, settings.scene)) {
        // Forgetting the name once the pack shows, or none is chosen, lets a later failure of the
        // same folder be told again.
        packs.refusalTold.clear();
        return std::nullopt;
    }
    // Only the last name is remembered: while one folder stays refused it is told once, but going
    // from it to another refused folder and back tells it again.
    if (packs.refusalTold == settings.scene) return std::nullopt;
    packs.refusalTold = settings.scene;
    const PackFolder* pack = packIn(packs, settings.scene);
    // front() needs at least one problem. That holds after a refresh with this same choice, since
    // a pack found but not shown must then have failed.
    const std::wstring why = pack ? wideOfUtf8(sceneProblemText(pack->loading->problems.front()))
                                  : std::wstring(shownText(TextKey::packFolderMissing));
    const TextKey builtIn = sceneNamed(settings.style) == Scene::fishing ? TextKey::menuFishing : TextKey::menuFarm;
    const std::wstring refused = filledText(
        TextKey::packRefusedNotice, {wideOfUtf8(pack ? pack->shownName() : settings.scene), why, shownText(builtIn)});
    return filledText(TextKey::seeWorkingWeek, {refused, shownText(TextKey::workingWeekTitle)});
}

std::wstring packListText(const ScenePacks& packs) {
    if (packs.packs.empty()) return std::wstring(shownText(TextKey::noScenePacks));
    std::wstring text;
    for (const PackFolder& pack : packs.packs) {
        std::wstring named = wideOfUtf8(pack.shownName());
        if (const std::string& author = pack.art().pack.author; !author.empty())
            named = filledText(TextKey::packByAuthor, {named, wideOfUtf8(author)});
        // The break goes before each pack but the first, so the text has none at its end. Problems
        // follow their pack's line and can always start with one: a good pack and one with two
        // problems make four lines.
        if (!text.empty()) text += L"\r\n";
        text += filledText(pack.passes() ? TextKey::packUsable : TextKey::packUnusable, {named});
        for (const SceneProblem& problem : pack.loading->problems)
            text += L"\r\n" + filledText(TextKey::packProblem, {wideOfUtf8(sceneProblemText(problem))});
    }
    return text;
}
