// When nobody can see the pet it draws nothing. These decide, from what the system reports, the
// reasons: the session is locked or has no screen, the display has gone off, and a full-screen
// window lies over the pet's monitor.
// Portable and free of Windows types, so that the decisions are tested natively.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/pixel_rect.h"

// A top-level window, as the system describes it.
struct TopLevelWindow {
    PixelRect bounds;
    bool visible = true;
    bool minimized = false;
    bool ofThisProgram = false;
    bool desktop = false;    // the shell's: its desktop and wallpaper windows are the whole screen by nature
    bool cloaked = false;    // kept out of sight by the system though it counts as visible
    bool seeThrough = false; // layered or click-through: an overlay the pet shows through
    bool pet = false;        // the pet itself: nothing below it can hide it
};

// True when a full-screen program hides the pet: one window of another program, shown and opaque,
// above the pet, covers the whole of the pet's monitor. `windows` are in stacking order, the top
// one first; those after the pet lie below it, so a pinned pet over a full-screen video is still
// seen. Without the pet among them, every window counts.
bool fullScreenWindowOn(const PixelRect& monitor, std::span<const TopLevelWindow> windows);

// A power setting's identifier, laid out as the system's GUID.
struct PowerSettingId {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
    bool operator==(const PowerSettingId&) const = default;
};

// The display's state (0 off, 1 on, 2 dimmed), and the older monitor switch (0 off, 1 on).
inline constexpr PowerSettingId consoleDisplayState{
    0x6FE69556, 0x704A, 0x47A0, {0x8F, 0x24, 0xC2, 0x8D, 0x93, 0x6F, 0xDA, 0x47}};
inline constexpr PowerSettingId monitorPowerOn{
    0x02731015, 0x4510, 0x4526, {0x99, 0xE6, 0xE5, 0xA1, 0x7E, 0xBD, 0x1A, 0xEA}};

// Whether the display is off after a change of `setting` to `data`; nothing when the change is
// about another setting or its data is not the one 32-bit value these settings carry. A dimmed
// display is still seen.
std::optional<bool> displayOffAfter(const PowerSettingId& setting, std::span<const std::uint8_t> data);

// What a change of the session (WM_WTSSESSION_CHANGE) says about whether its screen can be seen.
enum class SessionChange {
    locked,
    unlocked,
    disconnected, // no screen shows the session: another user's is on the console, or a remote desktop closed
    connected,    // a screen shows it again, at the console or remotely
};

// The change a session notification's code reports; nothing for the codes that do not bear on it
// (logon, logoff, remote control).
std::optional<SessionChange> sessionChangeOf(std::uint32_t code);

// Why nobody can see the pet now: what the system told (a locked session, no screen, the display
// off) and what the last look at the windows found (a full-screen program), looked for once a
// second at most.
class Unseen {
public:
    // After a session change or the display's: true when the pet has just become seen again, so
    // that it draws the moment's frame at once.
    bool change(SessionChange change);
    bool setDisplayOff(bool off);

    // What the system told.
    bool told() const { return locked_ || disconnected_ || displayOff_; }

    // Whether a look at the windows is due at `now` seconds (of a clock that only goes on); when it
    // is, the next is a second later. lookNow() makes the next one due at once.
    bool lookDue(double now);
    void lookNow() { nextLook_ = 0; }
    void setCovered(bool covered) { covered_ = covered; }
    bool covered() const { return covered_; }

private:
    bool changed(bool& reason, bool now);

    bool locked_ = false;       // the session is locked
    bool disconnected_ = false; // no screen shows the session
    bool displayOff_ = false;
    bool covered_ = false; // a full-screen program runs on the pet's monitor
    double nextLook_ = 0;  // when the windows are looked at next
};
