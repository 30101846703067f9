"""Writes a zip again with the same files, as a reproducible archive: the members sorted by name,
each with the time SOURCE_DATE_EPOCH (in UTC), the mode of a plain file or a program, and no owner,
extra field or directory entry. The files are read from the folder the zip was made of.
    python3 sorted_zip.py ZIP FOLDER [SOURCE_DATE_EPOCH]     without it, the time now
"""
import os
import sys
import time
import zipfile

path, folder = sys.argv[1], sys.argv[2]
epoch = int(sys.argv[3]) if len(sys.argv) > 3 else int(time.time())
with zipfile.ZipFile(path) as made:
    names = sorted(name for name in made.namelist() if not name.endswith("/"))
date_time = time.gmtime(epoch)[:6]
with zipfile.ZipFile(path, "w") as zip_file:
    for name in names:
        member = zipfile.ZipInfo(name, date_time)
        member.create_system = 3  # Unix, so that the mode below counts
        executable = os.stat(os.path.join(folder, name)).st_mode & 0o100
        member.external_attr = (0o100755 if executable else 0o100644) << 16
        member.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(folder, name), "rb") as data:
            zip_file.writestr(member, data.read())
