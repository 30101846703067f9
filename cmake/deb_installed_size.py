"""Sets the Installed-Size field of a Debian package to what its files take, counted as dpkg-gencontrol
counts it: each regular file's size in KiB, rounded up, and 1 for each other member. CPack counts
each directory at the size that the build folder's file system gives it, which differs from one
file system to another. Everything else in the package stays as it is, byte for byte.
    python3 deb_installed_size.py PACKAGE.deb
"""
import gzip
import io
import re
import sys
import tarfile

AR_MAGIC = b"!<arch>\n"


def ar_members(data):
    """The members of an ar archive as [header fields, contents]."""
    assert data.startswith(AR_MAGIC), "not an ar archive"
    members, offset = [], len(AR_MAGIC)
    while offset < len(data):
        header = data[offset:offset + 60]
        size = int(header[48:58])
        members.append([header, data[offset + 60:offset + 60 + size]])
        offset += 60 + size + size % 2
    return members


def ar_archive(members):
    out = bytearray(AR_MAGIC)
    for header, contents in members:
        out += header[:48] + str(len(contents)).encode().ljust(10) + header[58:60] + contents
        if len(contents) % 2:
            out += b"\n"
    return bytes(out)


def gunzipped_tar(contents):
    return tarfile.open(fileobj=io.BytesIO(gzip.decompress(contents)))


path = sys.argv[1]
with open(path, "rb") as package:
    members = ar_members(package.read())
named = {header[:16].decode().rstrip(" /"): member for member in members for header in [member[0]]}
with gunzipped_tar(named["data.tar.gz"][1]) as data:
    size = sum(-(-m.size // 1024) if m.isreg() else 1 for m in data.getmembers())

control_member = named["control.tar.gz"]
# The gzip header's time, kept.
mtime = int.from_bytes(control_member[1][4:8], "little")
rewritten = io.BytesIO()
with gunzipped_tar(control_member[1]) as control, gzip.GzipFile(
        filename="", mode="wb", fileobj=rewritten, mtime=mtime, compresslevel=9) as zipped:
    with tarfile.open(fileobj=zipped, mode="w", format=tarfile.GNU_FORMAT) as out:
        for member in control.getmembers():
            contents = control.extractfile(member).read() if member.isreg() else None
            if member.name in ("./control", "control"):
                contents = re.sub(rb"(?m)^Installed-Size: .*$",
                                  b"Installed-Size: " + str(size).encode(), contents)
                member.size = len(contents)
            out.addfile(member, io.BytesIO(contents) if contents is not None else None)
control_member[1] = rewritten.getvalue()
with open(path, "wb") as package:
    package.write(ar_archive(members))
