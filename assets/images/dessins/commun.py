"""The shared atlas "commun": the slingshot, its sight and the four projectiles.

The slingshot (600 × 400) is seen from behind the player's hand at the bottom of the screen; its
prong tips carry the knots where the game ties the four elastic strips (their anchors in the
common level file: (102, 166) and (158, 111) on the left, (564, 118) and (504, 78) on the right).
The elastics themselves are plain strips of colour drawn by the game."""

import math

from dessin import Planche, etats, svg
from dessin.svg import TRAIT, chemin, cercle, ellipse, g, translate

planche = Planche()

BOIS = "#c27a3e"
BOIS_FONCE = "#8e5027"
BOIS_CLAIR = "#e6a566"
CUIR = "#e0553a"
ELASTIQUE = "#7e5835"


def bras_contour(d, largeur):
    return chemin(d, stroke=TRAIT, stroke_width=largeur + 12)


def bras(d, largeur):
    """A thick wooden limb along a path: wood, shade and highlight (its outline drawn first, under
    every limb, so the limbs join without a seam)."""
    return (chemin(d, stroke=BOIS, stroke_width=largeur)
            + chemin(d, stroke=BOIS_FONCE, stroke_width=largeur * 0.28, opacity=0.55,
                     transform="translate(8 6)")
            + chemin(d, stroke=BOIS_CLAIR, stroke_width=largeur * 0.16, opacity=0.9,
                     transform="translate(-9 -6)"))


def noeud(x, y):
    """The knot of an elastic on a prong tip."""
    return (ellipse(x, y, 15, 11, ELASTIQUE, stroke_width=4)
            + chemin(f"M {x - 8} {y - 2} Q {x} {y + 5} {x + 8} {y - 2}", stroke="#5a3c22",
                     stroke_width=3))


def lance_pierre():
    gauche = "M 330 300 C 300 250 200 230 130 140"
    droite = "M 345 300 C 380 250 470 200 534 98"
    corps = ""
    # soft shadow of the hand-held slingshot on the ground below
    corps += ellipse(335, 392, 150, 26, "#000000", stroke="none", opacity=0.18)
    manche = "M 338 290 L 338 420"
    corps += bras_contour(gauche, 64) + bras_contour(droite, 64)
    corps += chemin(manche, stroke=TRAIT, stroke_width=96)
    corps += bras(gauche, 64) + bras(droite, 64)
    # the handle, wrapped in a leather strap
    corps += chemin(manche, stroke=BOIS, stroke_width=84)
    corps += chemin("M 318 300 L 318 410", stroke=BOIS_CLAIR, stroke_width=12, opacity=0.9)
    for i, y in enumerate(range(318, 410, 26)):
        corps += svg.el("path", d=f"M 294 {y} L 382 {y - 14} L 382 {y + 2} L 294 {y + 16} Z",
                        fill=CUIR if i % 2 == 0 else "#f27b4f", stroke=TRAIT, stroke_width=4,
                        stroke_linejoin="round")
    # the fork's crotch, smooth over the three limbs
    corps += chemin("M 312 262 Q 338 248 364 262", stroke=BOIS_FONCE, stroke_width=5, opacity=0.6)
    # prong tips: rounded caps, a groove, the knots of the elastics
    for cx, cy, angle in ((130, 138, -35), (534, 98, 30)):
        corps += translate(cx, cy, ellipse(0, 0, 44, 34, BOIS, stroke_width=6),
                           ellipse(0, -4, 30, 18, BOIS_CLAIR, stroke="none", opacity=0.8),
                           chemin("M -40 10 Q 0 24 40 10", stroke=BOIS_FONCE, stroke_width=5),
                           rotation=angle)
    for x, y in ((102, 166), (158, 111), (564, 118), (504, 78)):
        corps += noeud(x, y)
    return svg.document(600, 400, corps, commentaire="lancePierre: the slingshot, every state")


planche.atlas("commun", "lancePierre_defaut", lance_pierre())


def viseur():
    c = 30
    corps = cercle(c, c, 22, "none", stroke=TRAIT, stroke_width=9)
    corps += cercle(c, c, 22, "none", stroke="#ffffff", stroke_width=5)
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        x1, y1, x2, y2 = c + dx * 12, c + dy * 12, c + dx * 29, c + dy * 29
        corps += chemin(f"M {x1} {y1} L {x2} {y2}", stroke=TRAIT, stroke_width=8)
        corps += chemin(f"M {x1} {y1} L {x2} {y2}", stroke="#ffffff", stroke_width=4)
    corps += cercle(c, c, 6, "#ff6b3d", stroke_width=3)
    return svg.document(60, 60, corps, commentaire="viseur: where the projectile will land")


planche.atlas("commun", "viseur_defaut", viseur())


# Projectiles: ready in the slingshot (big, near the eye), in flight (smaller, spinning), landed
# (small, squashed, with a ring on the ground).

def balle(cx, cy, r, motif, angle=0, ecrase=1.0):
    """A ball of radius r whose pattern turns with the angle; ecrase < 1 flattens it (landed)."""
    contenu = translate(0, 0, motif(r), rotation=angle)
    reflet = svg.reflet(f"M {-r * 0.55:.1f} {-r * 0.25:.1f} a {r * 0.6:.1f} {r * 0.6:.1f} 0 0 1 "
                        f"{r * 0.4:.1f} {-r * 0.35:.1f}", largeur=max(3, r * 0.13), opacite=0.8)
    return translate(cx, cy, contenu, reflet, echelle=(1 / math.sqrt(ecrase), ecrase))


def traits_de_vitesse(cx, cy, r, i):
    d = ""
    for k, dx in enumerate((-0.5, 0.0, 0.5)):
        long = r * (0.5 + 0.25 * ((i + k) % 2))
        x = cx + dx * r
        d += f"M {x:.1f} {cy + r * 1.15:.1f} L {x:.1f} {cy + r * 1.15 + long:.1f} "
    return chemin(d, stroke="#ffffff", stroke_width=5, opacity=0.8)


def anneau_sol(cx, cy, r, i):
    k = 1.0 + 0.25 * i
    return (ellipse(cx, cy, r * 1.5 * k, r * 0.5 * k, "none", stroke="#ffffff", stroke_width=4,
                    opacity=0.75 - 0.25 * i)
            + ellipse(cx, cy + r * 0.1, r * 1.05, r * 0.3, "#000000", stroke="none", opacity=0.2))


def projectile(nom, taille, motif):
    c = taille / 2
    r_pret, r_vol, r_pose = taille * 0.33, taille * 0.26, taille * 0.22

    def dessine(etat, i):
        if etat == "defaut":
            return balle(c, c, r_pret, motif)
        if etat == "lance":
            return traits_de_vitesse(c, c, r_vol, i) + balle(c, c, r_vol, motif, angle=i * 90)
        return anneau_sol(c, c + r_pose * 0.6, r_pose, i) + balle(c, c, r_pose, motif, ecrase=0.82)

    etats.projectile(planche, "commun", nom, taille, taille, dessine)


def motif_bille(r):
    """A glass marble: clear blue with a swirl of colour inside."""
    return (cercle(0, 0, r, "#5fc4ff", stroke_width=max(4, r * 0.12))
            + chemin(f"M {-r * 0.7:.1f} {r * 0.2:.1f} C {-r * 0.2:.1f} {-r * 0.6:.1f} "
                     f"{r * 0.2:.1f} {r * 0.6:.1f} {r * 0.7:.1f} {-r * 0.2:.1f}",
                     stroke="#ffd84a", stroke_width=r * 0.22)
            + chemin(f"M {-r * 0.5:.1f} {r * 0.55:.1f} C {-r * 0.1:.1f} {r * 0.1:.1f} "
                     f"{r * 0.3:.1f} {r * 0.75:.1f} {r * 0.6:.1f} {r * 0.35:.1f}",
                     stroke="#ff6fa8", stroke_width=r * 0.14)
            + cercle(0, 0, r * 0.92, "none", stroke="#d8f2ff", stroke_width=r * 0.08, opacity=0.6))


def motif_papier(r):
    """A crumpled ball of paper: cream facets and creases."""
    pts = []
    for k in range(11):
        a = math.radians(k * 360 / 11)
        rr = r * (1.0 if k % 2 == 0 else 0.88)
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    w = max(4, r * 0.12)
    corps = svg.polygone(pts, "#fbf6e8", stroke_width=w)
    corps += svg.polygone([(-r * 0.2, -r * 0.7), (r * 0.55, -r * 0.35), (r * 0.3, r * 0.25),
                           (-r * 0.35, r * 0.05)], "#e9e1cb", stroke="none")
    corps += chemin(f"M {-r * 0.8:.1f} {-r * 0.1:.1f} L {-r * 0.2:.1f} {-r * 0.15:.1f} "
                    f"L {r * 0.1:.1f} {-r * 0.75:.1f} M {-r * 0.2:.1f} {-r * 0.15:.1f} "
                    f"L {r * 0.05:.1f} {r * 0.45:.1f} L {r * 0.75:.1f} {r * 0.35:.1f} "
                    f"M {r * 0.05:.1f} {r * 0.45:.1f} L {-r * 0.35:.1f} {r * 0.8:.1f}",
                    stroke="#b9ae92", stroke_width=w * 0.55)
    corps += chemin(f"M {-r * 0.55:.1f} {-r * 0.5:.1f} L {-r * 0.75:.1f} {-r * 0.2:.1f} "
                    f"M {r * 0.4:.1f} {-r * 0.1:.1f} L {r * 0.8:.1f} {-r * 0.05:.1f}",
                    stroke="#8fb4e8", stroke_width=w * 0.4)  # a line of the exercise book
    return corps


def motif_plastique(r):
    """A glossy plastic ball in two colours, like those of a ball pit."""
    w = max(4, r * 0.12)
    return (cercle(0, 0, r, "#ff7a2f", stroke_width=w)
            + chemin(f"M {-r:.1f} 0 A {r:.1f} {r:.1f} 0 0 0 {r:.1f} 0 "
                     f"Q 0 {r * 0.35:.1f} {-r:.1f} 0 Z", fill="#ffc83a", stroke="none")
            + chemin(f"M {-r:.1f} 0 Q 0 {r * 0.35:.1f} {r:.1f} 0", stroke=TRAIT, stroke_width=w * 0.7)
            + cercle(0, 0, r, "none", stroke_width=w))


def motif_graine(r):
    """A handful of golden grains for the geese."""
    corps = ""
    for dx, dy, a in ((-0.45, 0.2, -30), (0.45, 0.25, 25), (0.0, -0.3, 5)):
        grain = (ellipse(0, 0, r * 0.36, r * 0.58, "#f2c14e", stroke_width=max(3, r * 0.1))
                 + chemin(f"M 0 {-r * 0.42:.1f} Q {r * 0.1:.1f} 0 0 {r * 0.42:.1f}",
                          stroke="#c9892b", stroke_width=r * 0.07)
                 + ellipse(-r * 0.1, -r * 0.2, r * 0.08, r * 0.18, "#fff1b8", stroke="none"))
        corps += translate(dx * r, dy * r, grain, rotation=a)
    return corps


projectile("projectileBille", 148, motif_bille)
projectile("projectilePapier", 148, motif_papier)
projectile("projectileBillePlastique", 148, motif_plastique)
projectile("projectileGraine", 200, motif_graine)

planche.termine()
