"""The farmyard shared by the geese and the pigs: sky, the red barn, the fence and the meadow."""
from .gens import *


def ciel_et_grange(defs_extra=""):
    defs = (degrade_v("ciel", (0, "#6fcfff"), (1, "#d8f6ff"))
            + degrade_v("pre", (0, "#86d860"), (1, "#4fae44"))
            + degrade_r("soleil", (0, "#fff7c0"), (0.7, "#ffd23f"), (1, "#ffb52e")) + defs_extra)
    c = ['<rect width="720" height="1280" fill="url(#pre)"/>',
         '<rect width="720" height="190" fill="url(#ciel)"/>',
         f'<circle cx="620" cy="70" r="40" fill="url(#soleil)" {trait(5)}/>',
         '<g fill="#ffffff" opacity="0.9"><path d="M 90 80 q 0 -22 26 -22 q 8 -20 34 -14 q 20 -12 34 8 q 26 0 24 28 Z"/>'
         '<path d="M 380 56 q 0 -16 20 -16 q 6 -14 26 -10 q 16 -8 24 6 q 20 0 18 20 Z"/></g>',
         f'<path d="M -10 196 Q 180 150 360 180 Q 540 150 730 190 V 230 H -10 Z" fill="#9bdc72" {trait(5)}/>']
    # the barn, on the horizon, between the top row of animals
    c.append(f'<g {trait(5)}>'
             '<path d="M 250 190 V 120 L 300 80 H 420 L 470 120 V 190 Z" fill="#e5483f"/>'
             '<path d="M 240 124 L 300 74 H 420 L 480 124" fill="none" stroke="#ffffff" stroke-width="12"/>'
             '<path d="M 240 124 L 300 74 H 420 L 480 124" fill="none"/>'
             '<rect x="322" y="130" width="76" height="60" fill="#b83530"/>'
             '<path d="M 322 130 L 398 190 M 398 130 L 322 190" stroke="#ffffff" stroke-width="6"/>'
             '<rect x="322" y="130" width="76" height="60" fill="none"/>'
             '<rect x="344" y="92" width="32" height="24" fill="#ffd23f"/></g>')
    return defs, c


def cloture(y, x0=-10, x1=730, pas=60):
    """A white wooden fence along y (its posts stand on y)."""
    c = [f'<g {trait(4)}>']
    c.append(f'<rect x="{x0}" y="{y - 52}" width="{x1 - x0}" height="12" fill="#fff4e0"/>')
    c.append(f'<rect x="{x0}" y="{y - 28}" width="{x1 - x0}" height="12" fill="#fff4e0"/>')
    x = x0 + 20
    while x < x1:
        c.append(f'<path d="M {x - 9} {y} V {y - 62} L {x} {y - 72} L {x + 9} {y - 62} V {y} Z" fill="#ffffff"/>')
        x += pas
    c.append('</g>')
    return "".join(c)


def touffes(points, couleur="#3f8f3a"):
    return (f'<g fill="none" stroke="{couleur}" stroke-width="5" stroke-linecap="round">' + "".join(
        f'<path d="M {x} {y} l -6 -16 M {x} {y} l 0 -20 M {x} {y} l 7 -15"/>' for x, y in points) + '</g>')


def fleurs(points):
    return (f'<g {trait(3)}>' + "".join(
        f'<circle cx="{x}" cy="{y}" r="9" fill="{col}"/><circle cx="{x}" cy="{y}" r="3.5" fill="#ffd23f"/>'
        for x, y, col in points) + '</g>')
