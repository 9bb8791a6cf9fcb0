"""Pieces shared by the decors (720 × 1280): skies, ground, perspective helpers, soft light."""

from . import svg


def degrade_vertical(ident, arrets):
    """A vertical gradient: arrets is a list of (offset, colour)."""
    stops = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in arrets)
    return f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def degrade_radial(ident, couleur, opacite=0.35):
    return (f'<radialGradient id="{ident}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{couleur}" stop-opacity="{opacite}"/>'
            f'<stop offset="1" stop-color="{couleur}" stop-opacity="0"/></radialGradient>')


def nuage(x, y, k=1.0, fill="#ffffff"):
    return svg.translate(x, y, svg.chemin(
        "M -60 20 Q -70 -10 -40 -12 Q -35 -40 -5 -34 Q 15 -55 40 -30 Q 70 -32 66 -2 "
        "Q 80 20 55 22 Z", fill=fill, stroke_width=4), echelle=k)


def soleil(x, y, r):
    return (svg.cercle(x, y, r * 1.5, "#fff3a0", stroke="none", opacity=0.5)
            + svg.cercle(x, y, r, "#ffd23f", stroke_width=5))


def arbre_rond(x, y, k=1.0, feuillage="#66d14f", tronc="#9a5b2e"):
    return svg.translate(x, y,
                         svg.rect(-10, -10, 20, 60, tronc, rx=6, stroke_width=4),
                         svg.cercle(0, -40, 42, feuillage, stroke_width=5),
                         svg.cercle(-28, -18, 26, feuillage, stroke_width=5),
                         svg.cercle(28, -18, 26, feuillage, stroke_width=5),
                         svg.cercle(0, -22, 32, feuillage, stroke="none"),
                         svg.reflet("M -24 -58 Q -8 -74 12 -70", largeur=5, opacite=0.45),
                         echelle=k)


def quad(points, fill, stroke=svg.TRAIT, stroke_width=5, **attrs):
    return svg.polygone(points, fill, stroke=stroke, stroke_width=stroke_width, **attrs)


# The in-level display's two buttons, 120 × 120 in the bottom corners of the screen: pause on the
# left, the slingshot's on the right. A prop drawn there would lie hidden under a button.
BOUTONS_DU_NIVEAU = ((0, 1160, 120, 120), (600, 1160, 120, 120))
MARGE_DES_BOUTONS = 24  # so that a prop does not crowd a button either


def accessoire(nom, x, y, largeur, hauteur, *corps):
    """A prop of a decor (a toy, a box, a plant), drawn within its own box (0, 0, largeur,
    hauteur) and put at (x, y). A box that comes within MARGE_DES_BOUTONS of an in-level button
    stops the script, and so the build."""
    m = MARGE_DES_BOUTONS
    for bx, by, bw, bh in BOUTONS_DU_NIVEAU:
        if x < bx + bw + m and bx - m < x + largeur and y < by + bh + m and by - m < y + hauteur:
            raise ValueError(
                f"the prop {nom} at ({x}, {y}), {largeur} × {hauteur}, lies under an in-level button")
    return svg.translate(x, y, *corps)
