#!/usr/bin/env bash
# For maintainers: makes every picture in docs/ anew from the program, its preview tools and
# its tests, on a virtual display. Writes only into docs/ and temporary folders; the
# program's own screens are taken in /tmp/tavro-docs-pictures, the data folder path they
# show (removed afterwards). Needs the packages of tools/deps.sh and poppler-utils
# (pdftoppm); builds what it uses in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)
docs=$root/docs
if [ -z "${TAVRO_PICTURES_DISPLAY:-}" ]; then
  exec env TAVRO_PICTURES_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
[ -f "$root/build/build.ninja" ] ||
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target program_pictures aux_forms_preview drawing_preview plot_preview \
  sheet_preview logging_tests plot_tests >/dev/null
bin=$root/build/src
tests=$root/build/tests
work=/tmp/tavro-docs-pictures
mkdir "$work" || { echo "$work is in use: remove it or wait for the other run" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
export CUPS_SERVER=/nonexistent  # printouts are kept as PDF files

# A working folder in the given screen area with the sample as its data folder, the files
# dated as the sample's logging day so that the picker shows the same dates every time.
working_folder() {
  rm -rf "$work/w"
  mkdir -p "$work/w"
  cp -r "$root/samples" "$work/w/samples"
  touch -d "2024-07-18 15:30:00" "$work/w/samples/"*
  printf '%s\r\n' "$1" >"$work/w/COVER.FNT"
  printf '%s\r\n' "$work/w/samples/" >"$work/w/DRIVE.OP"
}
# Runs the program in the working folder; KEYS{>NAME.png} saves docs/NAME.png.
program() { (cd "$work/w" && "$bin/program_pictures" "${1//\{>/\{>$docs/}"); }
# The Nth PDF a run kept in a folder under NAME-<time>.pdf, in the order they were printed.
printed() { (cd "$1" && ls -tr | grep "^$2-.*\.pdf\$" | sed -n "$3p"); }

# The program's own screens: main and option menus, and the walk through SAKURA-1.TVZ.
working_folder 1
program '{>screen-small.png}4{>menu-small.png}'
program '1{DOWN}{>walk-picker.png}{ENTER}{>walk-header.png}{ESC}{>walk-times.png}{ESC}{>walk-resistivity.png}{ESC}{>walk-report.png}{ESC}{>walk-drawing1.png}a{>walk-drawing2.png}b5'
working_folder 2
program '{>screen-large.png}4{>menu-large.png}'

# The first drawing of the sample printed: the data sheet, the calculation sheet, then the
# two drawings, each after its set-up dialog.
working_folder 1
printf '"PRINTER"\r\n"-"\r\n"-"\r\n.25\r\n' >"$work/w/samples/TAVRO.OP"
program '1{DOWN}{ENTER}{ESC}{ESC}{ESC}{ESC}{ESC}{ESC}5'
pdftoppm -r 90 -png -singlefile "$work/w/samples/$(printed "$work/w/samples" GRAPH 1)" "$docs/printed-drawing"

# The first pages of both sheets of the preview tools' sample.
"$bin/sheet_preview" "$work/sheets" >/dev/null
pdftoppm -r 150 -gray -png -singlefile "$work/sheets/$(printed "$work/sheets" PRINT 1)" "$docs/data-sheet"
pdftoppm -r 150 -gray -png -singlefile "$work/sheets/$(printed "$work/sheets" PRINT 2)" "$docs/calculation-sheet"

# The preview tools.
for form in 1 2 3 4 5; do "$bin/drawing_preview" "$form" "$docs/drawing-form$form.png"; done
"$bin/drawing_preview" 6 "$docs/drawing-enlarged.png"
for form in slm5 slm6 slm7 slm8-1 slm8-2 slm8-3 slm8-4 colum003 colum004 colum007 prnsort fselect; do
  "$bin/aux_forms_preview" "$form" "$docs/aux-$form.png"
done
"$bin/aux_forms_preview" slm5 "$docs/aux-slm5-large.png" large
"$bin/plot_preview" "$docs/plot-preview.png"

# Sheets the tests draw.
export TAVRO_SOURCE_DIR=$root
(cd "$work" &&
  TAVRO_COLUMNAR_SHEET=$docs/columnar-patterns.png "$tests/logging_tests" --gtest_filter='SectionSheet.*' &&
  TAVRO_STROKE_FONT_SHEET=$docs/stroke-font.png "$tests/plot_tests" --gtest_filter='StrokeFont.SheetOfAllGlyphs' &&
  TAVRO_STROKE_TEXT_SHEET=$docs/stroke-text.png "$tests/plot_tests" --gtest_filter='Text.SampleSheet' &&
  TAVRO_HATCHING_SHEET=$docs/hatching.png "$tests/plot_tests" --gtest_filter='Hatching.SampleSheet') >/dev/null
echo "pictures written to $docs"
