#!/usr/bin/env bash
# Builds the program and starts it in its working folder, which holds the settings files
# (COVER.FNT, DRIVE.OP), the data folders and the help document PatentTV.DOC:
#   ./tools/run.sh [folder]      default: $TAVRO_HOME, else ~/tavro-work
#   ./tools/run.sh -h | --help   shows this text
# The folder is made when missing, and gets the sample data folder "samples" when it has
# none; the help document is brought up to date from data/ on every start. A folder
# whose name begins with "-" is given as ./-name.
set -euo pipefail
usage() { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; }
case ${1-} in
  -h | --help) usage; exit 0 ;;
  -*) { echo "unknown option: $1"; usage; } >&2; exit 2 ;;
esac
if [ $# -gt 1 ]; then
  { echo "one working folder at most: $*"; usage; } >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd -P)  # physical, as realpath gives the folder
if [ -z "${1:-}" ] && [ -z "${TAVRO_HOME:-}" ] && [ -z "${HOME:-}" ]; then
  echo "HOME is not set: give the working folder, as ./tools/run.sh FOLDER or with TAVRO_HOME=FOLDER." >&2
  exit 2
fi
work=${1:-${TAVRO_HOME:-$HOME/tavro-work}}
work=$(realpath -m -- "$work")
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
