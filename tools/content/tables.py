"""Text assets that are authored as many small files and loaded as one."""

import csv
import io
import json

from sources import ContentError, find, read_json, read_text


def read_rows(path):
    """The (line number, cells) of a CSV file, without its blank lines and # comments."""
    lines = ("\n" if line.startswith("#") else line for line in io.StringIO(read_text(path)))
    reader = csv.reader(lines, strict=True)
    try:
        return [(reader.line_num, cells) for cells in reader if "".join(cells).strip()]
    except csv.Error as error:
        raise ContentError(path, str(error), reader.line_num) from None


def build_title_data(source, output):
    members = [
        f"{json.dumps(key)}: {json.dumps(read_json(path), ensure_ascii=False, separators=(',', ':'))}"
        for key, path in find(source / "balance", "*.json").items()
    ]
    if members:
        output.write("text/TitleData.txt", "{\n" + ",\n".join(members) + "\n}\n")


def build_localization(source, output):
    header, rows, origins = None, [], {}
    for path in sorted((source / "text" / "localization").rglob("*.csv")):
        (line, first), *records = read_rows(path) or [(1, [""])]
        header = header or first
        if first[0] != "KEY" or len(first) < 2:
            raise ContentError(path, "the first row must name the columns, as in KEY,English,German", line)
        if first != header:
            raise ContentError(path, f"the columns must be {','.join(header)}, as in the other tables", line)
        for line, cells in records:
            key = cells[0]
            if len(cells) != len(header) or not key:
                message = f"expected a key and {len(header) - 1} texts (a text with a comma goes in double quotes)"
                raise ContentError(path, message, line)
            if key in origins:
                raise ContentError(path, f'the key "{key}" is already defined at {origins[key]}', line)
            origins[key] = f"{path}:{line}"
            rows.append(cells)
    if header:
        output.write("text/Localization.txt", _one_record_per_line([header] + rows))


def copy_plain_texts(source, output):
    for path in sorted((source / "text").glob("*")):
        if path.suffix not in (".txt", ".json"):
            continue
        if f"text/{path.stem}.txt" in output or f"text/{path.stem}.json" in output:
            raise ContentError(path, f'there is already a text asset named "{path.stem}"')
        output.write(f"text/{path.name}", read_text(path))


def _one_record_per_line(rows):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([cell.replace("\n", "\\n") for cell in row] for row in rows)
    return text.getvalue()
