#!/usr/bin/env bash
# The real program's JSON, for characters of every method and for records
# read back, validated against the committed schema with python3-jsonschema.
# Exit 77 (skipped) when that is not installed.
set -euo pipefail
program=$1 schema=$2
python3 -c 'import jsonschema' 2>/dev/null || { echo "python3-jsonschema is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for method in 1 2 3 4 5; do
    "$program" roll --seed "schema-$method" --method "$method" --count 200 --format json \
        >"$work/party-$method.json"
done
"$program" roll --seed 1 --count 40 --jsonl >"$work/party.jsonl"
# The book rule set's documents name it.
VELLAMOR_RULES=book "$program" roll --seed book --count 200 --format json >"$work/party-book.json"
"$program" roll --seed 2 --name 'Ærwen "Quill" Ölund' --class bard --format dat,json --out "$work/files" \
    >/dev/null
"$program" export "$work/files/AERWENQUILLOLUND.DAT" --format json -o "$work/exported.json"
# Same seed, same bytes.
"$program" roll --seed 1 --count 40 --jsonl | cmp - "$work/party.jsonl"
# Choices given on the command line.
"$program" roll --seed 3 --class fighter --race human --scores 17,10,10,12,14,10 \
    --weapons "long sword,short bow,dagger" --specialize "long sword" \
    --proficiencies "riding (land-based),swimming" --buy "chain mail;medium shield;long sword;backpack" \
    --format json >"$work/party-chosen.json"
"$program" roll --seed 4 --class thief --race halfling --thief-skills pick_pockets=30,open_locks=30 \
    --languages elf --format json >"$work/party-thief.json"

python3 - "$schema" "$work" <<'PY'
import json, pathlib, sys
import jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
work = pathlib.Path(sys.argv[2])
documents = []
for path in sorted(work.glob("party-*.json")):
    loaded = json.load(open(path))
    documents += loaded if isinstance(loaded, list) else [loaded]
documents += [json.loads(line) for line in open(work / "party.jsonl")]
documents.append(json.load(open(work / "files" / "AERWENQUILLOLUND.json")))
exported = json.load(open(work / "exported.json"))
documents.append(exported)
assert exported["name"] == 'Ærwen "Quill" Ölund', exported["name"]
for document in documents:
    validator.validate(document)
book = json.load(open(work / "party-book.json"))
assert all(d["rules"] == "book" for d in book), "a book character without rules: book"
assert all(d["rules"] == "classic" for d in json.load(open(work / "party-1.json")))
# Every character from roll holds its choices; a record exported holds none.
assert all(d["equipment"] is not None and d["money_left"] >= 0 for d in book)
assert exported["equipment"] is None and exported["weapon_proficiencies"] is None
chosen = json.load(open(work / "party-chosen.json"))
assert [w["weapon"] for w in chosen["weapon_proficiencies"]] == ["Long sword", "Short bow", "Dagger or dirk"]
assert chosen["specialization"]["weapon"] == "Long sword"
assert chosen["armor_class"]["value"] == 4, chosen["armor_class"]
thief = json.load(open(work / "party-thief.json"))
assert thief["thief_skills"]["pick_pockets"]["points"] == 30
assert thief["languages"]["known"][-1] == "elf"
print(f"{len(documents)} documents valid")
PY
