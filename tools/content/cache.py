"""Slow conversions, done once per machine.

A conversion's results live in a folder named after the hash of its source and of the tools that
made them. A folder never changes once it is there, so checkouts can share the cache without locks,
and deleting the cache is always safe.
"""

import hashlib
import importlib
import os
import shutil
from pathlib import Path

from sources import ContentError


def convert_all(modules, paths):
    """Runs `convert(path, folder)` of the first of `modules` for every path not yet in the cache.

    `modules` lists all the code that decides the result. It is imported only when there is work,
    which keeps an idle build quick. Returns the folder of results by path, and the mistakes found.
    """
    tools = Path(__file__).parent
    recipe = b"".join((tools / f"{module}.py").read_bytes() for module in modules)
    root = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pralo-content"
    folders = {path: root / hashlib.sha256(recipe + path.read_bytes()).hexdigest()[:32] for path in paths}

    jobs = [(modules[0], path, folder) for path, folder in folders.items() if not folder.is_dir()]
    errors = _run_in_parallel(jobs) if jobs else []
    return {path: folder for path, folder in folders.items() if folder.is_dir()}, errors


def _run_in_parallel(jobs):
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor(min(len(jobs), os.cpu_count() or 1)) as pool:
        return [error for error in pool.map(_run, jobs) if error]


def _run(job):
    module, path, folder = job
    draft = folder.with_suffix(f".{os.getpid()}")
    draft.mkdir(parents=True, exist_ok=True)
    try:
        importlib.import_module(module).convert(path, draft)
        _publish(draft, folder)
    except ContentError as error:
        return error
    finally:
        shutil.rmtree(draft, ignore_errors=True)
    return None


def _publish(draft, folder):
    try:
        draft.rename(folder)
    except OSError:
        if not folder.is_dir():  # Otherwise another build got there first, with the same result.
            raise
