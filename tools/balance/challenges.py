"""The ladder of special challenges, each scaled to the normal stage that curves.challenge_stage gives it."""
from collections import namedtuple

import armies
import curves

BOSS, HERO, RAID = 1, 2, 3

# `hp` and `attack` are factors on a level-1 sword's, for each point of strength. A boss that hits harder and falls
# sooner keeps a fight short, lost or won: one with more hit points took up to a minute.
Boss = namedtuple("Boss", "model term skill hp attack speed interval reach splash scale")
BRUTE = Boss("Boss_Axe_1", "Brute", 1, hp=1.6, attack=0.25, speed=3.4, interval=1.6, reach=3, splash=3, scale=1.6)
LICH = Boss("Boss_Mage_1", "Lich", 2, hp=1.25, attack=0.25, speed=3, interval=1.8, reach=6, splash=2, scale=1.6)
SHAMAN = Boss("Boss_Mage_2", "Shaman", 3, hp=1.15, attack=0.18, speed=3, interval=1.8, reach=8, splash=1.6, scale=1.6)
RIVAL = Boss("EnemyGeneral", "Rival", 1, hp=0, attack=0, speed=4, interval=1, reach=2, splash=0, scale=1.15)

# id, seconds between casts, range, type, damage factor of the buff, of the blow, fly, knock-back distance, cast time
SKILLS = [(1, 6, 7, 4, 1, 2, 1, 0, 0.8), (2, 7, 9, 2, 1, 2, 0, 6, 0.8), (3, 13, 10, 3, 2, 1, 0, 0, 0.8)]

LADDER = [
    (BOSS, [BRUTE]), (HERO, [RIVAL]), (RAID, [LICH]), (BOSS, [LICH]), (BOSS, [SHAMAN]),
    (HERO, [RIVAL]), (RAID, [BRUTE]), (BOSS, [BRUTE, BRUTE]), (BOSS, [LICH, SHAMAN]), (HERO, [RIVAL, RIVAL]),
    (RAID, [SHAMAN]), (BOSS, [SHAMAN, BRUTE]), (HERO, [RIVAL]), (RAID, [LICH, BRUTE]), (BOSS, [BRUTE, LICH, SHAMAN]),
]
# The shares of the stage's strength that go to the map's army, to the bosses, and to each wave.
SHARES = {BOSS: (0.5, 0.5, 0), HERO: (0.3, 0, 0), RAID: (0.4, 0.2, 0.25)}
# A rival's hit points and attack, as shares of those of a general of the stage's level. Only the generals fight a duel:
# the rival outlasts more than it outhits, so that the duel can be watched, and is won by that general after a miss.
RIVAL_HP, RIVAL_ATTACK = 1.15, 0.65
# The power that the carousel advises against bosses, as a share of the stage's army's. An army of only the stage's
# power lost one try in three.
ADVICE = 1.2
# Challenges whose bosses have fewer hit points and hit harder than the ladder gives them, as factors on both. There
# the army spends itself on the map's soldiers or the waves first, and after a missed arrow its last few chipped at
# bosses that still had most of their hit points: the battle, mostly lost, ran to 50 or 60 s. Fewer hit points alone
# did not shorten it, since a lost fight lasts as long as the bosses take to fell the army.
SHARPER = {number: (0.6, 2.0) for number in (7, 8, 12, 14, 15)}
BOSS_SPACING = 7
WAVES, WAVE_SECONDS = 3, 7
LARGEST_WAVE = 30


class Challenge:
    def __init__(self, number, mode, bosses):
        self.id, self.mode, self.bosses = number, mode, bosses
        self.stage = curves.challenge_stage(number)
        self.strength = curves.enemy_strength(self.stage)
        self.army = armies.stage_army(self.stage, SHARES[mode][0], variant=1)
        self.boss_ids = [number * 10 + index for index in range(1, len(bosses) + 1)]

    def boss_stats(self, boss):
        """Hit points and attack. Rivals together are a little weaker than a general of the stage's level."""
        if self.mode == HERO:
            hp, attack = curves.general_stats(self.stage)
            together = len(self.bosses) ** 0.8
            return round(hp * RIVAL_HP / together), round(attack * RIVAL_ATTACK / together)
        strength = self.strength * SHARES[self.mode][1] / len(self.bosses)
        sword = curves.SOLDIERS["sword"]
        hp_factor, attack_factor = SHARPER.get(self.id, (1, 1))
        # Armies grow in number too, and a skill hits many at once, so the blow must grow slower than the strength.
        attack = sword.attack * (1 + boss.attack * 1.6 * strength**0.75)
        return round(sword.hp * boss.hp * strength * hp_factor), round(attack * attack_factor)

    def boss_rows(self):
        for boss_id, boss in zip(self.boss_ids, self.bosses):
            hp, attack = self.boss_stats(boss)
            yield boss_id, attack, hp, boss.speed, boss.interval, boss.skill, boss.reach, boss.model, boss.scale, boss.splash

    def wave(self):
        """The level and the number of a wave's soldiers."""
        strength = self.strength * SHARES[self.mode][2]
        level = next((n for n, each in curves.LEVEL_STRENGTH.items() if strength / each <= min(5 * n, LARGEST_WAVE)), 5)
        return level, min(round(strength / curves.LEVEL_STRENGTH[level]), LARGEST_WAVE)

    def row(self):
        count = len(self.bosses)
        positions = [value for i in range(count) for value in (round((i - (count - 1) / 2) * BOSS_SPACING), 0)]
        kinds = [kind for kind, soldier in curves.SOLDIERS.items() if soldier.unlock_stage <= self.stage]
        waves = (WAVE_SECONDS, WAVES) if self.mode == RAID else (0, 0)
        advice = self.stage if self.mode == HERO else int(round(ADVICE * armies.army_power(armies.stage_army(self.stage)), -2))
        term = "Raid" if self.mode == RAID else self.bosses[0].term
        return (self.id, self.mode, self.id, self.boss_ids, positions, [1, 2, 3, 4, 5, 6], *waves, kinds, *self.wave(),
                advice, 1, curves.rounded(5 * curves.card_price(2 * self.stage)), f"D_BossName_{term}", f"D_BossDes_{term}")


def ladder():
    return [Challenge(number, *entry) for number, entry in enumerate(LADDER, 1)]
