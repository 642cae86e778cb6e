// Whether the Windows program runs under Wine, asked as the questions its detours depend on: each
// is answered yes under Wine only, so that on Windows every caller takes its plain path. One
// detection answers them all (runningUnderWine in wine_win.cpp); docs/wine.md has, under each
// question's entry, what Wine does, how it was seen and what would let the detour go.
#pragma once

// The interface self-check's report says where it ran (see docs/wine.md, A pass under Wine is no
// pass on Windows).
bool runsUnderWine();

// see docs/wine.md, A link shown as the file it points to
bool showsLinksAsPlainFiles();

// see docs/wine.md, A dangling link hidden
bool hidesDanglingLinks();

// see docs/wine.md, Deleting a link deletes its target
bool deletingALinkDeletesItsTarget();

// see docs/wine.md, The pet lifted by its own pushes
bool stackingOrderFollowsPushes();

// see docs/wine.md, An owned popup kept in the topmost band
bool ownedPopupsStayTopmost();

// see docs/wine.md, A hotkey posted again on every repeat
bool hotkeyRepeatsWhileHeld();

// see docs/wine.md, The foreground handed to the desktop by a late focus-out
bool lateFocusOutCanGiveTheDesktopTheForeground();
