"""Level "mare": the pond, three kinds of frogs on their lily pads, two rows of them."""
from dessin import Planche, etats, svg
import math

from dessin.gens import *

planche = Planche()


def _roseaux(x, y, k=1.0, miroir=False):
    """A clump of reeds and two bulrushes standing in the water at (x, y)."""
    sg = -1 if miroir else 1
    c = [f'<g {trait(4)}>']
    for dx, h, pen in [(-14, 96, -10), (14, 110, 12)]:
        tx, ty = x + sg * (dx + pen) * k, y - h * k
        c.append(f'<path d="M {x + sg * dx * k} {y} Q {x + sg * dx * k} {y - h * k * 0.6} {tx} {ty}" fill="none" stroke="#3f8f3a" stroke-width="5"/>'
                 f'<rect x="{tx - 8 * k}" y="{ty - 10 * k}" width="{16 * k}" height="{40 * k}" rx="{8 * k}" fill="#9a5b2e" transform="rotate({sg * pen / 2} {tx} {ty})"/>')
    for dx, h, pen in [(-30, 70, -24), (0, 90, 4), (28, 64, 26), (-8, 56, -30)]:
        c.append(f'<path d="M {x + sg * (dx - 5) * k} {y} Q {x + sg * dx * k} {y - h * k * 0.7} {x + sg * (dx + pen) * k} {y - h * k} '
                 f'Q {x + sg * (dx + 6) * k} {y - h * k * 0.5} {x + sg * (dx + 6) * k} {y} Z" fill="#5fbf4a"/>')
    c.append('</g>')
    return "".join(c)


def _nenuphar_decor(x, y, r, fleur=None):
    s = (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.36}" fill="#4fae44" {trait(4)}/>'
         f'<path d="M {x} {y} L {x + r * 0.55} {y - r * 0.3} Q {x + r * 0.65} {y - r * 0.05} {x + r * 0.6} {y + r * 0.1} Z" fill="#3a8f3a" {trait(3)}/>')
    if fleur:
        s += (f'<g {trait(3)}><path d="M {x - 10} {y - 2} l 10 -18 l 10 18 Z M {x - 18} {y} l 6 -14 l 12 10 Z M {x + 18} {y} l -6 -14 l -12 10 Z" fill="{fleur}"/>'
              f'<circle cx="{x}" cy="{y - 4}" r="4" fill="#ffd23f"/></g>')
    return s


def decor():
    defs = (degrade_v("ciel", (0, "#7fd6ff"), (1, "#d4f4ff"))
            + degrade_v("eau", (0, "#3aa6c8"), (1, "#2a7fae"))
            + degrade_v("herbe", (0, "#7ad45a"), (1, "#4fae44")))
    c = ['<rect width="720" height="1280" fill="url(#herbe)"/>',
         '<rect width="720" height="200" fill="url(#ciel)"/>']
    # far trees and a hill on the horizon
    c.append(f'<path d="M -10 200 Q 120 120 260 170 Q 400 100 560 160 Q 650 130 730 170 V 210 H -10 Z" fill="#8fd470" {trait(5)}/>')
    c.append(f'<g {trait(4)}>' + "".join(
        f'<path d="M {x} 180 V 150" fill="none"/><circle cx="{x}" cy="{138 - h}" r="{24 + h}" fill="#5fbf4a"/>'
        for x, h in [(80, 4), (150, -2), (600, 6), (660, 0)]) + '</g>')
    # the pond, wide, with a soft bank
    c.append(f'<path d="M -20 236 Q 120 196 360 210 Q 600 196 740 240 V 790 Q 600 850 360 836 Q 120 850 -20 800 Z" fill="#c8a26a" {trait(5)}/>')
    c.append(f'<path d="M -20 252 Q 120 214 360 226 Q 600 214 740 256 V 776 Q 600 832 360 820 Q 120 832 -20 786 Z" fill="url(#eau)" {trait(4)}/>')
    c.append('<g fill="none" stroke="#bfefff" stroke-width="4" stroke-linecap="round" opacity="0.7">'
             + "".join(f'<path d="{vague(x, x + 50, y, 4, 26)}"/>' for x, y in
                       [(240, 280), (470, 300), (60, 430), (230, 460), (440, 470), (620, 440), (200, 740), (440, 760), (30, 700), (600, 770)])
             + '</g>')
    # reflections of the sky, lily pads in the free water, reeds on the banks
    c.append('<g fill="#ffffff" opacity="0.18"><ellipse cx="200" cy="470" rx="120" ry="14"/><ellipse cx="520" cy="500" rx="100" ry="12"/></g>')
    c.append(_nenuphar_decor(250, 436, 34, "#ff9fc4") + _nenuphar_decor(470, 470, 28) + _nenuphar_decor(140, 770, 30, "#ffffff")
             + _nenuphar_decor(420, 792, 26) + _nenuphar_decor(620, 460, 24, "#ff9fc4"))
    c.append(_roseaux(26, 340, 1.0) + _roseaux(700, 350, 1.1, miroir=True) + _roseaux(30, 800, 1.1) + _roseaux(690, 810, 0.9, miroir=True))
    # a stone on the bank with a snail
    c.append(f'<g {trait(4)}><ellipse cx="600" cy="852" rx="44" ry="20" fill="#b9b1a6"/>'
             '<path d="M 566 846 Q 600 830 630 842" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/></g>')
    c.append(f'<g {trait(3)}><path d="M 440 110 L 500 100" fill="none" stroke-width="5"/>'
             '<ellipse cx="455" cy="96" rx="16" ry="6" fill="#bff0ff" opacity="0.9"/><ellipse cx="470" cy="114" rx="16" ry="6" fill="#bff0ff" opacity="0.9"/>'
             '<circle cx="502" cy="100" r="5" fill="#3fa3ff"/></g>')
    # grass tufts and flowers in the meadow under the slingshot
    c.append('<g fill="none" stroke="#3f8f3a" stroke-width="5" stroke-linecap="round">' + "".join(
        f'<path d="M {x} {y} l -6 -16 M {x} {y} l 0 -20 M {x} {y} l 7 -15"/>'
        for x, y in [(60, 900), (200, 960), (640, 920), (420, 880), (120, 1100), (560, 1160), (300, 1240), (680, 1060), (30, 1200)]) + '</g>')
    c.append(f'<g {trait(3)}>' + "".join(
        f'<circle cx="{x}" cy="{y}" r="9" fill="{col}"/><circle cx="{x}" cy="{y}" r="3.5" fill="#ffd23f"/>'
        for x, y, col in [(100, 940, '#ffffff'), (620, 990, '#ff9fc4'), (520, 1230, '#ffffff'), (40, 1050, '#ffd0f0'), (250, 1190, '#ff9fc4'), (700, 1210, '#ffffff')]) + '</g>')
    return svg.document(720, 1280, "\n".join(c), defs)


GRENOUILLES = {
    "grenouille1": dict(peau="#6fd04a", ventre="#d6f5a0", tache=None, accessoire="couronne"),
    "grenouille2": dict(peau="#c6dc3a", ventre="#fff3b0", tache="#8aa52a", accessoire=None),
    "grenouille3": dict(peau="#3fc4b4", ventre="#c8f5ee", tache="#2a8f8a", accessoire="fleur"),
}


def _nenuphar():
    return (f'<ellipse cx="85" cy="130" rx="80" ry="18" fill="#4fae44" {trait(4)}/>'
            f'<path d="M 85 130 L 130 116 Q 140 124 132 132 Z" fill="#3a8f3a" {trait(3)}/>'
            '<path d="M 30 128 Q 60 120 84 128" fill="none" stroke="#7fd06a" stroke-width="3" stroke-linecap="round"/>')


def _grenouille(g, cy, rx, ry, expr, bras_haut=False, langue=False, regard=(0, 0), jointes=False):
    """A frog whose body is centred on (85, cy), rx by ry; its feet on the pad (y 128)."""
    c, v = g["peau"], g["ventre"]
    s = []
    # back legs folded either side, front feet on the pad
    for sgn in (-1, 1):
        s.append(f'<ellipse cx="{85 + sgn * rx * 0.85}" cy="{cy + ry * 0.55}" rx="{rx * 0.45}" ry="{ry * 0.5}" fill="{c}" {trait(4)}/>')
        s.append(f'<ellipse cx="{85 + sgn * rx * 1.05}" cy="126" rx="{rx * 0.32}" ry="6" fill="{c}" {trait(3.5)}/>')
    s.append(f'<ellipse cx="85" cy="{cy}" rx="{rx}" ry="{ry}" fill="{c}" {trait(4.5)}/>')
    s.append(f'<ellipse cx="85" cy="{cy + ry * 0.35}" rx="{rx * 0.62}" ry="{ry * 0.55}" fill="{v}"/>')
    if g["tache"]:
        s.append("".join(f'<circle cx="{85 + dx * rx}" cy="{cy + dy * ry}" r="{rx * 0.1}" fill="{g["tache"]}"/>'
                         for dx, dy in [(-0.7, -0.2), (0.65, -0.35), (0.75, 0.15), (-0.5, -0.55)]))
    # arms
    for sgn in (-1, 1):
        if jointes:
            continue
        if bras_haut:
            d = f"M {85 + sgn * rx * 0.6} {cy + ry * 0.1} Q {85 + sgn * rx * 1.2} {cy - ry * 0.2} {85 + sgn * rx * 1.15} {cy - ry * 0.8}"
            s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="15" stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="{c}" stroke-width="8" stroke-linecap="round"/>'
                     f'<circle cx="{85 + sgn * rx * 1.15}" cy="{cy - ry * 0.85}" r="7" fill="{c}" {trait(3.5)}/>')
        else:
            d = f"M {85 + sgn * rx * 0.45} {cy + ry * 0.3} L {85 + sgn * rx * 0.5} 124"
            s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="15" stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="{c}" stroke-width="8" stroke-linecap="round"/>')
    if jointes:
        for sgn in (-1, 1):
            d = f"M {85 + sgn * rx * 0.55} {cy + ry * 0.5} Q {85 + sgn * rx * 0.3} {cy + ry * 0.9} 85 {cy + ry * 0.45}"
            s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="15" stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="{c}" stroke-width="8" stroke-linecap="round"/>')
    # eyes on top of the head
    ey = cy - ry * 0.85
    for sgn in (-1, 1):
        ex = 85 + sgn * rx * 0.5
        s.append(f'<circle cx="{ex}" cy="{ey}" r="{rx * 0.34}" fill="{c}" {trait(4)}/>')
        if expr == "doux":
            s.append(f'<path d="M {ex - rx * 0.2} {ey + 3} Q {ex} {ey - rx * 0.2} {ex + rx * 0.2} {ey + 3}" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round"/>')
        elif expr in ("dort",):
            s.append(f'<path d="M {ex - rx * 0.2} {ey + 2} Q {ex} {ey + rx * 0.14} {ex + rx * 0.2} {ey + 2}" fill="none" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>')
        elif expr == "etourdi":
            k = rx * 0.14
            s.append(f'<circle cx="{ex}" cy="{ey}" r="{rx * 0.24}" fill="#ffffff" {trait(3)}/>'
                     f'<path d="M {ex - k} {ey - k} L {ex + k} {ey + k} M {ex + k} {ey - k} L {ex - k} {ey + k}" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>')
        elif expr == "aie":
            k = rx * 0.14
            s.append(f'<path d="M {ex - sgn * k} {ey - k} L {ex + sgn * k} {ey} L {ex - sgn * k} {ey + k}" fill="none" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
        else:
            s.append(f'<circle cx="{ex}" cy="{ey}" r="{rx * 0.24}" fill="#ffffff" {trait(3)}/>'
                     f'<circle cx="{ex + regard[0] * 3}" cy="{ey + 1 + regard[1] * 3}" r="{rx * 0.12}" fill="{ENCRE}"/>'
                     f'<circle cx="{ex + regard[0] * 3 - 2}" cy="{ey - 2 + regard[1] * 3}" r="{rx * 0.045}" fill="#ffffff"/>')
            if expr == "fache":
                s.append(f'<path d="M {ex - sgn * rx * 0.3} {ey - rx * 0.3} L {ex + sgn * rx * 0.25} {ey - rx * 0.08}" stroke="{ENCRE}" stroke-width="5" stroke-linecap="round"/>')
    # mouth
    my = cy - ry * 0.15
    if expr == "rieur":
        s.append(f'<path d="M {85 - rx * 0.55} {my} Q 85 {my + ry * 0.7} {85 + rx * 0.55} {my} Z" fill="#8a2a3a" {trait(3.5)}/>')
        if langue:
            s.append(f'<path d="M 80 {my + ry * 0.2} Q 86 {my + ry * 0.95} 96 {my + ry * 0.7} Q 98 {my + ry * 0.3} 92 {my + ry * 0.2} Z" fill="#ff7f9f" {trait(3)}/>')
    elif expr == "fache":
        s.append(f'<path d="M {85 - rx * 0.4} {my + ry * 0.25} Q 85 {my - ry * 0.1} {85 + rx * 0.4} {my + ry * 0.25}" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round"/>'
                 f'<ellipse cx="{85 - rx * 0.75}" cy="{my + ry * 0.2}" rx="{rx * 0.2}" ry="{ry * 0.2}" fill="#ff8f8f" opacity="0.6"/>'
                 f'<ellipse cx="{85 + rx * 0.75}" cy="{my + ry * 0.2}" rx="{rx * 0.2}" ry="{ry * 0.2}" fill="#ff8f8f" opacity="0.6"/>')
    elif expr == "doux":
        s.append(f'<path d="M {85 - rx * 0.25} {my + 2} Q 85 {my + ry * 0.35} {85 + rx * 0.25} {my + 2}" fill="#ff8fa0" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>'
                 f'<ellipse cx="{85 - rx * 0.7}" cy="{my + ry * 0.1}" rx="{rx * 0.16}" ry="{ry * 0.16}" fill="#ff8fa0" opacity="0.8"/>'
                 f'<ellipse cx="{85 + rx * 0.7}" cy="{my + ry * 0.1}" rx="{rx * 0.16}" ry="{ry * 0.16}" fill="#ff8fa0" opacity="0.8"/>')
    elif expr in ("etourdi", "aie"):
        s.append(f'<ellipse cx="85" cy="{my + ry * 0.2}" rx="{rx * 0.16}" ry="{ry * 0.2}" fill="#8a2a3a" {trait(3)}/>')
    else:
        s.append(f'<path d="M {85 - rx * 0.5} {my} Q 85 {my + ry * 0.3} {85 + rx * 0.5} {my}" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round"/>')
    if jointes:
        s.append(mains_jointes(85, cy + ry * 0.62, 9, c))
    # accessory on the head
    top = ey - rx * 0.3
    if g["accessoire"] == "couronne":
        s.append(f'<path d="M 72 {top + 4} L 70 {top - 14} L 78 {top - 6} L 85 {top - 18} L 92 {top - 6} L 100 {top - 14} L 98 {top + 4} Z" fill="#ffd23f" {trait(3.5)}/>')
    elif g["accessoire"] == "fleur":
        fx, fy = 85 + rx * 0.5 + rx * 0.28, ey - rx * 0.28
        s.append("".join(f'<circle cx="{fx + 7 * math.cos(math.radians(a)):.1f}" cy="{fy + 7 * math.sin(math.radians(a)):.1f}" r="5.5" fill="#ff9fc4" {trait(2.5)}/>' for a in range(0, 360, 72))
                 + f'<circle cx="{fx}" cy="{fy}" r="4" fill="#ffd23f" {trait(2.5)}/>')
    return "".join(s)


def dessins_grenouille(nom):
    g = GRENOUILLES[nom]

    def dessins(cle, pose):
        s = [_nenuphar()]
        if cle == "defaut":
            s.append(_grenouille(g, 100, 44, 26, "dort"))
        elif cle == "bonus":
            s.append(_grenouille(g, 78, 48, 44, "rieur", bras_haut=True, langue=True))
        elif cle == "bonusTouche":
            s.insert(0, svg.eclat(85, 60, 62, fill="#b6f5a0"))
            s.append(_grenouille(g, 78, 48, 44, "etourdi"))
            s.append(etoiles_etourdi(85, 22, 36))
        elif cle == "malus":
            s.append(_grenouille(g, 108, 42, 20, "doux", jointes=True))
        else:
            s.insert(0, svg.eclat(85, 100, 48, fill="#ffb3b3"))
            s.append(_grenouille(g, 110, 40, 18, "aie"))
            s.append(etoiles_etourdi(85, 80, 30))
        return "".join(s)
    return dessins


planche.bitmap("mare", decor())
for nom in GRENOUILLES:
    etats.cible_standard(planche, "mare", nom, 170, 150, dessine_cible(dessins_grenouille(nom), (85, 140)),
                         badge=lambda pose: (149, 21) if pose.humeur == "bonus" else (145, 64))  # the malus frog crouches
planche.termine()
