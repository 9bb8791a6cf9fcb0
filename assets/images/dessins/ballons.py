"""Level "ballons": the balloon stall of the fair. Nine balloons of three kinds (round, heart,
star) hang on the stall's board; a balloon turns green (bonus) or red (malus) for a moment, and
the announcements say which colour to burst. The colour is all a balloon shows: under "red ones"
the red balloons are the good ones, so no star or cross says otherwise, and a hit balloon bursts
in its own colour whichever way the hit counts. Then a new one is tied on."""

import math

from dessin import Planche, decors, etats, svg
from dessin.svg import TRAIT

planche = Planche()
ATLAS = "ballons"


def decor():
    defs = (decors.degrade_vertical("ciel", [(0, "#3b2f7f"), (0.55, "#ff8f6b"), (1, "#ffd08a")])
            + decors.degrade_vertical("sol", [(0, "#c98a52"), (1, "#a86a3a")]))
    d = svg.rect(0, 0, 720, 1280, "url(#ciel)", stroke="none")
    for (x, y) in ((60, 60), (200, 30), (520, 50), (660, 110), (380, 20)):
        d += svg.cercle(x, y, 2.5, "#ffffff", stroke="none")
    # the big wheel turning in the distance
    roue = svg.cercle(0, 0, 170, "none", stroke="#ffffff", stroke_width=6, opacity=0.55)
    for k in range(12):
        a = math.radians(k * 30)
        roue += svg.chemin(f"M 0 0 L {170 * math.cos(a):.1f} {170 * math.sin(a):.1f}", stroke="#ffffff",
                           stroke_width=3, opacity=0.45)
        roue += svg.rect(170 * math.cos(a) - 12, 170 * math.sin(a) - 6, 24, 20,
                         ["#ff4b6e", "#ffd23f", "#3fa3ff"][k % 3], rx=5, stroke_width=3, opacity=0.8)
    d += svg.translate(560, 300, roue)
    # striped tents on the horizon
    for x, c in ((-20, "#ff4b6e"), (200, "#3fa3ff"), (430, "#ffc93c")):
        d += svg.polygone([(x, 480), (x + 130, 360), (x + 260, 480)], c, stroke_width=6)
        d += svg.polygone([(x + 100, 388), (x + 130, 360), (x + 160, 388), (x + 150, 480), (x + 110, 480)], "#ffffff",
                          stroke_width=4)
        d += svg.rect(x, 478, 260, 60, c, stroke_width=6)
    # strings of lights
    for y0, k in ((150, 0), (250, 1)):
        d += svg.chemin(f"M -10 {y0} Q 360 {y0 + 90} 730 {y0}", stroke=TRAIT, stroke_width=3)
        for i in range(13):
            t = i / 12
            x = -10 + 740 * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 90) + t * t * y0
            d += svg.cercle(x, y + 8, 8, ["#ffe45c", "#ff9fd0", "#7fd3ff"][(i + k) % 3], stroke_width=3)
    # the stall's sign over the board
    d += svg.rect(200, 50, 320, 80, "#ffc93c", rx=24, stroke_width=7)
    d += svg.texte(360, 108, "POP !", 52, fill="#ff4b6e", stroke=TRAIT, stroke_width=2.5)
    d += svg.chemin("M 240 130 L 240 150 M 480 130 L 480 150", stroke=TRAIT, stroke_width=6)
    # the stall's counter in front of the board, and the ground
    d += svg.rect(-10, 980, 740, 310, "url(#sol)", stroke_width=6)
    d += svg.rect(-10, 860, 740, 130, "#c0504d", stroke_width=6)
    for x in range(-10, 730, 80):
        d += svg.rect(x, 860, 40, 130, "#ffffff", stroke="none", opacity=0.9)
    d += svg.rect(-10, 860, 740, 130, "none", stroke_width=6)
    d += svg.rect(-10, 846, 740, 24, "#ffc93c", rx=6, stroke_width=6)
    # prizes on the counter: teddies in a row
    for x, c in ((70, "#d99a5b"), (650, "#ff9fd0")):
        d += svg.cercle(x, 810, 30, c, stroke_width=5) + svg.cercle(x - 22, 786, 12, c, stroke_width=4)
        d += svg.cercle(x + 22, 786, 12, c, stroke_width=4)
        d += svg.cercle(x - 10, 806, 4, TRAIT, stroke="none") + svg.cercle(x + 10, 806, 4, TRAIT, stroke="none")
        d += svg.ellipse(x, 818, 9, 6, "#ffe3cc", stroke_width=3)
    return svg.document(720, 1280, d, defs=defs, commentaire="ballons: the balloon stall at the fair, at dusk")


planche.bitmap("ballons", decor())


def panneau(pose):
    """The extra: the stall's board, framed with blinking bulbs, pins where the balloons are tied."""
    w, h = 660, 720
    d = svg.rect(10, 10, w - 20, h - 20, "#8e5027", rx=24, stroke_width=8)
    d += svg.rect(34, 34, w - 68, h - 68, "#e6b47a", rx=12, stroke_width=5)
    for y in range(84, h - 40, 36):  # cork grain
        for x in range(60 + (y // 36 % 2) * 18, w - 50, 36):
            d += svg.cercle(x, y, 2.5, "#c98a52", stroke="none")
    # bulbs all round the frame, alternating each second
    n = 0
    for x in range(30, w - 10, 50):
        for y in (22, h - 22):
            allume = (n + pose.image) % 2 == 0
            d += svg.cercle(x, y, 9, "#ffe45c" if allume else "#b08a3a", stroke_width=3.5)
            n += 1
    for y in range(72, h - 40, 50):
        for x in (22, w - 22):
            allume = (n + pose.image) % 2 == 0
            d += svg.cercle(x, y, 9, "#ffe45c" if allume else "#b08a3a", stroke_width=3.5)
            n += 1
    return d


etats.figurant(planche, ATLAS, "figurant1", 660, 720, panneau, images=2)


# The balloons ---------------------------------------------------------------------------------------------

def forme_rond(cx, cy):
    return f"M {cx} {cy + 72} C {cx - 80} {cy + 40} {cx - 66} {cy - 70} {cx} {cy - 70} " \
           f"C {cx + 66} {cy - 70} {cx + 80} {cy + 40} {cx} {cy + 72} Z"


def forme_coeur(cx, cy):
    return f"M {cx} {cy + 70} C {cx - 40} {cy + 40} {cx - 72} {cy + 10} {cx - 70} {cy - 24} " \
           f"C {cx - 68} {cy - 72} {cx - 12} {cy - 78} {cx} {cy - 36} " \
           f"C {cx + 12} {cy - 78} {cx + 68} {cy - 72} {cx + 70} {cy - 24} " \
           f"C {cx + 72} {cy + 10} {cx + 40} {cy + 40} {cx} {cy + 70} Z"


def forme_etoile(cx, cy):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 72 if i % 2 == 0 else 38
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + 4 + r * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


KINDS = {"cible1": (forme_rond, "#3fa3ff"), "cible2": (forme_coeur, "#ffc93c"), "cible3": (forme_etoile, "#c86bff")}


def ballon(nom):
    forme, couleur = KINDS[nom]
    cx, cy = 75, 82

    def dessine(pose):
        if pose.humeur and pose.tour > 0:
            cible = svg.VERT if pose.humeur == "bonus" else svg.ROUGE
            c = svg.melange(couleur, cible, min(1.0, pose.tour))
        else:
            c = couleur
        ficelle = svg.chemin(f"M {cx} {cy + 78} Q {cx - 12} {cy + 96} {cx + 4} {cy + 108} T {cx} 198",
                             stroke=TRAIT, stroke_width=3)
        if pose.touche:
            # burst: shreds of the balloon's colour around a puff
            d = ficelle
            for k in range(7):
                a = math.radians(k * 360 / 7 + 10)
                x, y = cx + 52 * math.cos(a), cy + 52 * math.sin(a)
                d += svg.polygone([(x, y), (x + 14 * math.cos(a + 1.2), y + 14 * math.sin(a + 1.2)),
                                   (x + 24 * math.cos(a), y + 24 * math.sin(a))], c, stroke_width=3.5)
            return d
        d = ficelle
        d += svg.polygone([(cx - 9, cy + 82), (cx + 9, cy + 82), (cx, cy + 70)], svg.assombrit(c, 0.15), stroke_width=4)
        d += svg.chemin(forme(cx, cy), fill=c, stroke_width=6)
        d += svg.chemin(forme(cx, cy), fill="none", stroke=svg.eclaircit(c, 0.35), stroke_width=6,
                        transform=f"translate({cx} {cy}) scale(0.8) translate({-cx} {-cy})", opacity=0.5)
        d += svg.reflet(f"M {cx - 38} {cy - 20} Q {cx - 34} {cy - 48} {cx - 12} {cy - 54}", largeur=9, opacite=0.75)
        return d

    etats.cible_standard(planche, ATLAS, nom, 150, 200, dessine, impact=(cx, cy, 40), annonce=True)


for nom in KINDS:
    ballon(nom)

planche.termine()
