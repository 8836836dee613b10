#!/usr/bin/env bash
# Builds the Debian package from a built folder and checks it: exactly the expected files,
# the dependencies, a desktop entry and metainfo that their validators accept, the records'
# type known to the desktop and opened by the window, and lintian's verdict (no error, no
# warning but those packaging/lintian-accepted-tags gives its reason for).
set -euo pipefail
BUILD_DIR="${1:-build}"
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
deb=$(ls -t "$BUILD_DIR"/zorvenka_*.deb | head -1)

expected="./usr/bin/zorvenka
./usr/bin/zorvenka-report
./usr/bin/zorvenka-report-pdf
./usr/share/applications/org.zorvenka.Zorvenka.desktop
./usr/share/doc/zorvenka/README.md
./usr/share/doc/zorvenka/changelog.Debian.gz
./usr/share/doc/zorvenka/copyright
./usr/share/icons/hicolor/128x128/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/16x16/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/22x22/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/24x24/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/256x256/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/32x32/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/48x48/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/64x64/apps/org.zorvenka.Zorvenka.png
./usr/share/icons/hicolor/scalable/apps/org.zorvenka.Zorvenka.svg
./usr/share/man/man1/zorvenka-report.1.gz
./usr/share/man/man1/zorvenka-report-pdf.1.gz
./usr/share/man/man1/zorvenka.1.gz
./usr/share/metainfo/org.zorvenka.Zorvenka.metainfo.xml
./usr/share/mime/packages/org.zorvenka.Zorvenka.xml
./usr/share/zorvenka/production_calendar.txt
./usr/share/zorvenka/Примеры платежей.doc"
# Regular files only (the sixth column onwards is the path, which may hold blanks).
actual=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' | LC_ALL=C sort)
if [ "$actual" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  echo "$deb holds other files than expected:" >&2
  diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") >&2 || true
  exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6charts6 libqt6printsupport6 libstdc++6 qt6-qpa-plugins \
  qt6-translations-l10n fonts-liberation2 fonts-dejavu-core; do
  grep -q "\b$needed\b" <<<"$depends" || { echo "$deb does not depend on $needed: $depends" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
desktop-file-validate "$scratch/usr/share/applications/org.zorvenka.Zorvenka.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.zorvenka.Zorvenka.metainfo.xml" >/dev/null
"$scratch/usr/bin/zorvenka-report" --help >/dev/null
# The tool's own formats load no Qt; its PDFs are painted by the program beside it.
# (ldd's list is read whole: grep -q stops at its first match, and pipefail would count the
# cut-off ldd as a failure.)
if grep -q 'libQt' <<<"$(ldd "$scratch/usr/bin/zorvenka-report")"; then
  echo "$deb: zorvenka-report links Qt" >&2
  exit 1
fi
grep -q 'libQt6Gui' <<<"$(ldd "$scratch/usr/bin/zorvenka-report-pdf")" ||
  { echo "$deb: zorvenka-report-pdf does not paint with Qt" >&2; exit 1; }
# The installed tool finds the production calendar the package put in its data folder.
"$scratch/usr/bin/zorvenka-report" --calendar on --help >/dev/null

# The records' type as the desktop builds it from the package alone: a .kvt file, and a
# record's opening bytes under another name, are records, and the window opens them.
(
  share="$scratch/usr/share"
  xmllint --noout "$share/mime/packages/org.zorvenka.Zorvenka.xml"
  # In a subshell: the desktop's variables point at the package alone for these commands.
  export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" XDG_CONFIG_HOME="$scratch/config" \
    XDG_CONFIG_DIRS="$scratch/config" XDG_CURRENT_DESKTOP=X-Generic
  update-mime-database "$share/mime"
  update-desktop-database "$share/applications"
  printf '\003\011\004\007\000\002\001\010\r\n' >"$scratch/record-without-extension"
  echo 'no record inside' >"$scratch/named-like-a-record.kvt"
  for sample in "$scratch/record-without-extension" "$scratch/named-like-a-record.kvt"; do
    type=$(gio info -a standard::content-type "$sample" | sed -n 's/^ *standard::content-type: //p')
    [ "$type" = application/x-zorvenka-record ] ||
      { echo "$sample is taken for ${type:-nothing}, not a record" >&2; exit 1; }
  done
  opener=$(xdg-mime query default application/x-zorvenka-record)
  [ "$opener" = org.zorvenka.Zorvenka.desktop ] ||
    { echo "records open with '${opener}', not the window" >&2; exit 1; }
)

# Every tag the lintian of this machine finds is an error unless accepted with its reason;
# of its notes, one that a program lacks a hardening feature fails too.
accepted="$(dirname "$0")/../packaging/lintian-accepted-tags"
verdict=$(lintian --display-info --fail-on error,warning --suppress-tags-from-file "$accepted" "$deb") ||
  { echo "$verdict" >&2; echo "lintian refuses $deb" >&2; exit 1; }
# The PDF painter hands everything to Qt and calls no C library function that fortify
# guards, so lintian finds no fortified call in it: there is none to make.
unhardened=$(grep ' hardening-' <<<"$verdict" |
  grep -v -F 'hardening-no-fortify-functions [usr/bin/zorvenka-report-pdf]' || true)
if [ -n "$unhardened" ]; then
  echo "$unhardened" >&2
  echo "$deb: the programs are built without the hardening of a Debian build" >&2
  exit 1
fi
echo "$deb: files, dependencies, desktop entry, metainfo, records' type and lintian as expected"
