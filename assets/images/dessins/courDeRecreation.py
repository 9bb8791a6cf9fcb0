"""Level "courDeRecreation": the school playground at break. Six children play with their backs
to us; the playground supervisor, whistle round her neck, turns round to watch. Extras: the big
tree, the bench and a hoop left on the ground."""

from dessin import Planche, decors, etats, svg
from dessin import personnages as P
from dessin.svg import TRAIT

planche = Planche()
ATLAS = "courDeRecreation"


def decor():
    defs = (decors.degrade_vertical("ciel", [(0, "#7fd3ff"), (1, "#d8f2ff")])
            + decors.degrade_vertical("bitume", [(0, "#9a9bb3"), (1, "#b7b8cc")])
            + decors.degrade_radial("lumiere", "#fff3c0", 0.5))
    d = svg.rect(0, 0, 720, 1280, "url(#ciel)", stroke="none")
    d += decors.soleil(600, 70, 36) + decors.nuage(130, 70, 0.8) + decors.nuage(380, 40, 0.6)
    # the school: brick-warm walls, tall windows, the clock over the door
    d += svg.rect(-10, 110, 740, 260, "#ffb27a", stroke_width=7)
    d += svg.rect(-10, 96, 740, 26, "#c0504d", stroke_width=6)
    for x in (40, 170, 430, 560):
        d += svg.rect(x, 150, 100, 120, "#a8e4ff", rx=10, stroke_width=6)
        d += svg.chemin(f"M {x + 50} 150 L {x + 50} 270 M {x} 210 L {x + 100} 210", stroke=TRAIT, stroke_width=5)
        d += svg.reflet(f"M {x + 12} 180 Q {x + 14} 162 {x + 30} 160", largeur=5, opacite=0.6)
    d += svg.rect(300, 220, 120, 150, "#8e5027", rx=12, stroke_width=6)
    d += svg.chemin("M 360 220 L 360 370", stroke=TRAIT, stroke_width=5)
    d += svg.cercle(360, 170, 34, "#ffffff", stroke_width=6)
    d += svg.chemin("M 360 170 L 360 148 M 360 170 L 376 178", stroke_width=5)
    # the playground
    d += svg.rect(-10, 360, 740, 930, "url(#bitume)", stroke_width=6)
    # a painted hopscotch and a big circle
    for i, (x, y) in enumerate(((120, 1020), (120, 950), (90, 880), (150, 880), (120, 810))):
        d += svg.rect(x - 30, y - 30, 60, 60, "none", stroke="#ffffff", stroke_width=6, opacity=0.9)
        d += svg.texte(x, y + 14, str(i + 1), 34, fill="#ffffff", opacity=0.9)
    d += svg.ellipse(560, 1000, 140, 60, "none", stroke="#ffe45c", stroke_width=7, opacity=0.9)
    d += svg.chemin("M 0 640 Q 360 600 720 640", stroke="#ffffff", stroke_width=5, opacity=0.35,
                    stroke_dasharray="20 16")
    # a low wall with flower pots at the far edge
    d += svg.rect(-10, 360, 740, 30, "#d99a5b", stroke_width=5)
    for x in (470, 680):
        d += svg.rect(x - 20, 330, 40, 34, "#c0504d", rx=6, stroke_width=5)
        d += svg.cercle(x, 318, 16, "#ffd23f", stroke_width=4) + svg.cercle(x - 16, 326, 10, "#ff9fd0", stroke_width=4)
    d += svg.cercle(360, 300, 420, "url(#lumiere)", stroke="none")
    return svg.document(720, 1280, d, defs=defs, commentaire="courDeRecreation: the playground at break")


planche.bitmap("courDeRecreation", decor())


# Extras -------------------------------------------------------------------------------------------------

def arbre(pose):
    balance = -3 if pose.image == 0 else 3
    feuillage = "#5ccf52"
    f = ""
    for (x, y, r) in ((140, 120, 95), (70, 170, 70), (210, 170, 70), (140, 200, 80), (90, 90, 55), (195, 85, 55)):
        f += svg.cercle(x, y, r, feuillage, stroke_width=6)
    for (x, y, r) in ((140, 120, 88), (70, 170, 63), (210, 170, 63), (140, 200, 73), (90, 90, 48), (195, 85, 48)):
        f += svg.cercle(x, y, r, feuillage, stroke="none")
    f += svg.reflet("M 70 90 Q 100 50 150 45", largeur=8, opacite=0.4)
    for (x, y) in ((110, 150), (180, 120), (150, 210), (80, 190)):
        f += svg.cercle(x, y, 9, "#ff6b6b", stroke_width=3.5)  # apples
    tronc = (svg.chemin("M 115 400 Q 125 300 120 220 L 160 220 Q 158 300 170 400 Z", fill="#9a5b2e", stroke_width=6)
             + svg.chemin("M 140 260 Q 150 300 145 340", stroke="#6e3f1e", stroke_width=4))
    ombre = svg.ellipse(145, 392, 110, 16, "#000000", stroke="none", opacity=0.18)
    return ombre + tronc + svg.g(f, transform=f"rotate({balance} 140 300)")


def banc(pose):
    d = ""
    for x in (30, 190):
        d += svg.rect(x, 50, 14, 46, "#6a6c86", rx=4, stroke_width=4)
    for y in (10, 32):
        d += svg.rect(6, y, 218, 16, "#d99a5b", rx=6, stroke_width=5)
    d += svg.rect(4, 54, 222, 14, "#c27a3e", rx=6, stroke_width=5)
    d += svg.reflet("M 16 16 L 120 16", largeur=3, opacite=0.5)
    return d


def cerceau(pose):
    d = svg.ellipse(55, 62, 50, 28, "none", stroke=TRAIT, stroke_width=16)
    d += svg.ellipse(55, 62, 50, 28, "none", stroke="#ff9fd0", stroke_width=9)
    d += svg.ellipse(55, 62, 50, 28, "none", stroke="#ffe45c", stroke_width=9, stroke_dasharray="14 14")
    return d


etats.figurant(planche, ATLAS, "arbre", 280, 400, arbre, images=2)
etats.figurant(planche, ATLAS, "banc", 230, 100, banc)
etats.figurant(planche, ATLAS, "cerceau", 110, 110, cerceau)


# The children ------------------------------------------------------------------------------------------

ENFANTS = {
    "garcon1": P.Personne(coiffure="court", cheveux="#f0b429", haut="#ff9f1c", motif="rayures", bas="#3a3f7a",
                          accessoires=("casquette",), couleur_accessoire="#7b5cff"),
    "fille1": P.Personne(coiffure="couettes", cheveux="#c2562a", haut="#7fd3ff", jupe=True, bas="#7b5cff",
                         couleur_accessoire="#ff9fd0"),
    "garcon2": P.Personne(coiffure="herisse", cheveux="#4a3328", haut="#ffc93c", peau=P.PEAUX[3], bas="#5b6bb5"),
    "fille2": P.Personne(coiffure="queue", cheveux="#f5c542", haut="#c86bff", bas="#3a3f7a",
                         couleur_accessoire="#3fa3ff", peau=P.PEAUX[1]),
    "garcon3": P.Personne(coiffure="boucles", cheveux="#2f2018", haut="#5b8cff", motif="col", peau=P.PEAUX[4],
                          bas="#8a5a34"),
    "fille3": P.Personne(coiffure="frange", cheveux="#8a5a34", haut="#ff9fd0", jupe=True, bas="#ffc93c",
                         accessoires=("noeud", "lunettes"), couleur_accessoire="#7b5cff"),
}
TAILLES = {"garcon1": (150, 180), "fille1": (160, 190), "garcon2": (160, 190), "fille2": (160, 190),
           "garcon3": (170, 190), "fille3": (170, 190)}


def enfant(nom):
    largeur, hauteur = TAILLES[nom]
    personne = ENFANTS[nom]
    echelle = hauteur / 286
    cx, cy = largeur / 2, 52 * echelle + 2

    def dessine(pose):
        ombre = svg.ellipse(cx, hauteur - 8, 40 * echelle * 1.6, 8, "#000000", stroke="none", opacity=0.18)
        return ombre + P.place(cx, cy, echelle, P.dessine_personne(personne, pose, entier=True))

    etats.cible_standard(planche, ATLAS, nom, largeur, hauteur, dessine,
                         impact=(cx + 18 * echelle, cy - 26 * echelle, 30 * echelle))


for nom in TAILLES:
    enfant(nom)


# The playground supervisor -----------------------------------------------------------------------------

SURVEILLANTE = P.Personne(coiffure="queue", cheveux="#4a3328", haut="#ff9f1c", motif="col",
                          motif_couleur="#ffffff", bas="#3a3f7a", adulte=True, peau=P.PEAUX[2],
                          accessoires=("sifflet", "bandeau"), couleur_accessoire="#3fa3ff",
                          chaussures="#ffffff")


def surveillante(pose):
    echelle = 300 / 345
    cx, cy = 90, 50
    corps = P.place(cx, cy, echelle * 0.92, P.dessine_personne(SURVEILLANTE, pose, entier=True))
    if pose.tour == 0 and not pose.pret and pose.image == 1:
        # a little bounce on her toes while her back is turned
        corps = svg.translate(0, -4, corps)
    if pose.surveille:
        # the whistle blown: lines out of it
        corps += svg.chemin(f"M {cx + 30} {cy + 70} l 16 -6 M {cx + 30} {cy + 80} l 18 2", stroke=TRAIT, stroke_width=4)
    return corps


etats.surveillant(planche, ATLAS, "surveillant", 180, 300, surveillante)

planche.termine()
