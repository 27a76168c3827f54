#!/usr/bin/env bash
# Builds the program and starts it in its working folder, which holds the settings files
# (COVER.FNT, DRIVE.OP), the data folders and the help document PatentTV.DOC:
#   ./tools/run.sh [folder]      default: $TAVRO_HOME, else ~/tavro-work
# The folder is made when missing, and gets the sample data folder "samples" when it has
# none; the help document is brought up to date from data/ on every start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)  # physical, as realpath gives the folder
work=${1:-${TAVRO_HOME:-$HOME/tavro-work}}
work=$(realpath -m "$work")
case "$work/" in
  "$root/"*) echo "the working folder must lie outside the source tree: $work" >&2; exit 2 ;;
esac
"$root/tools/deps.sh"
# Configured once; after that Ninja reruns CMake itself when a CMakeLists.txt changes, so
# an unchanged start only checks that the program is up to date.
[ -f "$root/build/build.ninja" ] || cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tavro >/dev/null
mkdir -p "$work"
[ -e "$work/samples" ] || cp -r "$root/samples" "$work/samples"
cmp -s "$root/data/PatentTV.DOC" "$work/PatentTV.DOC" || cp "$root/data/PatentTV.DOC" "$work/PatentTV.DOC"
# Where no display is, the program's message suggests this command under a virtual one.
if [ $# -gt 0 ] || [ -n "${TAVRO_HOME:-}" ]; then
  TAVRO_START_COMMAND=$(printf '%q %q' "$0" "$work")
else
  TAVRO_START_COMMAND=$(printf '%q' "$0")
fi
export TAVRO_START_COMMAND
cd "$work"
exec "$root/build/src/tavro"
