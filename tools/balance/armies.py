"""Lays out the enemy armies. An army is a dict from (x, depth) to (type, level); depth 0 is the front row."""
import math
import random

import curves

HALF_WIDTH = 7
MAX_DEPTH = 18
LARGEST_ARMY = 180
# Armies up to this size stand on every other cell, so that each figure can be seen, and this many rows further back,
# so that a battle against so few still lasts long enough to be watched.
LOOSE_ARMY = 24
LOOSE_ARMY_ROWS_BACK = 4


# A shape ranks the cells of the right half: an army of `count` takes the lowest. None leaves a cell empty.
def line(x, depth, count):
    return depth + x / 100


def wedge(x, depth, count):
    return depth + x / 100 if x <= depth else None


def ring(x, depth, count):
    radius = min(1 + math.sqrt(count) / 2.4, 6)
    return abs(math.hypot(x, depth - radius) - radius)


def flanks(x, depth, count):
    return math.hypot(x - 2 - math.sqrt(count) / 4, depth / 1.5) if x > 0 else None


def shield_wall(x, depth, count):
    """A wide front, a gap, and a narrower block behind it, which is where the archers stand."""
    front_rows = 1 + count // 45
    if depth < front_rows:
        return x / 100 if x <= count / 4 else None
    return depth + x / 2 if depth > front_rows else None


def crescent(x, depth, count):
    curve = max(0, 3 - x * x / 4 if count <= LOOSE_ARMY else 4 - x * x / 12)
    return depth - curve + x / 4 if depth >= int(curve) else None


def columns(x, depth, count):
    return depth + x * 0.6 if x % 3 != 2 else None


SHAPES = (line, wedge, flanks, shield_wall, ring, columns, crescent)


def places(shape, count):
    """Exactly `count` cells, front first, and as symmetrical as the count allows."""
    step = 2 if count <= LOOSE_ARMY else 1
    half = [(x, depth) for x in range(HALF_WIDTH // step + 1) for depth in range(MAX_DEPTH)]
    ranked = sorted((rank, x, depth) for x, depth in half if (rank := shape(x, depth, count)) is not None)
    cells = []
    for _, x, depth in ranked:
        left = count - len(cells)
        if x > 0 and left >= 2:
            cells += [(x, depth), (-x, depth)]
        elif x == 0 and left >= 1 and left != 2:
            cells.append((0, depth))
    cells += [(0, depth) for depth in range(MAX_DEPTH) if (0, depth) not in cells][: count - len(cells)]
    front = min(depth for _, depth in cells)
    back = LOOSE_ARMY_ROWS_BACK if count <= LOOSE_ARMY else 0
    return sorted(((x * step, (depth - front) * step + back) for x, depth in cells), key=lambda c: (c[1], abs(c[0]), c[0]))


def levels_for(strength, count):
    """Two neighbouring levels, mixed so that `count` units add up to the strength. The higher come first."""
    each = curves.LEVEL_STRENGTH
    low = max([1] + [level for level in range(1, 5) if each[level] * count <= strength])
    share = (strength / count - each[low]) / (each[low + 1] - each[low])
    veterans = min(max(round(share * count), 0), count)
    return [low + 1] * veterans + [low] * (count - veterans)


def form(shape, strength, count, ranks):
    """`ranks` lists (type, share) from the front to the back."""
    cells = places(shape, count)
    total = sum(share for _, share in ranks)
    kinds, filled = [], 0
    for kind, share in ranks:
        filled += share
        kinds += [kind] * (round(count * filled / total) - len(kinds))
    # Mirrored cells get the same type, and the veterans stand in the middle.
    kind_at = {(abs(x), depth): kind for (x, depth), kind in zip(cells, kinds)}
    inside_out = sorted(cells, key=lambda cell: (abs(cell[0]), cell[1]))
    return {(x, depth): (kind_at[abs(x), depth], level) for (x, depth), level in zip(inside_out, levels_for(strength, count))}


def choose_ranks(stage, dice, wants_archers):
    """The enemy fields a type from the stage at which the player meets it, and shows it off there."""
    known = [kind for kind, soldier in curves.SOLDIERS.items() if soldier.unlock_stage <= stage]
    newest = [kind for kind in known if curves.SOLDIERS[kind].unlock_stage == stage]

    def some(kinds, most):
        if fresh := [kind for kind in newest if kind in kinds]:
            return fresh
        return dice.sample(kinds, min(len(kinds), dice.randint(1, most)))

    melee = some([kind for kind in known if kind not in curves.RANGED], 2)
    ranged = some([kind for kind in known if kind in curves.RANGED], 2)
    ranged_share = 0.45 if wants_archers else dice.choice((0.2, 0.3, 0.35))
    melee.sort(key=lambda kind: curves.SOLDIERS[kind].reach)
    return [(kind, (1 - ranged_share) / len(melee)) for kind in melee] + [(kind, ranged_share / len(ranged)) for kind in ranged]


def stage_army(stage, share=1.0, variant=0):
    """`share` scales the stage's strength; another `variant` gives another layout."""
    dice = random.Random(stage + 1000 * variant)
    strength = curves.enemy_strength(stage) * share
    count = curves.enemy_count(stage) * share * (dice.uniform(0.85, 1.15) if stage > 4 else 1)
    count = min(max(count, strength / curves.LEVEL_STRENGTH[5]), strength, LARGEST_ARMY)
    shape = SHAPES[(stage - 1 + variant) % len(SHAPES)]
    return form(shape, strength, max(round(count), 2), choose_ranks(stage, dice, shape is shield_wall))


def tutorial_armies():
    """The player's and the enemy's. The player's has to lose even with a perfect arrow."""
    ours = form(wedge, 60, 36, [("sword", 3), ("gun", 2), ("bow", 3)])
    theirs = form(shield_wall, 260, 72, [("knight", 2), ("hammer", 2), ("bow", 2), ("mage", 1)])
    return ours, theirs


def army_power(army):
    return sum(curves.unit_power(kind, level) for kind, level in army.values())
