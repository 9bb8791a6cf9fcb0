#!/usr/bin/env bash
# ./scripts/test, in a small tree of its own: a C++ file that clang-format would lay out otherwise
# stops it, named, before anything is built; once mended, the run goes on to the build. The build
# tool is a stand-in that only notes it was called.
#   test-stops-on-a-misformatted-file.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src" "$tree/bin"
cp -r "$source_dir/scripts" "$source_dir/.clang-format" "$tree/"
printf '#include "bien.hpp"\n\nint deux() { return 2; }\n' >"$tree/src/bien.cpp"
printf 'int   trois( ) {return 3;}\n' >"$tree/src/mal.cpp"
printf '#!/bin/sh\ntouch "%s/cmake-a-servi"\nexit 3\n' "$tree" >"$tree/bin/cmake"
chmod +x "$tree/bin/cmake"
git -C "$tree" init -q
git -C "$tree" add -A

fail() { echo "FAILED: $*"; echo "$output"; exit 1; }

status=0
output=$(cd "$tree" && PATH="$tree/bin:$PATH" ./scripts/test 2>&1 </dev/null) || status=$?
[ "$status" -ne 0 ] || fail "./scripts/test passed with a misformatted file"
grep -q "src/mal.cpp" <<<"$output" || fail "the misformatted file is not named"
! grep -q "src/bien.cpp" <<<"$output" || fail "a well laid out file is named"
[ ! -e "$tree/cmake-a-servi" ] || fail "the build started before the layout was mended"

clang-format -i "$tree/src/mal.cpp"
status=0
output=$(cd "$tree" && PATH="$tree/bin:$PATH" ./scripts/test 2>&1 </dev/null) || status=$?
[ -e "$tree/cmake-a-servi" ] || fail "a well laid out tree did not reach the build"
