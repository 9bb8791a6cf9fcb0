"""Level "oies": the farm meadow and three geese, two rows of them."""
from dessin import Planche, etats, svg
from dessin.gens import *

planche = Planche()
from dessin.ferme import ciel_et_grange, cloture, touffes, fleurs


def decor():
    defs, c = ciel_et_grange()
    c.append(cloture(232))
    # a trough and a small pond between the rows, a path down to the slingshot
    c.append('<path d="M 270 1280 Q 320 1000 330 760 Q 336 420 346 236 H 376 Q 392 420 400 760 Q 410 1000 470 1280 Z" fill="#e3c27e" opacity="0.75"/>')
    c.append(f'<g {trait(5)}><ellipse cx="610" cy="460" rx="92" ry="32" fill="#4fb9e0"/>'
             '<path d="M 560 456 q 14 -6 28 0 M 620 468 q 14 -6 28 0" fill="none" stroke="#ffffff" stroke-width="4"/></g>')
    c.append(f'<g {trait(5)}><path d="M 230 470 H 330 L 320 500 H 240 Z" fill="#b9773b"/>'
             '<path d="M 236 472 H 324" stroke="#ffd23f" stroke-width="6"/>'
             '<path d="M 230 470 H 330" fill="none"/></g>')
    c.append('<g fill="#ffd23f" stroke="#2a1a4a" stroke-width="2">' + "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="4" ry="2.5"/>' for x, y in
        [(180, 480), (200, 470), (350, 490), (370, 476), (120, 800), (160, 830), (560, 820), (600, 850), (380, 840), (420, 820)]) + '</g>')
    c.append(touffes([(60, 900), (200, 960), (640, 920), (560, 1160), (120, 1100), (680, 1060), (30, 1200), (600, 300), (140, 300), (700, 760), (40, 780)]))
    c.append(fleurs([(100, 940, '#ffffff'), (620, 990, '#ff9fc4'), (520, 1230, '#ffffff'), (40, 1050, '#ffd0f0'),
                     (250, 1190, '#ff9fc4'), (700, 1210, '#ffffff'), (480, 300, '#ffffff'), (90, 470, '#ff9fc4')]))
    return svg.document(720, 1280, "\n".join(c), defs)


OIES = {
    "oie1": dict(plume="#ffffff", aile="#e6e9f2", accessoire=("noeud", "#3fa3ff")),
    "oie2": dict(plume="#c9c6cf", aile="#9a94a6", accessoire=None),
    "oie3": dict(plume="#fff4dc", aile="#f0dfbd", accessoire=("foulard", "#ff8fc0")),
}
BEC = "#ff9a2e"


def _oie(o, tete, ailes="repos", bec_ouvert=False, expr="calme"):
    """A goose seen from the side, facing right; tete is (x, y) of its head."""
    c, a = o["plume"], o["aile"]
    hx, hy = tete
    s = []
    # legs and webbed feet
    for x in (82, 110):
        s.append(f'<path d="M {x} 160 V 180" stroke="{ENCRE}" stroke-width="11" stroke-linecap="round"/>'
                 f'<path d="M {x} 160 V 180" stroke="{BEC}" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M {x - 6} 184 L {x + 16} 184 L {x + 4} 176 Z" fill="{BEC}" {trait(3)}/>')
    # the neck from the body to the head
    s.append(f'<path d="M 118 128 Q {(118 + hx) / 2 + 14} {(128 + hy) / 2} {hx} {hy}" fill="none" stroke="{ENCRE}" stroke-width="34" stroke-linecap="round"/>'
             f'<path d="M 118 128 Q {(118 + hx) / 2 + 14} {(128 + hy) / 2} {hx} {hy}" fill="none" stroke="{c}" stroke-width="25" stroke-linecap="round"/>')
    # body and tail
    s.append(f'<path d="M 40 112 L 20 96 L 34 126 Q 40 166 96 166 Q 150 166 150 128 Q 146 96 100 96 Q 60 96 40 112 Z" fill="{c}" {trait(4.5)}/>')
    s.append(f'<path d="M 118 128 Q {(118 + hx) / 2 + 14} {(128 + hy) / 2} {hx} {hy}" fill="none" stroke="{c}" stroke-width="25" stroke-linecap="round"/>')
    # wing
    if ailes == "repos":
        s.append(f'<path d="M 52 118 Q 90 100 128 124 Q 110 150 70 146 Q 50 140 52 118 Z" fill="{a}" {trait(4)}/>'
                 '<path d="M 70 130 Q 90 124 110 132" fill="none" stroke="#2a1a4a" stroke-width="3" stroke-linecap="round" opacity="0.4"/>')
    elif ailes == "levees":
        for ang in (30, 62):
            s.append(f'<g transform="rotate({ang} 96 116)"><path d="M 96 116 Q 60 70 20 80 Q 34 92 28 100 Q 44 104 40 114 Q 70 126 96 116 Z" fill="{a}" {trait(4)}/></g>')
    else:  # half open, menacing
        s.append(f'<g transform="rotate(16 96 116)"><path d="M 100 116 Q 60 84 26 96 Q 38 104 32 112 Q 48 116 44 124 Q 76 134 100 116 Z" fill="{a}" {trait(4)}/></g>')
    # head, beak, eye
    s.append(f'<circle cx="{hx}" cy="{hy}" r="17" fill="{c}" {trait(4)}/>')
    if bec_ouvert:
        s.append(f'<path d="M {hx + 12} {hy - 4} L {hx + 38} {hy - 12} L {hx + 14} {hy + 1} Z" fill="{BEC}" {trait(3.5)}/>'
                 f'<path d="M {hx + 12} {hy + 4} L {hx + 34} {hy + 12} L {hx + 14} {hy + 1} Z" fill="{BEC}" {trait(3.5)}/>'
                 f'<path d="M {hx + 16} {hy} L {hx + 28} {hy}" stroke="#ff7f9f" stroke-width="4" stroke-linecap="round"/>')
    else:
        s.append(f'<path d="M {hx + 12} {hy - 6} Q {hx + 40} {hy - 2} {hx + 36} {hy + 4} Q {hx + 24} {hy + 8} {hx + 12} {hy + 6} Z" fill="{BEC}" {trait(3.5)}/>')
    ex, ey = hx + 3, hy - 4
    if expr == "calme":
        s.append(f'<circle cx="{ex}" cy="{ey}" r="3.6" fill="{ENCRE}"/><circle cx="{ex - 1}" cy="{ey - 1.4}" r="1.2" fill="#ffffff"/>')
    elif expr == "rieur":
        s.append(f'<path d="M {ex - 5} {ey + 2} Q {ex} {ey - 6} {ex + 5} {ey + 2}" fill="none" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>')
    elif expr == "doux":
        s.append(f'<path d="M {ex - 5} {ey + 1} Q {ex} {ey - 5} {ex + 5} {ey + 1}" fill="none" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>'
                 f'<ellipse cx="{ex - 2}" cy="{ey + 8}" rx="5" ry="3" fill="#ff8fa0" opacity="0.8"/>')
    elif expr == "fache":
        s.append(f'<circle cx="{ex}" cy="{ey + 1}" r="3.6" fill="{ENCRE}"/>'
                 f'<path d="M {ex - 8} {ey - 9} L {ex + 7} {ey - 3}" stroke="{ENCRE}" stroke-width="4.5" stroke-linecap="round"/>')
    elif expr == "etourdi":
        s.append(f'<path d="M {ex - 5} {ey - 5} L {ex + 5} {ey + 5} M {ex + 5} {ey - 5} L {ex - 5} {ey + 5}" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>')
    elif expr == "aie":
        s.append(f'<path d="M {ex - 5} {ey - 5} L {ex + 4} {ey} L {ex - 5} {ey + 5}" fill="none" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    acc = o["accessoire"]
    if acc and acc[0] == "noeud":
        bx, by = (118 + hx) / 2 + 6, (128 + hy) / 2 + 14
        s.append(f'<path d="M {bx} {by} L {bx - 14} {by - 9} L {bx - 14} {by + 9} Z M {bx} {by} L {bx + 14} {by - 9} L {bx + 14} {by + 9} Z" fill="{acc[1]}" {trait(3)}/>'
                 f'<circle cx="{bx}" cy="{by}" r="4.5" fill="{acc[1]}" {trait(3)}/>')
    elif acc and acc[0] == "foulard":
        bx, by = (118 + hx) / 2 + 8, (128 + hy) / 2 + 10
        s.append(f'<ellipse cx="{bx}" cy="{by}" rx="17" ry="8" fill="{acc[1]}" {trait(3)} transform="rotate(-20 {bx} {by})"/>'
                 f'<path d="M {bx - 8} {by + 4} L {bx - 20} {by + 22} L {bx - 2} {by + 12} Z" fill="{acc[1]}" {trait(3)}/>')
    return "".join(s)


def _oison(x, y):
    """A fluffy gosling at its mother's feet."""
    return (f'<ellipse cx="{x}" cy="{y}" rx="17" ry="13" fill="#ffe45c" {trait(3.5)}/>'
            f'<circle cx="{x + 10}" cy="{y - 14}" r="10" fill="#ffe45c" {trait(3.5)}/>'
            f'<path d="M {x + 18} {y - 16} l 9 2 l -9 4 Z" fill="{BEC}" {trait(2.5)}/>'
            f'<path d="M {x + 8} {y - 16} q 3 -3 6 0" fill="none" stroke="{ENCRE}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M {x - 14} {y - 4} l -6 -4 M {x - 2} {y - 26} q 2 -6 6 -4" fill="none" stroke="{ENCRE}" stroke-width="2.5" stroke-linecap="round"/>')


def _plumes(points):
    return "".join(f'<g transform="rotate({r} {x} {y})"><path d="M {x} {y - 10} Q {x + 7} {y} {x} {y + 10} Q {x - 7} {y} {x} {y - 10} Z" fill="#ffffff" {trait(2.5)}/>'
                   f'<path d="M {x} {y - 8} V {y + 12}" stroke="{ENCRE}" stroke-width="2"/></g>' for x, y, r in points)


def dessins_oie(nom):
    o = OIES[nom]

    def dessins(cle, pose):
        if cle == "defaut":
            return _oie(o, (148, 160), expr="calme") + '<path d="M 140 186 l 4 -12 l 4 12 M 172 186 l 3 -10 l 4 10" fill="none" stroke="#3f8f3a" stroke-width="4" stroke-linecap="round"/>'
        if cle == "bonus":
            return _oie(o, (116, 52), ailes="levees", bec_ouvert=True, expr="rieur")
        if cle == "bonusTouche":
            return (svg.eclat(118, 54, 44, fill="#b6f5a0") + _oie(o, (116, 56), ailes="levees", expr="etourdi")
                    + etoiles_etourdi(118, 30, 28) + _plumes([(40, 60, -30), (170, 100, 25), (60, 30, 15)]))
        if cle == "malus":
            return _oie(o, (138, 86), expr="doux") + _oison(160, 168)
        return (svg.eclat(138, 84, 40, fill="#ffb3b3") + _oie(o, (138, 90), ailes="menace", expr="aie")
                + etoiles_etourdi(138, 64, 26) + _plumes([(40, 60, -30), (176, 136, 25)]))
    return dessins


planche.bitmap("oies", decor())
for nom in OIES:
    etats.cible_standard(planche, "oies", nom, 190, 190, dessine_cible(dessins_oie(nom), (95, 186)))
planche.termine()
