"""Writes the stage maps and their two tile sets, in the formats of the Tiled editor."""
import json
import struct
import zlib

import armies
import curves

TILE = 32
LAST_NORMAL_MAP = 160
FIRST_ENDLESS_MAP = 20000
LAST_ENDLESS_MAP = 20100
KINDS = list(curves.SOLDIERS)
LEVELS = list(curves.LEVEL_STRENGTH)
FIRST_TYPE_GID = 1
FIRST_LEVEL_GID = FIRST_TYPE_GID + len(KINDS)
EDITOR = {"tiledversion": "1.8.2", "version": "1.8", "tileheight": TILE, "tilewidth": TILE}

# Three by five pixels, row by row: the types' initials, and the levels.
GLYPHS = {
    "s": "111100111001111", "h": "101101111101101", "g": "111100101101111", "b": "110101110101110",
    "m": "101111111101101", "k": "101110100110101", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
}
TYPE_COLOURS = [(70, 120, 220), (200, 90, 50), (60, 160, 150), (90, 170, 60), (150, 80, 200), (210, 160, 40)]


def map_id(stage):
    return stage if stage <= LAST_NORMAL_MAP else FIRST_ENDLESS_MAP + stage - LAST_NORMAL_MAP - 1


def write_map(path, army):
    half = max(abs(x) for x, _ in army)
    width, height = 2 * half + 1, max(depth for _, depth in army) + 1

    def layer(number, name, tile):
        cells = [[army.get((x, depth)) for x in range(-half, half + 1)] for depth in reversed(range(height))]
        rows = ",\n".join("    " + ",".join(f"{tile(*cell) if cell else 0:2}" for cell in row) for row in cells)
        header = {"id": number, "name": name, "type": "tilelayer", "width": width, "height": height,
                  "x": 0, "y": 0, "opacity": 1, "visible": True}
        return f'  {json.dumps(header)[:-1]}, "data": [\n{rows}]}}'

    header = {"type": "map", "width": width, "height": height, "infinite": False, "orientation": "orthogonal",
              "renderorder": "right-down", "nextlayerid": 3, "nextobjectid": 1, **EDITOR}
    tilesets = [{"firstgid": FIRST_TYPE_GID, "source": "type.tsx"}, {"firstgid": FIRST_LEVEL_GID, "source": "level.tsx"}]
    types = layer(1, "type", lambda kind, _: FIRST_TYPE_GID + KINDS.index(kind))
    levels = layer(2, "level", lambda _, level: FIRST_LEVEL_GID + LEVELS.index(level))
    path.write_text(f'{json.dumps(header)[:-1]},\n "tilesets": {json.dumps(tilesets)},\n "layers": [\n{types},\n{levels}]}}\n')


def write_strip(path, tiles, glyph_left):
    """A PNG with one tile for each (character, RGBA background)."""
    zoom, glyph_top = 4, 6

    def pixel(character, background, x, y):
        column, row = (x - glyph_left) // zoom, (y - glyph_top) // zoom
        lit = 0 <= column < 3 and 0 <= row < 5 and GLYPHS[character][row * 3 + column] == "1"
        return bytes((255, 255, 255, 255) if lit else background)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    rows = b"".join(b"\0" + b"".join(pixel(*tile, x, y) for tile in tiles for x in range(TILE)) for y in range(TILE))
    size = struct.pack(">IIBBBBB", TILE * len(tiles), TILE, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", size) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def write_tileset(folder, name, tiles):
    """`tiles` holds each tile's properties. The game reads the JSON file, and the editor the XML one."""
    count = len(tiles)
    described = [[{"name": key, "type": "int" if isinstance(value, int) else "string", "value": value}
                  for key, value in sorted(tile.items())] for tile in tiles]
    tileset = {"type": "tileset", "name": name, "columns": count, "tilecount": count, "margin": 0, "spacing": 0,
               "image": f"{name}.png", "imagewidth": TILE * count, "imageheight": TILE, **EDITOR,
               "tiles": [{"id": number, "properties": properties} for number, properties in enumerate(described)]}
    (folder / f"{name}.json").write_text(json.dumps(tileset, indent=1) + "\n")

    xml = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<tileset version="{EDITOR["version"]}" tiledversion="{EDITOR["tiledversion"]}" name="{name}" '
           f'tilewidth="{TILE}" tileheight="{TILE}" tilecount="{count}" columns="{count}">',
           f' <image source="{name}.png" width="{TILE * count}" height="{TILE}"/>']
    for number, properties in enumerate(described):
        entries = "".join('<property name="{name}" type="{type}" value="{value}"/>'.format(**entry) for entry in properties)
        xml.append(f' <tile id="{number}"><properties>{entries}</properties></tile>')
    (folder / f"{name}.tsx").write_text("\n".join(xml + ["</tileset>\n"]))


def write_all(folder, challenges):
    folder.mkdir(exist_ok=True)
    write_tileset(folder, "type", [{"gold": soldier.gold, "type": kind} for kind, soldier in curves.SOLDIERS.items()])
    write_tileset(folder, "level", [{"level": level} for level in LEVELS])
    write_strip(folder / "type.png", [(kind[0], (*colour, 255)) for kind, colour in zip(KINDS, TYPE_COLOURS)], 2)
    write_strip(folder / "level.png", [(str(level), (0, 0, 0, 0)) for level in LEVELS], 18)

    for stage in range(1, curves.LAST_STAGE + 1):
        write_map(folder / f"map{map_id(stage)}.json", armies.stage_army(stage))
    # The last endless map is already fought with the next loop's bonus, so it is only as strong as the loop's start.
    write_map(folder / f"map{LAST_ENDLESS_MAP}.json", armies.stage_army(LAST_NORMAL_MAP, variant=2))
    for name, army in zip(("map000", "map001"), armies.tutorial_armies()):
        write_map(folder / f"{name}.json", army)
    for challenge in challenges:
        write_map(folder / f"Special_map{challenge.id}.json", challenge.army)
