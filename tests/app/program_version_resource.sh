#!/usr/bin/env bash
# The version resource of the Windows program, which the file's properties show, is in Russian (the
# language 0x419 in UTF-16, as the program is) and gives the program's name and description, its
# version, and the maker and copyright line of the LICENSE.
#   program_version_resource.sh PROGRAM.exe VERSION LICENSE
set -euo pipefail
program=$1 version=$2 license=$3
# The resource's strings, one a line: UTF-16 text among binary lengths, each string ended by a NUL,
# a value on the first line after its key that the padding leaves.
strings=$(wrestool -x --raw --type=16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n')
value_of() {
    awk -v key="$1" 'found && $0 != "" { print; exit }
        substr($0, length($0) - length(key) + 1) == key { found = 1 }' <<<"$strings"
}
copyright=$(grep -m1 '^Copyright ' "$license")
status=0
while IFS='|' read -r key expected; do
    found=$(value_of "$key")
    if [ "$found" = "$expected" ]; then
        echo "ok   $key: $expected"
    else
        echo "FAIL $key: «$found», not «$expected»"
        status=1
    fi
done <<TABLE
CompanyName|${copyright#Copyright (c) * }
LegalCopyright|$copyright
ProductName|Матрица
FileDescription|Целочисленная матрица и две задачи над массивами
FileVersion|$version
ProductVersion|$version
Translation|$(printf '\u0419\u04b0')
TABLE
grep -aq '041904B0$' <<<"$strings" || {
    echo "FAIL the strings are not in the block of Russian in UTF-16, 041904B0"
    status=1
}
exit $status
