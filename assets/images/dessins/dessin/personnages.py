"""People drawn from one drawing with variations.

`Personne` says who someone is (skin, hair and its style, clothes, accessories, child or adult);
`dessine_personne` draws them in a pose (etats.Pose): from the back (tour 0), turning, or from the
front (tour 1), with the face of the pose's mood:

    idle       calm eyes, a small smile
    bonus      cheeky: tongue out, hands waggling at the ears (the one to hit)
    malus      sweet: eyes closed in a smile, hands together under the chin (leave them be)
    hit bonus  dizzy spirals, round mouth, hands flung up
    hit malus  crying, tears, a wobbly mouth
    watching   wide eyes, frowning brows, arms crossed (an adult watcher or a target watching)
    warning    looking over the shoulder, one eye showing (the watcher about to turn)

Coordinates: the head is a circle of radius 50 centred on (0, 0) in the person's own units; the
caller places and scales the drawing (see `place`). A bust stops at the bottom of the chest (a
child in a seat or at a desk); a whole person stands with their feet at `pied`.
"""

from dataclasses import dataclass, field, replace

from . import svg
from .svg import TRAIT, chemin, cercle, ellipse, g

R = 50  # radius of the head
PEAUX = ["#ffd9b8", "#f5c19a", "#e0a57a", "#b9784f", "#8a5434", "#ffe3cc"]
BLUSH = "#ff8f9a"

_compteur = [0]


def _id(prefixe):
    _compteur[0] += 1
    return f"{prefixe}{_compteur[0]}"


@dataclass(frozen=True)
class Personne:
    peau: str = "#ffd9b8"
    cheveux: str = "#6b3b1f"
    coiffure: str = "court"  # court, herisse, frange, long, couettes, queue, chignon, boucles, chauve
    haut: str = "#3fa3ff"
    motif: str = "uni"  # uni, rayures, col
    motif_couleur: str = "#ffffff"
    bas: str = "#3a3f7a"
    jupe: bool = False
    chaussures: str = "#5b3a29"
    accessoires: tuple = ()  # lunettes, casquette, noeud, bandeau, sifflet, toque, filet, cravate,
    #                          tablier, bonnet, moustache, barbe, boucles_oreilles, casque_bain
    couleur_accessoire: str = "#ff4b6e"
    adulte: bool = False

    def avec(self, **changements):
        return replace(self, **changements)


@dataclass
class _Vue:
    """Where the face is for a turn: none from the back; slid to the side and narrowed while
    turning; centred from the front."""
    dos: bool
    fx: float = 0.0  # centre of the face
    sx: float = 1.0  # horizontal squeeze of the features
    rx: float = 0.0  # half-width of the face's opening in the hair


def _vue(tour):
    if tour < 0.2:
        return _Vue(dos=True)
    u = min(1.0, (tour - 0.2) / 0.8)
    return _Vue(dos=False, fx=(1 - u) * 0.62 * R, sx=0.45 + 0.55 * u, rx=R * (0.5 + 0.36 * u))


def _humeur(pose):
    """The mood shown: idle, bonus, malus, hitBonus, hitMalus, watching, warning."""
    if pose.pret:
        return "warning"
    if pose.surveille:
        return "watching"
    if pose.humeur and pose.tour >= 0.6:
        if pose.touche:
            return "hitBonus" if pose.humeur == "bonus" else "hitMalus"
        return pose.humeur
    return "idle"


# Hair ---------------------------------------------------------------------------------------------

def _cheveux_derriere(p, vue):
    """Hair that hangs behind the head (long hair, bob, pigtails, bun, ponytail from the front)."""
    c, s = p.cheveux, 5
    out = ""
    if p.coiffure == "long":
        out += chemin(f"M {-R * 1.05} -10 Q {-R * 1.2} {R * 1.5} {-R * 0.8} {R * 1.75} "
                      f"L {R * 0.8} {R * 1.75} Q {R * 1.2} {R * 1.5} {R * 1.05} -10 Z",
                      fill=c, stroke_width=s)
    elif p.coiffure == "frange":
        out += chemin(f"M {-R * 1.1} {-R * 0.2} Q {-R * 1.2} {R * 0.7} {-R * 0.95} {R * 0.85} "
                      f"Q 0 {R * 1.0} {R * 0.95} {R * 0.85} Q {R * 1.2} {R * 0.7} {R * 1.1} {-R * 0.2} Z",
                      fill=c, stroke_width=s)
    elif p.coiffure == "couettes":
        for sens in (-1, 1):
            x = sens * R * 1.12
            out += ellipse(x, R * 0.35, R * 0.34, R * 0.52, c, stroke_width=s,
                           transform=f"rotate({sens * -18} {x} {R * 0.35})")
            out += cercle(sens * R * 0.9, R * 0.02, R * 0.13, p.couleur_accessoire, stroke_width=4)
    elif p.coiffure == "chignon" and not vue.dos:
        out += cercle(0, -R * 1.02, R * 0.38, c, stroke_width=s)
    elif p.coiffure == "queue" and not vue.dos:
        out += ellipse(R * 0.95, R * 0.3, R * 0.26, R * 0.55, c, stroke_width=s,
                       transform=f"rotate(-20 {R * 0.95} {R * 0.3})")
    return out


def _cheveux_dessus(p, vue):
    """The hair on the head: a cap cut by the face's opening, with its hairline."""
    c, s = p.cheveux, 5
    if p.coiffure == "chauve":
        out = ""
        for sens in (-1, 1):
            out += ellipse(sens * R * 0.86, -R * 0.05, R * 0.2, R * 0.34, c, stroke_width=s)
        if vue.dos:
            out += ellipse(0, R * 0.15, R * 0.8, R * 0.35, c, stroke_width=s, opacity=1)
        return out
    out = ""
    if p.coiffure == "herisse":
        pts = []
        for i in range(9):
            a = -160 + i * 17.5
            import math
            rr = R * (1.32 if i % 2 else 0.95)
            pts.append((rr * math.cos(math.radians(a)), -R * 0.05 + rr * math.sin(math.radians(a))))
        out += svg.polygone(pts, c, stroke_width=s)
    calotte = f"M {-R * 1.04} {R * 0.1} A {R * 1.04} {R * 1.04} 0 1 1 {R * 1.04} {R * 0.1} " \
              f"Q {R * 1.06} {R * 0.5} {R * 0.9} {R * 0.62} L {-R * 0.9} {R * 0.62} " \
              f"Q {-R * 1.06} {R * 0.5} {-R * 1.04} {R * 0.1} Z"
    if vue.dos:
        # From the back the hair covers the head down to the nape.
        nuque = f"M {-R * 1.04} {R * 0.1} A {R * 1.04} {R * 1.04} 0 1 1 {R * 1.04} {R * 0.1} " \
                f"Q {R * 1.02} {R * 0.72} {R * 0.45} {R * 0.9} Q 0 {R * 1.0} {-R * 0.45} {R * 0.9} " \
                f"Q {-R * 1.02} {R * 0.72} {-R * 1.04} {R * 0.1} Z"
        out += chemin(nuque, fill=c, stroke_width=s)
        if p.coiffure == "boucles":
            out += _boucles(c, s, tout_autour=True)
        out += svg.reflet(f"M {-R * 0.55} {-R * 0.6} Q {-R * 0.1} {-R * 0.95} {R * 0.35} {-R * 0.8}",
                          largeur=6, opacite=0.35)
        if p.coiffure == "queue":
            out += ellipse(0, R * 0.75, R * 0.26, R * 0.6, c, stroke_width=s)
            out += cercle(0, R * 0.2, R * 0.13, p.couleur_accessoire, stroke_width=4)
        if p.coiffure == "chignon":
            out += cercle(0, -R * 0.55, R * 0.4, c, stroke_width=s)
        return out
    masque, coupe = _id("visage"), _id("calotte")
    ouverture = (f'<ellipse cx="{vue.fx:.1f}" cy="{R * 0.3:.1f}" rx="{vue.rx:.1f}" '
                 f'ry="{R * 0.86:.1f}"/>')
    defs = (f'<mask id="{masque}"><rect x="-200" y="-200" width="400" height="400" fill="white"/>'
            f'<ellipse cx="{vue.fx:.1f}" cy="{R * 0.3:.1f}" rx="{vue.rx:.1f}" ry="{R * 0.86:.1f}" '
            f'fill="black"/></mask>'
            f'<clipPath id="{coupe}"><path d="{calotte}"/></clipPath>')
    out += f"<defs>{defs}</defs>"
    out += g(chemin(calotte, fill=c, stroke_width=s), mask=f"url(#{masque})")
    # the hairline along the face's opening, only where there is hair
    out += g(ouverture.replace("/>", f' fill="none" stroke="{TRAIT}" stroke-width="{s}"/>'),
             clip_path=f"url(#{coupe})")
    if p.coiffure == "boucles":
        out += _boucles(c, s, tout_autour=False)
    if p.coiffure in ("frange", "long", "couettes"):
        # a few strands in the fringe
        x0 = vue.fx
        out += chemin(f"M {x0 - R * 0.3:.1f} {-R * 0.62:.1f} q {R * 0.08:.1f} {R * 0.14:.1f} "
                      f"{R * 0.02:.1f} {R * 0.22:.1f} M {x0 + R * 0.25:.1f} {-R * 0.64:.1f} q "
                      f"{R * 0.08:.1f} {R * 0.12:.1f} {R * 0.02:.1f} {R * 0.2:.1f}",
                      stroke=svg.assombrit(c, 0.35), stroke_width=3)
    out += svg.reflet(f"M {-R * 0.6} {-R * 0.62} Q {-R * 0.2} {-R * 0.98} {R * 0.3} {-R * 0.88}",
                      largeur=6, opacite=0.35)
    return out


def _boucles(c, s, tout_autour):
    import math
    out = ""
    angles = range(-170, 11, 30) if not tout_autour else range(-180, 181, 30)
    for a in angles:
        x, y = R * 0.98 * math.cos(math.radians(a)), R * 0.98 * math.sin(math.radians(a))
        if tout_autour and y > R * 0.55:
            continue
        out += cercle(x, y, R * 0.24, c, stroke_width=s)
    return out


# Face ---------------------------------------------------------------------------------------------

def _oeil(x, y, sx, humeur, cote):
    w = 4
    if humeur in ("malus",):  # happy closed eyes
        return chemin(f"M {x - 8 * sx:.1f} {y + 2} Q {x:.1f} {y - 8} {x + 8 * sx:.1f} {y + 2}",
                      stroke_width=w + 1)
    if humeur == "hitBonus":  # dizzy spiral
        return chemin(f"M {x:.1f} {y} m -2 0 a 3 3 0 1 1 4 1 a 6 6 0 1 1 -9 -2 a 9 9 0 1 1 14 4",
                      stroke_width=3.5, transform=f"scale(1 1)" if sx else None)
    if humeur == "hitMalus":  # screwed shut
        return chemin(f"M {x - 8 * sx:.1f} {y - 5} L {x + 7 * sx:.1f} {y} L {x - 8 * sx:.1f} {y + 5}"
                      if cote < 0 else
                      f"M {x + 8 * sx:.1f} {y - 5} L {x - 7 * sx:.1f} {y} L {x + 8 * sx:.1f} {y + 5}",
                      stroke_width=w)
    if humeur == "watching":
        return (ellipse(x, y, 10 * sx, 12, svg.BLANC, stroke_width=3.5)
                + ellipse(x, y + 1, 5 * sx, 6.5, TRAIT, stroke="none")
                + cercle(x - 2 * sx, y - 2, 1.8, svg.BLANC, stroke="none"))
    if humeur == "bonus":  # a wink on one side
        if cote > 0:
            return chemin(f"M {x - 8 * sx:.1f} {y} Q {x:.1f} {y + 5} {x + 8 * sx:.1f} {y}",
                          stroke_width=w + 1)
    return (ellipse(x, y, 6 * sx, 8, TRAIT, stroke="none")
            + cercle(x - 1.5 * sx, y - 3, 2.2, svg.BLANC, stroke="none"))


def _visage(p, vue, humeur):
    fx, sx = vue.fx, vue.sx
    yeux_y = R * 0.08
    ecart = R * 0.36 * sx
    out = ""
    # blush
    for sens in (-1, 1):
        out += ellipse(fx + sens * ecart * 1.45, yeux_y + R * 0.36, 9 * sx, 6, BLUSH, stroke="none",
                       opacity=0.55 if humeur not in ("hitMalus", "malus") else 0.85)
    for sens in (-1, 1):
        out += _oeil(fx + sens * ecart, yeux_y, sx, humeur, sens)
    # brows
    if humeur == "watching":
        for sens in (-1, 1):
            x = fx + sens * ecart
            out += chemin(f"M {x - sens * 11 * sx:.1f} {yeux_y - 22} L {x + sens * 9 * sx:.1f} "
                          f"{yeux_y - 14}", stroke_width=6)
    elif humeur == "hitMalus":
        for sens in (-1, 1):
            x = fx + sens * ecart
            out += chemin(f"M {x - sens * 9 * sx:.1f} {yeux_y - 14} L {x + sens * 8 * sx:.1f} "
                          f"{yeux_y - 20}", stroke_width=4)
    elif humeur == "bonus":
        out += chemin(f"M {fx - ecart - 9 * sx:.1f} {yeux_y - 18} Q {fx - ecart:.1f} {yeux_y - 26} "
                      f"{fx - ecart + 9 * sx:.1f} {yeux_y - 17}", stroke_width=4)
    # nose
    out += chemin(f"M {fx + 2 * sx:.1f} {yeux_y + 12} q {5 * sx:.1f} 5 0 9", stroke_width=3.5)
    # mouth
    my = R * 0.55
    mw = R * 0.3 * sx
    if humeur == "idle":
        out += chemin(f"M {fx - mw:.1f} {my - 4} Q {fx:.1f} {my + 8} {fx + mw:.1f} {my - 4}", stroke_width=4)
    elif humeur == "warning":
        out += chemin(f"M {fx - mw * 0.5:.1f} {my} L {fx + mw * 0.5:.1f} {my}", stroke_width=4)
    elif humeur == "bonus":  # tongue out
        out += chemin(f"M {fx - mw * 1.2:.1f} {my - 6} Q {fx:.1f} {my + 10} {fx + mw * 1.2:.1f} {my - 6} Z",
                      fill="#7a1f3d", stroke_width=4)
        out += chemin(f"M {fx - mw * 0.55:.1f} {my} Q {fx - mw * 0.6:.1f} {my + 20} {fx:.1f} {my + 20} "
                      f"Q {fx + mw * 0.6:.1f} {my + 20} {fx + mw * 0.55:.1f} {my} Z",
                      fill="#ff6f91", stroke_width=4)
        out += chemin(f"M {fx:.1f} {my + 3} L {fx:.1f} {my + 13}", stroke="#c94a6a", stroke_width=2.5)
    elif humeur == "malus":  # sweet smile
        out += chemin(f"M {fx - mw:.1f} {my - 6} Q {fx:.1f} {my + 12} {fx + mw:.1f} {my - 6} Z",
                      fill="#ffffff", stroke_width=4)
    elif humeur == "hitBonus":
        out += ellipse(fx, my + 2, 9 * sx + 2, 11, "#7a1f3d", stroke_width=4)
    elif humeur == "hitMalus":
        out += chemin(f"M {fx - mw:.1f} {my + 6} q {mw * 0.5:.1f} -10 {mw:.1f} 0 "
                      f"q {mw * 0.5:.1f} -10 {mw:.1f} 0", stroke_width=4)
        for sens in (-1, 1):
            x = fx + sens * ecart
            out += chemin(f"M {x:.1f} {yeux_y + 8} Q {x + sens * 6:.1f} {yeux_y + 26} {x:.1f} {yeux_y + 34} "
                          f"Q {x - sens * 6:.1f} {yeux_y + 26} {x:.1f} {yeux_y + 8} Z",
                          fill="#7fd3ff", stroke_width=3)
    elif humeur == "watching":
        out += chemin(f"M {fx - mw * 0.8:.1f} {my + 4} Q {fx:.1f} {my - 4} {fx + mw * 0.8:.1f} {my + 4}",
                      stroke_width=4.5)
    return out


def _accessoires_tete(p, vue, humeur):
    out = ""
    a = p.accessoires
    ca = p.couleur_accessoire
    if "moustache" in a and not vue.dos:
        x = vue.fx
        out += chemin(f"M {x:.1f} {R * 0.38} q {-14 * vue.sx:.1f} -8 {-24 * vue.sx:.1f} 4 "
                      f"q {12 * vue.sx:.1f} 6 {24 * vue.sx:.1f} -4 q {14 * vue.sx:.1f} -8 "
                      f"{24 * vue.sx:.1f} 4 q {-12 * vue.sx:.1f} 6 {-24 * vue.sx:.1f} -4 Z",
                      fill=p.cheveux, stroke_width=3.5)
    if "lunettes" in a and not vue.dos:
        ecart = R * 0.36 * vue.sx
        for sens in (-1, 1):
            out += ellipse(vue.fx + sens * ecart, R * 0.08, 15 * vue.sx + 2, 13, "#dff4ff",
                           stroke_width=4, fill_opacity=0.35)
        out += chemin(f"M {vue.fx - ecart + 15 * vue.sx:.1f} {R * 0.06} L "
                      f"{vue.fx + ecart - 15 * vue.sx:.1f} {R * 0.06}", stroke_width=4)
    if "bandeau" in a:
        out += chemin(f"M {-R * 0.98} {-R * 0.3} Q 0 {-R * 0.75} {R * 0.98} {-R * 0.3}",
                      stroke=TRAIT, stroke_width=16)
        out += chemin(f"M {-R * 0.98} {-R * 0.3} Q 0 {-R * 0.75} {R * 0.98} {-R * 0.3}",
                      stroke=ca, stroke_width=9)
    if "noeud" in a:
        x, y = R * 0.55, -R * 0.85
        out += svg.polygone([(x, y), (x - 24, y - 16), (x - 24, y + 16)], ca, stroke_width=4)
        out += svg.polygone([(x, y), (x + 24, y - 16), (x + 24, y + 16)], ca, stroke_width=4)
        out += cercle(x, y, 7, svg.eclaircit(ca, 0.2), stroke_width=4)
    if "casquette" in a:
        bord = -R * 0.2 if not vue.dos else R * 0.3  # from behind the cap comes down to the nape
        out += chemin(f"M {-R * 1.02} {bord} A {R * 1.02} {R * 1.02} 0 0 1 {R * 1.02} {bord} Z",
                      fill=ca, stroke_width=5)
        out += cercle(0, -R * 1.0, 6, svg.eclaircit(ca, 0.3), stroke_width=3.5)
        if not vue.dos:
            out += ellipse(vue.fx * 1.2, -R * 0.2, R * 0.75 * vue.sx + 6, R * 0.18, svg.assombrit(ca, 0.15),
                           stroke_width=5)
        else:  # the strap's opening at the back
            out += chemin(f"M {-R * 0.26} {R * 0.3} Q 0 {-R * 0.05} {R * 0.26} {R * 0.3} Z", fill=p.cheveux,
                          stroke_width=4)
    if "bonnet" in a:
        out += chemin(f"M {-R * 1.05} {-R * 0.15} A {R * 1.05} {R * 1.1} 0 0 1 {R * 1.05} {-R * 0.15} Z",
                      fill=ca, stroke_width=5)
        out += svg.rect(-R * 1.1, -R * 0.32, R * 2.2, R * 0.3, svg.eclaircit(ca, 0.45), rx=10, stroke_width=5)
        out += cercle(0, -R * 1.15, R * 0.2, svg.BLANC, stroke_width=4)
    if "casque_bain" in a:
        out += chemin(f"M {-R * 1.06} {R * 0.05} A {R * 1.06} {R * 1.08} 0 0 1 {R * 1.06} {R * 0.05} "
                      f"Q 0 {-R * 0.35} {-R * 1.06} {R * 0.05} Z", fill=ca, stroke_width=5)
        for x in (-0.5, 0.0, 0.5):
            out += cercle(R * x, -R * 0.6 + abs(x) * R * 0.25, 6, svg.eclaircit(ca, 0.5), stroke="none")
    if "toque" in a:
        out += svg.rect(-R * 0.8, -R * 1.0, R * 1.6, R * 0.45, svg.BLANC, rx=6, stroke_width=5)
        for x in (-0.5, 0.0, 0.5):
            out += cercle(R * x, -R * 1.25, R * 0.38, svg.BLANC, stroke_width=5)
        out += svg.rect(-R * 0.78, -R * 1.02, R * 1.56, R * 0.2, svg.BLANC, stroke="none")
    if "filet" in a:
        out += chemin(f"M {-R * 1.06} {-R * 0.05} A {R * 1.06} {R * 1.08} 0 0 1 {R * 1.06} {-R * 0.05} "
                      f"Q 0 {-R * 0.45} {-R * 1.06} {-R * 0.05} Z", fill=ca, stroke_width=5)
        for x in range(-3, 4):
            out += chemin(f"M {x * 14} {-R * 0.95 + abs(x) * 3} L {x * 14 + 6} {-R * 0.35}",
                          stroke=svg.assombrit(ca, 0.2), stroke_width=2)
    if "boucles_oreilles" in a:
        for sens in (-1, 1):
            if vue.dos or sens * vue.fx <= R * 0.3:
                out += cercle(sens * R * 0.96, R * 0.34, 5, "#ffd23f", stroke_width=3)
    return out


# Body ---------------------------------------------------------------------------------------------

def _torse_chemin(p, bas):
    e = R * (1.05 if p.adulte else 0.9)  # half the shoulders
    w = R * (0.95 if p.adulte else 0.8)   # half the waist
    return (f"M {-e * 0.45:.1f} {R * 0.85} Q {-e:.1f} {R * 0.9} {-e:.1f} {R * 1.45} "
            f"L {-w:.1f} {bas:.1f} L {w:.1f} {bas:.1f} L {e:.1f} {R * 1.45} "
            f"Q {e:.1f} {R * 0.9} {e * 0.45:.1f} {R * 0.85} Z")


def _torse(p, vue, bas):
    d = _torse_chemin(p, bas)
    out = chemin(d, fill=p.haut, stroke_width=5)
    if p.motif == "rayures":
        coupe = _id("torse")
        bandes = "".join(svg.rect(-100, y, 200, 9, p.motif_couleur, stroke="none")
                         for y in range(int(R * 1.1), int(bas), 20))
        out += f'<defs><clipPath id="{coupe}"><path d="{d}"/></clipPath></defs>'
        out += g(bandes, clip_path=f"url(#{coupe})")
        out += chemin(d, stroke_width=5)
    if "tablier" in p.accessoires:
        out += chemin(f"M {-R * 0.55} {R * 1.25} L {R * 0.55} {R * 1.25} L {R * 0.7} {bas} L {-R * 0.7} {bas} Z"
                      if not vue.dos else f"M {-R * 0.05} {R * 1.3} L {R * 0.05} {R * 1.3}",
                      fill=svg.BLANC if not vue.dos else "none", stroke_width=4 if not vue.dos else 0)
        if vue.dos:
            out += chemin(f"M {-R * 0.8} {R * 1.9} Q 0 {R * 2.0} {R * 0.8} {R * 1.9}", stroke=svg.BLANC,
                          stroke_width=8)
            out += svg.polygone([(0, R * 1.95), (-14, R * 1.8), (-14, R * 2.1)], svg.BLANC, stroke_width=3)
            out += svg.polygone([(0, R * 1.95), (14, R * 1.8), (14, R * 2.1)], svg.BLANC, stroke_width=3)
    if not vue.dos:
        x = vue.fx * 0.6
        if p.motif == "col" or p.adulte:
            out += svg.polygone([(x - 20, R * 0.86), (x, R * 1.18), (x - 2, R * 0.9)], p.motif_couleur, stroke_width=4)
            out += svg.polygone([(x + 20, R * 0.86), (x, R * 1.18), (x + 2, R * 0.9)], p.motif_couleur, stroke_width=4)
        else:
            out += chemin(f"M {x - 18:.1f} {R * 0.88} Q {x:.1f} {R * 1.12} {x + 18:.1f} {R * 0.88}",
                          stroke_width=4)
        if "cravate" in p.accessoires:
            out += svg.polygone([(x - 6, R * 1.08), (x + 6, R * 1.08), (x + 10, R * 1.75), (x, R * 1.9),
                                 (x - 10, R * 1.75)], p.couleur_accessoire, stroke_width=4)
    if "sifflet" in p.accessoires and not vue.dos:
        x = vue.fx * 0.6
        out += chemin(f"M {x - 22:.1f} {R * 0.9} Q {x:.1f} {R * 1.5} {x + 22:.1f} {R * 0.9}",
                      stroke="#ff4b4b", stroke_width=3)
        out += svg.rect(x - 9, R * 1.36, 22, 13, "#c9c6d8", rx=5, stroke_width=3.5)
    return out


def _main(x, y, p, r=13):
    return cercle(x, y, r, p.peau, stroke_width=4.5)


def _bras(p, vue, humeur, bas):
    """Sleeves and hands for the mood; the arms at rest hang at the sides."""
    e = R * (1.05 if p.adulte else 0.9)
    manche = svg.assombrit(p.haut, 0.08)
    out = ""

    def bras(x0, y0, x1, y1):
        d = f"M {x0:.1f} {y0:.1f} L {x1:.1f} {y1:.1f}"
        return chemin(d, stroke=TRAIT, stroke_width=30) + chemin(d, stroke=manche, stroke_width=21)

    if humeur == "bonus":  # hands waggling at the ears
        for sens in (-1, 1):
            xe, ye = sens * R * 1.28 + vue.fx * 0.5, -R * 0.05
            out += bras(sens * e * 0.85, R * 1.2, xe, ye + 22)
            out += _main(xe, ye, p, 15)
            for k in range(3):
                out += chemin(f"M {xe + sens * 6:.1f} {ye - 10 + k * 8:.1f} l {sens * 14:.1f} {-6 + k * 4:.1f}",
                              stroke_width=4.5)
    elif humeur == "malus":  # hands together under the chin
        x = vue.fx * 0.7
        out += bras(-e * 0.8, R * 1.25, x - 10, R * 1.1)
        out += bras(e * 0.8, R * 1.25, x + 10, R * 1.1)
        out += ellipse(x, R * 0.98, 13, 19, p.peau, stroke_width=4.5)
        out += chemin(f"M {x:.1f} {R * 0.8} L {x:.1f} {R * 1.16}", stroke_width=3)
    elif humeur == "hitBonus" or humeur == "hitMalus":  # flung up
        for sens in (-1, 1):
            xe, ye = sens * R * 1.45, -R * 0.6
            out += bras(sens * e * 0.85, R * 1.2, xe, ye + 14)
            out += _main(xe, ye, p, 14)
    elif humeur == "watching" and p.adulte:  # arms crossed
        y = R * 1.55
        out += chemin(f"M {-e * 0.95:.1f} {R * 1.2} Q {-e:.1f} {y:.1f} {-e * 0.2:.1f} {y + 6:.1f} "
                      f"L {e * 0.55:.1f} {y - 6:.1f}", stroke=TRAIT, stroke_width=32)
        out += chemin(f"M {-e * 0.95:.1f} {R * 1.2} Q {-e:.1f} {y:.1f} {-e * 0.2:.1f} {y + 6:.1f} "
                      f"L {e * 0.55:.1f} {y - 6:.1f}", stroke=manche, stroke_width=23)
        out += chemin(f"M {e * 0.95:.1f} {R * 1.2} Q {e:.1f} {y + 10:.1f} {e * 0.2:.1f} {y + 14:.1f} "
                      f"L {-e * 0.55:.1f} {y + 6:.1f}", stroke=TRAIT, stroke_width=32)
        out += chemin(f"M {e * 0.95:.1f} {R * 1.2} Q {e:.1f} {y + 10:.1f} {e * 0.2:.1f} {y + 14:.1f} "
                      f"L {-e * 0.55:.1f} {y + 6:.1f}", stroke=manche, stroke_width=23)
        out += _main(e * 0.62, y - 8, p, 12) + _main(-e * 0.62, y + 4, p, 12)
    else:  # at rest
        for sens in (-1, 1):
            x0 = sens * e * 0.92
            out += bras(x0, R * 1.2, x0 + sens * 8, bas - 18)
            out += _main(x0 + sens * 8, bas - 12, p, 13)
    return out


def _jambes(p, haut, pied):
    out = ""
    if p.jupe:
        out += chemin(f"M {-R * 0.75} {haut} L {R * 0.75} {haut} L {R * 1.0} {haut + R * 0.7} "
                      f"L {-R * 1.0} {haut + R * 0.7} Z", fill=p.bas, stroke_width=5)
        for sens in (-1, 1):
            x = sens * R * 0.35
            out += chemin(f"M {x} {haut + R * 0.7} L {x} {pied - 10}", stroke=TRAIT, stroke_width=20)
            out += chemin(f"M {x} {haut + R * 0.7} L {x} {pied - 10}", stroke=p.peau, stroke_width=12)
    else:
        for sens in (-1, 1):
            x = sens * R * 0.4
            out += chemin(f"M {x} {haut} L {x} {pied - 10}", stroke=TRAIT, stroke_width=36)
            out += chemin(f"M {x} {haut} L {x} {pied - 10}", stroke=p.bas, stroke_width=27)
    for sens in (-1, 1):
        out += ellipse(sens * R * 0.45, pied - 6, R * 0.36, R * 0.17, p.chaussures, stroke_width=5)
    return out


# The whole drawing ----------------------------------------------------------------------------------

def dessine_personne(p, pose, entier=False, pied=None, bas=None):
    """A person in a pose, in their own units (head radius 50 at (0, 0)).

    entier: the whole figure, feet at `pied` (default 4.6 head radii for a child, 5.6 for an adult).
    Otherwise a bust down to `bas` (default 2.3 head radii), for someone seated behind something.
    """
    from .etats import Pose  # noqa: F401  (a Pose is what is expected)
    vue = _vue(pose.tour)
    humeur = _humeur(pose)
    if humeur == "warning":
        vue = _Vue(dos=False, fx=R * 0.78, sx=0.35, rx=R * 0.42)
    if entier:
        pied = pied if pied is not None else R * (5.6 if p.adulte else 4.6)
        taille = R * (3.1 if p.adulte else 2.55)
    else:
        taille = bas if bas is not None else R * 2.3
    out = ""
    long_derriere = p.coiffure in ("long", "frange")
    if entier:
        out += _jambes(p, taille - 8, pied)
    if not (vue.dos and long_derriere):
        out += _cheveux_derriere(p, vue)
    elif p.coiffure == "couettes":
        out += _cheveux_derriere(p, vue)
    if humeur not in ("bonus", "hitBonus", "hitMalus") and not (humeur == "watching" and p.adulte) \
            and humeur != "malus":
        out += _bras(p, vue, humeur, taille)
    out += _torse(p, vue, taille)
    if vue.dos and long_derriere:
        out += _cheveux_derriere(p, vue)  # over the back, under the head
    # neck, ears and head
    out += svg.rect(-13, R * 0.7, 26, 24, p.peau, rx=6, stroke_width=4)
    for sens in (-1, 1):
        if vue.dos or sens * vue.fx <= R * 0.3:
            out += cercle(sens * R * 0.97, R * 0.18, 12, p.peau, stroke_width=4.5)
    out += cercle(0, 0, R, p.peau, stroke_width=5)
    if not vue.dos:
        out += _visage(p, vue, humeur)
    if "barbe" in p.accessoires and not vue.dos:
        out += chemin(f"M {vue.fx - R * 0.62:.1f} {R * 0.35} Q {vue.fx:.1f} {R * 1.25} "
                      f"{vue.fx + R * 0.62:.1f} {R * 0.35} Q {vue.fx:.1f} {R * 0.75} "
                      f"{vue.fx - R * 0.62:.1f} {R * 0.35} Z", fill=p.cheveux, stroke_width=4)
    out += _cheveux_dessus(p, vue)
    out += _accessoires_tete(p, vue, humeur)
    if humeur in ("bonus", "hitBonus", "hitMalus", "malus") or (humeur == "watching" and p.adulte):
        out += _bras(p, vue, humeur, taille)
    return out


def place(x, y, echelle, contenu):
    """Puts a drawing made in the person's units with its head centre at (x, y)."""
    return svg.translate(x, y, contenu, echelle=echelle)
