"""The two school plans, Image1 (building A) and Image2 (building B).

Flat drawings in a handful of solid colours, drawn without anti-aliasing so the
colours stay exact.  Every clickable feature is placed from its hot-spot
rectangle in form/layout.cpp; the building around it (floors, staircase, roof)
is fixed and was laid out to fit those rectangles.
"""
import os
import sys

from PIL import Image, ImageDraw

from bmp import write_bmp
from layout_spots import hot_spots

W, H = 320, 240

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
ROOF = (196, 52, 36)
ARROW = (255, 0, 0)
SIGN = (128, 0, 0)
DOOR = (160, 160, 160)
CABINET = (139, 85, 38)
SLAT = (84, 48, 18)
CYAN = (64, 224, 232)
PALE_YELLOW = (255, 250, 190)
ORANGE = (255, 140, 0)
GRASS = (40, 160, 40)
EARTH = (150, 118, 86)
WINDOW = (176, 214, 244)
GATE = (96, 60, 30)
STAIR_DARK = (80, 80, 80)
STAIR_LIGHT = (214, 214, 214)
HATCH_LIGHT = (128, 128, 128)

LETTERS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
}


def rect_of(spot):
    """Hot-spot (left, top, width, height) -> inclusive pixel box."""
    l, t, w, h = spot
    return l, t, l + w - 1, t + h - 1


def hline(d, x0, x1, y, width=2):
    d.rectangle([x0, y, x1, y + width - 1], fill=BLACK)


def vline(d, x, y0, y1, width=2):
    d.rectangle([x, y0, x + width - 1, y1], fill=BLACK)


def door(d, box, colour=DOOR, leaves=1):
    """A door standing on the bottom of box, handle mark on the latch side."""
    x0, y0, x1, y1 = box
    d.rectangle([x0, y0, x1, y1], fill=colour, outline=BLACK)
    if leaves == 2:
        mid = (x0 + x1) // 2
        vline(d, mid, y0, y1, 1)
        hy = (y0 + y1) // 2
        d.rectangle([mid - 4, hy, mid - 2, hy + 1], fill=BLACK)
        d.rectangle([mid + 3, hy, mid + 5, hy + 1], fill=BLACK)
    else:
        hy = (y0 + y1) // 2
        d.rectangle([x1 - 5, hy, x1 - 3, hy + 1], fill=BLACK)


def door_in(d, spot, colour=DOOR, leaves=1):
    x0, y0, x1, y1 = rect_of(spot)
    door(d, (x0 + 2, y0 + 3, x1 - 2, y1), colour, leaves)


def arrow_down(d, spot):
    x0, y0, x1, y1 = rect_of(spot)
    cx = (x0 + x1) / 2
    head = y0 + (y1 - y0) * 0.5
    d.rectangle([round(cx - 3), y0 + 2, round(cx + 3), round(head)], fill=ARROW)
    d.polygon([(x0 + 1, head), (x1 - 1, head), (cx, y1 - 1)], fill=ARROW)


def letter(d, ch, x, y, scale, colour=WHITE):
    for r, row in enumerate(LETTERS[ch]):
        for c, bit in enumerate(row):
            if bit == "#":
                d.rectangle([x + c * scale, y + r * scale,
                             x + (c + 1) * scale - 1, y + (r + 1) * scale - 1], fill=colour)


def sign(d, spot, ch, pointing):
    """Dark-red board with the other building's letter and an arrow to it."""
    x0, y0, x1, y1 = rect_of(spot)
    d.rectangle([x0 + 2, y0 + 2, x1 - 2, y1 - 2], fill=SIGN, outline=BLACK)
    scale = 3
    lw, lh = 5 * scale, 7 * scale
    ly = (y0 + y1 + 1 - lh) // 2
    cy = (y0 + y1) // 2
    if pointing > 0:
        lx = x0 + 7
        ax0, ax1 = lx + lw + 6, x1 - 6
        d.rectangle([ax0, cy - 2, ax1 - 8, cy + 2], fill=WHITE)
        d.polygon([(ax1 - 9, cy - 8), (ax1, cy), (ax1 - 9, cy + 8)], fill=WHITE)
    else:
        lx = x1 - 7 - lw + 1
        ax0, ax1 = x0 + 6, lx - 6
        d.rectangle([ax0 + 8, cy - 2, ax1, cy + 2], fill=WHITE)
        d.polygon([(ax0 + 9, cy - 8), (ax0, cy), (ax0 + 9, cy + 8)], fill=WHITE)
    letter(d, ch, lx, ly, scale)


def flight(img, x0, x1, y_low, y_high, rising_right, dark, thick=12):
    """One flight of stairs: a stepped band climbing from y_low (floor) to y_high,
    hatched diagonally, dark or light so that consecutive flights stand apart."""
    steps = 7
    span = x1 - x0
    top = []
    for k in range(steps):
        fx0 = x0 + span * k / steps
        fx1 = x0 + span * (k + 1) / steps
        f = (k + 1) / steps if rising_right else (steps - k) / steps
        y = y_low + (y_high - y_low) * f
        top += [(fx0, y), (fx1, y)]
    # The underside runs parallel to the pitch, thick pixels below the treads,
    # and meets the floor where the flight starts.
    foot = thick * span / max(1, y_low - y_high)
    if rising_right:
        pts = [(x0, y_low)] + top + [(x1, y_high + thick), (x0 + foot, y_low)]
    else:
        pts = [(x0, y_high + thick)] + top + [(x1, y_low), (x1 - foot, y_low)]
    pts = [(round(x), round(y)) for x, y in pts]
    fill = STAIR_DARK if dark else STAIR_LIGHT
    hatch = BLACK if dark else HATCH_LIGHT
    mask = Image.new("1", img.size, 0)
    ImageDraw.Draw(mask).polygon(pts, fill=1)
    layer = Image.new("RGB", img.size, fill)
    ld = ImageDraw.Draw(layer)
    w, h = img.size
    for c in range(-h, w, 4):
        ld.line([(c, 0), (c + h, h)] if rising_right else [(c + h, 0), (c, h)], fill=hatch)
    img.paste(layer, (0, 0), mask)
    ImageDraw.Draw(img).polygon(pts, outline=BLACK)


def window(d, box):
    d.rectangle(box, fill=WINDOW, outline=BLACK)
    x0, y0, x1, y1 = box
    vline(d, (x0 + x1) // 2, y0, y1, 1)


def building_a(spots):
    img = Image.new("RGB", (W, H), WHITE)
    d = ImageDraw.Draw(img)
    s = spots

    # Ground strip and roof.
    d.rectangle([0, 234, W - 1, H - 1], fill=GRASS)
    d.polygon([(1, 40), (34, 8), (284, 8), (316, 40)], fill=ROOF, outline=BLACK)
    d.rectangle([40, 20, 60, 40], fill=ROOF, outline=BLACK)  # chimney-ish vent

    # Main block x 4..249, right wing 250..315; floors at 80, 131, 182, base 232.
    left, right, wing = 4, 315, 250
    vline(d, left, 40, 233)
    vline(d, right - 1, 40, 233)
    hline(d, left, right, 40)
    for y in (80, 131, 182):
        hline(d, left, wing, y)
    hline(d, left, right, 232)
    vline(d, wing, 40, 233)
    # The wing has its own floor heights: the door of Place14 stands on 161.
    hline(d, wing, right, 80)
    hline(d, wing, right, 120)
    hline(d, wing, right, 161)

    # Pale yellow annex under the wing, with a window and an arched gate.
    d.rectangle([wing + 2, 163, right - 2, 231], fill=PALE_YELLOW)
    window(d, (258, 176, 278, 196))
    gx0, gx1 = 288, 308
    d.rectangle([gx0, 200, gx1, 231], fill=GATE, outline=BLACK)
    d.pieslice([gx0, 190, gx1, 210], 180, 360, fill=GATE, outline=BLACK)
    d.rectangle([gx0 + 1, 200, gx1 - 1, 202], fill=GATE)

    # Staircase in the middle: one flight per floor, alternating.
    sx0, sx1 = 118, 188
    vline(d, sx0 - 2, 42, 231)
    vline(d, sx1 + 1, 42, 231)
    bands = [(42, 79), (82, 130), (133, 181), (184, 231)]
    for i, (yt, yb) in enumerate(bands):
        flight(img, sx0 + 1, sx1 - 1, yb, yt, rising_right=(i % 2 == 0), dark=(i % 2 == 0))

    # Top floor.
    door_in(d, s["PlanA"]["Place9"])
    cx0, cy0, cx1, cy1 = rect_of(s["PlanA"]["Place18"])
    d.rectangle([cx0 + 2, cy0 + 2, cx1 - 2, cy1], fill=CABINET, outline=BLACK)
    for y in range(cy0 + 5, cy1 - 1, 3):
        d.line([(cx0 + 4, y), (cx1 - 4, y)], fill=SLAT)
    arrow_down(d, s["PlanA"]["Place10"])
    vline(d, 84, 42, 79, 1)
    window(d, (92, 50, 110, 68))
    door_in(d, s["PlanA"]["Place12"])
    window(d, (222, 50, 240, 68))
    sign(d, s["PlanA"]["NaPlanB"], "B", +1)

    # Second floor.
    door_in(d, s["PlanA"]["Place11"])
    vline(d, 48, 83, 130, 1)
    window(d, (58, 98, 76, 116))
    door_in(d, s["PlanA"]["Place13"])
    window(d, (200, 98, 218, 116))
    window(d, (228, 98, 246, 116))
    window(d, (262, 90, 280, 108))
    window(d, (288, 90, 306, 108))

    # Third floor: two cyan rooms with the arrow between them.
    for name in ("Place17", "Place15"):
        x0, y0, x1, y1 = rect_of(s["PlanA"][name])
        x0 = max(x0, left + 2)
        d.rectangle([x0, max(y0, 133), x1, min(y1, 181)], fill=CYAN)
        if x0 > left + 2:
            vline(d, x0 - 2, 133, 181)
        if x1 < sx0 - 3:
            vline(d, x1 + 1, 133, 181)
    arrow_down(d, s["PlanA"]["Place16"])
    window(d, (200, 146, 218, 164))
    window(d, (228, 146, 246, 164))
    door_in(d, s["PlanA"]["Place14"])

    # Ground floor: windows only.
    for x in (14, 44, 74, 200, 228):
        window(d, (x, 196, x + 18, 214))
    return img


def building_b(spots):
    img = Image.new("RGB", (W, H), WHITE)
    d = ImageDraw.Draw(img)
    s = spots["PlanB"]
    left, right = 4, 315
    ground, yard = 209, 217
    sx0, sx1 = 118, 180

    # Earth below ground, grass under the yard.
    d.rectangle([0, ground + 2, W - 1, H - 1], fill=EARTH)
    d.rectangle([0, yard + 1, 88, yard + 9], fill=GRASS)
    d.rectangle([0, yard + 10, 88, H - 1], fill=EARTH)

    # Roof.
    d.polygon([(1, 40), (22, 14), (296, 14), (316, 40)], fill=ROOF, outline=BLACK)
    d.rectangle([250, 4, 266, 20], fill=ROOF, outline=BLACK)

    # Walls and floors.
    hline(d, left, right, 40)
    vline(d, left, 40, 132)
    vline(d, right - 1, 40, ground + 1)
    hline(d, left, right, 80)
    hline(d, left, right, 131)
    hline(d, 88, right, 182)
    hline(d, 88, right, ground)
    vline(d, 88, 133, ground + 1)

    # Stepped pale yellow wall and the yard at the lower left.
    d.polygon([(left, 133), (66, 133), (66, 148), (74, 148), (74, 163), (82, 163),
               (82, 178), (87, 178), (87, yard), (left, yard)], fill=PALE_YELLOW)
    d.line([(66, 133), (66, 148), (74, 148), (74, 163), (82, 163), (82, 178), (87, 178)],
           fill=BLACK, width=1)
    hline(d, 0, 88, yard)
    door_in(d, s["Place6"], colour=ORANGE)

    # Main staircase, three flights, and the lower one under it.
    vline(d, sx0 - 2, 42, 181)
    vline(d, sx1 + 1, 42, 181)
    for i, (yt, yb) in enumerate([(42, 79), (82, 130), (133, 181)]):
        flight(img, sx0 + 1, sx1 - 1, yb, yt, rising_right=(i % 2 == 0), dark=(i % 2 == 0))

    # Lower staircase: from the third floor two flights come down to a landing
    # in the middle of the ground floor, where the cellar flight starts.
    lx0, ly0, lx1, ly1 = rect_of(s["Place7"])
    d.rectangle([sx0, 182, lx0 + 22, 183], fill=WHITE)
    flight(img, sx0 + 4, lx0 - 1, ground - 1, 184, rising_right=False, dark=False, thick=8)
    flight(img, lx0 + 1, lx0 + 22, ground - 1, 184, rising_right=True, dark=True, thick=8)
    vline(d, lx0 + 24, 184, ground - 1, 1)
    window(d, (lx0 + 28, 188, lx1 - 2, 202))
    vline(d, lx1 + 1, 184, ground - 1)

    # Lowest flight going down below ground into the cellar.
    px0, py0, px1, py1 = rect_of(s["Place8"])
    d.rectangle([px0, ground, px1, py1], fill=WHITE, outline=BLACK)
    flight(img, px0 + 2, px1 - 2, py1 - 1, ground + 2, rising_right=False, dark=True, thick=8)

    # Top floor.
    window(d, (14, 50, 32, 68))
    window(d, (44, 50, 62, 68))
    window(d, (76, 50, 94, 68))
    door_in(d, s["Place3"], leaves=2)
    vline(d, 250, 42, 79, 1)
    window(d, (258, 50, 276, 68))
    door_in(d, s["Place4"])

    # Second floor.
    sign(d, s["NaPlanA"], "A", -1)
    door_in(d, s["Place2"])
    window(d, (200, 98, 218, 116))
    window(d, (232, 98, 250, 116))
    window(d, (270, 98, 288, 116))

    # Third floor: the white room between the stepped wall and the stairs.
    rx0, ry0, rx1, ry1 = rect_of(s["Place5"])
    hline(d, 90, sx0 - 3, ry0 - 2)
    window(d, (200, 146, 218, 164))
    window(d, (232, 146, 250, 164))
    window(d, (270, 146, 288, 164))

    # Ground floor beside the lower staircase.
    window(d, (250, 188, 268, 202))
    window(d, (284, 188, 302, 202))
    window(d, (96, 188, 114, 202))
    return img


def main(out_dir):
    spots = hot_spots()
    write_bmp(os.path.join(out_dir, "Image1.bmp"), building_a(spots))
    write_bmp(os.path.join(out_dir, "Image2.bmp"), building_b(spots))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "pictures"))
