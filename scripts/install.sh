#!/bin/sh
# The first README command: dependencies, build, and the instrument's main job.
set -eu
cd "$(dirname "$0")/.."

./scripts/build.sh
