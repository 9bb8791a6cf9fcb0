"""The memory table: twelve cards, six pairs, laid on a felt mat. Every card shares one purple
back with a question mark; the faces are the four aces, the king of hearts and the joker.
Cards are 160 × 220 and turn over by narrowing to their edge."""

from dessin import Planche, decors, svg
from dessin.speciales import cible_memory

LARGEUR, HAUTEUR = 160, 220
PAPIER = "#fffaf0"
NOIR = "#2a1a4a"
ROUGE_CARTE = "#ff4b6e"  # hearts and diamonds: a warm pink red, not the malus red
OR = "#ffd23f"
VIOLET = "#7a5cff"
TAPIS = "#1f6f8b"

# Cards of the level file: their top-left corners.
COLONNES = [16, 192, 368, 544]
RANGEES = [130, 380, 630]


def _forme(d, cx, cy, taille, fill, trait=4.5):
    """A path drawn in a unit box, centred at (cx, cy), `taille` units across, outline kept even."""
    return svg.el("path", d=d, fill=fill, stroke=svg.TRAIT, stroke_width=round(trait / taille, 4),
                  stroke_linejoin="round", transform=f"translate({cx} {cy}) scale({taille})")


COEUR = ("M 0 0.38 C -0.12 0.27 -0.5 0.02 -0.5 -0.22 C -0.5 -0.48 -0.14 -0.56 0 -0.3 "
         "C 0.14 -0.56 0.5 -0.48 0.5 -0.22 C 0.5 0.02 0.12 0.27 0 0.38 Z")
PIQUE = ("M 0 -0.46 C 0.12 -0.3 0.5 -0.1 0.5 0.12 C 0.5 0.34 0.2 0.38 0.05 0.22 L 0.14 0.46 "
         "L -0.14 0.46 L -0.05 0.22 C -0.2 0.38 -0.5 0.34 -0.5 0.12 C -0.5 -0.1 -0.12 -0.3 0 -0.46 Z")
CARREAU = "M 0 -0.5 Q 0.18 -0.22 0.38 0 Q 0.18 0.22 0 0.5 Q -0.18 0.22 -0.38 0 Q -0.18 -0.22 0 -0.5 Z"


def _trefle(cx, cy, taille, fill, trait=4.5):
    """Three leaves and a stem, outlined as one shape."""
    def parties(**attrs):
        corps = ""
        for dx, dy in ((0, -0.22), (-0.23, 0.06), (0.23, 0.06)):
            corps += svg.el("circle", cx=round(cx + dx * taille, 2), cy=round(cy + dy * taille, 2),
                            r=round(0.21 * taille, 2), **attrs)
        corps += svg.el("path", d=f"M {cx} {cy + 0.02 * taille:.2f} L {cx + 0.14 * taille:.2f} "
                                  f"{cy + 0.48 * taille:.2f} L {cx - 0.14 * taille:.2f} {cy + 0.48 * taille:.2f} Z",
                        stroke_linejoin="round", **attrs)
        return corps
    return (parties(fill=svg.TRAIT, stroke=svg.TRAIT, stroke_width=trait * 2)
            + parties(fill=fill, stroke="none"))


def couleur_de(forme, cx, cy, taille, trait=4.5):
    if forme == "pique":
        return _forme(PIQUE, cx, cy, taille, "#3d3570", trait)
    if forme == "coeur":
        return _forme(COEUR, cx, cy, taille, ROUGE_CARTE, trait)
    if forme == "carreau":
        return _forme(CARREAU, cx, cy, taille, ROUGE_CARTE, trait)
    if forme == "trefle":
        return _trefle(cx, cy, taille, "#3d3570", trait)
    raise ValueError(forme)


def _couronne(cx, cy, taille, fill=OR):
    k = taille
    pts = [(cx - k, cy + 0.5 * k), (cx - k, cy - 0.35 * k), (cx - 0.5 * k, cy + 0.05 * k), (cx, cy - 0.55 * k),
           (cx + 0.5 * k, cy + 0.05 * k), (cx + k, cy - 0.35 * k), (cx + k, cy + 0.5 * k)]
    return svg.polygone(pts, fill, stroke_width=max(2.5, k * 0.18))


def _coin(contenu):
    """The index in the top-left corner, and the same turned over in the bottom-right one."""
    return contenu + svg.g(contenu, transform=f"rotate(180 {LARGEUR / 2} {HAUTEUR / 2})")


def _papier():
    corps = svg.rect(5, 5, LARGEUR - 10, HAUTEUR - 10, PAPIER, rx=16, stroke_width=5)
    corps += svg.rect(15, 15, LARGEUR - 30, HAUTEUR - 30, "none", rx=10, stroke="#f0d3a8", stroke_width=2.5)
    corps += svg.reflet("M 14 40 Q 14 16 38 14", largeur=4, opacite=0.9)
    return corps


def face_as(forme):
    def dessine():
        teinte = "#3d3570" if forme in ("pique", "trefle") else ROUGE_CARTE
        corps = _papier()
        corps += _coin(svg.texte(30, 46, "A", 28, fill=teinte) + couleur_de(forme, 30, 64, 20, 3))
        corps += svg.cercle(80, 112, 50, svg.eclaircit(teinte, 0.82), stroke="none")
        corps += couleur_de(forme, 80, 112, 86, 5)
        corps += svg.reflet("M 58 92 Q 62 80 72 76", largeur=5, opacite=0.7)
        return corps
    return dessine


def face_roi():
    corps = _papier()
    corps += _coin(_couronne(30, 38, 12) + couleur_de("coeur", 30, 62, 20, 3))
    corps += svg.cercle(80, 112, 52, svg.eclaircit(ROUGE_CARTE, 0.82), stroke="none")
    # The king: robe, beard, face and crown.
    corps += svg.chemin("M 40 168 Q 44 132 80 130 Q 116 132 120 168 Z", fill=ROUGE_CARTE)
    corps += svg.chemin("M 72 134 L 80 168 L 88 134", stroke=OR, stroke_width=5)
    corps += svg.chemin("M 52 104 Q 52 148 80 150 Q 108 148 108 104 Z", fill="#fff1d6")
    corps += svg.cercle(80, 100, 27, "#ffd9b3")
    corps += svg.chemin("M 58 110 Q 80 128 102 110 Q 96 140 80 142 Q 64 140 58 110 Z", fill="#fff1d6",
                        stroke_width=3.5)
    corps += svg.chemin("M 72 116 Q 80 123 88 116", stroke_width=3.5)
    corps += svg.chemin("M 80 108 Q 70 104 62 112 Q 72 114 80 110 Q 88 114 98 112 Q 90 104 80 108 Z",
                        fill="#fff1d6", stroke_width=3)
    corps += svg.cercle(70, 96, 3.6, svg.TRAIT, stroke="none") + svg.cercle(90, 96, 3.6, svg.TRAIT, stroke="none")
    corps += svg.ellipse(64, 106, 5, 3, "#ff9ec7", stroke="none") + svg.ellipse(96, 106, 5, 3, "#ff9ec7", stroke="none")
    corps += _couronne(80, 70, 26)
    corps += couleur_de("coeur", 80, 72, 14, 2.5)
    corps += svg.cercle(54, 58, 4, "#7fd6ff", stroke_width=2.5) + svg.cercle(106, 58, 4, "#7fd6ff", stroke_width=2.5)
    corps += svg.reflet("M 64 86 Q 68 78 76 76", largeur=3.5, opacite=0.7)
    return corps


def face_joker():
    corps = _papier()
    corps += _coin(svg.etoile(30, 44, 12, fill=VIOLET, stroke_width=2.5)
                   + svg.etoile(30, 66, 7, fill=OR, stroke_width=2))
    corps += svg.cercle(80, 116, 52, "#efe6ff", stroke="none")
    # The jester: collar, face and his three-pointed hat with bells.
    for k, teinte in enumerate(("#7a5cff", OR, "#2bb3c0", OR, "#7a5cff")):
        x = 48 + k * 16
        corps += svg.polygone([(x - 10, 148), (x + 10, 148), (x, 170)], teinte, stroke_width=3.5)
    corps += svg.cercle(80, 122, 28, "#ffe3c4")
    corps += svg.chemin("M 64 128 Q 80 146 96 128", fill="#ff7aa8", stroke_width=3.5)
    corps += svg.chemin("M 64 128 Q 80 134 96 128", stroke_width=3)
    corps += svg.chemin("M 66 114 q 4 -5 8 0 M 86 114 q 4 -5 8 0", stroke_width=3.5)
    corps += svg.cercle(80, 124, 4.5, "#ff4b6e", stroke_width=2.5)
    corps += svg.ellipse(62, 126, 5, 3, "#ff9ec7", stroke="none") + svg.ellipse(98, 126, 5, 3, "#ff9ec7", stroke="none")
    corps += svg.chemin("M 52 104 Q 40 74 24 70 Q 46 62 62 84 Z", fill="#2bb3c0")
    corps += svg.chemin("M 108 104 Q 120 74 136 70 Q 114 62 98 84 Z", fill="#7a5cff")
    corps += svg.chemin("M 56 100 Q 62 56 80 44 Q 98 56 104 100 Z", fill=OR)
    corps += svg.chemin("M 52 104 Q 80 90 108 104 L 106 112 Q 80 98 54 112 Z", fill="#7a5cff", stroke_width=3.5)
    for x, y in ((24, 70), (136, 70), (80, 44)):
        corps += svg.cercle(x, y, 7, OR if x != 80 else "#7fd6ff", stroke_width=3)
    corps += svg.reflet("M 64 92 Q 68 72 76 60", largeur=3.5, opacite=0.7)
    return corps


def dos():
    """The one back of every card: a purple lattice with a question mark."""
    clair = svg.eclaircit(VIOLET, 0.25)
    corps = svg.rect(5, 5, LARGEUR - 10, HAUTEUR - 10, VIOLET, rx=16, stroke_width=5)
    treillis = ""
    for k in range(-8, 12):
        treillis += svg.chemin(f"M {k * 22} 16 L {k * 22 + 200} 216", stroke=clair, stroke_width=3)
        treillis += svg.chemin(f"M {k * 22} 16 L {k * 22 - 200} 216", stroke=clair, stroke_width=3)
    corps += ('<clipPath id="interieur"><rect x="16" y="16" width="128" height="188" rx="9"/></clipPath>'
              + svg.g(treillis, clip_path="url(#interieur)"))
    corps += svg.rect(16, 16, 128, 188, "none", rx=9, stroke=PAPIER, stroke_width=3.5)
    corps += svg.cercle(80, 110, 36, "#5b3fd9", stroke_width=4.5)
    corps += svg.texte(80, 128, "?", 54, fill=OR, stroke=svg.TRAIT, stroke_width=3, paint_order="stroke")
    for x, y in ((30, 30), (130, 30), (30, 190), (130, 190)):
        corps += svg.etoile(x, y, 8, fill=OR, stroke_width=2)
    corps += svg.reflet("M 14 40 Q 14 16 38 14", largeur=4, opacite=0.6)
    return corps


CARTES = {
    "asDePique": face_as("pique"),
    "asDeCoeur": face_as("coeur"),
    "asDeCarreau": face_as("carreau"),
    "asDeTrefle": face_as("trefle"),
    "roiDeCoeur": face_roi,
    "joker": face_joker,
}


# The decor ---------------------------------------------------------------------------------------

def decor():
    bois = "#b86b3a"
    corps = svg.rect(-10, -10, 740, 1300, bois, stroke="none")
    for k in range(16):
        y = 20 + k * 84
        corps += svg.chemin(f"M -10 {y} Q 200 {y + 10} 360 {y} T 730 {y}", stroke=svg.assombrit(bois, 0.18),
                            stroke_width=3)
    # The felt, with a gold stitched edge.
    corps += svg.rect(-20, 100, 760, 790, TAPIS, rx=0, stroke_width=6)
    corps += ('<radialGradient id="lampe" cx="0.5" cy="0.45" r="0.6">'
              '<stop offset="0" stop-color="#ffffff" stop-opacity="0.16"/>'
              '<stop offset="1" stop-color="#000000" stop-opacity="0.12"/></radialGradient>')
    corps += svg.rect(-20, 100, 760, 790, "url(#lampe)", stroke="none")
    corps += svg.rect(-20, 112, 760, 766, "none", stroke=OR, stroke_width=3, stroke_dasharray="12 8")
    # A place for each card, seen when it turns over.
    for y in RANGEES:
        for x in COLONNES:
            corps += svg.rect(x + 4, y + 4, LARGEUR - 8, HAUTEUR - 8, svg.eclaircit(TAPIS, 0.12), rx=14,
                              stroke=svg.eclaircit(TAPIS, 0.35), stroke_width=3, stroke_dasharray="10 7")
            corps += svg.etoile(x + LARGEUR / 2, y + HAUTEUR / 2, 16, fill=svg.eclaircit(TAPIS, 0.22),
                                stroke="none")
    # The wooden edge in front, where the slingshot stands, with chips and the deck's box.
    corps += svg.rect(-10, 890, 740, 30, svg.assombrit(bois, 0.12), stroke_width=5)
    corps += svg.reflet("M 10 898 H 710", largeur=4, opacite=0.35)
    # Both beside the slingshot's foot, clear of the buttons in the corners.
    jetons = ""
    for k, teinte in enumerate(("#ff9ec7", "#7fd6ff", OR, "#fff4e0")):
        jetons += svg.ellipse(32, 61 - k * 12, 30, 11, teinte, stroke_width=3.5)
    jetons += svg.ellipse(32, 13, 30, 11, "#ff9ec7", stroke_width=3.5)
    jetons += svg.chemin("M 14 13 h 10 M 40 13 h 10", stroke=svg.BLANC, stroke_width=3)
    corps += decors.accessoire("the chips", 150, 1150, 64, 74, jetons)
    boite = (svg.rect(0, 0, 76, 104, VIOLET, rx=8, stroke_width=4.5)
             + svg.rect(8, 8, 60, 88, "none", rx=5, stroke=PAPIER, stroke_width=3)
             + svg.texte(38, 66, "?", 40, fill=OR, stroke=svg.TRAIT, stroke_width=2.5, paint_order="stroke"))
    corps += decors.accessoire("the deck's box", 456, 1130, 100, 124, svg.translate(24, 3, boite, rotation=12))
    return svg.document(720, 1280, corps, commentaire="memory: a felt mat on a wooden table")


planche = Planche()
planche.bitmap("memory", decor())
for nom, face in CARTES.items():
    cible_memory(planche, "memory", nom, LARGEUR, HAUTEUR, face, dos)
planche.termine()
