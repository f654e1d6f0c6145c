#!/usr/bin/env bash
# Runs clang-tidy 14 (the checks in .clang-tidy) over every source of ours,
# in parallel, and fails on a finding that scripts/lint-baseline.txt does not
# list. The baseline holds the findings the code had when the lint came in:
# each as file, check and the text of its line (not the line number, so code
# moving above it changes nothing), one line per finding.
#   --update  rewrites the baseline with what this run found (after fixing
#             some, or when a finding is judged harmless)
# ORVEX_LINT_JOBS caps the parallel runs (default: every core);
# ORVEX_LINT_BUILD_DIR is where CMake writes compile_commands.json (default
# build-lint/; only configured, nothing is built).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_LINT_BUILD_DIR:-$root/build-lint}"
baseline="$root/scripts/lint-baseline.txt"
jobs="${ORVEX_LINT_JOBS:-$(nproc)}"
update=0
if [ "${1:-}" = "--update" ]; then update=1; fi

bash "$root/scripts/setup.sh" clang-tidy-14
# Tests, fuzz targets and benchmarks: every source CI compiles. The compilers
# judge their own warnings; here Clang's would turn into errors under -Werror.
cmake -S "$root" -B "$build" -G Ninja -DORVEX_BUILD_TESTS=ON -DORVEX_BUILD_BENCH=ON -DORVEX_WERROR=OFF >/dev/null

raw="$(mktemp -t orvex-lint-XXXXXX.txt)"
trap 'rm -f "$raw"' EXIT
# Only the sources of this tree (the build folder's empty stubs have nothing to say).
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet "^$root/(?!build)" >"$raw" 2>/dev/null || true

python3 - "$root" "$raw" "$baseline" "$update" <<'EOF'
import collections, re, sys

root, raw, baseline, update = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1"
finding = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*) \[([\w.,-]+)\]$")
lines_of = {}

def line_text(path, number):
    if path not in lines_of:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                lines_of[path] = f.read().split("\n")
        except OSError:
            lines_of[path] = []
    text = lines_of[path]
    return " ".join(text[number - 1].split()) if 0 < number <= len(text) else ""

# A header reports once per source that includes it: one finding per place.
seen = {}
colour = re.compile(r"\x1b\[[0-9;]*m")  # run-clang-tidy 14 always asks for colour
with open(raw, encoding="utf-8", errors="replace") as f:
    for line in f:
        m = finding.match(colour.sub("", line.rstrip("\n")))
        if not m or not m.group(1).startswith(root + "/"):
            continue
        path, number, column, kind, message, checks = m.groups()
        for check in checks.split(","):
            seen.setdefault((path, int(number), int(column), check), message)

current = collections.Counter()
where = collections.defaultdict(list)
for (path, number, column, check), message in sorted(seen.items()):
    key = "\t".join((path[len(root) + 1:], check, line_text(path, number)))
    current[key] += 1
    where[key].append(f"{path[len(root) + 1:]}:{number}:{column}: {message} [{check}]")

if update:
    with open(baseline, "w", encoding="utf-8") as f:
        for key in sorted(current.elements()):
            f.write(key + "\n")
    print(f"lint: baseline rewritten, {sum(current.values())} findings")
    sys.exit(0)

known = collections.Counter()
with open(baseline, encoding="utf-8") as f:
    for line in f:
        if line.strip():
            known[line.rstrip("\n")] += 1

new = current - known
gone = known - current
if gone:
    print(f"lint: {sum(gone.values())} findings of the baseline are gone; "
          "bash scripts/lint.sh --update drops them")
if new:
    print(f"lint: {sum(new.values())} new findings (fix them, or mark a judged false "
          "alarm with // NOLINT(check) and why):")
    for key in sorted(new):
        for place in where[key][-new[key]:]:
            print("  " + place)
    sys.exit(1)
print(f"lint: clean ({sum(current.values())} findings, all in the baseline)")
EOF
