"""Level "plage": the beach, five bathers on their towels and the lifeguard on his tower."""
import sys

from dessin import Planche, decors, etats, svg
from dessin.gens import *

planche = Planche()


def decor():
    defs = (degrade_v("ciel", (0, "#6fd0ff"), (1, "#bff0ff"))
            + degrade_v("mer", (0, "#1f7fd6"), (1, "#2fb6f0"))
            + degrade_v("sable", (0, "#ffe6a0"), (1, "#f6c868"))
            + degrade_r("soleil", (0, "#fff7c0"), (0.7, "#ffd23f"), (1, "#ffb52e")))
    c = []
    c.append('<rect width="720" height="1280" fill="url(#sable)"/>')
    c.append('<rect width="720" height="150" fill="url(#ciel)"/>')
    # the sun and two soft clouds
    c.append(f'<circle cx="110" cy="70" r="46" fill="url(#soleil)" {trait(5)}/>')
    c.append('<g fill="#ffffff" opacity="0.9">'
             '<path d="M 300 86 q 0 -26 30 -26 q 10 -24 40 -16 q 24 -14 40 10 q 30 0 28 32 Z"/>'
             '<path d="M 560 60 q 0 -18 22 -18 q 8 -18 30 -10 q 18 -10 28 8 q 22 0 20 20 Z"/></g>')
    # the sea, its waves, a sailing boat far off
    c.append(f'<path d="M 0 130 H 720 V 262 Q 660 276 600 262 T 480 262 T 360 262 T 240 262 T 120 262 T 0 262 Z" fill="url(#mer)" {trait(5)}/>')
    c.append(f'<path d="M -5 130 H 725" {trait(5)} fill="none"/>')
    c.append('<g fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8">'
             + "".join(f'<path d="{vague(x, x + 60, y, 5, 30)}"/>' for x, y in
                       [(30, 170), (200, 200), (420, 165), (600, 215), (90, 235), (330, 240), (500, 190)])
             + '</g>')
    c.append(f'<g {trait(4)}><path d="M 250 138 L 276 138 L 270 146 L 256 146 Z" fill="#ffffff"/>'
             f'<path d="M 263 136 V 108 L 278 132 Z" fill="#ff4b6e"/></g>')
    # the foam on the wet sand
    c.append('<path d="M 0 262 Q 60 276 120 262 T 240 262 T 360 262 T 480 262 T 600 262 T 720 262 V 282 '
             'Q 660 296 600 282 T 480 282 T 360 282 T 240 282 T 120 282 T 0 282 Z" fill="#e8c77a" opacity="0.6"/>')
    c.append('<path d="M 0 266 Q 60 280 120 266 T 240 266 T 360 266 T 480 266 T 600 266 T 720 266" '
             'fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>')
    # the lifeguard's tower: the watcher stands on its deck (y 450), the legs go down into the sand
    c.append(f'<g {trait(5)}>'
             '<path d="M 520 452 L 508 560 M 670 452 L 682 560 M 528 500 L 662 500" fill="none" stroke-width="12" stroke="#c2803f"/>'
             f'<path d="M 520 452 L 508 560 M 670 452 L 682 560" fill="none"/>'
             '<path d="M 520 452 L 508 560 M 670 452 L 682 560" fill="none" stroke="#d99a55" stroke-width="6"/>'
             '<path d="M 528 500 H 662" stroke="#c2803f" stroke-width="8"/>'
             '<rect x="500" y="440" width="190" height="20" rx="6" fill="#e0a060"/>'
             '<path d="M 690 450 V 330" fill="none"/>'
             '<path d="M 690 332 L 712 340 L 690 350 Z" fill="#ff4b4b"/></g>')
    c.append('<ellipse cx="595" cy="565" rx="110" ry="10" fill="#c99a48" opacity="0.35"/>')
    # a parasol, a bucket and spade, shells, a ball: on the sand left free by the bathers
    c.append(f'<g {trait(5)}>'
             '<ellipse cx="380" cy="286" rx="60" ry="9" fill="#c99a48" opacity="0.35" stroke="none"/>'
             '<path d="M 360 170 L 386 286" fill="none" stroke-width="6"/>'
             '<path d="M 290 196 Q 318 128 372 134 Q 426 148 444 208 Q 424 192 404 200 Q 386 180 366 184 Q 344 174 326 186 Q 306 182 290 196 Z" fill="#ffd23f"/>'
             '<path d="M 326 186 Q 336 146 372 134 Q 388 164 404 200 Q 386 180 366 184 Q 344 174 326 186 Z" fill="#ff7a3f"/>'
             '</g>')
    c.append(f'<g {trait(4)}>'
             '<path d="M 80 760 L 86 810 H 124 L 130 760 Z" fill="#ff4b6e"/><path d="M 84 760 Q 105 730 126 760" fill="none"/>'
             '<path d="M 140 740 L 160 808" fill="none" stroke-width="5"/><path d="M 152 800 L 172 796 L 174 826 L 160 828 Z" fill="#3fa3ff"/>'
             '<path d="M 40 850 q 10 -22 20 0 Z" fill="#ffb0a0"/>'
             '<path d="M 180 860 a 12 12 0 1 1 24 0 Z" fill="#fff0e0"/>'
             '</g>')
    c.append(f'<g {trait(4)}><circle cx="560" cy="760" r="32" fill="#ffffff"/>'
             '<path d="M 528 760 Q 560 740 592 760 M 560 728 Q 540 760 560 792" fill="none" stroke="#ff4b4b" stroke-width="6"/>'
             '<path d="M 532 746 Q 560 760 588 774" fill="none" stroke="#3fa3ff" stroke-width="6"/>'
             '<circle cx="560" cy="760" r="32" fill="none"/></g>')
    # a sandcastle beside the slingshot's foot, clear of the buttons in the corners
    c.append(decors.accessoire(
        "the sandcastle", 464, 1150, 98, 104,
        f'<g {trait(4)}>'
        '<path d="M 2 102 V 42 h 14 v -12 h 12 v 12 h 12 v -12 h 12 v 12 h 14 v 60 Z" fill="#f2c66a"/>'
        '<path d="M 62 102 V 62 h 12 v -10 h 10 v 10 h 12 v 40 Z" fill="#f2c66a"/>'
        '<path d="M 22 102 v -22 a 8 8 0 0 1 16 0 v 22" fill="#c99a48"/>'
        '<path d="M 30 30 V 2 L 48 10 L 30 18" fill="#ff4b6e"/></g>'))
    # ripples and footprints in the sand
    c.append('<g fill="none" stroke="#e3b55a" stroke-width="4" stroke-linecap="round">'
             + "".join(f'<path d="M {x} {y} q 20 -8 40 0"/>' for x, y in
                       [(460, 480), (240, 560), (120, 460), (400, 880), (80, 960), (260, 1000), (480, 1040), (120, 1200), (380, 1220), (640, 960)])
             + '</g>')
    c.append('<g fill="#e0b058">' + "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="7" ry="11" transform="rotate(20 {x} {y})"/>'
        for x, y in [(250, 880), (272, 910), (256, 944), (280, 976), (262, 1010)]) + '</g>')
    return svg.document(720, 1280, "\n".join(c), defs)


BAIGNEURS = {
    # name: skin, hair, hair colour, swimsuit, towel, towel stripes, woman, extras
    "baigneur1": dict(peau=PEAUX[0], cheveux="court", cc="#7a4a22", maillot="#ff8a2e", serviette="#3fa3ff", rayure="#ffffff", femme=False, chapeau=None, lunettes=None),
    "baigneuse1": dict(peau=PEAUX[1], cheveux="long", cc="#ffd04a", maillot="#ff6fb0", serviette="#ffd23f", rayure="#ff8a2e", femme=True, chapeau=None, lunettes="#3a3550"),
    "baigneur2": dict(peau=PEAUX[3], cheveux="boucle", cc="#2a1a2a", maillot="#7b5cff", serviette="#ff9fc4", rayure="#ffffff", femme=False, chapeau=None, lunettes=None),
    "baigneuse2": dict(peau=PEAUX[2], cheveux="couettes", cc="#4a2a1a", maillot="#22b8b0", serviette="#ff8a2e", rayure="#ffe08a", femme=True, chapeau=("bob", "#ffe08a"), lunettes=None),
    "baigneur3": dict(peau=PEAUX[4], cheveux="chauve", cc="#d8d0c8", maillot="#3f6fe6", serviette="#ffffff", rayure="#3fa3ff", femme=False, chapeau=("bob", "#ffffff"), lunettes=None, barbe=True),
}


def _serviette(b):
    s = f'<rect x="8" y="108" width="184" height="56" rx="10" fill="{b["serviette"]}" {trait(4)}/>'
    s += "".join(f'<rect x="{x}" y="110" width="12" height="52" fill="{b["rayure"]}"/>' for x in (30, 60, 140, 170))
    s += f'<rect x="8" y="108" width="184" height="56" rx="10" fill="none" {trait(4)}/>'
    return s


def _allonge(b, expr, jointes=False):
    """Lying on the towel, head to the left, face to the sky."""
    p = b["peau"]
    s = []
    # legs and feet
    for y in (126, 142):
        s.append(f'<path d="M 120 {y} H 176" stroke="{ENCRE}" stroke-width="19" stroke-linecap="round"/>'
                 f'<path d="M 120 {y} H 176" stroke="{p}" stroke-width="12" stroke-linecap="round"/>'
                 f'<ellipse cx="183" cy="{y - 4}" rx="6" ry="9" fill="{p}" {trait(3)}/>')
    # torso and swimsuit
    s.append(f'<rect x="64" y="114" width="66" height="40" rx="18" fill="{p}" {trait(4)}/>')
    if b["femme"]:
        s.append(f'<path d="M 78 116 H 132 Q 136 134 132 152 H 78 Q 82 134 78 116 Z" fill="{b["maillot"]}" {trait(4)}/>')
    else:
        s.append(f'<path d="M 108 115 H 132 Q 137 134 132 153 H 108 Z" fill="{b["maillot"]}" {trait(4)}/>')
    # arms along the body, or a fist shaken at the sky
    if jointes:
        for y0 in (114, 154):
            s.append(f'<path d="M 74 {y0} Q 84 {y0 - 16 if y0 > 130 else y0 - 10} 92 104" stroke="{ENCRE}" stroke-width="16" fill="none" stroke-linecap="round"/>'
                     f'<path d="M 74 {y0} Q 84 {y0 - 16 if y0 > 130 else y0 - 10} 92 104" stroke="{p}" stroke-width="9" fill="none" stroke-linecap="round"/>')
        s.append(mains_jointes(94, 96, 8, p))
    else:
        s.append(f'<path d="M 74 112 H 108" stroke="{ENCRE}" stroke-width="16" stroke-linecap="round"/>'
                 f'<path d="M 74 112 H 108" stroke="{p}" stroke-width="9" stroke-linecap="round"/>' + main(112, 112, 7, p))
    if not jointes:
        s.append(f'<path d="M 74 156 H 108" stroke="{ENCRE}" stroke-width="16" stroke-linecap="round"/>'
                 f'<path d="M 74 156 H 108" stroke="{p}" stroke-width="9" stroke-linecap="round"/>' + main(112, 156, 7, p))
    s.append(tete(44, 134, 24, p, b["cheveux"], b["cc"], expr, lunettes=b["lunettes"] if expr in ("dort", "calme") else None,
                  barbe=b.get("barbe", False), chapeau=b["chapeau"] if expr == "dort" else None))
    return "".join(s)


def _debout(b, expr, bras_g=-20, bras_d=20, bras_long=1.0):
    p = b["peau"]
    corps, cou, mains = corps_debout(100, 158, 98, p, haut_col=b["maillot"] if b["femme"] else None, bas_col=b["maillot"],
                                     bras_g=bras_g, bras_d=bras_d, jambes=p, chaussures=p, largeur=54, bras_long=bras_long)
    return corps + tete(100, 40, 25, p, b["cheveux"], b["cc"], expr, barbe=b.get("barbe", False), chapeau=b["chapeau"])


def dessins_baigneur(nom):
    b = BAIGNEURS[nom]

    def dessins(cle, pose):
        s = [_serviette(b)]
        if cle == "defaut":
            s.append(_allonge(b, "dort"))
            s.append(zzz(62, 100, 10))
        elif cle == "bonus":
            s.append(_debout(b, "nargue", bras_g=-174, bras_d=174, bras_long=0.7))
            s.append(agite(66, 46, 10, -1) + agite(134, 46, 10, 1))
        elif cle == "bonusTouche":
            s.insert(0, svg.eclat(100, 70, 78, fill="#b6f5a0"))
            s.append(_debout(b, "etourdi", bras_g=-40, bras_d=40))
            s.append(bosse(112, 16, 9) + etoiles_etourdi(100, 12, 40))
        elif cle == "malus":
            s.append(_allonge(b, "doux", jointes=True))
        else:  # hit while lying
            s.insert(0, svg.eclat(52, 120, 56, fill="#ffb3b3"))
            s.append(_allonge(b, "aie"))
            s.append(bosse(30, 114, 8) + etoiles_etourdi(44, 100, 30))
        return "".join(s)
    return dessins


def _badge_baigneur(pose):
    """Standing in bonus the badge takes the corner; lying in malus, it sits on the towel's end."""
    return (176, 22) if pose.humeur == "bonus" else (172, 92)


def _bouee_tube(x, y, angle):
    return (f'<g transform="rotate({angle} {x} {y})"><rect x="{x - 11}" y="{y - 50}" width="22" height="100" rx="11" fill="#ff6a2e" {trait(4)}/>'
            f'<path d="M {x - 11} {y - 22} H {x + 11} M {x - 11} {y + 22} H {x + 11}" stroke="#ffffff" stroke-width="5"/></g>')


def dessine_maitre_nageur(pose):
    """The lifeguard on the deck of his tower: back turned to the beach he watches the sea, then
    turns round, whistle at his lips, a hand over his eyes."""
    cle, image = cle_de_surveillant(pose), pose.image
    p, cc = PEAUX[2], "#7a4a22"
    haut, short = "#ffd23f", "#ff4b4b"
    s = []

    def croix(x, y, t):
        return f'<path d="M {x - t} {y} H {x + t} M {x} {y - t} V {y + t}" stroke="#ff3b3b" stroke-width="{t * 0.7:.1f}"/>'
    if cle in ("dos", "pret"):
        sway = -4 if image == 0 else 4
        corps, cou, mains = corps_debout(95, 322, 200, p, haut_col=haut, bas_col=short, bras_g=-8,
                                         bras_d=8 if cle == "dos" else 168, jambes=p, chaussures=p, largeur=100,
                                         motif=croix(95, 190, 16))
        s.append(_bouee_tube(38, 250 + sway, -10 + sway))
        s.append(corps)
        s.append(tete(95 + sway, 82, 40, p, "court", cc, dos=True))
        s.append(f'<path d="M {55 + sway} 70 Q {95 + sway} 84 {135 + sway} 70" fill="none" stroke="#ffffff" stroke-width="7"/>')
        return "".join(s)
    watch = cle == "face"
    corps, cou, mains = corps_debout(95, 322, 200, p, haut_col=haut, bas_col=short, bras_g=-8,
                                     bras_d=-140 if watch else 8, jambes=p, chaussures=p, largeur=100,
                                     motif=croix(95, 180, 14))
    s.append(_bouee_tube(38, 250, -10))
    s.append(corps)
    s.append('<path d="M 80 124 Q 95 150 110 124" fill="none" stroke="#ffffff" stroke-width="3"/>')
    s.append(tete(95, 82, 40, p, "court", cc, "mefiant" if watch else "calme", regard=(0, 0.3) if watch else (-1, 0),
                  chapeau=("visiere", "#ffffff")))
    if watch:
        s.append(f'<rect x="86" y="108" width="26" height="12" rx="5" fill="#c9c6d8" {trait(3)}/>')
        return "".join(s)
    return rebond("".join(s), 0.86, 1.0, 95, 322)


planche.bitmap("plage", decor())
for nom in BAIGNEURS:
    etats.cible_standard(planche, "plage", nom, 200, 170, dessine_cible(dessins_baigneur(nom), (100, 164)),
                         badge=_badge_baigneur)
etats.surveillant(planche, "plage", "surveillant", 190, 330, dessine_maitre_nageur)
planche.termine()
