"""The duck-fishing stall of the fair: four rows of water where rubber ducks swim to and fro,
each with a ring on its head for the hook. Ducks are 110 × 110 and float with their waterline
94 units below their top, on the surface of the stall's channels."""

import math

from dessin import Planche, decors, svg
from dessin.speciales import cible_mouvante

LARGEUR, HAUTEUR = 110, 110
LIGNE_D_EAU = 94
EAU = "#3fa3ff"
EAU_FONCE = "#2a7fe0"
BOIS = "#c9733d"
BEC = "#ff8a1c"

# The level file's rows: each duck's top, so the channels' surfaces lie 94 below.
RANGEES = [180, 350, 520, 690]

CANARDS = {
    "cible1": ("#ffd23f", "#7a5cff"),  # the classic yellow duck, purple ring
    "cible2": ("#fff4e0", "#ff9a1f"),  # a white duck, orange ring
    "cible3": ("#ff9ec7", "#2bb3c0"),  # a pink duck, teal ring
    "cible4": ("#c3a8ff", "#ffb52e"),  # a lilac duck, golden ring
}


def _anneau(cx, cy, couleur):
    """The ring the hook catches, outlined like the rest."""
    return (svg.ellipse(cx, cy, 8, 6.5, "none", stroke=svg.TRAIT, stroke_width=9)
            + svg.ellipse(cx, cy, 8, 6.5, "none", stroke=couleur, stroke_width=4.5)
            + svg.chemin(f"M {cx - 5} {cy - 3} q 3 -3 7 -2", stroke=svg.BLANC, stroke_width=1.8,
                         opacity=0.7))


def _oeil(x, y, etat):
    if etat == "ko":
        return svg.chemin(f"M {x - 4} {y - 4} L {x + 4} {y + 4} M {x + 4} {y - 4} L {x - 4} {y + 4}",
                          stroke_width=3)
    if etat == "ferme":
        return svg.chemin(f"M {x - 5} {y} q 5 4 10 0", stroke_width=3)
    if etat == "decide":
        return (svg.cercle(x, y, 4.5, svg.TRAIT, stroke="none")
                + svg.cercle(x + 1.5, y - 1.5, 1.6, svg.BLANC, stroke="none")
                + svg.chemin(f"M {x - 6} {y - 8} L {x + 5} {y - 6}", stroke_width=2.6))
    return (svg.cercle(x, y, 4.5, svg.TRAIT, stroke="none")
            + svg.cercle(x + 1.5, y - 1.5, 1.6, svg.BLANC, stroke="none"))


def _profil(couleur, anneau, oeil="ouvert", bec_ouvert=False):
    """The duck seen from its side, facing right, standing on y = 104 (cut at the waterline later)."""
    ombre = svg.assombrit(couleur, 0.16)
    corps = svg.chemin("M 8 46 Q 22 50 32 63 Q 48 60 66 62 Q 100 62 99 84 Q 98 104 66 104 H 36 "
                       "Q 12 104 12 82 Q 12 62 8 46 Z", fill=couleur)
    corps += svg.chemin("M 32 76 Q 48 66 66 74 Q 58 92 38 88 Q 30 84 32 76 Z", fill=ombre,
                        stroke_width=3.5)
    corps += svg.reflet("M 22 74 Q 30 70 40 70", largeur=3.5)
    tete = svg.cercle(74, 40, 21, couleur)
    if bec_ouvert:
        tete += svg.chemin("M 90 38 Q 104 32 109 38 Q 102 42 92 42 Z", fill=BEC, stroke_width=3.5)
        tete += svg.chemin("M 92 44 Q 104 46 107 52 Q 100 56 90 50 Z", fill=svg.assombrit(BEC, 0.1),
                           stroke_width=3.5)
    else:
        tete += svg.chemin("M 90 37 Q 106 35 108 43 Q 104 51 90 49 Z", fill=BEC, stroke_width=3.5)
        tete += svg.chemin("M 92 43 Q 100 44 106 44", stroke_width=2.5)
    tete += svg.ellipse(80, 47, 5, 3, "#ff7aa8", stroke="none", opacity=0.55)
    tete += _oeil(79, 34, oeil)
    tete += svg.reflet("M 60 32 Q 62 24 70 21", largeur=3.5)
    return corps + tete + _anneau(70, 16, anneau)


def _face(couleur, anneau):
    """Turned to the player, half-way through its turn."""
    ombre = svg.assombrit(couleur, 0.16)
    corps = svg.ellipse(55, 82, 40, 24, couleur)
    corps += svg.chemin("M 20 80 Q 26 70 36 76", stroke=svg.TRAIT, stroke_width=3, fill=ombre)
    corps += svg.chemin("M 90 80 Q 84 70 74 76", stroke=svg.TRAIT, stroke_width=3, fill=ombre)
    corps += svg.cercle(55, 42, 21, couleur)
    corps += svg.ellipse(55, 51, 11, 6, BEC, stroke_width=3.5)
    corps += svg.chemin("M 45 51 Q 55 54 65 51", stroke_width=2.5)
    corps += _oeil(47, 37, "ouvert") + _oeil(63, 37, "ouvert")
    corps += svg.ellipse(42, 47, 4, 2.6, "#ff7aa8", stroke="none", opacity=0.55)
    corps += svg.ellipse(68, 47, 4, 2.6, "#ff7aa8", stroke="none", opacity=0.55)
    corps += svg.reflet("M 40 34 Q 42 26 50 23", largeur=3.5)
    return corps + _anneau(55, 18, anneau)


def _vaguelettes(x, largeur_v=16, n=1):
    corps = ""
    for k in range(n):
        corps += svg.chemin(f"M {x + k * (largeur_v + 4):.1f} {LIGNE_D_EAU + 2} "
                            f"q {largeur_v / 2:.1f} -5 {largeur_v:.1f} 0",
                            stroke=svg.BLANC, stroke_width=3)
    return corps


def _eclaboussure(x, y, force, vers):
    """Drops thrown up behind (vers = -1) or ahead (vers = +1) of the duck."""
    corps = ""
    for k, (dx, dy, r) in enumerate(((0, 0, 4.5), (7, -7, 3.5), (-4, -12, 3))):
        corps += svg.cercle(x + vers * dx * force, y + dy * force, r * (0.6 + 0.4 * force),
                            svg.eclaircit(EAU, 0.45), stroke_width=2.2)
    return corps


def _sous_l_eau(corps, ident="ligne"):
    """Only what stands above the waterline: the rest of the duck is in the water."""
    return (f'<clipPath id="{ident}"><rect x="-20" y="-20" width="150" height="{LIGNE_D_EAU + 20}"/>'
            f"</clipPath>" + svg.g(corps, clip_path=f"url(#{ident})"))


def _penche(angle, corps, cx=55, cy=LIGNE_D_EAU):
    """Leans the duck forward (positive) or back, keeping its beak inside the picture."""
    if not angle:
        return corps
    recul = -0.8 * max(angle, 0)
    return svg.g(corps, transform=f"translate({recul:.2f} 0) rotate({angle:.2f} {cx} {cy})")


def dessin_du_canard(couleur, anneau):
    def dessine(geste, t):
        if geste == "repos":
            # A gentle bob at one frame a second; a blink would last the whole second.
            corps = svg.translate(0, 2 * t, _penche(-3 * t, _profil(couleur, anneau)))
            return _sous_l_eau(corps) + _vaguelettes(6) + _vaguelettes(88)
        if geste == "depart":
            corps = _penche(7 * t, _profil(couleur, anneau, "decide"))
            return (_sous_l_eau(corps) + _vaguelettes(6 - 4 * t) + _vaguelettes(88)
                    + _eclaboussure(12, LIGNE_D_EAU - 6, t, -1))
        if geste == "deplacement":
            corps = _penche(7, _profil(couleur, anneau, "decide"))
            sillage = "".join(svg.chemin(f"M {2 + k * 3} {LIGNE_D_EAU - 14 + k * 9} h {10 - k * 2}",
                                         stroke=svg.BLANC, stroke_width=3) for k in range(3))
            return (_sous_l_eau(corps) + sillage + _vaguelettes(2, 12, 2) + _vaguelettes(92, 14)
                    + _eclaboussure(14, LIGNE_D_EAU - 8, 1, -1))
        if geste == "arret":
            angle = 7 * (1 - t) - 6 * math.sin(math.pi * t)
            corps = _penche(angle, _profil(couleur, anneau))
            return (_sous_l_eau(corps) + _vaguelettes(6) + _vaguelettes(86, 16, 1)
                    + (_eclaboussure(98, LIGNE_D_EAU - 6, 1 - t, 1) if t < 1 else ""))
        if geste == "face":
            return _sous_l_eau(_face(couleur, anneau)) + _vaguelettes(4) + _vaguelettes(90)
        if geste == "touche":
            # The blow squashes the duck into the water; it then wobbles back up.
            if t == 0:
                corps = svg.g(_profil(couleur, anneau, "ko", bec_ouvert=True),
                              transform=f"translate(0 {LIGNE_D_EAU}) scale(1.06 0.86) "
                                        f"translate(-3 {-LIGNE_D_EAU})")
            else:
                angle = -12 * math.cos(math.pi * t * 1.5) * (1 - t * 0.6)
                corps = _penche(angle, _profil(couleur, anneau, "ko" if t < 0.5 else "ferme",
                                               bec_ouvert=t < 0.5))
            return (_sous_l_eau(corps) + _vaguelettes(2, 14, 2) + _vaguelettes(84, 14)
                    + (_eclaboussure(8, LIGNE_D_EAU - 8, 1, -1) + _eclaboussure(100, LIGNE_D_EAU - 8, 1, 1)
                       if t < 0.5 else ""))
        raise ValueError(geste)
    return dessine


# The decor ---------------------------------------------------------------------------------------

def _auvent():
    """The striped awning of the stall, with its scalloped edge and string of bulbs."""
    corps = svg.rect(-10, -10, 740, 150, "#9b3d8f", stroke="none")
    for k in range(0, 9):
        x = k * 90 - 10
        corps += svg.polygone([(x, -10), (x + 45, -10), (x + 45, 120), (x, 120)], "#e0527f",
                              stroke="none")
    bord = "M -10 120 " + " ".join(f"q 22.5 34 45 0" for _ in range(17)) + " V -10 H -10 Z"
    corps += svg.chemin(bord, fill="none", stroke=svg.TRAIT, stroke_width=6)
    festons = "".join(
        svg.chemin(f"M {-10 + k * 45} 120 q 22.5 34 45 0 Z",
                   fill="#e0527f" if k % 2 == 0 else "#9b3d8f", stroke_width=5)
        for k in range(17))
    corps += festons
    corps += svg.chemin("M -10 22 Q 360 64 730 22", stroke=svg.TRAIT, stroke_width=3)
    for k in range(13):
        x = 10 + k * 58
        y = 22 + 42 * (1 - ((x - 360) / 370) ** 2)
        teinte = ["#ffe45c", "#ffb52e", "#7fd6ff", "#ffe45c", "#ff9ec7"][k % 5]
        corps += svg.cercle(x, y + 8, 8, teinte, stroke_width=3)
        corps += svg.cercle(x, y + 8, 14, teinte, stroke="none", opacity=0.25)
    corps += svg.reflet("M 30 96 Q 120 100 200 98", largeur=5, opacite=0.35)
    return corps


def _mur():
    """The stall's back wall of warm planks, with a lamp glow in the middle."""
    corps = svg.rect(-10, 120, 740, 760, BOIS, stroke="none")
    for k in range(9):
        x = k * 84 + 12
        corps += svg.chemin(f"M {x} 140 V 860", stroke=svg.assombrit(BOIS, 0.22), stroke_width=3)
        for y in (200 + (k % 3) * 130, 520 + (k % 2) * 150):
            corps += svg.cercle(x + 40, y, 2.5, svg.assombrit(BOIS, 0.3), stroke="none")
    corps += ('<radialGradient id="lampe" cx="0.5" cy="0.35" r="0.6">'
              '<stop offset="0" stop-color="#ffe0a0" stop-opacity="0.55"/>'
              '<stop offset="1" stop-color="#ffe0a0" stop-opacity="0"/></radialGradient>')
    corps += svg.rect(-10, 120, 740, 760, "url(#lampe)", stroke="none")
    return corps


def _canal(surface):
    """One channel of the stall: its water, whose surface is at the ducks' waterline, and its
    painted front board."""
    haut = surface - 10
    vagues = f"M -10 {surface} " + " ".join("q 15 -8 30 0 t 30 0" for _ in range(13)) + \
        f" V {surface + 34} H -10 Z"
    corps = svg.rect(-10, haut, 740, 50, EAU_FONCE, stroke="none")
    corps += svg.chemin(vagues, fill=EAU, stroke=svg.TRAIT, stroke_width=4)
    for k in range(6):
        x = 40 + k * 120 + (surface % 3) * 14
        corps += svg.chemin(f"M {x} {surface + 14} q 8 -4 16 0", stroke=svg.BLANC, stroke_width=3,
                            opacity=0.7)
    corps += svg.rect(-10, surface + 30, 740, 34, "#ffe7b8", stroke_width=5)
    for k in range(12):
        x = k * 64 - 6
        corps += svg.polygone([(x, surface + 32), (x + 32, surface + 32), (x + 20, surface + 62),
                               (x - 12, surface + 62)], "#ff9ec7", stroke="none", opacity=0.9)
    corps += svg.rect(-10, surface + 30, 740, 34, "none", stroke_width=5)
    corps += svg.reflet(f"M 10 {surface + 37} H 700", largeur=3, opacite=0.5)
    for x in (28, 692):
        corps += svg.cercle(x, surface + 47, 4, "#ffd23f", stroke_width=2.5)
    return corps


def _fanion(x, y, couleur):
    return svg.polygone([(x, y), (x + 44, y), (x + 22, y + 40)], couleur, stroke_width=3.5)


def _comptoir():
    """The counter in front, where the player stands with the slingshot: a striped front with a
    garland of pennants, and a big painted duck on each side."""
    corps = svg.rect(-10, 842, 740, 450, "#7a3b8f", stroke="none")
    for k in range(10):
        x = k * 80 - 10
        corps += svg.rect(x, 880, 40, 420, "#8f4aa3", stroke="none")
    corps += svg.chemin("M -10 916 Q 360 968 730 916", stroke_width=3)
    for k in range(15):
        x = -6 + k * 50
        y = 916 + 52 * (1 - ((x + 16 - 360) / 376) ** 2) - 2
        corps += _fanion(x, y, ["#ffd23f", "#ff9ec7", "#7fd6ff", "#ffb52e", "#fff4e0"][k % 5])
    # up on the counter's front, above the buttons in the corners
    for x, sens in ((0, 1), (640, -1)):
        canard = svg.translate(-55, -60, _profil("#ffd23f", "#7a5cff"))
        corps += decors.accessoire("a painted duck", x, 1040, 80, 80,
                                   svg.translate(40, 44, canard, echelle=(0.7 * sens, 0.7)))
    corps += svg.rect(-10, 1236, 740, 60, "#4a2160", stroke_width=5)
    corps += svg.rect(-10, 842, 740, 40, "#e2a35c", stroke_width=6)
    corps += svg.reflet("M 12 852 H 700", largeur=4, opacite=0.5)
    for k in range(8):
        x = 45 + k * 90
        corps += svg.cercle(x, 868, 5, "#ffe45c", stroke_width=2.5)
    return corps


def decor():
    corps = _mur()
    for rangee in RANGEES:
        corps += _canal(rangee + LIGNE_D_EAU)
    corps += _auvent() + _comptoir()
    return svg.document(720, 1280, corps,
                        commentaire="pecheAuxCanards: the duck-fishing stall of the fair")


planche = Planche()
planche.bitmap("pecheAuxCanards", decor())
for nom, (couleur, anneau) in CANARDS.items():
    cible_mouvante(planche, "pecheAuxCanards", nom, LARGEUR, HAUTEUR,
                   dessin_du_canard(couleur, anneau), impact=(72, 36, 22))
planche.termine()
