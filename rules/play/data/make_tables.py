#!/usr/bin/env python3
"""Writes rules/play/tables/*.h and the comparison test from the CSV copies
in this folder. Run it after changing a CSV; the test then holds the tables
and the CSVs together."""
import csv, pathlib, re

here = pathlib.Path(__file__).resolve().parent
play = here.parent

# Column types: s text, i integer, oi integer or empty, gp cost in gold
# pieces (text kept; lowest value of a range in copper pieces), lb weight in
# pounds (text kept; lowest value in tenths of a pound).
tables = {
    "armour": ("ArmourRow", "s gp lb oi oi s s"),
    "class_armour": ("ClassArmourRow", "s s s"),
    "weapons": ("WeaponRow", "s gp i lb s s oi s s s s"),
    "class_weapons": ("ClassWeaponRow", "s s s"),
    "equipment": ("EquipmentRow", "s gp lb s"),
    "nonweapon_proficiencies": ("NonweaponRow", "s s i s oi"),
    "nonweapon_groups": ("NonweaponGroupRow", "s s"),
    "nonweapon_rules": ("RuleRow", "s s"),
    "thief_skills": ("ThiefSkillRow", "s s s i i"),
    "races_play": ("RacePlayRow", "s i oi s"),
    "race_languages": ("RaceLanguageRow", "s s"),
    "race_abilities": ("RaceAbilityRow", "s s s"),
    "con_save_bonus": ("ConSaveBonusRow", "i i i"),
    "wizard_spells_1": ("WizardSpellRow", "s i s s"),
    "specialist_schools": ("SpecialistSchoolRow", "s s s s i s i"),
    "specialist_rules": ("RuleRow", "s s"),
    "priest_spheres": ("PriestSphereRow", "s s s"),
    "priest_spells_1": ("PriestSpellRow", "s i s"),
    "specialization": ("SpecializationRow", "s s i oi s i"),
    "specialization_rules": ("RuleRow", "s s"),
    "encumbrance": ("EncumbranceRow", "s i i i i i"),
    "encumbrance_effects": ("EncumbranceEffectRow", "s s i i i i"),
}

def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'

def low(text, scale):
    if text == "":
        return "std::nullopt"
    first = re.split(r"-(?=\d)", text)[0]
    whole, _, frac = first.partition(".")
    digits = len(str(scale)) - 1
    frac = (frac + "0" * digits)[:digits]
    return str(int(whole) * scale + (int(frac) if frac else 0))

KEYWORDS = {"class"}

def fields(header, types):
    out = []
    for name, t in zip(header, types):
        if name in KEYWORDS:
            name += "_name"
        if t == "s":
            out.append(("std::string_view", name, t))
        elif t == "i":
            out.append(("int", name, t))
        elif t == "oi":
            out.append(("std::optional<int>", name, t))
        elif t in ("gp", "lb"):
            out.append(("std::string_view", name, "s"))
            unit = "cp" if t == "gp" else "tenths_lb"
            out.append(("std::optional<int>", name.rsplit("_", 1)[0] + "_" + unit, t))
    return out

def value(cell, t):
    if t == "s":
        return cstr(cell)
    if t == "i":
        return str(int(cell))
    if t == "oi":
        return "std::nullopt" if cell == "" else str(int(cell))
    return low(cell, 100 if t == "gp" else 10)

structs_done = set()
test_cases = []
(play / "tables").mkdir(exist_ok=True)
for name, (struct, columns) in tables.items():
    types = columns.split()
    rows = list(csv.reader(open(here / f"{name}.csv", encoding="utf-8")))
    header, body = rows[0], rows[1:]
    assert len(header) == len(types), name
    fs = fields(header, types)
    lines = ["#pragma once",
             f"// {name}.csv as a table: one row per line of the CSV, in its order.",
             "// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp",
             "// holds it against the CSV.", "",
             "#include <array>", "#include <optional>", "#include <string_view>", "",
             '#include "rules/play/tables/rows.h"', "",
             "namespace vellamor::play_data {", "",
             "// clang-format off",
             f"inline constexpr std::array<{struct}, {len(body)}> {name}_table{{{{"]
    for row in body:
        vals = []
        for cell, t in zip(row, types):
            if t in ("gp", "lb"):
                vals.append(cstr(cell))
                vals.append(value(cell, t))
            else:
                vals.append(value(cell, t))
        lines.append("    {" + ", ".join(vals) + "},")
    lines += ["}};", "// clang-format on", "", "}  // namespace vellamor::play_data", ""]
    (play / "tables" / f"{name}.h").write_text("\n".join(lines))
    test_cases.append((name, struct, fs))

# The row structs, once each.
rows_h = ["#pragma once", "// The rows of the play tables (rules/play/tables/*.h), one struct per CSV",
          "// layout. Written by rules/play/data/make_tables.py.", "",
          "#include <optional>", "#include <string_view>", "",
          "namespace vellamor::play_data {", ""]
for name, struct, fs in test_cases:
    if struct in structs_done:
        continue
    structs_done.add(struct)
    rows_h.append(f"struct {struct} {{")
    for ctype, fname, t in fs:
        rows_h.append(f"    {ctype} {fname}{{}};")
    rows_h.append("};")
    rows_h.append("")
rows_h += ["}  // namespace vellamor::play_data", ""]
(play / "tables" / "rows.h").write_text("\n".join(rows_h))

# The test: each row written back as its CSV cells.
t = ["// Each play table against the CSV it was written from: every row's cells,",
     "// written back as text, equal the CSV's, and the parsed costs and weights",
     "// equal what their texts say. Written by rules/play/data/make_tables.py.",
     "#include <gtest/gtest.h>", "",
     '#include "rules/tests/play_csv_cells.h"']
for name, _, _ in test_cases:
    t.append(f'#include "rules/play/tables/{name}.h"')
t += ["", "namespace vellamor::play_data {", ""]
written = set()
for name, struct, fs in test_cases:
    if struct in written:
        continue
    written.add(struct)
    t.append(f"static std::vector<std::string> cells_of(const {struct}& r) {{")
    t.append("    std::vector<std::string> c;")
    for ctype, fname, ty in fs:
        if ty == "s":
            t.append(f"    c.emplace_back(r.{fname});")
        elif ty == "i":
            t.append(f"    c.push_back(std::to_string(r.{fname}));")
        elif ty == "oi":
            t.append(f"    c.push_back(optional_text(r.{fname}));")
        else:
            scale = 100 if ty == "gp" else 10
            t.append(f"    expect_lowest(c.back(), r.{fname}, {scale});")
    t.append("    return c;")
    t.append("}")
    t.append("")
for name, struct, fs in test_cases:
    camel = "".join(p.capitalize() for p in name.split("_"))
    t.append(f"TEST(PlayTables, {camel}MatchesItsCsv) {{")
    t.append(f'    expect_table_matches_csv({name}_table, "{name}.csv");')
    t.append("}")
t += ["", "}  // namespace vellamor::play_data", ""]
(play.parent / "tests" / "play_tables_test.cpp").write_text("\n".join(t))
