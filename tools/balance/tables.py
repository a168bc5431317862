"""Writes the data tables."""
import csv
import itertools

import armies
import challenges
import curves

COINS, VIDEO = 1, 4
KINDS = list(curves.SOLDIERS)
# While a video is on offer such a cell cannot be had for coins, so the first ends the board of a player who watches none.
VIDEO_CELLS = (32, 34, 36)
# The stages from which the altar offers each group of its tables.
JADE_GROUP_STAGES = (1, 40, 100)


def write(path, columns, rows, title=None, header_lines=3):
    """`columns` is "name:type ...". Of title, names and types, the first `header_lines` are written, names always."""
    names, types = zip(*(column.split(":") for column in columns.split()))
    header = {1: [names], 2: [[title], names], 3: [[title], names, types]}[header_lines]
    write_lines(path, header + list(rows))


def write_lines(path, lines):
    path.parent.mkdir(exist_ok=True)
    with open(path.with_suffix(".csv"), "w", newline="", encoding="utf-8") as file:
        cells = ([",".join(map(str, cell)) if isinstance(cell, list) else cell for cell in line] for line in lines)
        csv.writer(file, lineterminator="\n").writerows(cells)


def grid_rows():
    """The board opens outwards from just before its middle. Row 1 is the front."""
    cells = itertools.product(range(1, 7), repeat=2)
    by_distance = sorted(cells, key=lambda cell: (max(abs(cell[0] - 2.5) * 1.01, abs(cell[1] - 3.5)), abs(cell[1] - 3.5) + abs(cell[0] - 2.6)))
    for order, cell in enumerate(by_distance, 1):
        bought = order > curves.STARTING_CELLS
        yield order, int(bought), order, list(cell), VIDEO if order in VIDEO_CELLS else COINS, curves.cell_price(order) if bought else 0


def soldier_rows():
    for kind, soldier in curves.SOLDIERS.items():
        for level, (coins, seconds) in curves.LEVEL_INCOME.items():
            yield (kind, level, *curves.unit_stats(kind, level), soldier.speed, soldier.interval, soldier.reach,
                   soldier.splash, coins, seconds, round(coins * 60 / seconds))


def general_row(level):
    return level, *curves.general_stats(level), 3.4, 1, 2, COINS, curves.general_price(level)


def stage_power(stage):
    _, hp, attack, speed, interval, *_ = general_row(stage)
    general = curves.power(hp, attack, interval, speed) if stage >= curves.FIRST_ENEMY_GENERAL_STAGE else 0
    return armies.army_power(armies.stage_army(stage)) + general


def cycle_rows():
    """Each loop of the endless maps starts about where the one before it ended."""
    for loop in range(1, 21):
        factor = round(1 + 0.75 * (loop - 1) + 0.25 * (loop - 1) * (loop - 2), 2)
        yield loop, factor, factor, factor


def attribute_rows():
    by_unlock = sorted(KINDS, key=lambda kind: curves.SOLDIERS[kind].unlock_stage)
    rounds = [("at", 10), ("hp", 10), ("atspeed", 8), ("speed", 10), ("at", 15), ("hp", 15)]
    for order, ((attribute, percent), kind) in enumerate(itertools.product(rounds, by_unlock), 1):
        yield order, order, 2 + order // 3, kind, attribute, 0, percent


def shop_rows():
    weights = [8 if kind in ("mage", "knight") else 21 for kind in KINDS]
    return [
        (1, "随机1级卡", 2, 1, 1, 0, "", 0, 600, VIDEO, 0),
        (2, "随机2级卡", 2, 1, 2, 0, "", 0, 1800, VIDEO, 0),
        (3, "购买金币", 2, 2, 0, 0, "", 0, 900, VIDEO, 0),
        # The daily row names no goods of its own: its timer would count as an offer, and keep the red dot lit.
        (4, "每日精选", 1, 0, 2, 3, KINDS, weights, 8 * 3600, VIDEO, 0),
        (5, "金币包", 4, 4, 0, 0, "", 0, 1, 3, 0),
        (6, "3级骑士", 4, 1, 3, 0, "knight", 0, 0, 3, 0),
        (7, "3级法师", 4, 1, 3, 0, "mage", 0, 0, 3, 0),
        (8, "大礼包", 3, 6, 3, 0, ["mage", "knight"], 0, 20000, 3, 0),
    ]


def achievement_rows():
    # name, behaviour, target, first goal, phases (0: endless), first reward
    achievements = [
        ("Kill", "kill", "monster", 50, 0, 60), ("Merge", "merge", "army", 3, 0, 50),
        ("Buy", "buy", "army", 5, 0, 50), ("Gold", "collect", "gold", 1000, 0, 50),
        ("Perfect", "collect", "perfect", 3, 0, 40), ("Level", "level", "army", 2, 2, 100),
        ("Cells", "unlock", "armygird", 6, 6, 100), ("General", "upgrade", "hero", 5, 0, 80),
        ("Defeat", "collect", "Combat_failure", 3, 0, 80), ("Video", "watch", "ad", 3, 0, 100),
        ("Challenge", "fighting", "special", 3, 5, 500),
    ]
    for number, (name, behaviour, target, goal, phases, reward) in enumerate(achievements, 1):
        yield name, number, number, f"D_Achievement_{name}", behaviour, 0, target, 0, 0, 0, goal, 0, phases, reward


def box_rows():
    rows = [(0, "D_Box_Treasure", "D_Box_TreasureInfo", 5, [1, 2, 3], "sword,2,1", 100, 180, 1)]
    for kind, level, weight in (("sword", 2, 12), ("bow", 2, 12), ("hammer", 2, 10), ("gun", 2, 10), ("mage", 2, 6)):
        rows.append((len(rows), "D_Box_Soldier", "D_Box_SoldierInfo", weight, 1, f"{kind},{level},1", 0, 0, 1))
    for percent, video, weight in ((40, 0, 25), (200, 1, 20)):
        rows.append((len(rows), "D_Box_Coins", "D_Box_CoinsInfo", weight, 2, "", percent, 0, video))
    for seconds, video, weight in ((60, 0, 10), (600, 1, 10)):
        rows.append((len(rows), "D_Box_Double", "D_Box_DoubleInfo", weight, 3, "", 0, seconds, video))
    return rows


def write_jade_table(path, title, columns, offers_of_group):
    offers = [(group, *offer) for group in range(1, len(JADE_GROUP_STAGES) + 1) for offer in offers_of_group(group)]
    names, types = zip(*(column.split(":") for column in ("id:int group:int weight:int " + columns).split()))
    header = [[f"{title}. The next line: the number of groups; the first stage of each"],
              [len(JADE_GROUP_STAGES), *JADE_GROUP_STAGES], ["Offers"], names, types]
    write_lines(path, header + [(number, *offer) for number, offer in enumerate(offers, 1)])


def jade_soldiers(group):
    for level, weight in ((group + 1, 20), (group + 2, 6)):
        for kind in KINDS:
            yield weight, kind, level, curves.rounded(curves.LEVEL_JADE[level] * (2.2 if kind in ("mage", "knight") else 1.8))


def jade_properties(group):
    for attribute, kind in itertools.product(("at", "hp"), KINDS):
        yield 10, kind, attribute, 2 + group, 20 + 30 * group


def write_all(data, ladder):
    folder = data / "b_tables"
    write(folder / "gridopen", "id:int defaultopen:int order:int cell:int[] coinType:int cost:int", grid_rows(),
          "The order in which the board's cells open")
    unlocks = sorted(curves.SOLDIERS.items(), key=lambda entry: entry[1].unlock_stage)
    write(folder / "soldiersopen", "id:int type:text level:int",
          ((number, kind, soldier.unlock_stage) for number, (kind, soldier) in enumerate(unlocks, 1)),
          "The stage that unlocks each soldier type")
    write(folder / "soldiersvalue", "type: level: hp: attack: speed: attackSpeed: attackRange: damageRange: coinNum: "
          "intervalTime: averageCoinNum:", soldier_rows(), header_lines=1)
    write(folder / "commander", "level:int hp:int attack:int speed:float attackSpeed:float attackRange:float coinType:int "
          "coinNum:int", map(general_row, range(1, 501)), "The general's levels")
    write(folder / "cardvalue", "time:int coinType:int coinNum:int cardLevel:int",
          ((draw, COINS, curves.card_price(draw), 1) for draw in range(1, 801)), "The price of each card draw")
    write(folder / "attribute", "id:int order:int num:int type:text attributetype:text reduce:int percentage:int",
          attribute_rows(), "The attribute tasks")
    write(folder / "shop", "id:int name:text goodsType:int goodsInfo:int value1:int value2:int value3:text[] value4:int[] "
          "value5:int coinType:int price:int", shop_rows(), "The shop's goods")
    write(folder / "achievements", "name:text visualOrder:int id:int desc_fmt:text cond:text unused:int target:text unused:int "
          "unused:int unused:int progress:int progressGrow:int maxPhase:int goldAward:int", achievement_rows(), "Achievements")
    write(folder / "cycle", "id:int hpBuff:double atBuff:double powerValue:double", cycle_rows(),
          "The enemy's bonus in each loop of the endless maps")
    write(folder / "multiple", "level:int value:int", enumerate((2, 1, 3, 0, 2, 0, 0, 3, 0, 0), 1),
          "The reward wheel's result by stage (0 or no row: at random)")
    write(folder / "spacialMap", "id: type: mapId: bossId: bossSpawn: soldierSpawn: spawnInterval: spawnTimes: randomSoldier: "
          "soldierLevel: soldierNum: advicePower: rewardType: rewardNum: BossName: BossDes:",
          (challenge.row() for challenge in ladder), "Special challenges", header_lines=2)
    write(folder / "boss", "bossId: at: hp: speed: atspeed: skillid: atrange: model: scale: attScope:",
          (row for challenge in ladder for row in challenge.boss_rows()), "Bosses", header_lines=2)
    write(folder / "bossskill", "skillid: cd: skillRange: type: buffnum: damagenum: fly: repel: casttime:", challenges.SKILLS,
          "Boss skills", header_lines=2)
    write(folder / "Box", "id:int titleName:text strInfo:text weight:int awardType:text awardItem_1:text awardItem_2:int "
          "awardItem_3:int isShowAd:int", box_rows(), "What the air-drop carrier brings")
    sales = itertools.product(KINDS, curves.LEVEL_JADE.items())
    write(folder / "soldierSell", "id:int type:text level:int price:int",
          ((number, kind, *price) for number, (kind, price) in enumerate(sales, 1)), "The jade that the altar pays")
    write(folder / "levelPower", "id: value:", ((stage, stage_power(stage)) for stage in range(1, curves.LAST_STAGE + 1)),
          "The recommended power by stage", header_lines=2)

    folder = data / "tables"
    write(folder / "AdUpgrade", "level: exp: bonusRatio:", [(1, 0, 2), (2, 5, 2.25), (3, 15, 2.5), (4, 30, 2.75), (5, 50, 3)], header_lines=1)
    write_jade_table(folder / "JadeSoldierTable", "The altar's soldiers", "type:text level:int price:int", jade_soldiers)
    write_jade_table(folder / "JadePropertyTable", "The altar's bonuses", "soldier:text gain_type:text gain_num:int price:int", jade_properties)
