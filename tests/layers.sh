#!/usr/bin/env bash
# Each layer's library is compiled against a folder of links to its own and the lower layers'
# sources: a header of its own layer or of one below is found, a header of a layer above is not.
#   layers.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
build_dir=$(dirname "$program")
layers="$build_dir/layers"
[ -d "$layers" ] || { echo "FAIL: no $layers: the build makes one include folder per layer" >&2; exit 1; }
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
cxx=${cxx:-c++}

# Lowest first, as the build links them; the drill's folder is part of the record layer.
order=(platform base casefile monitor physiology orders flow record drivers)
folders_of() { if [ "$1" = record ]; then echo "record drill"; else echo "$1"; fi; }
a_header() { find "$layers/$2/$1/" -maxdepth 1 -name '*.h' -printf '%f\n' | sort | head -n1; }

sees() { # sees LAYER FOLDER HEADER: the header compiles from that layer's include folder
    printf '#include "%s/%s"\n' "$2" "$3" |
        "$cxx" -std=c++20 -fsyntax-only -x c++ -I"$layers/$1" - >/dev/null 2>&1
}

failures=0
top=${order[-1]}
for ((i = 0; i < ${#order[@]}; i++)); do
    layer=${order[i]}
    for ((j = 0; j < ${#order[@]}; j++)); do
        for folder in $(folders_of "${order[j]}"); do
            header=$(a_header "$folder" "$top")
            if ((j <= i)); then
                sees "$layer" "$folder" "$header" ||
                    { echo "FAIL: $layer cannot include $folder/$header" >&2; failures=$((failures + 1)); }
            elif sees "$layer" "$folder" "$header"; then
                echo "FAIL: $layer can include $folder/$header, a layer above it" >&2
                failures=$((failures + 1))
            fi
        done
    done
done
[ "$failures" = 0 ] && echo "every layer sees the layers below it and none above"
exit $((failures > 0))
