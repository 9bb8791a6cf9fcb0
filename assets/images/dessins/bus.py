"""Level "bus": the school bus, seen from its back seat. Eight children sit in the two rows
before us, their backs turned; the driver at the front drives, then turns round to watch."""

from dessin import Planche, decors, etats, svg
from dessin import personnages as P
from dessin.svg import TRAIT

planche = Planche()
ATLAS = "bus"
JAUNE = "#ffc93c"
SIEGE = "#4a5aa8"
SIEGE_CLAIR = "#6f80cf"


def decor():
    d = ""
    defs = (decors.degrade_vertical("ciel", [(0, "#7fd3ff"), (1, "#cdefff")])
            + decors.degrade_vertical("plafond", [(0, "#e9cf96"), (1, "#ffe7b0")])
            + decors.degrade_vertical("sol", [(0, "#7d7f9a"), (1, "#a3a6be")])
            + decors.degrade_radial("lumiere", "#fff3c0", 0.55))
    # ceiling and the front of the bus
    d += svg.rect(0, 0, 720, 1280, "url(#plafond)", stroke="none")
    # the windscreen: the road ahead
    d += svg.rect(150, 70, 420, 270, "url(#ciel)", rx=26, stroke_width=8)
    d += f'<clipPath id="pareBrise"><rect x="150" y="70" width="420" height="270" rx="26"/></clipPath>'
    dehors = (decors.soleil(480, 130, 26) + decors.nuage(250, 130, 0.7) + decors.nuage(420, 180, 0.5)
              + svg.chemin("M 140 260 Q 260 210 360 240 Q 470 200 580 250 L 580 350 L 140 350 Z",
                           fill="#8ee06a", stroke_width=5)
              + decors.quad([(330, 240), (390, 240), (520, 350), (200, 350)], "#7a7d92", stroke_width=4)
              + svg.chemin("M 360 250 L 360 268 M 360 285 L 360 310 M 360 328 L 360 350",
                           stroke="#ffffff", stroke_width=5)
              + decors.arbre_rond(200, 250, 0.55) + decors.arbre_rond(540, 240, 0.45, "#4fbf4a"))
    d += svg.g(dehors, clip_path="url(#pareBrise)")
    d += svg.rect(150, 70, 420, 270, "none", rx=26, stroke_width=8)
    d += svg.chemin("M 360 74 L 360 336", stroke=TRAIT, stroke_width=8)
    d += svg.reflet("M 176 110 Q 178 90 200 88", largeur=8, opacite=0.6)
    # dashboard and the big steering wheel
    d += svg.rect(120, 320, 480, 70, "#3a3550", rx=20, stroke_width=6)
    d += svg.rect(140, 330, 150, 22, "#57507a", rx=8, stroke="none")
    d += svg.cercle(215, 330, 20, "#ffd23f", stroke_width=4) + svg.cercle(260, 330, 14, "#ff9f1c", stroke_width=4)
    # side walls with their windows, drawn in perspective towards the front
    for sens in (-1, 1):
        def x(v):
            return v if sens < 0 else 720 - v
        mur = [(x(0), 0), (x(150), 60), (x(150), 400), (x(0), 1000)]
        d += decors.quad(mur, "#ffe1a1", stroke_width=6)
        # windows in a row towards the front, the countryside streaming past
        def haut(v):
            return 60 + v * (90 - 60) / 150

        def bas(v):
            return 440 + v * (300 - 440) / 150

        for x0, x1 in ((10, 72), (82, 120), (128, 146)):
            fen = [(x(x0), haut(x0)), (x(x1), haut(x1)), (x(x1), bas(x1)), (x(x0), bas(x0))]
            d += decors.quad(fen, "#a8e4ff", stroke_width=5)
            t = 0.62
            d += decors.quad([(x(x0), haut(x0) + (bas(x0) - haut(x0)) * t),
                              (x(x1), haut(x1) + (bas(x1) - haut(x1)) * t),
                              (x(x1), bas(x1)), (x(x0), bas(x0))], "#8ee06a", stroke_width=4)
            milieu = (haut(x0) + bas(x0)) / 2
            d += svg.chemin(f"M {x(x0 + 6)} {milieu - 30:.0f} L {x(x1 - 6)} {milieu - 36:.0f}", stroke="#ffffff",
                            stroke_width=5, opacity=0.8)
            d += decors.quad(fen, "none", stroke_width=5)
        # a yellow handrail along the wall
        d += svg.chemin(f"M {x(0)} 520 L {x(150)} 330", stroke=TRAIT, stroke_width=16)
        d += svg.chemin(f"M {x(0)} 520 L {x(150)} 330", stroke=JAUNE, stroke_width=9)
    # ceiling lights
    for y, w in ((30, 60), (12, 90)):
        d += svg.rect(360 - w, y, w * 2, 12, "#fff7d1", rx=6, stroke_width=4)
    # the floor: a ribbed aisle running to the front
    d += decors.quad([(150, 400), (570, 400), (720, 1000), (720, 1280), (0, 1280), (0, 1000)], "url(#sol)",
                     stroke_width=6)
    for k in range(12):
        t = k / 11
        y = 410 + t * t * 860
        demi = 60 + t * 150
        d += svg.chemin(f"M {360 - demi:.0f} {y:.0f} L {360 + demi:.0f} {y:.0f}", stroke="#6a6c86",
                        stroke_width=3 + t * 4)
    d += svg.chemin("M 300 400 L 150 1280 M 420 400 L 570 1280", stroke=JAUNE, stroke_width=8)
    # the rows of seats ahead of the children: backs of the far seats
    for sens in (-1, 1):
        for i, (y, h, x0, x1) in enumerate(((362, 40, 158, 298), (300 + 40, 0, 0, 0))):
            if h == 0:
                continue
            a, b = (x0, x1) if sens < 0 else (720 - x1, 720 - x0)
            d += svg.rect(a, y, b - a, h + 30, SIEGE, rx=12, stroke_width=5)
            d += svg.rect(a + 8, y + 6, b - a - 16, 10, SIEGE_CLAIR, rx=5, stroke="none")
    # seat cushions and frames under the children's seat backs
    for (y, x0, x1) in ((545, 30, 340), (545, 380, 690), (815, 0, 370), (815, 345, 720)):
        d += svg.rect(x0, y, x1 - x0, 30, svg.assombrit(SIEGE, 0.2), rx=8, stroke_width=5)
        for xp in (x0 + 40, x1 - 40):
            d += svg.rect(xp - 7, y + 28, 14, 40, "#8a8fa8", rx=4, stroke_width=4)
    # the back seat we sit on, at the bottom edges
    for sens in (-1, 1):
        a = 0 if sens < 0 else 520
        d += svg.rect(a - 30, 1130, 230, 200, SIEGE, rx=30, stroke_width=6)
        d += svg.rect(a - 10, 1148, 190, 16, SIEGE_CLAIR, rx=8, stroke="none")
    d += svg.cercle(360, 240, 420, "url(#lumiere)", stroke="none")
    return svg.document(720, 1280, d, defs=defs, commentaire="bus: inside the school bus, from the back seat")


planche.bitmap("bus", decor())


# The children ---------------------------------------------------------------------------------------

ENFANTS = {
    "garcon1": P.Personne(coiffure="herisse", cheveux="#f0b429", haut="#3fa3ff", motif="rayures"),
    "garcon2": P.Personne(coiffure="court", cheveux="#4a3328", haut="#ffc93c", peau=P.PEAUX[4],
                          accessoires=("casquette",), couleur_accessoire="#3fa3ff"),
    "garcon3": P.Personne(coiffure="boucles", cheveux="#7a4320", haut="#ff9f1c", peau=P.PEAUX[1],
                          accessoires=("lunettes",)),
    "garcon4": P.Personne(coiffure="court", cheveux="#d4572a", haut="#7b5cff", motif="col"),
    "fille1": P.Personne(coiffure="couettes", cheveux="#6b3b1f", haut="#ff9fd0", peau=P.PEAUX[2],
                         couleur_accessoire="#ffd23f"),
    "fille2": P.Personne(coiffure="long", cheveux="#f5c542", haut="#7fd3ff",
                         accessoires=("bandeau",), couleur_accessoire="#7b5cff"),
    "fille3": P.Personne(coiffure="frange", cheveux="#4a3328", haut="#c86bff", peau=P.PEAUX[3],
                         motif="rayures", motif_couleur="#f4d9f0", accessoires=("noeud",),
                         couleur_accessoire="#ffd23f"),
    "fille4": P.Personne(coiffure="queue", cheveux="#c2562a", haut="#cdefff", motif="rayures",
                         motif_couleur="#3fa3ff", couleur_accessoire="#ff9fd0"),
}


def dossier(largeur, haut, hauteur):
    """The seat back before a child, in the front of the picture."""
    return (svg.rect(4, haut, largeur - 8, hauteur - haut + 20, SIEGE, rx=largeur * 0.13, stroke_width=5)
            + svg.rect(14, haut + 8, largeur - 28, 12, SIEGE_CLAIR, rx=6, stroke="none")
            + svg.chemin(f"M 14 {haut + 34} L {largeur - 14} {haut + 34}", stroke=svg.assombrit(SIEGE, 0.3),
                         stroke_width=3, stroke_dasharray="6 7"))


def enfant(nom, largeur, hauteur):
    k = largeur / 140
    echelle = 0.76 * k
    cx, cy = largeur / 2, 50 * k
    haut_dossier = 118 * k
    personne = ENFANTS[nom]

    def dessine(pose):
        return (P.place(cx, cy, echelle, P.dessine_personne(personne, pose)),
                dossier(largeur, haut_dossier, hauteur))

    etats.cible_standard(planche, ATLAS, nom, largeur, hauteur, dessine,
                         impact=(cx + 16 * k, cy - 22 * k, 20 * k))


for nom in ("garcon1", "fille1", "garcon2", "fille2"):
    enfant(nom, 140, 170)
for nom in ("fille3", "garcon3", "fille4", "garcon4"):
    enfant(nom, 170, 210)


# The driver -----------------------------------------------------------------------------------------

CHAUFFEUR = P.Personne(coiffure="court", cheveux="#5a4a42", haut="#8fc4ff", motif="col",
                       motif_couleur="#ffffff", adulte=True, peau=P.PEAUX[1],
                       accessoires=("casquette", "moustache", "cravate"), couleur_accessoire="#2f3f8f")


def chauffeur(pose):
    largeur, hauteur = 220, 240
    echelle = 0.78
    cx, cy = 110, 70
    corps = P.place(cx, cy, echelle, P.dessine_personne(CHAUFFEUR, pose))
    # the badge on the cap
    if pose.tour > 0.5:
        corps += svg.etoile(cx, cy - 46, 8, fill="#ffd23f", stroke_width=2.5)
    if pose.image == 1 and pose.tour == 0:  # the back turned sways with the road
        corps = svg.translate(0, 3, corps, rotation=1.2)
    # his tall seat, between him and us
    siege = (svg.rect(48, 178, 124, 80, "#3a3550", rx=22, stroke_width=6)
             + svg.rect(60, 188, 100, 12, "#57507a", rx=6, stroke="none"))
    return corps, siege


etats.surveillant(planche, ATLAS, "surveillant", 220, 240, chauffeur)

planche.termine()
