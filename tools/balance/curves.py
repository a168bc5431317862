"""The numbers that set the game's pace. Change them here, then run tools/balance/generate.py.

Strength is counted in level-1 soldiers: a unit with twice the hit points and twice the damage has strength 2.
"""
from collections import namedtuple

Soldier = namedtuple("Soldier", "hp attack speed interval reach splash gold unlock_stage")

# Level 1, in the order of the unit categories. `gold` is what an enemy of the type drops, whatever its level.
SOLDIERS = {
    "sword": Soldier(hp=200, attack=18, speed=3.4, interval=1.0, reach=1.3, splash=0, gold=10, unlock_stage=1),
    "hammer": Soldier(hp=210, attack=19, speed=3.1, interval=1.5, reach=1.3, splash=1.7, gold=12, unlock_stage=7),
    "gun": Soldier(hp=145, attack=21, speed=3.4, interval=1.0, reach=2.6, splash=0, gold=12, unlock_stage=11),
    "bow": Soldier(hp=90, attack=21, speed=3.1, interval=1.2, reach=11, splash=0, gold=10, unlock_stage=3),
    "mage": Soldier(hp=85, attack=18, speed=3.0, interval=2.0, reach=9, splash=1.4, gold=15, unlock_stage=16),
    "knight": Soldier(hp=230, attack=18, speed=6.0, interval=1.2, reach=1.6, splash=0, gold=15, unlock_stage=24),
}
RANGED = ("bow", "mage")

# One unit's strength by level. A piece of level n is n such units, so a merge always gains a little.
LEVEL_STRENGTH = {1: 1.0, 2: 1.3, 3: 2.0, 4: 3.4, 5: 6.0}
# A piece's income by level: coins in one drop, and seconds between drops.
LEVEL_INCOME = {1: (1, 5.0), 2: (3, 6.0), 3: (7, 6.0), 4: (16, 6.0), 5: (36, 6.0)}
LEVEL_JADE = {1: 10, 2: 22, 3: 48, 4: 100, 5: 210}

LAST_STAGE = 260
FIRST_ENEMY_GENERAL_STAGE = 6
STARTING_CELLS = 4


def through(points, x):
    """The value at x of the straight lines through the points."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def rounded(price):
    """Prices read better without odd last digits."""
    step = 5 if price < 200 else 10 if price < 2000 else 50
    return round(price / step) * step


def enemy_strength(stage):
    """Of a stage's map, without the enemy general. Every fifth stage is a wall, and the next a breather."""
    # Stage 1 is as strong as the general and two swords can still beat after a missed arrow, and stage 2 as the army
    # of a player who has followed the tutorial and bought one card more. A perfect arrow ends them in 6 to 8 s.
    trend = through([(1, 3), (3, 5), (4, 8), (5, 19.5), (7, 30), (10, 72), (20, 110), (60, 282), (160, 670), (260, 930)], stage)
    return trend * {0: 1.1, 1: 0.94}.get(stage % 5, 1) if stage > 4 else trend


def enemy_count(stage):
    return through([(1, 3), (4, 7), (10, 16), (20, 26), (60, 56), (160, 125), (260, 178)], stage)


def card_price(draw):
    """The square keeps a player who multiplies every reward from filling the board within two hours."""
    return rounded(15 + 8 * draw + 0.02 * draw**2)


def cell_price(order):
    """The twelfth cell opens the altar. Steep up to it, so that the coins of videos and challenges do not open it early."""
    return rounded(through([(5, 50), (8, 140), (9, 300), (10, 500), (11, 800), (12, 1250), (20, 1400), (28, 3600),
                            (36, 8000)], order))


def general_price(level):
    return rounded(25 + 6 * level + 0.025 * level**2)


def general_stats(level):
    """Hit points and attack."""
    return 400 + 32 * level, 28 + 2 * level


def challenge_stage(challenge):
    """The normal stage whose army is a match for a special challenge."""
    return round(through([(1, 8), (5, 50), (10, 120), (15, 190)], challenge))


def unit_stats(kind, level):
    """Hit points and attack."""
    soldier, factor = SOLDIERS[kind], LEVEL_STRENGTH[level]
    return round(soldier.hp * factor), round(soldier.attack * factor)


def power(hp, attack, interval, speed):
    """The figure that the home screen shows, as GameData::EntityPower computes it."""
    return int(speed + hp * 5 + attack * 50 + ((1 - interval) * 2 + 1) * 10)


def unit_power(kind, level):
    return power(*unit_stats(kind, level), SOLDIERS[kind].interval, SOLDIERS[kind].speed)
