"""Level "pistoletDOr": the shooting gallery of the fair. Six painted wooden animals of the woods
stand on the gallery's two shelves, turned away; one swings round on its post to show its face,
cheeky (green, the one to hit) or sweet (red, leave it), and rocks back when it is hit."""

import math

from dessin import Planche, decors, etats, svg, visages
from dessin.svg import TRAIT, chemin, cercle, ellipse

planche = Planche()
ATLAS = "pistoletDOr"
BOIS = "#e0ac72"
BOIS_FONCE = "#b57a45"
OR = "#ffd23f"


def decor():
    defs = (decors.degrade_vertical("velours", [(0, "#7a1f3d"), (1, "#a8324f")])
            + decors.degrade_vertical("foret", [(0, "#bfe8ff"), (1, "#e8f7ff")])
            + decors.degrade_vertical("sol", [(0, "#8e5027"), (1, "#6e3f1e")]))
    d = svg.rect(0, 0, 720, 1280, "url(#velours)", stroke="none")
    # the sign, gold on red
    d += svg.rect(110, 30, 500, 100, "#c0504d", rx=30, stroke_width=7)
    d += svg.rect(124, 44, 472, 72, "none", rx=22, stroke=OR, stroke_width=5)
    d += svg.texte(360, 100, "PISTOLET D'OR", 50, fill=OR, stroke=TRAIT, stroke_width=2)
    for x in (70, 650):
        d += svg.etoile(x, 80, 34, fill=OR, stroke_width=5)
    # the painted woods behind the animals, in a golden frame
    d += svg.rect(20, 160, 680, 630, OR, rx=20, stroke_width=7)
    d += svg.rect(40, 180, 640, 590, "url(#foret)", rx=10, stroke_width=5)
    d += "<clipPath id=\"toile\"><rect x=\"40\" y=\"180\" width=\"640\" height=\"590\" rx=\"10\"/></clipPath>"
    toile = decors.soleil(590, 250, 34) + decors.nuage(180, 240, 0.7)
    toile += svg.chemin("M 40 520 Q 200 440 360 500 Q 520 440 700 510 L 700 780 L 40 780 Z", fill="#a8e07a",
                        stroke_width=5)
    for x, y, k in ((90, 470, 1.0), (250, 450, 0.8), (470, 455, 0.9), (640, 470, 1.1), (360, 480, 0.7)):
        toile += svg.translate(x, y, svg.polygone([(0, -120), (50, 0), (-50, 0)], "#3f9e5a", stroke_width=5),
                               svg.polygone([(0, -70), (60, 60), (-60, 60)], "#4fb86a", stroke_width=5),
                               svg.rect(-10, 60, 20, 30, "#8e5027", stroke_width=4), echelle=k)
    toile += svg.chemin("M 40 700 Q 360 660 700 700 L 700 780 L 40 780 Z", fill="#8fd46a", stroke_width=5)
    d += svg.g(toile, clip_path="url(#toile)")
    # the two shelves the animals stand on
    for y in (402, 722):
        d += svg.rect(10, y, 700, 26, BOIS_FONCE, rx=6, stroke_width=6)
        d += svg.rect(10, y + 24, 700, 14, svg.assombrit(BOIS_FONCE, 0.25), stroke_width=5)
        d += svg.reflet(f"M 30 {y + 8} L 690 {y + 8}", largeur=3, opacite=0.4)
    # bulbs down both sides
    for y in range(190, 780, 60):
        for x in (10, 710):
            d += svg.cercle(x, y, 10, "#ffe45c", stroke_width=4)
    # the counter to lean on, and the floor
    d += svg.rect(-10, 800, 740, 500, "url(#sol)", stroke_width=6)
    d += svg.rect(-10, 800, 740, 70, "#c0504d", stroke_width=6)
    d += svg.rect(-10, 790, 740, 24, OR, rx=6, stroke_width=6)
    for x in range(40, 720, 120):
        d += svg.etoile(x, 840, 16, fill=OR, stroke_width=3.5)
    return svg.document(720, 1280, d, defs=defs, commentaire="pistoletDOr: the shooting gallery")


planche.bitmap("pistoletDOr", decor())


# The animals: each is a silhouette (painted from the front, plain wood from the back) and a face.
# Shapes are (kind, args, paint); kind "e" ellipse (cx, cy, rx, ry), "c" circle, "p" path, "g" polygon.

def forme(kind, args, fill, stroke_width=5):
    if kind == "e":
        return ellipse(*args, fill, stroke_width=stroke_width)
    if kind == "c":
        return cercle(*args, fill, stroke_width=stroke_width)
    if kind == "g":
        return svg.polygone(args, fill, stroke_width=stroke_width)
    return chemin(args, fill=fill, stroke_width=stroke_width)


ANIMAUX = {
    "lapin": dict(
        formes=[("e", (72, 40, 13, 34), "#f0ecf7"), ("e", (108, 40, 13, 34), "#f0ecf7"),
                ("c", (132, 140, 14), "#ffffff"), ("e", (90, 128, 44, 38), "#f0ecf7"), ("c", (90, 82, 36), "#f0ecf7")],
        details=[("e", (72, 42, 6, 24), "#ffb3c7", 0), ("e", (108, 42, 6, 24), "#ffb3c7", 0),
                 ("e", (90, 138, 26, 22), "#ffffff", 0)],
        visage=(90, 80, 1.0), nez=(90, 94, "#ff8fb0")),
    "renard": dict(
        formes=[("p", "M 120 150 Q 175 150 168 100 Q 150 120 120 118 Z", "#ff8a3c"),
                ("e", (90, 132, 42, 36), "#ff8a3c"),
                ("p", "M 50 60 L 58 20 L 80 50 L 100 50 L 122 20 L 130 60 Q 135 110 90 118 Q 45 110 50 60 Z", "#ff8a3c")],
        details=[("p", "M 162 108 Q 166 126 150 138 Q 160 120 150 112 Z", "#ffffff", 3),
                 ("p", "M 62 86 Q 90 78 118 86 Q 110 116 90 118 Q 70 116 62 86 Z", "#ffffff", 0),
                 ("e", (90, 142, 22, 20), "#ffffff", 0)],
        visage=(90, 78, 0.95), nez=(90, 104, TRAIT)),
    "hibou": dict(
        formes=[("g", [(46, 40), (60, 14), (76, 38)], "#9a6a3e"), ("g", [(134, 40), (120, 14), (104, 38)], "#9a6a3e"),
                ("e", (90, 98, 52, 68), "#b07a4a"),
                ("e", (40, 110, 14, 36), "#8e5c34"), ("e", (140, 110, 14, 36), "#8e5c34")],
        details=[("e", (90, 120, 32, 40), "#f2d3a8", 0), ("e", (90, 70, 40, 24), "#d9a878", 0)],
        visage=(90, 70, 1.25), bec=(90, 86), chevrons=True),
    "cerf": dict(
        formes=[("p", "M 64 50 L 50 12 M 56 30 L 36 24 M 116 50 L 130 12 M 124 30 L 144 24", "none"),
                ("e", (56, 62, 16, 9), "#c27a3e"), ("e", (124, 62, 16, 9), "#c27a3e"),
                ("e", (90, 136, 46, 34), "#c27a3e"), ("e", (90, 80, 32, 36), "#c27a3e")],
        details=[("e", (90, 100, 20, 14), "#f2d3a8", 0), ("c", (70, 130, 5), "#fff3dd", 0),
                 ("c", (100, 142, 5), "#fff3dd", 0), ("c", (115, 124, 4), "#fff3dd", 0)],
        visage=(90, 76, 0.9), nez=(90, 98, TRAIT), bois=True),
    "sanglier": dict(
        formes=[("g", [(50, 50), (60, 24), (80, 44)], "#7a5a4a"), ("g", [(130, 50), (120, 24), (100, 44)], "#7a5a4a"),
                ("e", (90, 128, 62, 44), "#7a5a4a"), ("e", (90, 82, 46, 40), "#8a6a58")],
        details=[("p", "M 60 46 L 66 30 L 74 44 L 82 28 L 90 44 L 98 28 L 106 44 L 114 30 L 120 46", "none", 4),
                 ("e", (90, 104, 22, 15), "#e6a3a3", 0)],
        visage=(90, 74, 0.95), groin=(90, 104), defenses=True),
    "ecureuil": dict(
        formes=[("p", "M 110 160 Q 175 160 168 90 Q 162 30 120 40 Q 150 60 140 95 Q 132 130 100 140 Z", "#d9773a"),
                ("e", (80, 132, 36, 36), "#e08a4a"), ("c", (80, 82, 32), "#e08a4a"),
                ("e", (58, 54, 9, 14), "#e08a4a"), ("e", (102, 54, 9, 14), "#e08a4a")],
        details=[("e", (80, 138, 20, 24), "#ffe1c0", 0), ("p", "M 140 60 Q 158 90 148 120", "none", 4)],
        visage=(80, 80, 0.9), nez=(80, 94, TRAIT), gland=(80, 122)),
}


def animal(nom, pose):
    a = ANIMAUX[nom]
    h = visages.humeur(pose)
    if pose.tour < 0.5:
        devant = False
        k = 1 - 2 * pose.tour
    else:
        devant = True
        k = 2 * pose.tour - 1
    k = max(k, 0.12)
    d = ""
    for kind, args, fill in a["formes"]:
        if fill == "none":
            d += chemin(args, stroke=TRAIT, stroke_width=12) + chemin(args, stroke=BOIS_FONCE if not devant else "#8e5027",
                                                                     stroke_width=6)
            continue
        d += forme(kind, args, fill if devant else BOIS)
    if devant:
        for kind, args, fill, sw in a["details"]:
            if fill == "none":
                d += chemin(args, stroke=TRAIT, stroke_width=sw)
            else:
                d += forme(kind, args, fill, stroke_width=sw) if sw else forme(kind, args, fill, stroke_width=0).replace(
                    f'stroke="{TRAIT}"', 'stroke="none"')
        cx, cy, e = a["visage"]
        if a.get("chevrons"):
            for y in (112, 126, 140):
                d += chemin(f"M 80 {y} L 90 {y + 6} L 100 {y}", stroke="#b07a4a", stroke_width=3)
        d += visages.face(cx, cy, e, h, blanc=True)
        if "nez" in a:
            x, y, c = a["nez"]
            d += ellipse(x, y - 10 * e, 6 * e, 4.5 * e, c, stroke_width=3)
        if "bec" in a:
            x, y = a["bec"]
            d += svg.polygone([(x - 8, y - 6), (x + 8, y - 6), (x, y + 8)], "#ff9f1c", stroke_width=3.5)
        if "groin" in a:
            x, y = a["groin"]
            d += cercle(x - 7, y, 3.5, TRAIT, stroke="none") + cercle(x + 7, y, 3.5, TRAIT, stroke="none")
        if a.get("defenses"):
            d += svg.polygone([(64, 108), (70, 108), (62, 90)], "#ffffff", stroke_width=3)
            d += svg.polygone([(116, 108), (110, 108), (118, 90)], "#ffffff", stroke_width=3)
        if "gland" in a and h not in ("bonus", "hitBonus", "hitMalus"):
            x, y = a["gland"]
            d += ellipse(x, y + 6, 10, 12, "#c27a3e", stroke_width=3.5) + chemin(
                f"M {x - 12} {y - 2} Q {x} {y - 12} {x + 12} {y - 2} Z", fill="#8e5027", stroke_width=3.5)
    else:
        # the back of the cut-out: bare wood, its grain and the brace
        d += chemin("M 60 100 Q 90 92 120 100 M 56 130 Q 90 122 124 130", stroke=BOIS_FONCE, stroke_width=3)
        d += svg.rect(82, 60, 16, 110, BOIS_FONCE, rx=4, stroke_width=4)
    d = svg.g(d, transform=f"translate(90 0) scale({k:.3f} 1) translate(-90 0)")
    if pose.touche:
        d = svg.g(d, transform="rotate(-10 90 186)")
    poteau = svg.rect(82, 160, 16, 30, "#8e5027", stroke_width=4)
    return poteau + d


for nom in ANIMAUX:
    etats.cible_standard(planche, ATLAS, nom, 180, 190, lambda pose, nom=nom: animal(nom, pose),
                         impact=(104, 70, 26))

planche.termine()
