#!/usr/bin/env python3
"""Draws the character drawer's six panel backgrounds, one per tab, in the tab's own colour.

The panel behind the slots takes the picture of the tab shown, so its colour says which tab's
dolls lie in the slots: the panel is a paler tint of its tab, with a band of the tab's own colour
behind the row of tabs. Writes content/main/pictures/drawer_panel_<n>.svg.
"""
import pathlib

# Fill and outline of each tab's picture (drawer_tab_<n>.svg), tab 1 first.
TABS = [("#ff8a8a", "#995252"), ("#ffb45a", "#996c36"), ("#f2d04a", "#917c2c"),
        ("#7ad07a", "#497c49"), ("#6ab4f0", "#3f6c90"), ("#b48ae8", "#6c528b")]

W, H = 1660, 500


def mix(colour, white):
    """The colour taken towards white by the share `white` (0 .. 1)."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c + (255 - c) * white):02x}" for c in rgb)


def panel(fill, outline):
    pale, paler, band = mix(fill, 0.6), mix(fill, 0.8), mix(fill, 0.3)
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}">',
        f'  <rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="40" fill="{pale}"/>',
        f'  <rect x="20" y="20" width="{W - 40}" height="24" rx="12" fill="{paler}"/>',
        f'  <path d="M4 392 H{W - 4} V456 Q{W - 4} {H - 4} {W - 44} {H - 4} H44 Q4 {H - 4} 4 456 Z" fill="{band}"/>',
        f'  <rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="40" fill="none" stroke="{outline}" '
        'stroke-width="8" stroke-linejoin="round"/>',
        '</svg>', ""])


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "content" / "main" / "pictures"
    for n, (fill, outline) in enumerate(TABS, start=1):
        (out / f"drawer_panel_{n}.svg").write_text(panel(fill, outline))


if __name__ == "__main__":
    main()
