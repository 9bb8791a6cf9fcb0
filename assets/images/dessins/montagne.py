"""Level "montagne": an alpine meadow under the peaks. Seven marmots keep watch on their burrows,
backs turned; one stands up tall and cheeky (green, the one to hit) or ducks into its hole with
only its eyes over the rim (red, leave it: then only the burrow can be hit)."""

from dessin import Planche, decors, etats, svg, visages
from dessin.svg import TRAIT, chemin, cercle, ellipse

planche = Planche()
ATLAS = "montagne"
FOURRURE = "#a8794e"
VENTRE = "#e8c9a0"
TERRE = "#8e6a4a"


def decor():
    defs = (decors.degrade_vertical("ciel", [(0, "#5fb8ff"), (1, "#d8f2ff")])
            + decors.degrade_vertical("pre", [(0, "#8ee06a"), (1, "#5cbf4a")]))
    d = svg.rect(0, 0, 720, 1280, "url(#ciel)", stroke="none")
    d += decors.soleil(110, 90, 40) + decors.nuage(520, 80, 0.9) + decors.nuage(300, 150, 0.6)
    # the peaks with their snow caps
    for (x, y, w, c) in ((120, 170, 260, "#8a8fb8"), (420, 110, 320, "#7a7fa8"), (660, 190, 240, "#9aa0c8")):
        d += svg.polygone([(x - w, 470), (x, y), (x + w, 470)], c, stroke_width=6)
        d += svg.polygone([(x - w * 0.28, y + (470 - y) * 0.28), (x, y), (x + w * 0.28, y + (470 - y) * 0.28),
                           (x + w * 0.12, y + (470 - y) * 0.22), (x, y + (470 - y) * 0.3),
                           (x - w * 0.12, y + (470 - y) * 0.22)], "#ffffff", stroke_width=5)
    # the meadow in terraces
    d += svg.chemin("M -10 420 Q 200 360 400 400 Q 560 430 730 380 L 730 1290 L -10 1290 Z", fill="url(#pre)",
                    stroke_width=6)
    d += svg.chemin("M -10 640 Q 260 580 460 620 Q 600 650 730 600", stroke="#4fae45", stroke_width=5)
    d += svg.chemin("M -10 900 Q 300 850 730 880", stroke="#4fae45", stroke_width=5)
    # a chalet far off
    d += svg.translate(640, 400, svg.rect(-34, -30, 68, 44, "#c27a3e", stroke_width=4),
                       svg.polygone([(-44, -28), (0, -62), (44, -28)], "#c0504d", stroke_width=4),
                       svg.rect(-8, -12, 16, 26, "#7a4a2a", stroke_width=3))
    # flowers and stones
    for i in range(40):
        x = (i * 173) % 720
        y = 470 + (i * 311) % 780
        if i % 4 == 0:
            d += svg.ellipse(x, y, 22, 12, "#b7b8cc", stroke_width=4)
        else:
            c = ["#ffffff", "#ffd23f", "#c86bff"][i % 3]
            d += "".join(svg.cercle(x + dx, y + dy, 5, c, stroke_width=2.5) for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)))
            d += svg.cercle(x, y, 3.5, "#ffb52e", stroke="none")
    return svg.document(720, 1280, d, defs=defs, commentaire="montagne: an alpine meadow under the peaks")


planche.bitmap("montagne", decor())


ALLURES = [  # (fur, a touch each: a tuft, a flower, a scarf...)
    ("#a8794e", "touffe"), ("#9a6a44", "fleur"), ("#b88a5e", ""), ("#8e6240", "echarpe"),
    ("#a8794e", "fleur"), ("#b88a5e", "touffe"), ("#9a6a44", "echarpe"),
]


def marmotte(i):
    fourrure, touche_perso = ALLURES[i - 1]
    cx = 80
    rebord = 136  # the rim of the burrow

    def dessine(pose):
        h = visages.humeur(pose)
        # how far down the hole: 30 at rest, 0 standing tall, 62 with only the eyes over the rim
        if pose.humeur == "bonus":
            dy = 30 * (1 - pose.tour)
        elif pose.humeur == "malus":
            dy = 30 + 32 * pose.tour
        else:
            dy = 30
        hauteur = 1 - dy / 110
        dos = pose.tour < 0.2
        u = 0 if dos else min(1.0, (pose.tour - 0.2) / 0.8)
        fx = cx + (1 - u) * 22
        top = 36 + dy  # top of the head
        hy = top + 32
        corps = ""
        # the hole, behind the marmot
        corps += ellipse(cx, rebord + 6, 58, 16, "#4a3328", stroke_width=5)
        bras_haut = h in ("bonus", "hitBonus", "hitMalus") and hauteur > 0.6
        corps += chemin(f"M {cx - 40} {top + 200} L {cx - 40} {top + 60} Q {cx - 40} {top + 30} {cx} {top + 30} "
                        f"Q {cx + 40} {top + 30} {cx + 40} {top + 60} L {cx + 40} {top + 200} Z", fill=fourrure, stroke_width=6)
        if not dos:
            corps += ellipse(cx, top + 110, 26, 48, VENTRE, stroke="none")
        for s in (-1, 1):  # paws
            if bras_haut:
                corps += ellipse(cx + s * 44, top + 44, 10, 16, fourrure, stroke_width=4.5,
                                 transform=f"rotate({s * 30} {cx + s * 44} {top + 44})")
            elif not dos:
                corps += ellipse(cx + s * 14, top + 80, 10, 13, svg.assombrit(fourrure, 0.1), stroke_width=4.5)
        # head
        for s in (-1, 1):
            corps += cercle(cx + s * 26, top + 10, 9, fourrure, stroke_width=4.5)
        corps += ellipse(cx, hy, 38, 34, fourrure, stroke_width=6)
        if dos:
            corps += svg.reflet(f"M {cx - 20} {top + 14} Q {cx} {top + 4} {cx + 16} {top + 10}", largeur=5, opacite=0.4)
        else:
            k = 0.55 + 0.45 * u
            visage = ellipse(fx, hy + 14, 20, 14, VENTRE, stroke="none")
            visage += visages.yeux(fx, hy - 6, 30, 6.5, h)
            visage += ellipse(fx, hy + 6, 6, 4.5, "#4a3328", stroke_width=3)
            if h == "bonus":
                visage += visages.bouche(fx, hy + 12, 20, h)
            elif h == "hitBonus":
                visage += ellipse(fx, hy + 18, 7, 8, "#7a1f3d", stroke_width=3.5)
            else:
                visage += svg.rect(fx - 7, hy + 12, 14, 10, "#ffb347", rx=2, stroke_width=3)  # the big front teeth
                visage += chemin(f"M {fx} {hy + 12} L {fx} {hy + 22}", stroke_width=2.5)
            if h in ("malus", "hitMalus"):
                visage += visages.joues(fx, hy + 6, 46, 7, 0.85)
            if h == "hitMalus":
                visage += visages.larmes(fx, hy - 6, 30, 6.5)
            corps += svg.g(visage, transform=f"translate({fx} 0) scale({k:.2f} 1) translate({-fx} 0)")
        if touche_perso == "touffe":
            corps += chemin(f"M {cx - 4} {top + 2} q 2 -16 12 -14 q -6 6 -2 14", fill=fourrure, stroke_width=4)
        elif touche_perso == "fleur":
            x, y = cx + 20, top + 4
            corps += "".join(cercle(x + dx, y + dy, 5.5, "#ffffff", stroke_width=2.5) for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)))
            corps += cercle(x, y, 4, "#ffd23f", stroke_width=2)
        elif touche_perso == "echarpe" and hauteur > 0.3:
            corps += svg.rect(cx - 36, hy + 28, 72, 14, "#3fa3ff", rx=7, stroke_width=4)
            corps += svg.rect(cx + 12, hy + 34, 14, 30, "#3fa3ff", rx=5, stroke_width=4)
        if pose.touche:
            corps += svg.eclat(cx + 16, hy - 18, 22)
            corps += svg.etoile(cx - 14, hy - 40, 8, stroke_width=2.5) + svg.etoile(cx + 44, hy - 34, 7, stroke_width=2.5)
        # the burrow's front rim: earth and stones, in front of the marmot
        devant = chemin(f"M 4 180 Q 6 {rebord} {cx - 50} {rebord + 2} Q {cx} {rebord + 22} {cx + 50} {rebord + 2} "
                        f"Q 154 {rebord} 156 180 Z", fill=TERRE, stroke_width=6)
        devant += ellipse(28, 166, 16, 10, "#b7b8cc", stroke_width=4) + ellipse(132, 162, 13, 9, "#b7b8cc", stroke_width=4)
        devant += chemin(f"M {cx - 30} 166 q 10 -6 20 0 M {cx + 8} 172 q 8 -5 16 0", stroke="#6e4e34", stroke_width=3)
        for x in (18, 146):
            devant += chemin(f"M {x} {rebord + 2} l -4 -14 M {x} {rebord + 2} l 5 -12", stroke="#4fae45", stroke_width=4)
        return corps, devant

    def badge(pose):
        return (137, 40) if pose.humeur == "bonus" else (137, 96)

    etats.cible_standard(planche, ATLAS, f"marmotte{i}", 160, 180, dessine, badge=badge)


for i in range(1, 8):
    marmotte(i)

planche.termine()
