"""Level "salleDeClasse": the classroom from the back row. Nine pupils sit at their desks, backs
to us; the teacher writes on the blackboard at one of her three places and turns round to watch."""

from dessin import Planche, decors, etats, svg
from dessin import personnages as P
from dessin.svg import TRAIT

planche = Planche()
ATLAS = "salleDeClasse"
BOIS = "#d99a5b"
BOIS_FONCE = "#a8683a"
TABLEAU = "#2f6b4f"


def decor():
    defs = (decors.degrade_vertical("mur", [(0, "#ffe3b8"), (1, "#ffd39a")])
            + decors.degrade_vertical("parquet", [(0, "#c98a52"), (1, "#e0a96b")])
            + decors.degrade_radial("soleil", "#fff3c0", 0.6))
    d = svg.rect(0, 0, 720, 1280, "url(#mur)", stroke="none")
    # a frieze of letters along the top of the wall, between the lives and the score
    for i, (lettre, c) in enumerate(zip("ABCDEF", ["#ff4b6e", "#3fa3ff", "#ffc93c", "#7b5cff",
                                                  "#ff9f1c", "#ff9fd0"])):
        x = 235 + i * 50
        d += svg.rect(x - 21, 40, 42, 42, c, rx=9, stroke_width=4)
        d += svg.texte(x, 71, lettre, 28, fill="#ffffff", stroke=TRAIT, stroke_width=1.2)
    # the clock
    d += svg.cercle(650, 112, 0, "none")
    # the blackboard on its wooden frame, with the chalk tray
    d += svg.rect(30, 110, 660, 250, BOIS, rx=18, stroke_width=7)
    d += svg.rect(48, 126, 624, 218, TABLEAU, rx=8, stroke_width=5)
    craie = "#f4f7ee"
    d += svg.texte(170, 210, "1 + 2 = 3", 46, fill=craie, opacity=0.9)
    d += svg.texte(540, 200, "a b c", 44, fill=craie, opacity=0.9)
    d += svg.chemin("M 330 300 Q 360 250 390 300 Q 420 250 450 300", stroke=craie, stroke_width=5, opacity=0.85)
    d += svg.cercle(620, 280, 26, "none", stroke=craie, stroke_width=4, opacity=0.8)
    d += svg.chemin("M 100 300 L 240 300 M 100 320 L 200 320", stroke=craie, stroke_width=4, opacity=0.6)
    d += svg.reflet("M 70 150 Q 72 136 90 134", largeur=6, opacite=0.4)
    d += svg.rect(40, 346, 640, 18, BOIS_FONCE, rx=6, stroke_width=5)
    for x, c in ((120, "#ffffff"), (160, "#ffe45c"), (560, "#ff9fd0")):
        d += svg.rect(x, 338, 26, 9, c, rx=4, stroke_width=3)
    # the floor: warm parquet boards in perspective
    d += decors.quad([(0, 440), (720, 440), (720, 1280), (0, 1280)], "url(#parquet)", stroke_width=0, stroke="none")
    d += svg.chemin("M 0 440 L 720 440", stroke=TRAIT, stroke_width=6)
    for i in range(-6, 7):
        d += svg.chemin(f"M {360 + i * 40} 440 L {360 + i * 150} 1280", stroke=BOIS_FONCE, stroke_width=3, opacity=0.7)
    for y in (520, 640, 800, 1000, 1230):
        d += svg.chemin(f"M 0 {y} L 720 {y}", stroke=BOIS_FONCE, stroke_width=2, opacity=0.4)
    # skirting board
    d += svg.rect(-10, 420, 740, 22, "#b57a45", stroke_width=5)
    # legs of the desks and chairs under the pupils (their desks and chair backs are drawn with them)
    for (x, y, w) in ((50, 580, 160), (280, 580, 160), (510, 580, 160), (40, 720, 170), (275, 720, 170),
                      (510, 720, 170), (20, 860, 180), (270, 860, 180), (520, 860, 180)):
        for xp in (x + 14, x + w - 14):
            d += svg.rect(xp - 5, y - 6, 10, 26, "#7a4a2a", rx=3, stroke_width=3.5)
        d += svg.ellipse(x + w / 2, y + 22, w * 0.45, 8, "#000000", stroke="none", opacity=0.15)
    # the sunlight from the window
    d += svg.cercle(700, 500, 360, "url(#soleil)", stroke="none")
    return svg.document(720, 1280, d, defs=defs, commentaire="salleDeClasse: the classroom from the back row")


planche.bitmap("salleDeClasse", decor())


# The pupils ----------------------------------------------------------------------------------------

COIFFURES_GARCON = ["herisse", "court", "boucles", "court", "herisse"]
COIFFURES_FILLE = ["couettes", "queue", "frange", "long"]
CHEVEUX = ["#6b3b1f", "#f0b429", "#4a3328", "#c2562a", "#8a5a34", "#f5c542", "#4a3328", "#7a4320", "#d4572a"]
HAUTS = ["#3fa3ff", "#ff9fd0", "#ffc93c", "#7b5cff", "#ff9f1c", "#7fd3ff", "#c86bff", "#f2c456", "#5b8cff"]
ACCESSOIRES = [(), ("noeud",), ("lunettes",), (), ("casquette",), ("bandeau",), (), ("lunettes",), ()]


def eleve(i):
    garcon = i % 2 == 1
    n = i - 1
    return P.Personne(
        coiffure=COIFFURES_GARCON[n // 2 % 5] if garcon else COIFFURES_FILLE[n // 2 % 4],
        cheveux=CHEVEUX[n], haut=HAUTS[n], peau=P.PEAUX[(n * 2) % 5],
        motif="rayures" if n % 3 == 0 else ("col" if n % 3 == 1 else "uni"),
        motif_couleur="#ffffff", accessoires=ACCESSOIRES[n],
        couleur_accessoire=["#ff4b6e", "#3fa3ff", "#ffd23f"][n % 3])


def pupitre(largeur, y):
    """The desk beyond the pupil, with a book and a pencil case on it."""
    return (decors.quad([(8, y), (largeur - 8, y), (largeur - 2, y + 26), (2, y + 26)], BOIS, stroke_width=5)
            + svg.rect(2, y + 24, largeur - 4, 8, BOIS_FONCE, rx=3, stroke_width=4)
            + decors.quad([(16, y + 4), (46, y + 4), (44, y + 18), (12, y + 18)], "#ffffff", stroke_width=3)
            + svg.rect(largeur - 46, y + 6, 32, 10, "#ff6b3d", rx=4, stroke_width=3))


def chaise(largeur, hauteur, y):
    """The back of the pupil's chair, between them and us."""
    w = largeur * 0.5
    x = (largeur - w) / 2
    return (svg.rect(x, y, w, 22, BOIS, rx=8, stroke_width=5)
            + svg.rect(x + 10, y + 20, 10, hauteur - y, BOIS_FONCE, stroke_width=4)
            + svg.rect(x + w - 20, y + 20, 10, hauteur - y, BOIS_FONCE, stroke_width=4))


def dessine_eleve(nom, largeur, hauteur, personne):
    k = largeur / 160
    echelle = 0.66 * k
    cx, cy = largeur / 2, 41 * k

    def dessine(pose):
        return (pupitre(largeur, 52 * k) + P.place(cx, cy, echelle, P.dessine_personne(personne, pose)),
                chaise(largeur, hauteur, hauteur - 26 * k))

    etats.cible_standard(planche, ATLAS, nom, largeur, hauteur, dessine,
                         impact=(cx + 14 * k, cy - 16 * k, 17 * k))


TAILLES = {1: (160, 120), 2: (160, 120), 3: (160, 120), 4: (170, 130), 5: (170, 130), 6: (170, 130),
           7: (180, 130), 8: (180, 130), 9: (180, 130)}
for i, (w, h) in TAILLES.items():
    dessine_eleve(f"eleve{i}", w, h, eleve(i))


# The teacher ----------------------------------------------------------------------------------------

MAITRESSE = P.Personne(coiffure="chignon", cheveux="#8a5a34", haut="#c0504d", motif="col",
                       motif_couleur="#ffffff", bas="#3a3f7a", jupe=True, adulte=True,
                       peau=P.PEAUX[0], accessoires=("lunettes", "boucles_oreilles"),
                       chaussures="#7a1f3d")


def maitresse(pose):
    echelle = 0.74
    cx, cy = 80, 44
    corps = P.place(cx, cy, echelle, P.dessine_personne(MAITRESSE, pose, entier=True))
    if pose.tour == 0 and not pose.pret:
        # writing on the board: her right arm up with the chalk, moving between frames
        dy = -8 if pose.image == 0 else 6
        x0, y0 = cx + 28, cy + 70
        x1, y1 = cx + 52, cy - 10 + dy
        d = f"M {x0} {y0} L {x1} {y1}"
        corps += svg.chemin(d, stroke=TRAIT, stroke_width=24) + svg.chemin(d, stroke=svg.assombrit("#c0504d", 0.08),
                                                                         stroke_width=16)
        corps += svg.cercle(x1, y1 - 4, 10, MAITRESSE.peau, stroke_width=4)
        corps += svg.rect(x1 + 2, y1 - 22, 6, 14, "#ffffff", rx=2, stroke_width=2.5)
    if pose.surveille:
        # a ruler in hand: she means it
        corps += svg.rect(cx - 64, cy + 60, 12, 80, "#ffd23f", rx=3, stroke_width=4,
                          transform=f"rotate(-20 {cx - 58} {cy + 100})")
    return corps


etats.surveillant(planche, ATLAS, "surveillant", 160, 280, maitresse)

planche.termine()
