"""Cartoon faces for animals and anything else with eyes, in the moods of the target states
(see etats.Pose): the same reading as the people's faces, so every level speaks one language.

    humeur(pose) -> "idle", "bonus", "malus", "hitBonus", "hitMalus", "watching" or "warning"
    yeux(cx, cy, ecart, r, humeur)   two eyes centred on (cx, cy), `ecart` apart, of size r
    bouche(cx, cy, w, humeur)        the mouth, w wide (tongue out for a bonus, and so on)
    larmes(cx, cy, ecart, r)         tears under the eyes (a hit in malus)
"""

from . import svg
from .svg import TRAIT, chemin, cercle, ellipse


def humeur(pose):
    if pose.pret:
        return "warning"
    if pose.surveille:
        return "watching"
    if pose.humeur and pose.tour >= 0.6:
        if pose.touche:
            return "hitBonus" if pose.humeur == "bonus" else "hitMalus"
        return pose.humeur
    return "idle"


def _oeil(x, y, r, h, cote, blanc=True):
    w = max(3, r * 0.45)
    if h == "malus":
        return chemin(f"M {x - r:.1f} {y + r * 0.2:.1f} Q {x:.1f} {y - r:.1f} {x + r:.1f} {y + r * 0.2:.1f}",
                      stroke_width=w)
    if h == "hitBonus":
        return chemin(f"M {x:.1f} {y:.1f} m {-r * 0.2:.1f} 0 a {r * 0.3:.1f} {r * 0.3:.1f} 0 1 1 {r * 0.4:.1f} "
                      f"{r * 0.1:.1f} a {r * 0.6:.1f} {r * 0.6:.1f} 0 1 1 {-r * 0.9:.1f} {-r * 0.2:.1f} "
                      f"a {r * 0.9:.1f} {r * 0.9:.1f} 0 1 1 {r * 1.4:.1f} {r * 0.4:.1f}", stroke_width=w * 0.8)
    if h == "hitMalus":
        s = 1 if cote < 0 else -1
        return chemin(f"M {x - s * r:.1f} {y - r * 0.6:.1f} L {x + s * r * 0.8:.1f} {y:.1f} "
                      f"L {x - s * r:.1f} {y + r * 0.6:.1f}", stroke_width=w)
    if h == "bonus" and cote > 0:
        return chemin(f"M {x - r:.1f} {y:.1f} Q {x:.1f} {y + r * 0.6:.1f} {x + r:.1f} {y:.1f}", stroke_width=w)
    if h == "watching":
        return (ellipse(x, y, r * 1.3, r * 1.5, svg.BLANC, stroke_width=w * 0.8)
                + ellipse(x, y + r * 0.1, r * 0.65, r * 0.8, TRAIT, stroke="none")
                + cercle(x - r * 0.25, y - r * 0.3, r * 0.22, svg.BLANC, stroke="none"))
    out = ""
    if blanc:
        out += ellipse(x, y, r * 1.05, r * 1.25, svg.BLANC, stroke_width=w * 0.7)
        out += ellipse(x, y + r * 0.15, r * 0.6, r * 0.8, TRAIT, stroke="none")
    else:
        out += ellipse(x, y, r * 0.75, r, TRAIT, stroke="none")
    out += cercle(x - r * 0.2, y - r * 0.25, r * 0.25, svg.BLANC, stroke="none")
    return out


def yeux(cx, cy, ecart, r, h, blanc=True):
    out = ""
    for cote in (-1, 1):
        out += _oeil(cx + cote * ecart / 2, cy, r, h, cote, blanc)
    if h == "watching":
        for cote in (-1, 1):
            x = cx + cote * ecart / 2
            out += chemin(f"M {x - cote * r * 1.4:.1f} {cy - r * 2.2:.1f} L {x + cote * r * 1.1:.1f} {cy - r * 1.4:.1f}",
                          stroke_width=max(3, r * 0.55))
    if h == "bonus":
        x = cx - ecart / 2
        out += chemin(f"M {x - r:.1f} {cy - r * 1.8:.1f} Q {x:.1f} {cy - r * 2.5:.1f} {x + r:.1f} {cy - r * 1.7:.1f}",
                      stroke_width=max(3, r * 0.4))
    return out


def bouche(cx, cy, w, h):
    t = max(3, w * 0.14)
    if h == "bonus":
        return (chemin(f"M {cx - w * 0.6:.1f} {cy - w * 0.15:.1f} Q {cx:.1f} {cy + w * 0.45:.1f} "
                       f"{cx + w * 0.6:.1f} {cy - w * 0.15:.1f} Z", fill="#7a1f3d", stroke_width=t)
                + chemin(f"M {cx - w * 0.28:.1f} {cy + w * 0.05:.1f} Q {cx - w * 0.3:.1f} {cy + w * 0.75:.1f} "
                         f"{cx:.1f} {cy + w * 0.75:.1f} Q {cx + w * 0.3:.1f} {cy + w * 0.75:.1f} "
                         f"{cx + w * 0.28:.1f} {cy + w * 0.05:.1f} Z", fill="#ff6f91", stroke_width=t))
    if h == "malus":
        return chemin(f"M {cx - w * 0.5:.1f} {cy - w * 0.1:.1f} Q {cx:.1f} {cy + w * 0.5:.1f} "
                      f"{cx + w * 0.5:.1f} {cy - w * 0.1:.1f} Z", fill="#ffffff", stroke_width=t)
    if h == "hitBonus":
        return ellipse(cx, cy + w * 0.1, w * 0.28, w * 0.34, "#7a1f3d", stroke_width=t)
    if h == "hitMalus":
        return chemin(f"M {cx - w * 0.5:.1f} {cy + w * 0.2:.1f} q {w * 0.25:.1f} {-w * 0.3:.1f} {w * 0.5:.1f} 0 "
                      f"q {w * 0.25:.1f} {-w * 0.3:.1f} {w * 0.5:.1f} 0", stroke_width=t)
    if h == "watching":
        return chemin(f"M {cx - w * 0.4:.1f} {cy + w * 0.15:.1f} Q {cx:.1f} {cy - w * 0.1:.1f} "
                      f"{cx + w * 0.4:.1f} {cy + w * 0.15:.1f}", stroke_width=t)
    if h == "warning":
        return chemin(f"M {cx - w * 0.25:.1f} {cy:.1f} L {cx + w * 0.25:.1f} {cy:.1f}", stroke_width=t)
    return chemin(f"M {cx - w * 0.45:.1f} {cy - w * 0.1:.1f} Q {cx:.1f} {cy + w * 0.3:.1f} "
                  f"{cx + w * 0.45:.1f} {cy - w * 0.1:.1f}", stroke_width=t)


def larmes(cx, cy, ecart, r):
    out = ""
    for cote in (-1, 1):
        x = cx + cote * ecart / 2
        out += chemin(f"M {x:.1f} {cy + r * 0.8:.1f} Q {x + cote * r * 0.8:.1f} {cy + r * 2.6:.1f} {x:.1f} "
                      f"{cy + r * 3.2:.1f} Q {x - cote * r * 0.8:.1f} {cy + r * 2.6:.1f} {x:.1f} {cy + r * 0.8:.1f} Z",
                      fill="#7fd3ff", stroke_width=max(2.5, r * 0.35))
    return out


def joues(cx, cy, ecart, r, opacite=0.55):
    return "".join(ellipse(cx + c * ecart / 2, cy, r, r * 0.65, "#ff8f9a", stroke="none", opacity=opacite)
                   for c in (-1, 1))


def face(cx, cy, echelle, h, joue=True, blanc=True):
    """A whole face (eyes, cheeks, mouth) at a scale where 1 is a face about 60 wide."""
    k = echelle
    out = ""
    if joue:
        out += joues(cx, cy + 14 * k, 44 * k, 8 * k, 0.85 if h in ("malus", "hitMalus") else 0.55)
    out += yeux(cx, cy, 30 * k, 7 * k, h, blanc)
    out += bouche(cx, cy + 20 * k, 22 * k, h)
    if h == "hitMalus":
        out += larmes(cx, cy, 30 * k, 7 * k)
    return out
