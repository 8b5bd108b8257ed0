#!/usr/bin/env python3
"""Draws the dolls' outfit pictures (standing, sitting, sleeves, capes, folded) and the doll's
sitting fur and bent arm into content/shared/pictures/outfits/, in the build's flat style with
dark outlines. Run it again after changing a colour here; the sprite table names the files."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "content", "shared", "pictures", "outfits")

# index, name, fill, outline, kind
OUTFITS = [
    (0, "vest", "#f4f4f4", "#8a8a8a", "top"),
    (1, "dress", "#f06fa8", "#8b3c60", "dress"),
    (2, "overalls", "#4a7fd8", "#2c4c82", "full"),
    (3, "hero", "#8c5ad8", "#4f3380", "hero"),
    (4, "gown", "#6cc49a", "#3b7a5c", "gown"),
]
CAPE = ("#e04848", "#8b2c2c")


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">\n{body}</svg>\n'


def shape(d, fill, stroke, width=4):
    return (f'  <path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round"/>\n')


def standing(kind, fill, stroke):
    # Drawn over the body (90 x 100): the head sits above, the feet below.
    if kind == "dress":
        d = "M24 6 L66 6 L70 40 L86 94 L4 94 L20 40 Z"
    elif kind == "full":
        d = "M14 30 L76 30 L80 94 L52 94 L45 70 L38 94 L10 94 Z"
        extra = shape("M24 6 L34 6 L34 32 L24 32 Z", fill, stroke, 3) + shape("M56 6 L66 6 L66 32 L56 32 Z", fill, stroke, 3)
        return extra + shape(d, fill, stroke)
    elif kind == "gown":
        d = "M14 6 L76 6 L80 80 L10 80 Z"
    else:
        d = "M16 6 L30 6 C34 18 56 18 60 6 L74 6 L78 62 L12 62 Z"
    out = shape(d, fill, stroke)
    if kind == "hero":
        out += shape("M45 20 L50 32 L63 32 L53 40 L57 53 L45 45 L33 53 L37 40 L27 32 L40 32 Z", "#ffe04a", "#99862c", 2.5)
    if kind == "gown":
        out += '  <rect x="40" y="20" width="10" height="30" fill="#ffffff" stroke="#3b7a5c" stroke-width="2"/>\n'
        out += '  <rect x="30" y="30" width="30" height="10" fill="#ffffff" stroke="#3b7a5c" stroke-width="2"/>\n'
    return out


def sitting(kind, fill, stroke):
    # Drawn over the sitting body (110 x 80): a shorter torso over two knees.
    if kind == "dress":
        d = "M34 6 L76 6 L80 34 L104 74 L6 74 L30 34 Z"
    elif kind == "full":
        d = "M24 6 L86 6 L88 44 C100 44 106 54 104 74 L6 74 C4 54 10 44 22 44 Z"
    elif kind == "gown":
        d = "M24 6 L86 6 L92 66 L18 66 Z"
    else:
        d = "M26 6 L40 6 C44 16 66 16 70 6 L84 6 L88 48 L22 48 Z"
    out = shape(d, fill, stroke)
    if kind == "hero":
        out += shape("M55 14 L59 24 L70 24 L61 30 L65 41 L55 34 L45 41 L49 30 L40 24 L51 24 Z", "#ffe04a", "#99862c", 2.5)
    return out


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for index, name, fill, stroke, kind in OUTFITS:
        write(f"{name}_standing.svg", svg(90, 100, standing(kind, fill, stroke)))
        write(f"{name}_sitting.svg", svg(110, 80, sitting(kind, fill, stroke)))
        write(f"{name}_folded.svg", svg(80, 45,
              shape("M4 8 C4 4 8 2 12 2 L68 2 C72 2 76 4 76 8 L76 38 C76 42 72 43 68 43 L12 43 C8 43 4 42 4 38 Z", fill, stroke)
              + f'  <path d="M4 22 L76 22" stroke="{stroke}" stroke-width="2.5"/>\n'))
        if kind in ("hero", "gown"):
            write(f"{name}_sleeve.svg", svg(30, 28, shape("M3 4 L27 4 L26 24 L4 24 Z", fill, stroke, 3)))
    write("cape.svg", svg(100, 110, shape("M30 4 L70 4 L96 106 L4 106 Z", *CAPE)))
    write("crumpled.svg", svg(80, 50, shape(
        "M6 30 C2 18 14 6 26 10 C32 2 48 2 54 10 C66 4 80 16 74 28 C80 40 64 48 54 42 C46 50 30 48 24 42 C12 48 2 40 6 30 Z",
        "#ffffff", "#6a6a6a")
        + '  <path d="M22 22 C30 30 40 18 50 26" stroke="#6a6a6a" stroke-width="2.5" fill="none"/>\n'))
    # Fur pictures are white so that the doll's own colour tints them.
    write("body_sitting.svg", svg(110, 80,
          '  <rect x="20" y="2" width="70" height="56" rx="30" fill="#ffffff"/>\n'
          '  <ellipse cx="34" cy="60" rx="30" ry="18" fill="#ffffff" stroke="#d8d8d8" stroke-width="3"/>\n'
          '  <ellipse cx="76" cy="60" rx="30" ry="18" fill="#ffffff" stroke="#d8d8d8" stroke-width="3"/>\n'))
    write("arm_bent.svg", svg(60, 50,
          '  <path d="M44 13 L44 36 L14 36" stroke="#ffffff" stroke-width="26" stroke-linecap="round" '
          'stroke-linejoin="round" fill="none"/>\n'))


if __name__ == "__main__":
    main()
