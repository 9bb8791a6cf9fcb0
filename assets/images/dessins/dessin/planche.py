"""The sheet of one picture script: it collects the SVG pictures the script draws and, at the end,
either lists their paths or writes them.

    python3 <script>.py --liste         prints the relative path of every picture, one a line
    python3 <script>.py --sortie DIR    writes them under DIR: atlas/<atlas>/<sprite>.svg and
                                        bitmap/<name>.svg; only files whose text changed are
                                        rewritten, so an unchanged picture is not rendered again
"""

import os
import re
import sys

_NOM = re.compile(r"^[A-Za-z0-9_]+$")


class Planche:
    def __init__(self):
        self._fichiers = {}  # relative path -> SVG text

    def atlas(self, atlas, sprite, svg):
        """One sprite of an atlas: its name is the texture name the game asks for."""
        self._ajoute(f"atlas/{_verifie(atlas)}/{_verifie(sprite)}.svg", svg)

    def bitmap(self, nom, svg):
        """A plain bitmap (a decor, 720 × 1280)."""
        self._ajoute(f"bitmap/{_verifie(nom)}.svg", svg)

    def chemins(self):
        return sorted(self._fichiers)

    def termine(self, argv=None):
        argv = sys.argv[1:] if argv is None else argv
        if argv == ["--liste"]:
            for chemin in self.chemins():
                print(chemin)
            return
        if len(argv) == 2 and argv[0] == "--sortie":
            for chemin, texte in self._fichiers.items():
                _ecrit_si_change(os.path.join(argv[1], chemin), texte)
            return
        sys.exit("usage: script.py --liste | --sortie DIR")

    def _ajoute(self, chemin, svg):
        if chemin in self._fichiers:
            raise ValueError(f"{chemin} is drawn twice")
        self._fichiers[chemin] = svg


def _verifie(nom):
    if not _NOM.match(nom):
        raise ValueError(f"bad picture name {nom!r}")
    return nom


def _ecrit_si_change(chemin, texte):
    try:
        with open(chemin, encoding="utf-8") as f:
            if f.read() == texte:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    temporaire = chemin + ".tmp"
    with open(temporaire, "w", encoding="utf-8") as f:
        f.write(texte)
    os.replace(temporaire, chemin)
