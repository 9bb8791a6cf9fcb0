"""Level "piscine": the swimming pool, six swimmers in the lanes and the pool lifeguard on his high chair."""
from dessin import Planche, decors, etats, svg
from dessin.gens import *

planche = Planche()


def _carrelage(x0, y0, x1, y1, pas, fond, joint):
    c = [f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fond}"/>',
         f'<g stroke="{joint}" stroke-width="3">']
    x = x0 + pas
    while x < x1:
        c.append(f'<path d="M {x} {y0} V {y1}"/>')
        x += pas
    y = y0 + pas
    while y < y1:
        c.append(f'<path d="M {x0} {y} H {x1}"/>')
        y += pas
    c.append('</g>')
    return "".join(c)


def _ligne_de_nage(y, couleurs):
    c = [f'<path d="M -10 {y} H 730" stroke="{ENCRE}" stroke-width="16" stroke-linecap="round"/>']
    for i, x in enumerate(range(-10, 740, 24)):
        c.append(f'<ellipse cx="{x + 12}" cy="{y}" rx="11" ry="6" fill="{couleurs[i % len(couleurs)]}"/>')
    return "".join(c)


def decor():
    defs = (degrade_v("mur", (0, "#fff6e6"), (1, "#ffe9c8"))
            + degrade_v("eau", (0, "#39c4f2"), (1, "#1f8fd8"))
            + degrade_v("vitre", (0, "#bfeeff"), (1, "#7fd0ff")))
    c = ['<rect width="720" height="1280" fill="url(#mur)"/>']
    # the hall: big windows, a clock, the pennants
    c.append(f'<g {trait(5)}>' + "".join(
        f'<rect x="{x}" y="20" width="120" height="150" rx="10" fill="url(#vitre)"/><path d="M {x + 60} 20 V 170 M {x} 95 H {x + 120}" fill="none" stroke-width="4"/>'
        for x in (20, 150, 450, 580)) + '</g>')
    c.append('<g fill="#ffffff" opacity="0.6">' + "".join(
        f'<path d="M {x + 14} 34 l 20 0 l -16 40 l -16 0 Z"/>' for x in (20, 150, 450, 580)) + '</g>')
    c.append(f'<path d="M -10 200 Q 180 230 360 200 Q 540 230 730 200" fill="none" stroke="{ENCRE}" stroke-width="3"/>')
    c.append(f'<g {trait(3)}>' + "".join(
        f'<path d="M {x} {202 + 14 * abs(((x % 360) - 180) / 180) ** 2 - 14 + 14} l 16 0 l -8 22 Z" fill="{col}"/>'
        for x, col in zip(range(20, 720, 44), ["#ff4b4b", "#ffd23f", "#3fa3ff", "#66d14f"] * 5)) + '</g>')
    # the deck and the pool, seen from its long side
    c.append(_carrelage(0, 240, 720, 1280, 60, "#e9f6ff", "#c6dcee"))
    c.append(f'<rect x="-10" y="392" width="740" height="478" fill="url(#eau)" {trait(5)}/>')
    c.append(f'<rect x="-10" y="380" width="740" height="16" fill="#ffffff" {trait(4)}/>')
    c.append(f'<rect x="-10" y="866" width="740" height="16" fill="#ffffff" {trait(4)}/>')
    c.append('<g stroke="#17a0dd" stroke-width="10" opacity="0.6">' + "".join(
        f'<path d="M {x} 420 V 840"/>' for x in ()) + '</g>')
    c.append('<g fill="none" stroke="#bff2ff" stroke-width="4" stroke-linecap="round" opacity="0.7">' + "".join(
        f'<path d="{vague(x, x + 60, y, 4, 30)}"/>' for x, y in
        [(200, 420), (470, 430), (40, 600), (300, 620), (600, 590), (200, 840), (450, 850)]) + '</g>')
    c.append(_ligne_de_nage(616, ["#ff4b4b", "#ffffff"]))
    c.append(_ligne_de_nage(852, ["#ffd23f", "#3fa3ff"]))
    # the pool ladder at the near edge and a life ring on the deck
    c.append(f'<g {trait(5)} fill="none">'
             '<path d="M 40 960 V 900 Q 40 874 66 874 Q 88 874 88 896" stroke="#c9c6d8" stroke-width="14"/>'
             '<path d="M 40 960 V 900 Q 40 874 66 874 Q 88 874 88 896"/>'
             '<path d="M 100 960 V 900 Q 100 874 126 874 Q 148 874 148 896" stroke="#c9c6d8" stroke-width="14"/>'
             '<path d="M 100 960 V 900 Q 100 874 126 874 Q 148 874 148 896"/></g>')
    c.append(f'<g {trait(5)}><circle cx="640" cy="300" r="40" fill="#ffffff"/><circle cx="640" cy="300" r="17" fill="#e9f6ff"/>'
             '<path d="M 640 260 A 40 40 0 0 1 680 300 H 657 A 17 17 0 0 0 640 283 Z M 640 340 A 40 40 0 0 1 600 300 H 623 A 17 17 0 0 0 640 317 Z" fill="#ff4b4b" stroke-width="4"/></g>')
    # the lifeguard's high chair: the watcher sits on its seat (y 330 to 380), its legs stand on the deck
    c.append(f'<g {trait(5)}>'
             '<path d="M 290 300 L 270 392 M 430 300 L 450 392" fill="none" stroke-width="14"/>'
             '<path d="M 290 300 L 270 392 M 430 300 L 450 392" fill="none" stroke="#ffffff" stroke-width="7"/>'
             '<path d="M 282 340 H 438" stroke-width="10"/><path d="M 282 340 H 438" stroke="#ffffff" stroke-width="4"/>'
             '</g>')
    # a towel and flip-flops on the near deck, clear of the buttons in the corners
    c.append(decors.accessoire(
        "the towel", 552, 984, 136, 104,
        f'<g {trait(4)}><rect x="8" y="16" width="120" height="70" rx="8" fill="#ff8fb0" transform="rotate(-8 68 51)"/>'
        '<path d="M 14 32 H 124 M 14 70 H 124" stroke="#ffffff" stroke-width="6" transform="rotate(-8 68 51)"/></g>'))
    c.append(decors.accessoire(
        "the flip-flops", 214, 1184, 64, 56,
        f'<g {trait(4)}><ellipse cx="16" cy="26" rx="14" ry="24" fill="#3fa3ff"/>'
        '<ellipse cx="48" cy="30" rx="14" ry="24" fill="#3fa3ff"/></g>'))
    return svg.document(720, 1280, "\n".join(c), defs)


NAGEURS = {
    "nageur1": dict(peau=PEAUX[0], bonnet="#3fa3ff", cheveux="court", cc="#7a4a22", lunettes="#ffd23f", bouee=None, brassards=None),
    "nageuse1": dict(peau=PEAUX[1], bonnet="#ff8fc0", cheveux="court", cc="#ffd04a", lunettes=None, bouee="#ffd23f", brassards=None),
    "nageur2": dict(peau=PEAUX[2], bonnet="#ff9a2e", cheveux="court", cc="#2a1a2a", lunettes="#7fd6ff", bouee=None, brassards=None, moustache=True),
    "nageuse2": dict(peau=PEAUX[3], bonnet="#9a7bff", cheveux="court", cc="#2a1a2a", lunettes=None, bouee=None, brassards=None),
    "nageur3": dict(peau=PEAUX[4], bonnet=None, cheveux="court", cc="#c8642a", lunettes=None, bouee="#ff9fc4", brassards=None),
    "nageuse3": dict(peau=PEAUX[1], bonnet=None, cheveux="couettes", cc="#6b3b1f", lunettes=None, bouee=None, brassards="#ff9a2e"),
}
# The water of each lane, matched to the decor behind each swimmer.
EAU = {"nageur1": "#33b8ec", "nageuse1": "#33b8ec", "nageur2": "#33b8ec",
       "nageuse2": "#259ddf", "nageur3": "#259ddf", "nageuse3": "#259ddf"}


def _eau(y, eau, rx=70):
    """The water over the swimmer's body, with a ripple ring at the surface."""
    return (f'<path d="M {75 - rx} {y} q {rx / 4} -7 {rx / 2} 0 t {rx / 2} 0 t {rx / 2} 0 t {rx / 2} 0 '
            f'Q {75 + rx} {y + 34} 75 {y + 40} Q {75 - rx} {y + 34} {75 - rx} {y} Z" fill="{eau}" opacity="0.92"/>'
            f'<path d="M {75 - rx} {y} q {rx / 4} -7 {rx / 2} 0 t {rx / 2} 0 t {rx / 2} 0 t {rx / 2} 0" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')


def _eclaboussures(points):
    return "".join(f'<path d="M {x} {y} q {-6 * sgn} -10 0 -18 q {6 * sgn} 8 0 18 Z" fill="#bff2ff" {trait(2.5)}/>' for x, y, sgn in points)


def _nageur(n, cy, expr, bras=None, haut=0):
    """A swimmer whose head is centred at (75, cy); bras: None, "haut" (waving), "tape" (slapping)."""
    p = n["peau"]
    s = []
    surface = cy + 34 - haut
    # shoulders, then arms
    s.append(f'<ellipse cx="75" cy="{cy + 46}" rx="38" ry="20" fill="{p}" {trait(4)}/>')
    if n["bouee"]:
        s.append(f'<ellipse cx="75" cy="{surface + 6}" rx="52" ry="16" fill="{n["bouee"]}" {trait(4)}/>'
                 f'<path d="M 40 {surface + 2} Q 75 {surface - 8} 110 {surface + 2}" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    for sgn in (-1, 1):
        if bras == "haut":
            d = f"M {75 + sgn * 30} {cy + 40} Q {75 + sgn * 52} {cy + 20} {75 + sgn * 56} {cy - 14}"
            fin = (75 + sgn * 56, cy - 18)
        elif bras == "jointes":
            d = f"M {75 + sgn * 30} {cy + 42} Q {75 + sgn * 26} {cy + 50} 75 {cy + 42}"
            fin = None
        else:
            d = None
        if d:
            s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="17" stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="{p}" stroke-width="10" stroke-linecap="round"/>' + (main(fin[0], fin[1], 7.5, p) if fin else ""))
            if n["brassards"]:
                bx, by = 75 + sgn * 44, cy + (24 if bras == "haut" else 34)
                s.append(f'<ellipse cx="{bx}" cy="{by}" rx="11" ry="9" fill="{n["brassards"]}" {trait(3.5)}/>')
    if not n["bouee"]:
        s.append(_eau(surface, n["eau"]))
    else:
        s.append(_eau(surface + 14, n["eau"], rx=72))
    if bras == "jointes":
        s.append(mains_jointes(75, cy + 38, 8, p))
    chapeau = ("bonnetBain", n["bonnet"]) if n["bonnet"] else None
    s.append(tete(75, cy, 30, p, "chauve" if chapeau else n["cheveux"], n["cc"], expr, chapeau=chapeau,
                  lunettes=None))
    if n["lunettes"] and expr in ("calme", "nargue", "doux"):
        s.append(f'<g {trait(3)}><path d="M 45 {cy - 8} Q 75 {cy - 18} 105 {cy - 8}" fill="none" stroke="{n["lunettes"]}" stroke-width="5"/>'
                 f'<path d="M 45 {cy - 8} Q 75 {cy - 18} 105 {cy - 8}" fill="none" stroke-width="2"/></g>')
    if n.get("moustache"):
        s.append(f'<path d="M 63 {cy + 10} Q 69 {cy + 4} 75 {cy + 9} Q 81 {cy + 4} 87 {cy + 10} Q 81 {cy + 14} 75 {cy + 11} Q 69 {cy + 14} 63 {cy + 10} Z" fill="{n["cc"]}" {trait(2.5)}/>')
    return "".join(s)


def dessins_nageur(nom):
    n = dict(NAGEURS[nom], eau=EAU[nom])

    def dessins(cle, pose):
        if cle == "defaut":
            return _nageur(n, 98, "calme") + '<path d="M 30 140 q 8 -5 16 0 M 104 142 q 8 -5 16 0" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" opacity="0.8"/>'
        if cle == "bonus":
            return _nageur(n, 66, "nargue", bras="haut", haut=8) + _eclaboussures([(20, 116, 1), (132, 112, -1)])
        if cle == "bonusTouche":
            return svg.eclat(75, 62, 60, fill="#b6f5a0") + _nageur(n, 68, "etourdi", haut=8) + etoiles_etourdi(75, 30, 34)
        if cle == "malus":
            return _nageur(n, 66, "doux", bras="jointes", haut=8)
        return svg.eclat(75, 66, 58, fill="#ffb3b3") + _nageur(n, 72, "aie", haut=4) + etoiles_etourdi(75, 34, 32)
    return dessins


def dessine_surveillant(pose):
    """The pool lifeguard on his high chair: back turned, he reads his paper; then he lowers it,
    turns round and blows his whistle at the pool."""
    cle, image = cle_de_surveillant(pose), pose.image
    p, polo, short, casquette = PEAUX[1], "#3f6fe6", "#ffffff", ("casquette", "#ffffff")
    s = [f'<rect x="28" y="176" width="124" height="16" rx="6" fill="#ffffff" {trait(4)}/>']
    # shins hanging below the seat
    for x in (70, 110):
        s.append(f'<path d="M {x} 186 V 236" stroke="{ENCRE}" stroke-width="21" stroke-linecap="round"/>'
                 f'<path d="M {x} 186 V 236" stroke="{p}" stroke-width="14" stroke-linecap="round"/>'
                 f'<ellipse cx="{x}" cy="244" rx="14" ry="9" fill="#ff9a2e" {trait(3.5)}/>')
    torse = (f'<path d="M 50 182 Q 44 120 60 106 Q 90 94 120 106 Q 136 120 130 182 Z" fill="{polo}" {trait(4.5)}/>')
    if cle in ("dos", "pret"):
        lit = cle == "dos"
        s.append(torse)
        s.append(f'<path d="M 58 178 H 122" stroke="{short}" stroke-width="10"/>')
        if lit:
            # the newspaper held up in front of him: its edges stick out either side
            dy = 0 if image == 0 else 3
            s.append(f'<g {trait(4)}><rect x="14" y="{92 + dy}" width="38" height="66" rx="3" fill="#f4f0e6" transform="rotate(-6 33 125)"/>'
                     f'<rect x="128" y="{92 - dy}" width="38" height="66" rx="3" fill="#f4f0e6" transform="rotate(6 147 125)"/>'
                     f'<path d="M 22 {108 + dy} h 22 M 22 {120 + dy} h 18 M 136 {108 - dy} h 22 M 136 {120 - dy} h 18" stroke-width="3" opacity="0.5"/></g>')
            s.append(tete(90 + (-3 if image == 0 else 3), 66, 36, p, "court", "#3a2a1a", dos=True, chapeau=None))
        else:
            # paper lowered, a look over the shoulder
            s.append(f'<g {trait(4)}><rect x="126" y="140" width="44" height="40" rx="3" fill="#f4f0e6" transform="rotate(20 148 160)"/></g>')
            s.append(tete(90, 66, 36, p, "court", "#3a2a1a", dos=True))
            s.append(f'<circle cx="60" cy="62" r="4.5" fill="{ENCRE}"/>')
        s.append(f'<path d="M 56 46 Q 90 30 124 46" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
        return "".join(s)
    watch = cle == "face"
    s.append(f'<rect x="56" y="160" width="68" height="26" rx="10" fill="{short}" {trait(4)}/>')
    s.append(torse)
    s.append(f'<path d="M 78 104 Q 90 140 102 104" fill="none" stroke="#ffd23f" stroke-width="3"/>')
    if watch:
        d = "M 124 116 Q 150 100 152 70"
        s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="21" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="{p}" stroke-width="14" stroke-linecap="round"/>' + main(152, 64, 10, p))
    for x, sgn in ((56, -1), (124, 1)) if not watch else ((56, -1),):
        d = f"M {x} 116 Q {x + sgn * 14} 140 {x + sgn * 4} 170"
        s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="21" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="{p}" stroke-width="14" stroke-linecap="round"/>' + main(x + sgn * 4, 172, 10, p))
    s.append(tete(90, 66, 36, p, "court", "#3a2a1a", "mefiant" if watch else "calme", regard=(0, 0.4) if watch else (1, 0),
                  chapeau=casquette))
    s.append(f'<path d="M 74 80 Q 82 73 90 79 Q 98 73 106 80 Q 98 85 90 82 Q 82 85 74 80 Z" fill="#3a2a1a" {trait(2.5)}/>')
    if watch:
        s.append(f'<g {trait(3)}><rect x="86" y="84" width="28" height="13" rx="6" fill="#ffd23f"/><circle cx="112" cy="90" r="4" fill="#ffffff"/></g>')
        s.append('<path d="M 124 86 l 14 -4 M 126 96 l 14 2" stroke="#2a1a4a" stroke-width="3" stroke-linecap="round"/>')
        return "".join(s)
    return rebond("".join(s), 0.88, 1.0, 90, 250)


planche.bitmap("piscine", decor())
for nom in NAGEURS:
    etats.cible_standard(planche, "piscine", nom, 150, 150, dessine_cible(dessins_nageur(nom), (75, 146)))
etats.surveillant(planche, "piscine", "surveillant", 180, 260, dessine_surveillant)
planche.termine()
