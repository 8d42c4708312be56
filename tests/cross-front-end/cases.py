"""Reads the cross-front-end table (cases.txt): one case a line, its fields
apart by blanks, the actions the rest of the line."""

FIELDS = ("name", "v", "w", "l1", "l2", "show", "speed", "frame")


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as table:
        for row in table:
            if not row.strip() or row.lstrip().startswith("#"):
                continue
            parts = row.split(None, len(FIELDS))
            case = dict(zip(FIELDS, parts))
            case["frame"] = int(case["frame"])
            rest = parts[len(FIELDS)] if len(parts) > len(FIELDS) else ""
            case["actions"] = [tuple((action.strip().split(None, 1) + [""])[:2])
                               for action in rest.split(";") if action.strip()]
            cases.append(case)
    return cases
