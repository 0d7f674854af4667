#!/usr/bin/env python3
"""Writes src/core/data/EnglishNames.cpp: the game's names as the English Ruby and Sapphire spell
them, indexed exactly as the French tables of src/core/data/VocabularyTables.cpp are.

    tools/english-names/generate.py POKERUBY_CHECKOUT > src/core/data/EnglishNames.cpp

POKERUBY_CHECKOUT is a work tree of the public Ruby and Sapphire decompilation (its English
texts). The French tables are read from this repository: they give the table sizes, the slots
the game leaves empty ("???"), the order of the trainer list and the notes in brackets that tell
same-named trainers apart, which are translated here. The game writes its names in capitals; the
tables write them as a player reads them ("Poké Ball", "Pikachu"), as the French tables do. The
ribbon descriptions keep the game's own spelling, as the French ones do. The output is formatted
with clang-format before it is checked in.
"""
import json
import re
import sys
from collections import Counter
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]

# Words the games write as one capitalised word but whose later official spelling has a capital
# inside; and words that stay in capitals.
INNER_CAPITALS = {
    "DOUBLESLAP": "DoubleSlap", "THUNDERPUNCH": "ThunderPunch", "VICEGRIP": "ViceGrip",
    "SONICBOOM": "SonicBoom", "POISONPOWDER": "PoisonPowder", "THUNDERSHOCK": "ThunderShock",
    "SOLARBEAM": "SolarBeam", "BUBBLEBEAM": "BubbleBeam", "SMOKESCREEN": "SmokeScreen",
    "DYNAMICPUNCH": "DynamicPunch", "DRAGONBREATH": "DragonBreath", "EXTREMESPEED": "ExtremeSpeed",
    "ANCIENTPOWER": "AncientPower", "FEATHERDANCE": "FeatherDance", "GRASSWHISTLE": "GrassWhistle",
    "SMELLINGSALT": "SmellingSalt", "SELFDESTRUCT": "SelfDestruct", "LIGHTNINGROD": "LightningRod",
    "COMPOUNDEYES": "CompoundEyes", "BLACKGLASSES": "BlackGlasses", "SILVERPOWDER": "SilverPowder",
    "TWISTEDSPOON": "TwistedSpoon", "NEVERMELTICE": "NeverMeltIce", "BRIGHTPOWDER": "BrightPowder",
    "DEEPSEATOOTH": "DeepSeaTooth", "DEEPSEASCALE": "DeepSeaScale", "BLACKBELT": "BlackBelt",
    "ENERGYPOWDER": "EnergyPowder", "TINYMUSHROOM": "TinyMushroom", "THUNDERSTONE": "Thunderstone",
    "PORYGON2": "Porygon2",
}
UPPER_WORDS = {"HP", "PP", "TV", "S.S.", "NY", "II"}


def read(root, path):
    return (root / path).read_text(encoding="utf-8", errors="replace")


def decode(text):
    """The game's text in plain Unicode: the character map's multi-byte names spelled out."""
    text = text.replace("{NAME_END}", "").replace("$", "")
    text = text.replace("{PKMN}", "PkMn").replace("{POKEBLOCK}", "POKéBLOCK")
    return text


def word_case(word):
    if word in INNER_CAPITALS:
        return INNER_CAPITALS[word]
    if word in UPPER_WORDS or re.fullmatch(r"(TM|HM)\d+", word) or not re.search(r"[A-Z]", word):
        return word
    # Each part after a hyphen starts with a capital ("Ho-Oh", "Will-O-Wisp").
    return "-".join("/".join(p[:1].upper() + p[1:].lower() for p in part.split("/")) for part in word.split("-"))


def title(text):
    text = decode(text)
    if text.startswith("PkMn "):
        return "PkMn " + title(text[5:])
    return " ".join(word_case(w) for w in text.split(" "))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("???", "?\\?\\?") + '"'


def french_table(name):
    source = (REPO / "src/core/data/VocabularyTables.cpp").read_text(encoding="utf-8")
    m = re.search(rf"std::array<const char \*, \d+> {name} = \{{(.*?)\n\}};", source, re.S)
    return [s.replace("?\\?\\?", "???") for s in re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1))]


def quoted(text):
    return re.findall(r'_\("((?:[^"\\]|\\.)*)"\)', text)


def species(root):
    names = quoted(read(root, "src/data/text/species_names_en.h"))
    source = (REPO / "src/core/data/VocabularyTables.cpp").read_text(encoding="utf-8")
    internal = re.search(r'kInternalSpecies =\s*((?:"[^"]*"\s*)+);', source).group(1)
    internal = [int(n) for n in "".join(re.findall(r'"([^"]*)"', internal)).split(",")]
    by_national = names[:252] + [names[n] for n in internal]
    by_national[0] = "None"
    return [by_national[0]] + [title(n) for n in by_national[1:]]


def moves(root):
    names = [title(n) for n in quoted(read(root, "src/data/text/move_names_en.h"))]
    names[0] = "-- None --"
    return names


def items(root, move_names):
    names = [title(n) for n in re.findall(r'\.name = _\("((?:[^"\\]|\\.)*)"\)', read(root, "src/data/items_en.h"))]
    names = ["???" if n == "????????" else n for n in names]
    # The game's list ends with two unused slots beyond the last machine, which the tables leave out.
    if names[347:] != ["???"] * (len(names) - 347):
        raise SystemExit("items beyond HM08 are named")
    names = names[:347]
    names[0] = "- None -"
    # The machines' names say which move they teach, as the French table does.
    party_menu = read(root, "src/party_menu.c")
    machine_moves = re.search(r"TMHMMoves\[\] =\s*\{(.*?)\};", party_menu, re.S).group(1)
    machine_moves = re.findall(r"MOVE_\w+", machine_moves)
    move_numbers = {}
    for line in read(root, "include/constants/moves.h").splitlines():
        m = re.match(r"#define (MOVE_\w+) (\d+)", line)
        if m:
            move_numbers[m.group(1)] = int(m.group(2))
    first = names.index("TM01")
    for k, move in enumerate(machine_moves):
        names[first + k] = f"{names[first + k]}: {move_names[move_numbers[move]]}"
    return names


def abilities(root):
    names = [title(n) for n in re.findall(r'\.string "([^"]*)"', read(root, "data/text/ability_names.inc"))]
    names[0] = "None"
    return names


def natures(root):
    text = read(root, "src/data/text/nature_names_en.h")
    by_symbol = dict(re.findall(r'(NatureName_\w+)\[\]\s*=\s*_\("([^"]*)"\)', text))
    order = re.findall(r"NatureName_\w+", text.split("gNatureNames")[1])
    return [title(by_symbol[s]) for s in order]


def met_locations(root, french):
    sections = json.loads(read(root, "src/data/region_map/region_map_sections.json"))["map_sections"]
    names = []
    for s in sections:
        name = s["name"]
        if s["id"] == "MAPSEC_DYNAMIC":
            name = "Ferry"
        elif "{EVIL_TEAM}" in name:
            name = "AQUA/MAGMA HIDEOUT"  # the team of the version
        names.append(title(name))
    names.append("Trade...")
    # Places sharing a name are numbered where the French table numbers them.
    for i, fr in enumerate(french):
        m = re.search(r" \((\d+)\)$", fr)
        if m:
            names[i] = f"{names[i]} ({m.group(1)})"
    return names


def decorations(root):
    text = read(root, "src/decoration.c")
    names = [title(n) for n in re.findall(r"\{DECOR_\w+,\s*_\(\"([^\"]*)\"\)", text.split("gDecorations[] = {")[1])]
    names[0] = "* None *"
    return names


def trainer_records(root):
    """(class name, trainer name) by the game's trainer number."""
    class_names = [decode(n) for n in quoted(read(root, "src/data/text/trainer_class_names_en.h"))]
    enum = read(root, "include/constants/trainers.h").split("TRAINER_CLASS_POKEMON_TRAINER_1")[1]
    class_ids = ["TRAINER_CLASS_POKEMON_TRAINER_1"] + re.findall(r"TRAINER_CLASS_\w+", enum.split("};")[0])
    records = []
    for block in read(root, "src/data/trainers_en.h").split(".partyFlags")[1:]:
        cls = re.search(r"\.trainerClass = (TRAINER_CLASS_\w+)", block).group(1)
        name = re.search(r'\.trainerName = _\("([^"]*)"\)', block).group(1)
        records.append((class_names[class_ids.index(cls)], decode(name)))
    return records



SMALL_WORDS = {"Of": "of", "And": "and"}


def finish(text):
    words = text.split(" ")
    return " ".join([words[0]] + [SMALL_WORDS.get(w, w) for w in words[1:]])


def trainers(root, french, species_fr, species_en, places):
    """The defeated-trainer list, written as the French one: class, name, and the French note in
    brackets translated. Entry j is the game's trainer (j / 8) * 8 + 7 - j % 8."""
    records = trainer_records(root)
    words = dict(places)
    words.update(zip(species_fr, species_en))
    # The Petalburg Woods grunt is noted by the town's name alone in French.
    words.update({"Planque": "Hideout", "Clémenti": "Petalburg Woods", "inutilisé": "unused"})
    def translate(note):
        out = []
        for part in note.split(", "):
            pieces = []
            for piece in part.split(" ou "):
                m = re.fullmatch(r"Mystère (\d)", piece)
                if piece.isdigit():
                    pieces.append(piece)
                elif m:
                    pieces.append(f"Mystery {m.group(1)}")
                elif piece in words:
                    pieces.append(words[piece])
                else:
                    raise SystemExit(f"no English for {piece!r} in {note!r}")
            out.append(" or ".join(pieces))
        return ", ".join(out)

    table = []
    for j, fr in enumerate(french):
        t = (j // 8) * 8 + 7 - j % 8
        if not fr:
            table.append("")
            continue
        m = re.fullmatch(r"(.*?)(?: \((.*)\))?", fr)
        body, note = m.group(1), m.group(2)
        notes = []
        place = re.search(r" (Route [\d, ou]+\d|" + "|".join(map(re.escape, places)) + r")$", body)
        if place:  # "Leader Mont Chimnée": the place stands for the missing name
            notes.append(translate(place.group(1)))
        if note:
            notes.append(translate(note))
        if t == 0:
            # No trainer has number 0; the French list names its flag so.
            cls, name = "AQUA LEADER", ""
        else:
            cls, name = records[t]
        name = re.sub(r"\s*&\s*", " & ", name.strip())
        # Every French entry starts with the class but Timothy's (an Expert), written alone.
        parts = [] if fr.startswith("Timothée") else [title(cls)]
        if name:
            parts.append(title(name))
        text = finish(" ".join(parts))
        if notes:
            text += " (" + ", ".join(notes) + ")"
        table.append(text)
    # Entries the French list names alike are one trainer to the player: they take their group's
    # most common English name. Entries it tells apart stay apart in English too.
    for fr in set(french):
        group = [j for j, name in enumerate(french) if name == fr]
        common = Counter(table[j] for j in group).most_common(1)[0][0]
        for j in group:
            table[j] = common
    for j in range(len(table)):
        taken = {table[k] for k in range(j) if french[k] != french[j]}
        if table[j] and table[j] in taken:
            table[j] += " (2)"
    return table


def ribbon_descriptions(root):
    """The gift ribbons' descriptions in the game's spelling, joined as the French list joins them."""
    text = read(root, "src/data/text/gift_ribbon_descriptions_en.h")
    parts = {m.group(1): decode(m.group(2)) for m in re.finditer(r'(gGiftRibbonDescriptionPart\w+)\[\] = _\(\s*"([^"]*)"\)', text)}
    pairs = re.findall(r"\{(gGiftRibbonDescriptionPart\w+),\s*(gGiftRibbonDescriptionPart\w+)\}", text)
    table = ["--- No description ---"]
    for first, second in pairs:
        a, b = parts[first], parts[second]
        if second.endswith(("_Champion", "_RunnerUp", "_Semifinalist", "_Participation", "_Participation2")):
            table.append(f"{a}, {b}")
        elif second.endswith("_Commemorative") and not first.endswith("_DifficultyClearing") or not b:
            table.append(a)
        else:
            table.append(f"{a} {b}")
    return table


HEADER = """// Generated by tools/english-names/generate.py from the public Ruby and Sapphire decompilation's
// English texts: the game's names as the English games spell them, indexed as the French tables
// of VocabularyTables.cpp are. Do not edit by hand.

#include "core/data/EnglishNames.h"

namespace orvelink::tables::english {

// clang-format off
"""


def write(tables):
    out = [HEADER]
    for name, table in tables.items():
        out.append(f"const std::array<const char *, {len(table)}> {name} = {{\n")
        line = "   "
        for entry in table:
            piece = " " + c_string(entry) + ","
            if len(line) + len(piece) > 110:
                out.append(line + "\n")
                line = "   "
            line += piece
        out.append(line + "\n};\n\n")
    out.append("// clang-format on\n\n} // namespace orvelink::tables::english\n")
    sys.stdout.write("".join(out))


def main():
    root = Path(sys.argv[1])
    move_names = moves(root)
    species_names = species(root)
    met_fr = french_table("kMetLocations")
    met_en = [finish(n) for n in met_locations(root, met_fr)]
    places = {re.sub(r" \(\d\)$", "", fr): re.sub(r" \(\d\)$", "", en) for fr, en in zip(met_fr, met_en)}
    decor = decorations(root)  # by code, as the French list is: cushions 101-110, big dolls 111-120
    tables = {
        "kSpeciesNames": species_names,
        "kItemNames": items(root, move_names),
        "kMoveNames": move_names,
        "kTrainerNames": trainers(root, french_table("kTrainerNames"), french_table("kSpeciesNames"), species_names, places),
        "kMetLocations": met_en,
        "kDecorations": decor,
        "kNatures": natures(root),
        "kBalls": None,
        "kAbilityNames": abilities(root),
        "kRibbonDescriptions": ribbon_descriptions(root),
    }
    tables["kBalls"] = [n[: -len(" Ball")] for n in tables["kItemNames"][1:13]]
    for name, table in tables.items():
        if name == "kRibbonDescriptions":
            continue
        french = french_table(name)
        if len(french) != len(table):
            raise SystemExit(f"{name}: {len(table)} English names for {len(french)} French ones")
        for i, (fr, en) in enumerate(zip(french, table)):
            if (fr in ("???", "")) != (en in ("???", "")):
                raise SystemExit(f"{name}[{i}]: French {fr!r}, English {en!r}")
    # Trainers sharing a name are set and cleared together: the English names must group them as
    # the French ones do.
    fr_trainers, en_trainers = french_table("kTrainerNames"), tables["kTrainerNames"]
    for i in range(len(fr_trainers)):
        for k in range(i + 1, len(fr_trainers)):
            if (fr_trainers[i] == fr_trainers[k]) != (en_trainers[i] == en_trainers[k]):
                print(f"trainers {i} and {k} grouped differently: {fr_trainers[i]!r}/{fr_trainers[k]!r}, "
                      f"{en_trainers[i]!r}/{en_trainers[k]!r}", file=sys.stderr)
    write(tables)


if __name__ == "__main__":
    main()
