#!/usr/bin/python3
"""Runs clang-tidy over a finished build's sources, a folder at a time.

Most of clang-tidy's time goes into the library headers, so the sources of a folder are joined and pay for
them once. Sources that cannot be joined (two private helpers of one name) are split until they can.
A batch that passed is not looked at again until the build recompiles one of its sources.
"""

import argparse
import hashlib
import json
import shlex
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / ".clang-tidy"
BATCH_SIZE = 16


@dataclass(frozen=True)
class Source:
    path: Path
    object_file: Path
    flags: tuple


def read_source(entry):
    """Keeps the flags that decide what the code means; the rest is for g++ alone."""
    words = iter(shlex.split(entry["command"]))
    flags, object_file = [], None
    for word in words:
        if word == "-o":
            object_file = Path(entry["directory"], next(words))
        elif word == "-isystem":
            flags += [word, next(words)]
        elif word == "-include":
            # Passed this way, clang reads the header and does not try g++'s precompiled form of it.
            flags += ["-Xclang", word, "-Xclang", next(words)]
        elif word.startswith(("-I", "-D", "-std=")):
            flags.append(word)
    return Source(Path(entry["file"]), object_file, tuple(flags))


def batches(build, folders):
    groups = defaultdict(list)
    for source in map(read_source, json.loads((build / "compile_commands.json").read_text())):
        if not source.path.is_relative_to(build) and any(map(source.path.is_relative_to, folders)):
            groups[source.path.parent, source.flags].append(source)
    for sources in groups.values():
        for first in range(0, len(sources), BATCH_SIZE):
            yield sources[first : first + BATCH_SIZE]


def digest(value):
    return hashlib.sha1(repr(value).encode()).hexdigest()[:16]


def findings(sources, work):
    joined = work / f"{digest(sources)}.cpp"
    joined.write_text("".join(f'#include "{source.path}"\n' for source in sources))
    command = ["clang-tidy-19", "--quiet", f"--config-file={CONFIG}", joined, "--", "-w", *sources[0].flags]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode == 0:
        return ""
    if "clang-diagnostic-error" in result.stdout and len(sources) > 1:
        half = len(sources) // 2
        return findings(sources[:half], work) + findings(sources[half:], work)
    return result.stdout or result.stderr


def check(sources, work):
    inputs = [CONFIG, *(source.path for source in sources), *(source.object_file for source in sources)]
    state = digest([path.exists() and path.stat().st_mtime_ns for path in inputs])
    stamp = work / f"{digest(sources)}.passed"
    if stamp.exists() and stamp.read_text() == state:
        return ""
    found = findings(sources, work)
    if not found:
        stamp.write_text(state)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("build", type=Path, help="a build folder, such as build/dev")
    parser.add_argument("folders", type=Path, nargs="*", default=[ROOT], help="check only these")
    arguments = parser.parse_args()

    build = arguments.build.resolve()
    work = build / "tidy"
    work.mkdir(exist_ok=True)
    folders = [folder.resolve() for folder in arguments.folders]
    largest_first = sorted(batches(build, folders), key=len, reverse=True)
    if not largest_first:
        sys.exit("tidy: no sources to check")

    failed = 0
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for found in pool.map(lambda sources: check(sources, work), largest_first):
            print(found, end="", flush=True)
            failed += bool(found)
    print(f"tidy: {sum(map(len, largest_first))} sources, {failed} of {len(largest_first)} batches with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
