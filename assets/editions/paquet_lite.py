#!/usr/bin/env python3
"""Makes the lite package, a copy of the full one without what only its other levels use.

    paquet_lite.py --complet <full assetsLocaux> --lite <lite assetsLocaux> [--stamp FILE]

Each level folder (multiratio/niveau*) keeps "commun" and the first two levels of the catalogue
that it holds. A picture (atlas, atlas page, bitmap) or a sound is left out when its name is one
that a left-out level uses and no kept level does: a level uses every text of its file (its id,
decor, groups, sounds, notes, songs) and the atlas pages "<id>2", "<id>3", "<group>2", "<group>3".
Everything else (the menus' pictures, the shared sounds, the message files) is copied, so a
picture or a sound that no level names stays in. Only files that differ are written; whatever the
lite folder holds beyond the copy is removed, links of an older lite package included.
"""

import argparse
import filecmp
import json
import os
import shutil
import sys

# The catalogue's order of play; a test checks it against the game's own catalogue.
CATALOGUE = [
    "bus", "salleDeClasse", "courDeRecreation", "cantine",
    "ballons", "pistoletDOr", "pecheAuxCanards",
    "couveuse", "perroquetsMusicaux", "pingouins",
    "montagne", "plage",
    "mare", "oies", "cochons",
    "supermarche", "cinema", "piscine",
    "memory",
]
NIVEAUX_LITE = 2
COMMUN = "commun"


def textes(valeur, dans):
    """Every text of a parsed JSON value, into the set."""
    if isinstance(valeur, str):
        dans.add(valeur)
    elif isinstance(valeur, dict):
        for v in valeur.values():
            textes(v, dans)
    elif isinstance(valeur, list):
        for v in valeur:
            textes(v, dans)


def noms_du_niveau(chemin):
    """The names of pictures and sounds that a level file may ask for."""
    with open(chemin, encoding="utf-8") as f:
        description = json.load(f)
    noms = set()
    textes(description, noms)
    pages = {description.get("id", ""), COMMUN}
    pages |= {o["groupe"] for o in objets(description) if isinstance(o.get("groupe"), str)}
    for nom in pages:
        noms |= {nom, nom + "2", nom + "3"}
    noms.discard("")
    return noms


def objets(valeur):
    """Every JSON object within a value, the value itself included."""
    if isinstance(valeur, dict):
        yield valeur
        for v in valeur.values():
            yield from objets(v)
    elif isinstance(valeur, list):
        for v in valeur:
            yield from objets(v)


def niveaux_gardes(dossier):
    """The level files a lite level folder keeps: "commun" and the first catalogue levels present."""
    presents = [id for id in CATALOGUE if os.path.isfile(os.path.join(dossier, id + ".json"))]
    return {COMMUN + ".json"} | {id + ".json" for id in presents[:NIVEAUX_LITE]}


def plan(complet):
    """The package-relative paths of the full package that the lite one holds."""
    dossiers_de_niveaux = []
    multiratio = os.path.join(complet, "multiratio")
    if os.path.isdir(multiratio):
        dossiers_de_niveaux = [d for d in sorted(os.listdir(multiratio))
                               if d.startswith("niveau") and os.path.isdir(os.path.join(multiratio, d))]

    gardes, autres = set(), set()
    fichiers_gardes = set()
    for dossier in dossiers_de_niveaux:
        chemin = os.path.join(multiratio, dossier)
        garde_ici = niveaux_gardes(chemin)
        for fichier in sorted(os.listdir(chemin)):
            if not fichier.endswith(".json"):
                continue
            noms = noms_du_niveau(os.path.join(chemin, fichier))
            if fichier in garde_ici:
                gardes |= noms
                fichiers_gardes.add(os.path.join("multiratio", dossier, fichier))
            else:
                autres |= noms
    seulement_aux_autres = autres - gardes

    copie = []
    for racine, sous_dossiers, fichiers in os.walk(complet):
        sous_dossiers.sort()
        relatif = os.path.relpath(racine, complet)
        for fichier in sorted(fichiers):
            chemin = os.path.normpath(os.path.join(relatif, fichier))
            parties = chemin.split(os.sep)
            if len(parties) >= 3 and parties[0] == "multiratio" and parties[1].startswith("niveau"):
                if chemin in fichiers_gardes:
                    copie.append(chemin)
                continue
            nom = os.path.splitext(fichier)[0]
            if nom in seulement_aux_autres and (parties[0] == "son" or parties[0] == "multiratio"):
                continue
            copie.append(chemin)
    return copie


def retire(chemin):
    if os.path.islink(chemin) or os.path.isfile(chemin):
        os.remove(chemin)
    elif os.path.isdir(chemin):
        shutil.rmtree(chemin)


def copie_vers(complet, lite, chemins):
    voulus = set(chemins)
    # Links of an older lite package, and whatever is no longer part of it, go first.
    if os.path.islink(lite):
        os.remove(lite)
    for racine, sous_dossiers, fichiers in os.walk(lite, topdown=True):
        for nom in list(sous_dossiers):
            chemin = os.path.join(racine, nom)
            if os.path.islink(chemin):
                os.remove(chemin)
                sous_dossiers.remove(nom)
        for nom in fichiers:
            chemin = os.path.join(racine, nom)
            if os.path.islink(chemin) or os.path.relpath(chemin, lite) not in voulus:
                os.remove(chemin)
    for chemin in chemins:
        source = os.path.join(complet, chemin)
        cible = os.path.join(lite, chemin)
        if os.path.isfile(cible) and filecmp.cmp(source, cible, shallow=False):
            continue
        dossier = os.path.dirname(cible)
        if os.path.exists(dossier) and not os.path.isdir(dossier):
            retire(dossier)
        os.makedirs(dossier, exist_ok=True)
        if os.path.isdir(cible):
            retire(cible)
        shutil.copyfile(source, cible)
    # Folders left empty by removals.
    for racine, sous_dossiers, fichiers in os.walk(lite, topdown=False):
        if racine != lite and not os.listdir(racine):
            os.rmdir(racine)


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--complet", required=True)
    arguments.add_argument("--lite", required=True)
    arguments.add_argument("--stamp")
    a = arguments.parse_args()
    if not os.path.isdir(a.complet):
        print(f"paquet_lite.py: no full package at {a.complet}", file=sys.stderr)
        return 1
    os.makedirs(a.lite, exist_ok=True)
    copie_vers(a.complet, a.lite, plan(a.complet))
    if a.stamp:
        os.makedirs(os.path.dirname(os.path.abspath(a.stamp)), exist_ok=True)
        with open(a.stamp, "w", encoding="utf-8"):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
