"""Level "couveuse": the warm hatching box under its lamp. Eight chicks just out of their eggs sit
in the straw with their backs to us; the mother hen pecks about, then turns round and watches
her brood, wings on her hips."""

from dessin import Planche, decors, etats, svg, visages
from dessin.svg import TRAIT, chemin, cercle, ellipse

planche = Planche()
ATLAS = "couveuse"
PAILLE = "#f2c456"
PAILLE_FONCE = "#c9892b"


def brins(x0, x1, y0, y1, n, graine=1):
    """A scatter of straw stalks, repeatable."""
    d = ""
    for i in range(n):
        t = ((i * 7919 + graine * 104729) % 1000) / 1000
        u = ((i * 3571 + graine * 7307) % 1000) / 1000
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * u
        a = (i * 37) % 60 - 30
        d += svg.chemin(f"M {x:.0f} {y:.0f} l {24 * (1 if i % 2 else -1):.0f} {a / 3:.0f}",
                        stroke=PAILLE_FONCE if i % 3 else "#fff1b8", stroke_width=3)
    return d


def decor():
    defs = (decors.degrade_vertical("mur", [(0, "#ff9f6b"), (1, "#ffc98f")])
            + decors.degrade_vertical("paille", [(0, "#f5cf6a"), (1, "#e0ac4a")])
            + decors.degrade_radial("lampe", "#ffe27a", 0.75))
    d = svg.rect(0, 0, 720, 1280, "url(#mur)", stroke="none")
    # wooden planks of the hatching box
    for x in range(0, 720, 90):
        d += svg.rect(x, 0, 90, 420, "none", stroke="#d9773a", stroke_width=3)
        d += svg.cercle(x + 45, 40, 4, "#b85a2a", stroke="none") + svg.cercle(x + 45, 380, 4, "#b85a2a", stroke="none")
    # the warm lamp and its glow
    d += svg.cercle(360, 60, 420, "url(#lampe)", stroke="none")
    d += svg.chemin("M 360 0 L 360 40", stroke=TRAIT, stroke_width=6)
    d += svg.chemin("M 300 90 Q 300 40 360 40 Q 420 40 420 90 Z", fill="#c0504d", stroke_width=6)
    d += svg.ellipse(360, 92, 34, 12, "#fff3a0", stroke_width=5)
    # a little window with the farm outside
    d += svg.rect(40, 110, 150, 120, "#a8e4ff", rx=14, stroke_width=6)
    d += svg.chemin("M 40 200 Q 110 170 190 200 L 190 230 L 40 230 Z", fill="#8ee06a", stroke_width=4)
    d += svg.chemin("M 115 110 L 115 230 M 40 170 L 190 170", stroke=TRAIT, stroke_width=5)
    # the thermometer
    d += svg.rect(600, 120, 40, 150, "#ffffff", rx=20, stroke_width=6)
    d += svg.rect(613, 160, 14, 90, "#ff6b3d", rx=7, stroke="none")
    d += svg.cercle(620, 250, 16, "#ff6b3d", stroke_width=5)
    # the straw floor
    d += svg.chemin("M -10 380 Q 180 350 360 372 Q 540 350 730 380 L 730 1290 L -10 1290 Z", fill="url(#paille)",
                    stroke_width=6)
    d += brins(0, 720, 390, 1270, 140, 1)
    # eggs still waiting in the corners
    for x, y in ((40, 880), (90, 900), (660, 880), (620, 910)):
        d += svg.ellipse(x, y, 24, 30, "#fff6e6", stroke_width=5)
        d += svg.reflet(f"M {x - 12} {y - 10} Q {x - 10} {y - 20} {x - 2} {y - 24}", largeur=4, opacite=0.7)
    return svg.document(720, 1280, d, defs=defs, commentaire="couveuse: the hatching box under its lamp")


planche.bitmap("couveuse", decor())


# The chicks ------------------------------------------------------------------------------------------------

PLUMES = ["#ffd23f", "#ffe066", "#ffc93c", "#fff1a8", "#ffb84a", "#ffd23f", "#f5d87a", "#ffe066"]
EXTRAS = ["coquille", "", "noeud", "houppe", "", "coquille", "houppe", "noeud"]


def poussin(i):
    plume = PLUMES[i - 1]
    extra = EXTRAS[i - 1]
    cx, cy, r = 75, 88, 46

    def dessine(pose):
        h = visages.humeur(pose)
        dos = pose.tour < 0.2
        u = 0 if dos else min(1.0, (pose.tour - 0.2) / 0.8)
        fx = cx + (1 - u) * r * 0.55
        d = ""
        pieds = "".join(chemin(f"M {cx + s * 14} {cy + r - 6} l {s * 4} 14 m -8 0 l 8 -4 l 8 4", stroke="#ff9f1c",
                               stroke_width=5) for s in (-1, 1))
        d += pieds
        ailes_haut = h in ("bonus", "hitBonus", "hitMalus")
        for s in (-1, 1):
            if ailes_haut:
                d += ellipse(cx + s * (r + 6), cy - 20, 12, 24, svg.assombrit(plume, 0.08), stroke_width=5,
                             transform=f"rotate({s * 35} {cx + s * (r + 6)} {cy - 20})")
            else:
                d += ellipse(cx + s * (r - 4), cy + 8, 12, 22, svg.assombrit(plume, 0.08), stroke_width=5,
                             transform=f"rotate({s * -20} {cx + s * (r - 4)} {cy + 8})")
        d += cercle(cx, cy, r, plume, stroke_width=6)
        # fluff on the crown
        d += chemin(f"M {cx - 6} {cy - r + 2} q -2 -16 8 -18 q -6 8 2 14 q 4 -14 14 -12 q -8 6 -6 16",
                    fill=plume, stroke_width=4)
        if dos:
            d += chemin(f"M {cx - 16} {cy + 18} Q {cx} {cy + 30} {cx + 16} {cy + 18}", stroke=svg.assombrit(plume, 0.2),
                        stroke_width=4)
            d += svg.reflet(f"M {cx - 28} {cy - 22} Q {cx - 12} {cy - 40} {cx + 10} {cy - 38}", largeur=6, opacite=0.5)
        else:
            d += svg.g(visages.face(fx, cy - 20, 1.0, h), transform=f"translate({fx} 0) scale({0.5 + 0.5 * u:.2f} 1) "
                                                                 f"translate({-fx} 0)")
            if h != "bonus":
                d += svg.polygone([(fx - 9, cy - 8), (fx + 9, cy - 8), (fx, cy + 3)], "#ff9f1c", stroke_width=4)
            else:
                d += svg.polygone([(fx - 9, cy - 12), (fx + 9, cy - 12), (fx, cy - 6)], "#ff9f1c", stroke_width=3.5)
        if extra == "coquille":
            d += chemin(f"M {cx - 26} {cy - r + 12} L {cx - 16} {cy - r - 6} L {cx - 4} {cy - r + 2} L {cx + 8} {cy - r - 8} "
                        f"L {cx + 20} {cy - r + 2} L {cx + 28} {cy - r + 14} Q {cx} {cy - r - 2} {cx - 26} {cy - r + 12} Z",
                        fill="#fff6e6", stroke_width=4)
        elif extra == "noeud":
            x, y = cx + 26, cy - r + 8
            d += svg.polygone([(x, y), (x - 16, y - 11), (x - 16, y + 11)], "#ff9fd0", stroke_width=3.5)
            d += svg.polygone([(x, y), (x + 16, y - 11), (x + 16, y + 11)], "#ff9fd0", stroke_width=3.5)
            d += cercle(x, y, 5, "#ffc0e0", stroke_width=3)
        elif extra == "houppe":
            d += chemin(f"M {cx + 4} {cy - r} q 6 -22 22 -20 q -12 6 -10 20", fill=svg.assombrit(plume, 0.1), stroke_width=4)
        # the half shell it sits in, in front
        coquille = chemin(f"M {cx - 54} {cy + 28} L {cx - 40} {cy + 20} L {cx - 26} {cy + 32} L {cx - 10} {cy + 20} "
                          f"L {cx + 6} {cy + 32} L {cx + 22} {cy + 20} L {cx + 38} {cy + 32} L {cx + 54} {cy + 22} "
                          f"Q {cx + 58} {cy + 66} {cx} {cy + 66} Q {cx - 58} {cy + 66} {cx - 54} {cy + 28} Z",
                          fill="#fff6e6", stroke_width=5)
        coquille += svg.reflet(f"M {cx - 42} {cy + 40} Q {cx - 38} {cy + 52} {cx - 26} {cy + 58}", largeur=5, opacite=0.8)
        return d, coquille + brins(cx - 60, cx + 60, cy + 62, cy + 70, 6, i)

    etats.cible_standard(planche, ATLAS, f"poussin{i}", 150, 160, dessine, impact=(cx + 16, cy - 26, 22))


for i in range(1, 9):
    poussin(i)


# The mother hen -----------------------------------------------------------------------------------------------

PLUMAGE = "#c9763a"
PLUMAGE_CLAIR = "#e8a062"
CRETE = "#ff4b4b"


def poule(pose):
    h = visages.humeur(pose)
    cx, cy = 110, 150
    dos = pose.tour < 0.2 and not pose.pret
    u = 0 if dos else min(1.0, (pose.tour - 0.2) / 0.8)
    if pose.pret:
        u = 0.15
    d = ""
    d += ellipse(cx, 222, 70, 8, "#000000", stroke="none", opacity=0.18)
    for s in (-1, 1):
        d += chemin(f"M {cx + s * 20} 190 L {cx + s * 22} 218 m -10 0 l 10 -4 l 10 4", stroke="#ff9f1c", stroke_width=6)
    if dos:
        # tail feathers fanned towards us
        for k, a in enumerate((-40, -20, 0, 20, 40)):
            d += ellipse(cx, cy - 50, 18, 52, svg.assombrit(PLUMAGE, 0.25 if k % 2 else 0.1), stroke_width=5,
                         transform=f"rotate({a} {cx} {cy + 10})")
    d += ellipse(cx, cy, 78, 62, PLUMAGE, stroke_width=6)
    # wings: folded, or on her hips when she watches
    for s in (-1, 1):
        if h == "watching":
            d += chemin(f"M {cx + s * 70} {cy - 20} Q {cx + s * 104} {cy} {cx + s * 70} {cy + 30} Z", fill=PLUMAGE_CLAIR,
                        stroke_width=5)
        else:
            d += ellipse(cx + s * 58, cy + 6, 22, 36, PLUMAGE_CLAIR, stroke_width=5,
                         transform=f"rotate({s * -15} {cx + s * 58} {cy + 6})")
    if not dos:
        d += ellipse(cx, cy + 18, 44, 34, "#f2c08a", stroke="none")
    # head
    hx = cx + (1 - u) * 40 if not dos else cx
    hy = cy - 78
    if dos and pose.image == 1:
        hy += 10  # pecking
    d += cercle(hx, hy, 38, PLUMAGE, stroke_width=6)
    d += chemin(f"M {hx - 20} {hy - 32} q 0 -22 14 -18 q 4 -18 18 -10 q 12 -10 16 6 q -20 -2 -48 22 Z", fill=CRETE,
                stroke_width=5)
    if not dos:
        k = 0.55 + 0.45 * u
        d += svg.g(visages.yeux(hx, hy - 6, 30 * k, 7, h) + visages.joues(hx, hy + 12, 46 * k, 7),
                   transform=f"translate({hx} 0) scale({k:.2f} 1) translate({-hx} 0)")
        d += svg.polygone([(hx - 11, hy + 6), (hx + 11, hy + 6), (hx, hy + 22)], "#ff9f1c", stroke_width=4)
        d += ellipse(hx, hy + 30, 8, 11, CRETE, stroke_width=4)
    if pose.pret:
        d += cercle(hx - 18, hy - 6, 6, TRAIT, stroke="none")
    return d


etats.surveillant(planche, ATLAS, "surveillant", 220, 230, poule)

planche.termine()
