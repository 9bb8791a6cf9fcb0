"""The ice floe: three shelves of ice where penguins waddle to and fro, one in a bobble hat, one
in a scarf, one in a bow tie. Penguins are 120 × 150 and stand on the bottom of their picture,
on the snow of the shelves."""

import math

from dessin import Planche, decors, svg
from dessin.speciales import cible_mouvante

LARGEUR, HAUTEUR = 120, 150
# Penguins are drawn in a 120 × 160 space, feet at 156, then scaled into their picture.
ECHELLE = HAUTEUR / 160
PLUMAGE = "#3d4470"
VENTRE = "#fffaf0"
BEC = "#ff9a1f"
GLACE = "#9fd8ff"
GLACE_FONCEE = "#5fb0f0"
NEIGE = "#ffffff"
NEIGE_OMBRE = "#d6ecff"

# The level file's rows: each penguin's top, so the shelves' snow lies 146 below.
RANGEES = [180, 420, 660]
SOL = 146

PINGOUINS = {
    "pingouin1": ("bonnet", "#4aa8ff"),
    "pingouin2": ("echarpe", "#9b5cff"),
    "pingouin3": ("noeud", "#ffb52e"),
}


def _oeil(x, y, etat):
    if etat == "ko":
        return svg.chemin(f"M {x - 4} {y - 4} L {x + 4} {y + 4} M {x + 4} {y - 4} L {x - 4} {y + 4}",
                          stroke_width=3)
    if etat == "ferme":
        return svg.chemin(f"M {x - 5} {y} q 5 4 10 0", stroke_width=3)
    corps = svg.cercle(x, y, 6, svg.BLANC, stroke_width=2.5)
    corps += svg.cercle(x + 1.5, y, 3.4, svg.TRAIT, stroke="none")
    corps += svg.cercle(x + 2.6, y - 1.2, 1.2, svg.BLANC, stroke="none")
    if etat == "decide":
        corps += svg.chemin(f"M {x - 7} {y - 9} L {x + 6} {y - 6}", stroke_width=2.8)
    return corps


def _bonnet(cx, cy, couleur, face=False):
    """A bobble hat sitting on a head whose top is at (cx, cy), clear of the eyes."""
    corps = svg.chemin(f"M {cx - 25} {cy + 12} Q {cx - 22} {cy - 8} {cx} {cy - 8} "
                       f"Q {cx + 24} {cy - 8} {cx + 26} {cy + 10} Z", fill=couleur)
    for k in (-12, 0, 12):
        corps += svg.chemin(f"M {cx + k} {cy - 4} Q {cx + k * 1.3} {cy + 2} {cx + k * 1.5} {cy + 8}",
                            stroke=svg.assombrit(couleur, 0.25), stroke_width=2.5)
    corps += svg.rect(cx - 28, cy + 6, 56, 10, svg.BLANC, rx=5, stroke_width=3.5)
    corps += svg.cercle(cx if face else cx - 4, cy - 9, 6.5, svg.BLANC, stroke_width=3.5)
    corps += svg.reflet(f"M {cx - 16} {cy + 1} Q {cx - 12} {cy - 5} {cx - 4} {cy - 6}", largeur=3)
    return corps


def _echarpe(couleur, face=False):
    rayure = svg.eclaircit(couleur, 0.45)
    if face:
        corps = svg.chemin("M 24 66 Q 60 84 96 66 L 96 78 Q 60 96 24 78 Z", fill=couleur)
        corps += svg.chemin("M 70 82 L 76 112 L 88 108 L 80 80 Z", fill=couleur, stroke_width=3.5)
        corps += svg.chemin("M 73 94 L 83 92 M 75 102 L 85 100", stroke=rayure, stroke_width=3)
    else:
        corps = svg.chemin("M 32 64 Q 64 78 96 62 L 97 75 Q 64 91 33 77 Z", fill=couleur)
        corps += svg.chemin("M 36 72 L 18 100 L 30 104 L 46 78 Z", fill=couleur, stroke_width=3.5)
        corps += svg.chemin("M 26 88 L 36 92 M 22 96 L 32 99", stroke=rayure, stroke_width=3)
    corps += svg.chemin("M 44 70 Q 64 80 88 69" if not face else "M 36 74 Q 60 88 84 74",
                        stroke=rayure, stroke_width=3)
    return corps


def _noeud(cx, cy, couleur):
    corps = svg.polygone([(cx, cy), (cx - 14, cy - 9), (cx - 14, cy + 9)], couleur, stroke_width=3.5)
    corps += svg.polygone([(cx, cy), (cx + 14, cy - 9), (cx + 14, cy + 9)], couleur, stroke_width=3.5)
    corps += svg.cercle(cx, cy, 4.5, svg.assombrit(couleur, 0.15), stroke_width=3)
    return corps


def _pieds(avance=0):
    return (svg.ellipse(54 - avance, 154, 13, 5.5, BEC, stroke_width=3.5)
            + svg.ellipse(78 + avance, 154, 13, 5.5, BEC, stroke_width=3.5))


def _profil(accessoire, couleur, oeil="ouvert", bec_ouvert=False, aileron=0.0, avance=0):
    """The penguin seen from its side, facing right, in the 120 × 160 drawing space."""
    corps = _pieds(avance)
    corps += svg.polygone([(32, 138), (16, 150), (38, 148)], PLUMAGE, stroke_width=3.5)
    corps += svg.chemin("M 60 20 C 84 20 96 38 96 60 C 104 88 104 126 86 146 Q 60 158 34 146 "
                        "C 16 126 18 88 30 60 C 30 36 40 20 60 20 Z", fill=PLUMAGE)
    corps += svg.chemin("M 84 50 C 100 78 100 124 82 142 Q 66 150 56 144 C 68 120 72 78 84 50 Z",
                        fill=VENTRE, stroke_width=3.5)
    corps += svg.reflet("M 40 44 Q 44 30 56 26", largeur=4, opacite=0.35)
    # The flipper swings out from the shoulder by the given angle.
    aile = svg.chemin("M 46 72 Q 30 104 40 130 Q 56 110 58 76 Z", fill=svg.assombrit(PLUMAGE, 0.2),
                      stroke_width=3.5)
    corps += svg.g(aile, transform=f"rotate({aileron:.1f} 52 74)") if aileron else aile
    if bec_ouvert:
        corps += svg.polygone([(92, 46), (114, 40), (94, 54)], BEC, stroke_width=3.5)
        corps += svg.polygone([(94, 56), (112, 62), (92, 62)], svg.assombrit(BEC, 0.1), stroke_width=3.5)
    else:
        corps += svg.polygone([(92, 46), (114, 54), (92, 61)], BEC, stroke_width=3.5)
    corps += svg.ellipse(84, 62, 5, 3, "#ff7aa8", stroke="none", opacity=0.6)
    corps += _oeil(78, 42, oeil)
    if accessoire == "bonnet":
        corps += _bonnet(60, 16, couleur)
    elif accessoire == "echarpe":
        corps += _echarpe(couleur)
    else:
        corps += _noeud(90, 70, couleur)
    return corps


def _face(accessoire, couleur):
    """Turned to the player, half-way through its turn."""
    corps = _pieds(-4)
    corps += svg.chemin("M 60 18 C 88 18 100 40 100 64 C 106 96 102 130 84 148 Q 60 158 36 148 "
                        "C 18 130 14 96 20 64 C 20 40 32 18 60 18 Z", fill=PLUMAGE)
    corps += svg.chemin("M 60 34 C 72 26 88 36 84 54 C 96 80 94 124 78 142 Q 60 150 42 142 "
                        "C 26 124 24 80 36 54 C 32 36 48 26 60 34 Z", fill=VENTRE, stroke_width=3.5)
    corps += svg.chemin("M 22 78 Q 8 104 16 128 Q 28 110 30 82 Z", fill=svg.assombrit(PLUMAGE, 0.2),
                        stroke_width=3.5)
    corps += svg.chemin("M 98 78 Q 112 104 104 128 Q 92 110 90 82 Z", fill=svg.assombrit(PLUMAGE, 0.2),
                        stroke_width=3.5)
    corps += svg.polygone([(51, 56), (69, 56), (60, 68)], BEC, stroke_width=3.5)
    corps += _oeil(49, 46, "ouvert") + _oeil(70, 46, "ouvert")
    corps += svg.ellipse(44, 60, 5, 3, "#ff7aa8", stroke="none", opacity=0.6)
    corps += svg.ellipse(76, 60, 5, 3, "#ff7aa8", stroke="none", opacity=0.6)
    if accessoire == "bonnet":
        corps += _bonnet(60, 14, couleur, face=True)
    elif accessoire == "echarpe":
        corps += _echarpe(couleur, face=True)
    else:
        corps += _noeud(60, 80, couleur)
    return corps


def _dans_l_image(corps):
    return svg.g(corps, transform=f"translate({(LARGEUR - 120 * ECHELLE) / 2:.2f} 0) scale({ECHELLE:.4f})")


def _penche(angle, corps):
    """Leans forward (positive) about the feet, keeping the beak inside the picture."""
    if not angle:
        return corps
    recul = -0.9 * max(angle, 0)
    return svg.g(corps, transform=f"translate({recul:.2f} 0) rotate({angle:.2f} 66 156)")


def _poudreuse(x, y, force):
    """Puffs of snow kicked up by the feet."""
    if force <= 0:
        return ""
    corps = ""
    for dx, dy, r in ((0, 0, 6), (-9, -4, 4.5), (7, -7, 3.5)):
        corps += svg.cercle(x + dx * force, y + dy * force, r * (0.5 + 0.5 * force), NEIGE,
                            stroke=svg.TRAIT, stroke_width=2.2)
    return corps


def dessin_du_pingouin(accessoire, couleur):
    def dessine(geste, t):
        if geste == "repos":
            corps = _profil(accessoire, couleur, aileron=-14 * t)
            if t:
                corps = svg.g(corps, transform="translate(0 156) scale(1.02 0.98) translate(-1 -156)")
            return _dans_l_image(corps)
        if geste == "depart":
            corps = _penche(6 * t, _profil(accessoire, couleur, "decide", aileron=20 * t, avance=4 * t))
            return _dans_l_image(corps + _poudreuse(30, 152, t))
        if geste == "deplacement":
            corps = _penche(8, _profil(accessoire, couleur, "decide", aileron=26, avance=7))
            traits = "".join(svg.chemin(f"M {4 + k * 2} {70 + k * 22} h {14 - k * 3}", stroke_width=3.5)
                             for k in range(3))
            return _dans_l_image(corps + traits + _poudreuse(26, 150, 1))
        if geste == "arret":
            angle = 8 * (1 - t) - 6 * math.sin(math.pi * t)
            corps = _penche(angle, _profil(accessoire, couleur, aileron=26 * (1 - t), avance=7 * (1 - t)))
            return _dans_l_image(corps + _poudreuse(100, 152, 1 - t))
        if geste == "face":
            return _dans_l_image(_face(accessoire, couleur))
        if geste == "touche":
            if t == 0:
                corps = svg.g(_profil(accessoire, couleur, "ko", bec_ouvert=True, aileron=-40),
                              transform="translate(0 156) scale(1.08 0.86) translate(-5 -156)")
            else:
                angle = -10 * math.cos(math.pi * t * 1.5) * (1 - 0.6 * t)
                corps = svg.g(_profil(accessoire, couleur, "ko" if t < 0.5 else "ferme",
                                      bec_ouvert=t < 0.5, aileron=-30 * (1 - t)),
                              transform=f"rotate({angle:.2f} 60 156)")
            plumes = ""
            if t < 0.7:
                for k, (px, py) in enumerate(((22, 40), (100, 96), (16, 110))):
                    plumes += svg.translate(px, py - 20 * t, svg.ellipse(0, 0, 7, 3.5, PLUMAGE, stroke_width=2.5),
                                            rotation=30 + k * 50 + 90 * t)
            return _dans_l_image(corps + plumes)
        raise ValueError(geste)
    return dessine


# The decor ---------------------------------------------------------------------------------------

def _ciel():
    corps = ('<linearGradient id="ciel" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#8fd0ff"/><stop offset="0.6" stop-color="#d8f1ff"/>'
             '<stop offset="1" stop-color="#f2fbff"/></linearGradient>')
    corps += svg.rect(-10, -10, 740, 1300, "url(#ciel)", stroke="none")
    corps += svg.cercle(610, 96, 46, "#fff1a8", stroke_width=5)
    corps += svg.cercle(610, 96, 70, "#fff1a8", stroke="none", opacity=0.35)
    corps += svg.reflet("M 584 80 Q 590 66 604 62", largeur=5)
    for x, y, e in ((90, 80, 1.0), (300, 130, 0.8), (470, 60, 0.7)):
        nuage = (svg.ellipse(0, 10, 46, 16, NEIGE, stroke_width=4) + svg.cercle(-16, 0, 18, NEIGE, stroke_width=4)
                 + svg.cercle(14, -6, 22, NEIGE, stroke_width=4) + svg.ellipse(0, 12, 42, 12, NEIGE, stroke="none"))
        corps += svg.translate(x, y, nuage, echelle=e)
    return corps


def _icebergs():
    """Far icebergs on a strip of sea behind the shelves."""
    corps = svg.rect(-10, 250, 740, 640, "#bfe6ff", stroke="none")
    for x, h, w in ((40, 120, 160), (260, 80, 120), (520, 140, 200), (690, 90, 110)):
        corps += svg.polygone([(x - w / 2, 260), (x - w / 5, 260 - h), (x + w / 8, 260 - h * 0.8),
                               (x + w / 2, 260)], "#e6f6ff", stroke_width=4)
        corps += svg.polygone([(x + w / 8, 260 - h * 0.8), (x + w / 2, 260), (x + w / 6, 260)],
                              "#c4e6fb", stroke="none")
    corps += svg.chemin("M -10 258 H 730", stroke_width=4)
    return corps


def _falaise():
    """The wall of ice behind the shelves, in soft facets."""
    corps = svg.rect(-10, 262, 740, 600, "#bfe6ff", stroke="none")
    for k in range(9):
        x = -20 + k * 90
        corps += svg.polygone([(x, 262), (x + 60, 262), (x + 40 + (k % 3) * 10, 862), (x - 30, 862)],
                              "#cdeefe", stroke="none")
    for k in range(14):
        x = 30 + (k * 137) % 680
        y = 300 + (k * 211) % 520
        corps += svg.etoile(x, y, 9, fill=svg.BLANC, branches=4, creux=0.3, stroke="none", rotation=0)
    return corps


def _plateau(sol):
    """One shelf of ice: a thick layer of snow where the penguins stand, its blue face and icicles."""
    corps = svg.rect(-10, sol + 14, 740, 48, GLACE, stroke_width=5)
    for k in range(9):
        x = 20 + k * 84 + (sol % 5) * 6
        corps += svg.chemin(f"M {x} {sol + 26} l 10 12 l -4 12", stroke=GLACE_FONCEE, stroke_width=3)
    corps += svg.reflet(f"M 20 {sol + 54} H 700", largeur=3, opacite=0.4)
    for k in range(16):
        x = 14 + k * 46 + (k % 3) * 5
        long = 14 + (k * 7) % 16
        corps += svg.polygone([(x - 7, sol + 60), (x + 7, sol + 60), (x, sol + 60 + long)], "#dff4ff",
                              stroke_width=3)
    # The snow: a flat top a little above the feet, and a soft edge that drips over the ice.
    bord = " ".join(f"q 18 {24 if k % 3 == 0 else 14} 36 0" for k in range(21))
    corps += svg.chemin(f"M -10 {sol - 6} Q 180 {sol - 12} 360 {sol - 6} T 730 {sol - 6} "
                        f"V {sol + 22} H -10 Z", fill=NEIGE, stroke="none")
    corps += svg.chemin(f"M -10 {sol + 18} {bord}", fill=NEIGE, stroke_width=4)
    corps += svg.rect(-10, sol - 4, 740, 24, NEIGE, stroke="none")
    corps += svg.chemin(f"M -10 {sol - 6} Q 180 {sol - 12} 360 {sol - 6} T 730 {sol - 6}", stroke_width=4)
    corps += svg.chemin(f"M 0 {sol + 14} H 720", stroke=NEIGE_OMBRE, stroke_width=7)
    corps += svg.reflet(f"M 30 {sol + 2} H 330", largeur=3, opacite=0.9)
    return corps


def _congere(x, y, w, h):
    return (svg.chemin(f"M {x - w} {y} Q {x - w * 0.6} {y - h} {x} {y - h} Q {x + w * 0.7} {y - h} {x + w} {y} Z",
                       fill=NEIGE, stroke_width=4)
            + svg.chemin(f"M {x - w * 0.5} {y - h * 0.6} Q {x - w * 0.2} {y - h * 0.9} {x + w * 0.1} {y - h * 0.85}",
                         stroke=svg.BLANC, stroke_width=3)
            + svg.chemin(f"M {x} {y - 3} Q {x + w * 0.5} {y - h * 0.4} {x + w * 0.85} {y - 3}",
                         stroke=NEIGE_OMBRE, stroke_width=5))


def _banquise():
    """The snow field in front, where the player stands with the slingshot."""
    corps = svg.rect(-10, 860, 740, 440, "#eaf6ff", stroke="none")
    corps += svg.chemin("M -10 872 Q 200 846 380 868 T 730 860 V 1290 H -10 Z", fill=NEIGE, stroke_width=5)
    corps += _congere(150, 960, 110, 34) + _congere(590, 1010, 140, 40)
    for x, y in ((300, 930), (420, 1060), (90, 1100), (250, 1180), (520, 1200)):
        corps += svg.chemin(f"M {x} {y} q 6 -4 12 0 M {x + 20} {y + 6} q 6 -4 12 0", stroke=NEIGE_OMBRE,
                            stroke_width=3)
    # A fishing hole and an igloo either side of the slingshot's foot, clear of the buttons in the
    # corners.
    trou = svg.ellipse(58, 22, 56, 20, "#3f8fe0", stroke_width=4)
    trou += svg.chemin("M 22 22 q 10 -5 20 0 M 58 30 q 10 -5 20 0", stroke=svg.BLANC, stroke_width=3)
    corps += decors.accessoire("the fishing hole", 160, 1206, 116, 44, trou)
    igloo = svg.chemin("M 2 96 Q 4 6 62 2 Q 122 6 124 96 Z", fill=NEIGE, stroke_width=4.5)
    for y in (30, 58):
        igloo += svg.chemin(f"M 14 {y} H 118", stroke=NEIGE_OMBRE, stroke_width=3)
    for x, y in ((32, 16), (70, 44), (42, 72), (102, 72)):
        igloo += svg.chemin(f"M {x} {y} v 14", stroke=NEIGE_OMBRE, stroke_width=3)
    igloo += svg.chemin("M 42 96 V 68 Q 62 48 82 68 V 96 Z", fill="#5a6796", stroke_width=4)
    corps += decors.accessoire("the igloo", 456, 1164, 114, 88, svg.g(igloo, transform="scale(0.9)"))
    corps += svg.chemin("M -10 1252 H 730", stroke=NEIGE_OMBRE, stroke_width=5)
    return corps


def decor():
    corps = _ciel() + _icebergs() + _falaise()
    for rangee in RANGEES:
        corps += _plateau(rangee + SOL)
    corps += _banquise()
    return svg.document(720, 1280, corps, commentaire="pingouins: shelves of ice under a pale sun")


planche = Planche()
planche.bitmap("pingouins", decor())
for nom, (accessoire, couleur) in PINGOUINS.items():
    cible_mouvante(planche, "pingouins", nom, LARGEUR, HAUTEUR, dessin_du_pingouin(accessoire, couleur),
                   impact=(70, 40, 22))
planche.termine()
