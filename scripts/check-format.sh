#!/bin/sh
# Checks that every C++ file git tracks is laid out as .clang-format says (Debian's
# clang-format 14). Prints the files that are not and fails; changes nothing.
# To format: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -eu
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

bad=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 16 "$format" --dry-run --Werror 2>&1 \
  | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "check-format: these files are not laid out as .clang-format says:" >&2
  echo "$bad" >&2
  exit 1
fi
echo "check-format: every C++ file is formatted"
