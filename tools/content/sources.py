"""Finding and reading source files, and saying what is wrong with them."""

import json
import re


class ContentError(Exception):
    """A mistake in a source file. It prints as one line that an editor can jump to."""

    def __init__(self, path, message, line=None):
        super().__init__(path, message, line)

    def __str__(self):
        path, message, line = self.args
        return f"{path}{f':{line}' if line else ''}: error: {message}"


def find(folder, pattern):
    """The files anywhere under `folder`, which may be absent, keyed by their unique names."""
    found = {}
    for path in sorted(folder.rglob(pattern)):
        if path.stem in found:
            raise ContentError(path, f'the name "{path.stem}" is already taken by {found[path.stem]}')
        found[path.stem] = path
    return found


def read_text(path):
    try:
        return path.read_text(encoding="utf-8-sig")
    except UnicodeDecodeError:
        raise ContentError(path, "not UTF-8") from None


_STRING_OR_COMMENT = re.compile(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*|/\*.*?\*/', re.DOTALL)


def read_json(path):
    """Reads JSON that may hold comments. A repeated member is a mistake, not an override."""

    def unique_members(pairs):
        members = {}
        for name, value in pairs:
            if name in members:
                raise ContentError(path, f'the member "{name}" appears twice in one object')
            members[name] = value
        return members

    def refuse(constant):
        raise ContentError(path, f"{constant} is not a JSON number")

    # A comment leaves its line breaks behind, so that line numbers stay true.
    text = _STRING_OR_COMMENT.sub(lambda found: found[1] or "\n" * found[0].count("\n"), read_text(path))
    try:
        return json.loads(text, object_pairs_hook=unique_members, parse_constant=refuse)
    except json.JSONDecodeError as error:
        raise ContentError(path, error.msg, error.lineno) from None
