#!/usr/bin/env python3
"""Writes the ending's home rooms (data/Levels/*_End.json) from the home rooms they show
weeks later, so a change to a home room reaches its ending twin. What the ending does
differently is data in tools/levels/ending_rooms.json, one entry per end room:

  from     the home room it is made from
  colour   the level's clear colour, when it differs
  drop     home objects the ending has no use for (the morning's events, the evening's areas)
  rename   home object -> its name in the ending
  strip    object -> components it loses (the sink runs, but nobody washes)
  text     inspect area -> its line weeks later (a TextData is added where there was none)
  change   object -> fields merged over the home object's (dicts merge, anything else replaces)
  insert   [{after, objects}]: the ending's own objects, placed after a named object

Objects keep the home room's order; IDs are numbered afresh. Run from the repository root;
--check writes nothing and exits 1 when a level on disk is not what the data makes."""
import copy, json, sys

LV = "data/Levels/"
SPEC = "tools/levels/ending_rooms.json"


def load(name):
    with open(LV + name + ".json") as f:
        return json.load(f)


def merge(into, over):
    for k, v in over.items():
        if isinstance(v, dict) and isinstance(into.get(k), dict):
            merge(into[k], v)
        else:
            into[k] = copy.deepcopy(v)


def fail(level, text):
    sys.exit("ending.py: %s: %s" % (level, text))


def build(level, spec):
    src = load(spec["from"])
    names = [o["Name"] for o in src["GameObjects"]]
    for n in list(spec.get("drop", [])) + list(spec.get("rename", {})):
        if n not in names:
            fail(level, 'no object "%s" in %s' % (n, spec["from"]))
    objects = []
    for o in src["GameObjects"]:
        if o["Name"] in spec.get("drop", []):
            continue
        o = copy.deepcopy(o)
        o["Name"] = spec.get("rename", {}).get(o["Name"], o["Name"])
        objects.append(o)
    by_name = {o["Name"]: o for o in objects}

    def named(n, what):
        if n not in by_name:
            fail(level, '%s names "%s", which the room does not have' % (what, n))
        return by_name[n]

    for n, comps in spec.get("strip", {}).items():
        o = named(n, "strip")
        o["Components"] = [c for c in o["Components"] if c not in comps]
        for c in comps:
            o.pop(c, None)
    for n, text in spec.get("text", {}).items():
        o = named(n, "text")
        if "TextData" not in o["Components"]:
            at = o["Components"].index("Behaviour") if "Behaviour" in o["Components"] else len(o["Components"])
            o["Components"].insert(at, "TextData")
        o["TextData"] = {"text": text}
    for n, fields in spec.get("change", {}).items():
        merge(named(n, "change"), fields)
    for block in spec.get("insert", []):
        at = objects.index(named(block["after"], "insert")) + 1
        added = copy.deepcopy(block["objects"])
        objects[at:at] = added
        for o in added:
            by_name[o["Name"]] = o

    # the ID comes second in every object, as in the other level files
    numbered = []
    for i, o in enumerate(objects):
        out = {"Archetype": o["Archetype"], "ID": i + 1}
        out.update((k, v) for k, v in o.items() if k not in ("Archetype", "ID"))
        numbered.append(out)
    return {"BG": spec.get("colour", src["BG"]), "GameObjects": numbered}


def main():
    check = "--check" in sys.argv[1:]
    with open(SPEC) as f:
        specs = json.load(f)
    stale = []
    for level, spec in specs.items():
        text = json.dumps(build(level, spec), indent=2) + "\n"
        path = LV + level + ".json"
        if check:
            with open(path) as f:
                if f.read() != text:
                    stale.append(level)
        else:
            with open(path, "w") as f:
                f.write(text)
    if stale:
        print("not made from their home rooms (run tools/levels/ending.py): " + ", ".join(stale))
        return 1
    print("%d end rooms %s" % (len(specs), "up to date" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
