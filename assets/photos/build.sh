#!/bin/sh
# Re-renders the place photographs and encodes them into assets/pictures.
#   assets/photos/build.sh            all of them
#   assets/photos/build.sh Cad A2     only these
# Renders go to assets/work/photos (not kept). One povray at a time, on one
# thread: the class-book cabinet's two renders must follow the same path.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work="$root/assets/work/photos"
out="$root/assets/pictures"
mkdir -p "$work" "$out"

# element and the file size to aim at (the size of the photograph it replaces)
targets="Kabinet:14821 Videoucebna:11000 Myslivna:12999 Elektro:14118 Rucni:22156
MalaTEV:12209 Sklep:14843 Reditelna:17007 Cad:12775 Laborky:15562 A2:13452
VYT16:14884 Bufet:16031 Posilovna:13718 VelkaTEV:13218 Skolnik:11772
KastlikA:19000 KastlikB:19000"

render() { # scene output [declarations...]
  scene=$1 png=$2
  shift 2
  (cd "$work" && povray "+I$here/$scene.pov" "+O$png" +W640 +H480 +FN \
     +A0.1 +AM2 +R2 -J +WT1 -D "+L$here" "$@" >"$png.log" 2>&1) ||
    { tail -20 "$png.log" >&2; exit 1; }
}

finish() { # element [options...]
  name=$1
  shift
  target=$(printf '%s\n' $targets | sed -n "s/^$name://p")
  /usr/bin/python3 "$here/finish.py" "$work/$name.png" "$out/$name.jpg" "$target" "$@"
}

wanted=${*:-Kabinet Videoucebna Myslivna Elektro Rucni MalaTEV Sklep Reditelna Cad
Laborky A2 VYT16 Bufet Posilovna VelkaTEV Skolnik KastlikA}

for name in $wanted; do
  case $name in
  KastlikA|KastlikB)
    # KastlikB is KastlikA with the book taken. Its render reuses the
    # radiosity samples of the first, keeps only its clear changes, and
    # shares the grain and the quality, so that nothing but the book differs.
    render KastlikA "$work/KastlikA.png" Declare=RadMode=1 \
      Radiosity_File_Name=Kastlik.rad Radiosity_To_File=on
    render KastlikB "$work/KastlikB.png" Declare=RadMode=2 \
      Radiosity_File_Name=Kastlik.rad Radiosity_From_File=on
    line=$(finish KastlikA --grain-seed Kastlik)
    echo "$line"
    q=$(echo "$line" | sed -n 's/.*quality=\([0-9]*\).*/\1/p')
    finish KastlikB --grain-seed Kastlik --quality "$q" --like "$work/KastlikA.png"
    ;;
  *)
    render "$name" "$work/$name.png"
    finish "$name"
    ;;
  esac
done
