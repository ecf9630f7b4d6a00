"""File handling shared by the asset generators."""

import hashlib
import os
from pathlib import Path


def write(path, data):
    """Replaces a file atomically, unless it already holds the data."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f"{path.name}.{os.getpid()}.partial")
    partial.write_bytes(data)
    partial.replace(path)


def remove_others(folder, kept):
    """Deletes the files under a folder that are not among `kept`."""
    for path in folder.rglob("*"):
        if path.is_file() and path not in kept:
            path.unlink()


def cached(key, make):
    """Returns `make()`, remembered under the bytes `key` in the user's cache folder, which all checkouts share."""
    root = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    path = root / "zedivi-build" / hashlib.sha256(key).hexdigest()
    if path.is_file():
        return path.read_bytes()
    data = make()
    try:
        write(path, data)
    except OSError:
        pass  # Without a writable cache the build is only slower.
    return data
