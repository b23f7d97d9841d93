"""Hot-spot rectangles of the two plans, read from the game's own layout source
so the drawings and the clickable areas cannot drift apart."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = os.path.join(HERE, "..", "..", "form", "layout.cpp")

_ROW = re.compile(
    r"^\s*hotSpot\(ID\((\w+)\),\s*El::(Plan[AB]),\s*\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*\}")


def hot_spots(path=LAYOUT):
    """{"PlanA": {"Place9": (left, top, width, height), ...}, "PlanB": {...}}"""
    spots = {"PlanA": {}, "PlanB": {}}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = _ROW.match(line)
            if m:
                name, plan = m.group(1), m.group(2)
                spots[plan][name] = tuple(int(m.group(i)) for i in range(3, 7))
    if len(spots["PlanA"]) != 11 or len(spots["PlanB"]) != 8:
        raise SystemExit("layout.cpp: expected 11 + 8 hot-spots, found %d + %d"
                         % (len(spots["PlanA"]), len(spots["PlanB"])))
    return spots
