#!/bin/sh
# tavok-product-folder prints the folder the instrument reads, whatever the environment:
# the install script copies the presets and the asset archive to what it prints.
#   product-folder-tool.sh <tavok-product-folder>
set -u
tool=$1
failures=0

# expect <expected output> <environment assignments...>
expect() {
  expected=$1
  shift
  actual=$(env -u TAVOK_DATA_DIR -u XDG_DATA_HOME HOME=/home/u "$@" "$tool")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $* printed '$actual', expected '$expected'"
    failures=$((failures + 1))
  fi
}

expect /home/u/.local/share/Morvalden/Tavok
expect /srv/tavok TAVOK_DATA_DIR=/srv/tavok XDG_DATA_HOME=/xdg
expect /xdg/Morvalden/Tavok XDG_DATA_HOME=/xdg
expect /xdg/Morvalden/Tavok TAVOK_DATA_DIR= XDG_DATA_HOME=/xdg
# Relative paths would be read against each program's own working folder: ignored.
expect /home/u/.local/share/Morvalden/Tavok TAVOK_DATA_DIR=relative/data
expect /xdg/Morvalden/Tavok TAVOK_DATA_DIR=./data XDG_DATA_HOME=/xdg
expect /home/u/.local/share/Morvalden/Tavok XDG_DATA_HOME=relative
expect /home/other/.local/share/Morvalden/Tavok HOME=/home/other

if "$tool" extra > /dev/null 2>&1; then
  echo "FAIL: an unexpected argument was accepted"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "product folder tool: all cases pass"
exit "$failures"
