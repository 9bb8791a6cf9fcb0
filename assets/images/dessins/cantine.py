"""Level "cantine": the school canteen at lunch. Seven children eat at the long tables, backs to
us; behind the serving counter the dinner lady stirs her pot, then turns round, ladle in hand,
to watch."""

from dessin import Planche, decors, etats, svg
from dessin import personnages as P
from dessin.svg import TRAIT

planche = Planche()
ATLAS = "cantine"
TABLE = "#f2c456"
TABLE_BORD = "#c9892b"
BANC = "#b5793f"
COMPTOIR = "#c9c6d8"
COMPTOIR_FACE = "#8fb4e8"

# the long tables and benches, shared by the decor and the children's pictures
RANGS = [  # (sprite top, sprite height, table top, bench top)
    (400, 170, 468, 548),
    (640, 190, 712, 806),
]
COMPTOIR_Y = 290  # the top of the serving counter


def assiette(x, y, k=1.0):
    return (svg.ellipse(x, y, 30 * k, 11 * k, "#ffffff", stroke_width=4)
            + svg.ellipse(x - 8 * k, y - 2 * k, 9 * k, 5 * k, "#ffd23f", stroke="none")
            + svg.ellipse(x + 9 * k, y, 8 * k, 4 * k, "#66d14f", stroke="none"))


def decor():
    defs = (decors.degrade_vertical("mur", [(0, "#d8f2ff"), (1, "#eef9ff")])
            + decors.degrade_vertical("sol", [(0, "#e9b98a"), (1, "#f5d2a8")])
            + decors.degrade_radial("lumiere", "#fff3c0", 0.5))
    d = svg.rect(0, 0, 720, 1280, "url(#mur)", stroke="none")
    # tiles on the wall
    for y in range(0, 300, 40):
        d += svg.chemin(f"M 0 {y} L 720 {y}", stroke="#b7e3f7", stroke_width=2)
    for x in range(0, 720, 40):
        d += svg.chemin(f"M {x} 0 L {x} 300", stroke="#b7e3f7", stroke_width=2)
    # the menu board and a window
    d += svg.rect(30, 40, 170, 120, "#3a3550", rx=12, stroke_width=6)
    d += svg.texte(115, 82, "MENU", 28, fill="#ffe45c")
    for i, c in enumerate(("#66d14f", "#ffd23f", "#ff9f1c")):
        d += svg.cercle(62, 106 + i * 18, 6, c, stroke="none")
        d += svg.chemin(f"M 76 {106 + i * 18} L {160 - i * 16} {106 + i * 18}", stroke="#ffffff", stroke_width=4)
    d += svg.rect(530, 40, 160, 150, "#a8e4ff", rx=12, stroke_width=6)
    d += svg.chemin("M 610 40 L 610 190 M 530 115 L 690 115", stroke=TRAIT, stroke_width=5)
    d += svg.reflet("M 546 70 Q 548 54 566 52", largeur=5, opacite=0.6)
    # the kitchen behind the counter: a hood and steam
    d += decors.quad([(230, 60), (490, 60), (450, 130), (270, 130)], "#c9c6d8", stroke_width=6)
    d += svg.cercle(360, 160, 300, "url(#lumiere)", stroke="none")
    # the serving counter with its trays of food
    d += svg.rect(-10, COMPTOIR_Y, 740, 22, COMPTOIR, stroke_width=6)
    d += svg.rect(-10, COMPTOIR_Y + 20, 740, 80, COMPTOIR_FACE, stroke_width=6)
    for x, c in ((60, "#ff9f1c"), (150, "#66d14f"), (570, "#fff3c0"), (660, "#c0504d")):
        d += svg.rect(x - 38, COMPTOIR_Y - 14, 76, 20, "#e6e6ef", rx=4, stroke_width=4)
        for k in range(4):
            d += svg.cercle(x - 24 + k * 16, COMPTOIR_Y - 14, 8, c, stroke_width=3)
    d += svg.chemin(f"M 0 {COMPTOIR_Y + 60} L 720 {COMPTOIR_Y + 60}", stroke="#6f9ad6", stroke_width=5)
    # the floor
    d += svg.rect(-10, COMPTOIR_Y + 100, 740, 1000, "url(#sol)", stroke_width=6)
    for y in range(COMPTOIR_Y + 160, 1280, 90):
        d += svg.chemin(f"M 0 {y} L 720 {y}", stroke="#d89c66", stroke_width=2, opacity=0.6)
    # the long tables (beyond the children) and the benches they sit on
    for (haut, h, table, banc) in RANGS:
        d += svg.rect(-10, table, 740, 30, TABLE, rx=6, stroke_width=5)
        d += svg.rect(-10, table + 28, 740, 12, TABLE_BORD, stroke_width=4)
        for x in (60, 240, 420, 600):
            d += svg.rect(x, table + 38, 12, 30, "#7a4a2a", stroke_width=3.5)
        for x in (30, 250, 470, 690):
            d += assiette(x, table + 12, 0.85)
            d += svg.rect(x + 24, table - 10, 14, 22, "#cdefff", rx=3, stroke_width=3.5)
        d += banc_devant(0, 740, banc - 10, haut + h + 12)
    return svg.document(720, 1280, d, defs=defs, commentaire="cantine: the canteen at lunch")


def banc_devant(x0, largeur, haut, bas):
    """The bench the children sit on, in front of them."""
    return (svg.rect(x0 - 10, haut, largeur + 20, 26, BANC, rx=8, stroke_width=5)
            + svg.rect(x0 - 10, haut + 24, largeur + 20, bas - haut - 24, svg.assombrit(BANC, 0.2), stroke_width=5)
            + svg.reflet(f"M {x0} {haut + 8} L {x0 + largeur} {haut + 8}", largeur=3, opacite=0.4))


planche.bitmap("cantine", decor())


# The children -----------------------------------------------------------------------------------------

ENFANTS = {
    "fille1": P.Personne(coiffure="long", cheveux="#c2562a", haut="#ffc93c", accessoires=("bandeau",),
                         couleur_accessoire="#3fa3ff"),
    "garcon1": P.Personne(coiffure="herisse", cheveux="#4a3328", haut="#7fd3ff", peau=P.PEAUX[3], motif="rayures"),
    "fille2": P.Personne(coiffure="chignon", cheveux="#f5c542", haut="#c86bff", accessoires=("lunettes",)),
    "garcon2": P.Personne(coiffure="court", cheveux="#8a5a34", haut="#ff9f1c", motif="col", peau=P.PEAUX[1]),
    "fille3": P.Personne(coiffure="couettes", cheveux="#4a3328", haut="#ff9fd0", peau=P.PEAUX[4],
                         couleur_accessoire="#ffd23f"),
    "garcon3": P.Personne(coiffure="boucles", cheveux="#f0b429", haut="#5b8cff", accessoires=("casquette",),
                          couleur_accessoire="#ff9f1c"),
    "fille4": P.Personne(coiffure="frange", cheveux="#6b3b1f", haut="#7b5cff", motif="rayures",
                         motif_couleur="#cdefff", accessoires=("noeud",), couleur_accessoire="#ff9fd0", peau=P.PEAUX[2]),
}
POSITIONS = {"fille1": (60, 0), "garcon1": (285, 0), "fille2": (510, 0),
             "garcon2": (10, 1), "fille3": (190, 1), "garcon3": (370, 1), "fille4": (550, 1)}


def enfant(nom):
    x, rang = POSITIONS[nom]
    haut, hauteur, _table, banc = RANGS[rang]
    largeur = 150 if rang == 0 else 160
    k = hauteur / 170
    echelle = 0.74 * k
    cx, cy = largeur / 2, 52 * k
    personne = ENFANTS[nom]

    def dessine(pose):
        devant = banc_devant(-x, 720, banc - 10 - haut, hauteur + 20)
        return P.place(cx, cy, echelle, P.dessine_personne(personne, pose)), devant

    etats.cible_standard(planche, ATLAS, nom, largeur, hauteur, dessine,
                         impact=(cx + 16 * k, cy - 22 * k, 20 * k))


for nom in POSITIONS:
    enfant(nom)


# The dinner lady ----------------------------------------------------------------------------------------

DAME = P.Personne(coiffure="chignon", cheveux="#d4572a", haut="#ff9fd0", motif="col", motif_couleur="#ffffff",
                  adulte=True, peau=P.PEAUX[0], accessoires=("filet", "tablier", "boucles_oreilles"),
                  couleur_accessoire="#ffffff")
X, Y = 240, 120  # her place in the level file


def louche(x, y, angle):
    return svg.translate(x, y, svg.rect(-4, -60, 8, 60, "#c9c6d8", rx=3, stroke_width=3.5),
                         svg.chemin("M -16 0 A 16 14 0 0 0 16 0 Z", fill="#c9c6d8", stroke_width=4),
                         rotation=angle)


def dame(pose):
    echelle = 0.95
    cx, cy = 120, 72
    corps = ""
    if pose.tour == 0 and not pose.pret:
        # stirring the big pot of soup, steam rising
        vapeur = 10 if pose.image == 0 else -10
        corps += svg.chemin(f"M {120 + vapeur} 40 q 12 -14 0 -28 q -12 -14 0 -28", stroke="#ffffff", stroke_width=7,
                            opacity=0.9)
    corps += P.place(cx, cy, echelle, P.dessine_personne(DAME, pose))
    if pose.tour == 0 and not pose.pret:
        corps += louche(170 + (6 if pose.image else -6), 140, 20)
    if pose.surveille:
        corps += louche(40, 150, -25)
    devant = (svg.rect(-10, COMPTOIR_Y - Y, 260, 22, COMPTOIR, stroke_width=6)
              + svg.rect(-10, COMPTOIR_Y - Y + 20, 260, 80, COMPTOIR_FACE, stroke_width=6)
              + svg.chemin(f"M -10 {COMPTOIR_Y - Y + 60} L 250 {COMPTOIR_Y - Y + 60}", stroke="#6f9ad6", stroke_width=5)
              + svg.rect(70, COMPTOIR_Y - Y - 14, 100, 20, "#e6e6ef", rx=4, stroke_width=4)
              + "".join(svg.cercle(86 + k * 17, COMPTOIR_Y - Y - 14, 8, "#ffd23f", stroke_width=3) for k in range(5)))
    return corps, devant


etats.surveillant(planche, ATLAS, "surveillant", 240, 260, dame)

planche.termine()
