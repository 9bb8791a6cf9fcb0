"""Level "cochons": the pigsty with its mud, and three pigs, two rows of them."""
from dessin import Planche, etats, svg
from dessin.gens import *

planche = Planche()
from dessin.ferme import ciel_et_grange, cloture, touffes, fleurs


def _flaque(cx, cy, rx, ry):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#8a5a34" {trait(4)}/>'
            f'<ellipse cx="{cx - rx * 0.2}" cy="{cy - ry * 0.25}" rx="{rx * 0.5}" ry="{ry * 0.35}" fill="#a06d42"/>')


def decor():
    defs, c = ciel_et_grange(degrade_v("boue", (0, "#b08050"), (1, "#946a40")))
    c.append('<path d="M -10 240 H 730 V 880 H -10 Z" fill="url(#boue)"/>')
    c.append(f'<path d="M -10 240 Q 360 226 730 240" fill="none" {trait(5)}/>')
    c.append(cloture(242))
    # mud puddles where the pigs stand, straw, a feeding trough
    for cx, cy in [(120, 370), (360, 410), (600, 370), (120, 690), (360, 730), (600, 690)]:
        c.append(_flaque(cx, cy, 100, 26))
    c.append(f'<g {trait(5)}><path d="M 280 480 H 440 L 428 520 H 292 Z" fill="#b9773b"/>'
             '<path d="M 290 484 H 430" stroke="#ffb52e" stroke-width="7"/><path d="M 280 480 H 440" fill="none"/></g>')
    c.append('<g stroke="#f6d36b" stroke-width="4" stroke-linecap="round">' + "".join(
        f'<path d="M {x} {y} l 18 -6"/>' for x, y in
        [(40, 500), (56, 510), (70, 494), (640, 520), (660, 508), (616, 510), (220, 830), (236, 840), (500, 840), (520, 828)]) + '</g>')
    # the fence closing the sty on the slingshot side, then the grass
    c.append(f'<path d="M -10 880 Q 360 866 730 880" fill="none" {trait(5)}/>')
    c.append(cloture(900, pas=80))
    c.append(touffes([(60, 980), (200, 1010), (640, 960), (560, 1160), (120, 1100), (680, 1060), (30, 1200), (420, 1240)]))
    c.append(fleurs([(100, 1000, '#ffffff'), (620, 1000, '#ff9fc4'), (520, 1230, '#ffffff'), (40, 1060, '#ffd0f0'), (250, 1190, '#ff9fc4')]))
    return svg.document(720, 1280, "\n".join(c), defs)


COCHONS = {
    "cochon1": dict(peau="#ffb3c6", fonce="#ff8fab", taches=None, chapeau=None),
    "cochon2": dict(peau="#ffc9d6", fonce="#ff9fb8", taches="#3a3550", chapeau=None),
    "cochon3": dict(peau="#f0a070", fonce="#d9804f", taches=None, chapeau="#ffd96a"),
}
BOUE = "#8a5a34"


def _tete_cochon(c, cx, cy, r, expr, langue=False):
    p, f = c["peau"], c["fonce"]
    s = [f'<path d="M {cx - r * 0.8} {cy - r * 0.5} L {cx - r * 1.0} {cy - r * 1.15} L {cx - r * 0.25} {cy - r * 0.85} Z" fill="{f}" {trait(4)}/>'
         f'<path d="M {cx + r * 0.8} {cy - r * 0.5} L {cx + r * 1.0} {cy - r * 1.15} L {cx + r * 0.25} {cy - r * 0.85} Z" fill="{f}" {trait(4)}/>',
         f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 1.05}" ry="{r * 0.92}" fill="{p}" {trait(4.5)}/>']
    if c["taches"]:
        s.append(f'<path d="M {cx + r * 0.3} {cy - r * 0.85} Q {cx + r * 0.9} {cy - r * 0.7} {cx + r * 0.85} {cy - r * 0.2} Q {cx + r * 0.5} {cy - r * 0.3} {cx + r * 0.3} {cy - r * 0.85} Z" fill="{c["taches"]}"/>')
    ey = cy - r * 0.25
    for sgn in (-1, 1):
        ex = cx + sgn * r * 0.42
        if expr == "doux":
            s.append(f'<path d="M {ex - 8} {ey + 3} Q {ex} {ey - 7} {ex + 8} {ey + 3}" fill="none" stroke="{ENCRE}" stroke-width="4.5" stroke-linecap="round"/>')
        elif expr == "dort":
            s.append(f'<path d="M {ex - 7} {ey} Q {ex} {ey + 7} {ex + 7} {ey}" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round"/>')
        elif expr == "rieur":
            s.append(f'<path d="M {ex - 8} {ey + 3} Q {ex} {ey - 8} {ex + 8} {ey + 3}" fill="none" stroke="{ENCRE}" stroke-width="4.5" stroke-linecap="round"/>')
        elif expr == "etourdi":
            s.append(f'<path d="M {ex - 6} {ey - 6} L {ex + 6} {ey + 6} M {ex + 6} {ey - 6} L {ex - 6} {ey + 6}" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round"/>')
        elif expr == "aie":
            s.append(f'<path d="M {ex - sgn * 6} {ey - 6} L {ex + sgn * 6} {ey} L {ex - sgn * 6} {ey + 6}" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
        else:
            s.append(f'<circle cx="{ex}" cy="{ey}" r="5.5" fill="{ENCRE}"/><circle cx="{ex - 1.5}" cy="{ey - 2}" r="1.8" fill="#ffffff"/>')
            if expr == "fache":
                s.append(f'<path d="M {ex - sgn * 10} {ey - 6} L {ex + sgn * 9} {ey - 14}" stroke="{ENCRE}" stroke-width="5" stroke-linecap="round"/>')
    if expr != "fache":
        s.append(f'<ellipse cx="{cx - r * 0.75}" cy="{cy + r * 0.2}" rx="{r * 0.16}" ry="{r * 0.1}" fill="#ff6f8f" opacity="0.6"/>'
                 f'<ellipse cx="{cx + r * 0.75}" cy="{cy + r * 0.2}" rx="{r * 0.16}" ry="{r * 0.1}" fill="#ff6f8f" opacity="0.6"/>')
    sy = cy + r * 0.25
    s.append(f'<ellipse cx="{cx}" cy="{sy}" rx="{r * 0.42}" ry="{r * 0.3}" fill="{f}" {trait(4)}/>'
             f'<ellipse cx="{cx - r * 0.14}" cy="{sy}" rx="{r * 0.07}" ry="{r * 0.12}" fill="{ENCRE}"/>'
             f'<ellipse cx="{cx + r * 0.14}" cy="{sy}" rx="{r * 0.07}" ry="{r * 0.12}" fill="{ENCRE}"/>')
    my = cy + r * 0.68
    if expr == "rieur":
        s.append(f'<path d="M {cx - r * 0.3} {my - 4} Q {cx} {my + r * 0.3} {cx + r * 0.3} {my - 4} Z" fill="#8a2a3a" {trait(3.5)}/>')
        if langue:
            s.append(f'<path d="M {cx - 2} {my + 2} Q {cx + 2} {my + r * 0.45} {cx + 12} {my + r * 0.3} Q {cx + 12} {my} {cx + 8} {my} Z" fill="#ff6f8f" {trait(3)}/>')
    elif expr == "doux":
        s.append(f'<path d="M {cx - r * 0.18} {my - 2} Q {cx} {my + r * 0.14} {cx + r * 0.18} {my - 2}" fill="#ff6f8f" stroke="{ENCRE}" stroke-width="3.5" stroke-linecap="round"/>')
    elif expr == "fache":
        s.append(f'<path d="M {cx - r * 0.25} {my + 4} Q {cx} {my - 6} {cx + r * 0.25} {my + 4}" fill="none" stroke="{ENCRE}" stroke-width="4.5" stroke-linecap="round"/>')
    elif expr in ("etourdi", "aie"):
        s.append(f'<ellipse cx="{cx}" cy="{my}" rx="{r * 0.12}" ry="{r * 0.14}" fill="#8a2a3a" {trait(3)}/>')
    if c["chapeau"]:
        s.append(f'<ellipse cx="{cx}" cy="{cy - r * 0.78}" rx="{r * 0.8}" ry="{r * 0.2}" fill="{c["chapeau"]}" {trait(3.5)}/>'
                 f'<path d="M {cx - r * 0.45} {cy - r * 0.8} Q {cx - r * 0.45} {cy - r * 1.3} {cx} {cy - r * 1.3} Q {cx + r * 0.45} {cy - r * 1.3} {cx + r * 0.45} {cy - r * 0.8} Z" fill="{c["chapeau"]}" {trait(3.5)}/>'
                 f'<path d="M {cx - r * 0.45} {cy - r * 0.92} Q {cx} {cy - r * 1.0} {cx + r * 0.45} {cy - r * 0.92}" fill="none" stroke="#ff6a2e" stroke-width="5"/>')
    return "".join(s)


def _pattes(c, xs, y0, y1):
    return "".join(f'<rect x="{x - 9}" y="{y0}" width="18" height="{y1 - y0}" rx="6" fill="{c["fonce"]}" {trait(4)}/>'
                   f'<path d="M {x - 9} {y1 - 6} H {x + 9}" stroke="{ENCRE}" stroke-width="3"/>' for x in xs)


def _allonge(c, expr):
    """Wallowing in the mud, chin on the ground."""
    s = [f'<ellipse cx="100" cy="146" rx="94" ry="14" fill="{BOUE}" {trait(4)}/>',
         f'<ellipse cx="112" cy="118" rx="74" ry="34" fill="{c["peau"]}" {trait(4.5)}/>',
         f'<path d="M 182 110 q 14 -6 8 -16 q -8 -6 -10 4" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round"/>',
         f'<path d="M 50 142 Q 100 132 170 142" fill="{BOUE}" stroke="none"/>',
         '<g fill="#8a5a34">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in [(130, 104, 6), (150, 122, 4), (96, 128, 5)]) + '</g>']
    if c["taches"]:
        s.append(f'<ellipse cx="150" cy="106" rx="14" ry="10" fill="{c["taches"]}"/>')
    s.append(_tete_cochon(c, 58, 112, 34, expr))
    return "".join(s)


def _de_dos(c, expr, nuage=True):
    """Standing side on, the rump to the right with its curly tail, looking back at the player."""
    s = [f'<ellipse cx="100" cy="150" rx="86" ry="9" fill="{BOUE}" opacity="0.7"/>',
         _pattes(c, (68, 88, 128, 148), 112, 152),
         f'<ellipse cx="110" cy="98" rx="66" ry="42" fill="{c["peau"]}" {trait(4.5)}/>',
         f'<path d="M 174 88 q 16 -4 12 -16 q -10 -8 -12 4 q 0 8 10 6" fill="none" stroke="{ENCRE}" stroke-width="4.5" stroke-linecap="round"/>']
    if c["taches"]:
        s.append(f'<ellipse cx="126" cy="84" rx="18" ry="12" fill="{c["taches"]}"/><ellipse cx="150" cy="112" rx="9" ry="7" fill="{c["taches"]}"/>')
    if nuage:
        s.append(f'<g {trait(3.5)}><path d="M 176 104 q 12 -10 20 2 q 4 16 -10 16 q -4 12 -16 4 q -12 -2 -6 -14 q 0 -10 12 -8 Z" fill="#c8f0a0"/></g>'
                 '<path d="M 182 96 q 4 -8 8 0 M 170 126 q 4 -6 8 0" fill="none" stroke="#6ac04a" stroke-width="3" stroke-linecap="round"/>')
    s.append(_tete_cochon(c, 56, 76, 40, expr, langue=True))
    return "".join(s)


def _face(c, expr, vapeur=True):
    """Standing square on, stamping."""
    s = [f'<ellipse cx="100" cy="150" rx="80" ry="9" fill="{BOUE}" opacity="0.7"/>',
         f'<ellipse cx="100" cy="108" rx="62" ry="38" fill="{c["peau"]}" {trait(4.5)}/>',
         _pattes(c, (70, 130), 120, 152),
         _pattes(c, (88, 112), 126, 154)]
    s.append(_tete_cochon(c, 100, 72, 44, expr))
    if vapeur:
        for x, sgn in ((30, -1), (170, 1)):
            s.append(f'<g {trait(3)} fill="#ffffff"><circle cx="{x}" cy="96" r="10"/><circle cx="{x + sgn * 10}" cy="86" r="8"/>'
                     f'<circle cx="{x + sgn * 2}" cy="80" r="6"/></g>'
                     f'<path d="M {x - sgn * 12} 96 l {-sgn * 10} 0" stroke="{ENCRE}" stroke-width="3" stroke-linecap="round"/>')
    return "".join(s)


def dessins_cochon(nom):
    c = COCHONS[nom]

    def dessins(cle, pose):
        if cle == "defaut":
            return _allonge(c, "dort") + zzz(78, 58, 11)
        if cle == "bonus":
            return _de_dos(c, "rieur")
        if cle == "bonusTouche":
            return svg.eclat(70, 70, 56, fill="#b6f5a0") + _de_dos(c, "etourdi", nuage=False) + etoiles_etourdi(58, 30, 34)
        if cle == "malus":
            coeur = ('<path d="M 34 40 C 34 30 20 28 20 40 C 20 48 34 56 34 60 C 34 56 48 48 48 40 C 48 28 34 30 34 40 Z" '
                     f'fill="#ff8fc0" {trait(3.5)}/>')
            return _face(c, "doux", vapeur=False) + coeur
        return svg.eclat(100, 60, 60, fill="#ffb3b3") + _face(c, "aie", vapeur=False) + etoiles_etourdi(100, 24, 36)
    return dessins


planche.bitmap("cochons", decor())
for nom in COCHONS:
    etats.cible_standard(planche, "cochons", nom, 200, 160, dessine_cible(dessins_cochon(nom), (100, 156)))
planche.termine()
