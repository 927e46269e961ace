"""The built folder. Files that are up to date are not touched."""

import json
import os

_MANIFEST = ".manifest.json"


class Output:
    """Writes into one folder and remembers what it wrote, so that it never deletes anything else."""

    def __init__(self, root):
        self._root = root
        self._origins = {}
        try:
            self._previous = json.loads((root / _MANIFEST).read_text())
        except (OSError, ValueError):
            self._previous = {}

    def __contains__(self, name):
        return name in self._origins

    def write(self, name, text):
        self._origins[name] = ""
        self._write_if_changed(name, text.encode())

    def copy(self, name, cached):
        """Copies a file of the cache, whose path stands for its contents."""
        self._origins[name] = str(cached)
        if self._previous.get(name) != str(cached) or not (self._root / name).is_file():
            self._write_if_changed(name, cached.read_bytes())

    def link(self, name, folder):
        self._origins[name] = ""
        path = self._root / name
        if path.is_symlink() and path.readlink() == folder:
            return
        self._root.mkdir(parents=True, exist_ok=True)
        path.unlink(missing_ok=True)
        path.symlink_to(folder)

    def finish(self, remove_stale):
        """Deletes what an earlier run wrote and this one did not, or keeps it on the books."""
        for name in self._previous.keys() - self._origins.keys():
            if remove_stale:
                self._remove(name)
            else:
                self._origins[name] = self._previous[name]
        self._write_if_changed(_MANIFEST, json.dumps(self._origins, indent=0, sort_keys=True).encode())

    def _remove(self, name):
        path = self._root / name
        path.unlink(missing_ok=True)
        folder = path.parent
        while folder != self._root and folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent

    def _write_if_changed(self, name, data):
        path = self._root / name
        if path.is_file() and path.read_bytes() == data:
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(f".{path.name}.{os.getpid()}")
        draft.write_bytes(data)
        draft.replace(path)  # A running game never sees half a file.
