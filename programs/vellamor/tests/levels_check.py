#!/usr/bin/env python3
"""The real program's characters above the first level, against figures
worked by hand from the Handbook's tables: THAC0, saving throws, spells per
day and the hit points the dice allow; the refusals of levels the rules do
not allow; the same seed the same character; a saved record advanced
keeping its first level; and the documents against the version 2 schema.

Usage: levels_check.py VELLAMOR SCHEMA_V2
"""
import json
import pathlib
import subprocess
import sys
import tempfile

program, schema_path = str(pathlib.Path(sys.argv[1]).resolve()), sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*args, cwd=None):
    return subprocess.run([program, *args], capture_output=True, text=True, cwd=cwd)


def character(*args):
    done = run("roll", "--format", "json", *args)
    if done.returncode != 0:
        raise SystemExit(f"vellamor roll {' '.join(args)}: {done.stderr}")
    return json.loads(done.stdout)


def con_bonus(con, warrior):
    """The Handbook's Constitution hit point adjustment."""
    if con <= 3:
        return -2
    if con <= 6:
        return -1
    if con <= 14:
        return 0
    if con <= 16:
        return con - 14
    return {17: 3, 18: 4, 19: 5}[con] if warrior else 2


SAVE_KEYS = ["paralyzation_poison_death", "rod_staff_wand", "petrification_polymorph",
             "breath_weapon", "spell"]

# class, race, request, class levels, THAC0, saves, wizard spells, priest
# spells, dice rolled above the first level, fixed points, classes
CASES = [
    ("Fighter", "Human", ["--level", "9"], [9], 12, [8, 10, 9, 9, 11], None, None, 8, 0, 1),
    ("Fighter", "Dwarf", ["--level", "10"], [10], 11, [8, 10, 9, 9, 11], None, None, 8, 3, 1),
    ("Thief", "Halfling", ["--level", "11"], [11], 15, [11, 10, 10, 14, 11], None, None, 9, 2, 1),
    ("Mage", "Human", ["--level", "20"], [20], 14, [10, 5, 7, 9, 6],
     [5, 5, 5, 5, 5, 4, 3, 3, 2], None, 9, 10, 1),
    ("Invoker", "Human", ["--level", "5"], [5], 19, [14, 11, 13, 15, 12], [5, 3, 2], None, 4, 0, 1),
    # 300,000 shared: fighter 7th, mage 8th, thief 8th.
    ("Fighter/Mage/Thief", "Elf", ["--experience", "300000"], [7, 8, 8], 14,
     [10, 9, 11, 12, 10], [4, 3, 3, 2], None, 20, 0, 3),
    ("Cleric", "Human", ["--level", "7"], [7], 16, [7, 11, 10, 13, 12], None, None, 6, 0, 1),
]

for cls, race, request, levels, thac0, saves, wizard, priest, dice, fixed, classes in CASES:
    what = f"{cls} {' '.join(request)}"
    for seed in ("levels-1", "levels-2", "levels-3"):
        base = ["--class", cls, "--race", race, "--seed", seed]
        first = character(*base)
        d = character(*base, *request)
        check([c["level"] for c in d["classes"]] == levels, f"{what}: levels {d['classes']}")
        check(d["level"] == max(levels), f"{what}: level {d['level']}")
        check(d["thac0"] == thac0, f"{what}: THAC0 {d['thac0']}")
        check([d["saving_throws"][k] for k in SAVE_KEYS] == saves,
              f"{what}: saves {d['saving_throws']}")
        if wizard is not None:
            check(d["spells"]["per_day"]["wizard"] == wizard,
                  f"{what}: wizard spells {d['spells']['per_day']}")
        # The first level as a plain roll makes it.
        for key in ("name", "race", "alignment", "money", "height", "weight", "age", "abilities",
                    "proficiency_slots"):
            check(first[key] == d[key], f"{what}: {key} differs from the first level's")
        rolls = d["hit_point_rolls"]
        con = d["abilities"]["constitution"]["score"]
        warrior = cls.startswith("Fighter")
        check(len([r for r in rolls if r["die"] is not None]) == dice, f"{what}: dice {rolls}")
        check(sum(r["hit_points"] for r in rolls if r["die"] is None) == fixed,
              f"{what}: fixed points {rolls}")
        for r in rolls:
            if r["die"] is None:
                continue
            check(1 <= r["roll"] <= r["die"], f"{what}: roll {r}")
            check(r["constitution"] == con_bonus(con, warrior), f"{what}: Con bonus {r}")
            check(r["hit_points"] == max(r["roll"] + r["constitution"], 1) // classes,
                  f"{what}: hit points of {r}")
        check(d["hit_points"] == first["hit_points"] + sum(r["hit_points"] for r in rolls),
              f"{what}: hit points {d['hit_points']} from {first['hit_points']} and {rolls}")
        check(character(*base, *request) == d, f"{what}: the same seed gave another character")

# A thief's points and backstab at the 11th level; a cleric's 14th-level
# spells by Wisdom (6th-level spells from Wisdom 17).
thief = character("--class", "Thief", "--seed", "t", "--level", "11")
check(thief["thief_skill_points"] == 360, f"thief points {thief['thief_skill_points']}")
check(thief["attack_adjustments"]["backstab_multiplier"] == 4, "thief backstab")
for seed in range(12):
    cleric = character("--class", "Cleric", "--race", "Human", "--method", "5",
                       "--seed", f"c{seed}", "--level", "14")
    wis = cleric["abilities"]["wisdom"]["score"]
    base = [6, 6, 6, 5, 3] + ([2] if wis >= 17 else []) + ([1] if wis >= 18 else [])
    per_day = cleric["spells"]["per_day"]
    bonus = per_day["priest_wisdom_bonus"] or [0] * len(per_day["priest"])
    check([a - b for a, b in zip(per_day["priest"], bonus)] == base,
          f"cleric 14 with Wisdom {wis}: {per_day}")

# The book rule set advances by the same tables; its first level is its own.
book_first = character("--rules", "book", "--class", "Fighter", "--seed", "b")
book = character("--rules", "book", "--class", "Fighter", "--seed", "b", "--level", "5")
check(book["rules"] == "book" and book["thac0"] == 16, f"book fighter 5: {book['thac0']}")
check([r["die"] for r in book["hit_point_rolls"]] == [10] * 4, f"book: {book['hit_point_rolls']}")
check(book["hit_points"] == book_first["hit_points"] +
      sum(r["hit_points"] for r in book["hit_point_rolls"]), "book: hit points")

# Refusals: status 2 and the reason.
REFUSALS = [
    (["--class", "Fighter", "--race", "Dwarf", "--level", "16"],
     "a Dwarf reaches at most the 15th level as a fighter"),
    (["--class", "Fighter/Thief", "--race", "Halfling", "--level", "10"],
     "a Halfling reaches at most the 9th level as a fighter"),
    (["--class", "Cleric", "--race", "Gnome", "--experience", "1000000"],
     "a Gnome reaches at most the 9th level as a cleric"),
    (["--class", "Fighter/Thief", "--level", "13"],
     "no race that may be a Fighter/Thief reaches the 13th level in every class"),
    (["--race", "Halfling", "--level", "16"], "no class a Halfling may take reaches the 16th level"),
    (["--level", "21"], "--level must be a whole number from 1 to 20"),
    (["--level", "3", "--experience", "9000"], "--level and --experience ask for the same thing"),
    (["--party", "fighter:5,warlock:3"], "--party: unknown class 'warlock'"),
    (["--party", "fighter:5", "--class", "Mage"], "--party names the classes"),
]
for args, message in REFUSALS:
    done = run("roll", "--seed", "1", *args)
    check(done.returncode == 2 and message in done.stderr and done.stdout == "",
          f"roll {' '.join(args)}: {done.returncode} {done.stderr!r}")
lifted = character("--class", "Fighter", "--race", "Dwarf", "--seed", "1", "--level", "16",
                   "--ignore-level-limits")
check(lifted["level"] == 16, "--ignore-level-limits")

# A party in one call, each member at its level.
party = character("--seed", "p", "--party", "fighter:5,cleric:5,thief:4,mage:5")
check([(p["class"], p["level"]) for p in party] ==
      [("Fighter", 5), ("Cleric", 5), ("Thief", 4), ("Mage", 5)], f"party {party}")

with tempfile.TemporaryDirectory() as work:
    work = pathlib.Path(work)
    # A saved first-level record advanced keeps every line that is not the
    # level's; with the roll's seed it is the character roll --level makes.
    run("roll", "--seed", "9", "--class", "Ranger", "--name", "Tam", "--format", "dat", cwd=work)
    saved = (work / "TAM.DAT").read_bytes().split(b"\r\n")
    done = run("advance", "TAM.DAT", "--level", "6", "--seed", "9", "--format", "dat",
               "--out", "up", cwd=work)
    check(done.returncode == 0, f"advance: {done.stderr}")
    advanced = (work / "up" / "TAM.DAT").read_bytes().split(b"\r\n")
    level_lines = {0, 1, 29, 34, 35, 36, 37, 38}  # level, experience, hit points, saves
    check(len(advanced) == len(saved), "advance: the record's length")
    for i, (a, b) in enumerate(zip(saved, advanced)):
        if i not in level_lines:
            check(a == b, f"advance: line {i + 1} changed from {a!r} to {b!r}")
    check(advanced[0] == b"6" and advanced[1] == b"36000", f"advance: {advanced[:2]}")
    run("roll", "--seed", "9", "--class", "Ranger", "--name", "Tam", "--level", "6",
        "--format", "dat", "--out", "rolled", cwd=work)
    check((work / "rolled" / "TAM.DAT").read_bytes() == (work / "up" / "TAM.DAT").read_bytes(),
          "advance with the roll's seed differs from roll --level")
    # On from the 6th: the 6th level's hit points stay, four more levels come.
    more = run("advance", "up/TAM.DAT", "--level", "10", "--seed", "3", "--format", "json",
               cwd=work)
    on = json.loads(more.stdout)
    check(len(on["hit_point_rolls"]) == 4 and on["hit_points"] > int(advanced[29]),
          f"advance from the 6th: {on['hit_point_rolls']}")
    lower = run("advance", "up/TAM.DAT", "--level", "4", cwd=work)
    check(lower.returncode == 2 and "already at the 6th level" in lower.stderr, lower.stderr)
    (work / "levels.json").write_text(json.dumps([on, *party, thief, lifted, book]))

    try:
        import jsonschema
    except ImportError:
        jsonschema = None
    if jsonschema is not None:
        schema = json.load(open(schema_path))
        validator = jsonschema.Draft202012Validator(schema)
        documents = json.loads((work / "levels.json").read_text())
        documents.append(character("--class", "Fighter/Mage/Thief", "--race", "Elf", "--seed", "s",
                                   "--experience", "300000"))
        documents.append(character("--class", "Druid", "--seed", "s", "--level", "20"))
        for document in documents:
            for error in validator.iter_errors(document):
                failures.append(f"schema: {error.message} at {list(error.path)}")

for failure in failures[:40]:
    print(failure)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
