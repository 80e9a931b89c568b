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

python3 - "$schema" "$work" <<'PY'
import json, pathlib, sys
import jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
work = pathlib.Path(sys.argv[2])
documents = []
for path in sorted(work.glob("party-*.json")):
    documents += json.load(open(path))
documents += [json.loads(line) for line in open(work / "party.jsonl")]
documents.append(json.load(open(work / "files" / "AERWENQUILLOLUND.json")))
exported = json.load(open(work / "exported.json"))
documents.append(exported)
assert exported["name"] == 'Ærwen "Quill" Ölund', exported["name"]
for document in documents:
    validator.validate(document)
book = json.load(open(work / "party-book.json"))
assert all(d["rules"] == "book" for d in book), "a book character without rules: book"
assert all("rules" not in d for d in json.load(open(work / "party-1.json")))
print(f"{len(documents)} documents valid")
PY
