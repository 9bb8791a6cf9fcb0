"""The parrots' choir: eight parrots on two branches of the jungle, one note each, from low C to
high C in the colours of a xylophone. A hit parrot sings its note. Parrots are 160 × 206 and
grip their branch 190 units below their top; the note's name, which the game writes at 70 and
206 from the parrot's corner, hangs on a wooden tag under the branch."""

import math

from dessin import Planche, decors, svg
from dessin.speciales import cible_musicale, note_de_musique

LARGEUR, HAUTEUR = 160, 206
PATTES = 190
BEC = "#fff1c9"
BEC_BAS = "#3d3570"
BOIS = "#8a5530"

# The level file's targets: top-left corner, note, and the parrot's two colours.
PERROQUETS = {
    "cible1": ((10, 140), "Cg", "#ff8a2a", "#ffd23f"),
    "cible2": ((190, 140), "D", "#ffc93f", "#ff8a2a"),
    "cible3": ((370, 140), "E", "#2bc4b4", "#ffd23f"),
    "cible4": ((550, 140), "F", "#4aa8ff", "#ffd23f"),
    "cible5": ((10, 440), "G", "#6a6cff", "#7fd6ff"),
    "cible6": ((190, 440), "A", "#a65cff", "#ff9ec7"),
    "cible7": ((370, 440), "B", "#ff6fb5", "#fff1a8"),
    "cible8": ((550, 440), "Ca", "#ffae5c", "#a65cff"),
}


def _perroquet(plumage, ailes, chant=None):
    """A parrot sitting on its branch, facing right; chant is None at rest, else the progress of
    its song from 0 (the hit) to 1."""
    chante = chant is not None
    ouverture = 0.0 if not chante else (1.0 if chant < 0.85 else 0.4)
    # The head bobs up with the song.
    leve = 3 * math.sin(math.pi * chant) if chante else 0
    corps = ""
    # Tail feathers, hanging behind the branch.
    for k, (dx, teinte) in enumerate(((-10, ailes), (0, plumage), (10, svg.assombrit(ailes, 0.1)))):
        corps += svg.chemin(f"M {64 + dx * 0.4} 160 Q {50 + dx} 186 {40 + dx * 1.4} 204 "
                            f"L {54 + dx * 1.4} 204 Q {66 + dx} 186 {78 + dx * 0.4} 166 Z", fill=teinte,
                            stroke_width=3.5)
    # Body and wing.
    corps += svg.chemin("M 68 70 Q 46 112 58 160 Q 70 190 94 186 Q 122 176 118 128 Q 114 90 100 74 Z",
                        fill=plumage)
    corps += svg.chemin("M 96 100 Q 106 130 98 172", stroke=svg.eclaircit(plumage, 0.35), stroke_width=5,
                        opacity=0.8)
    aile = svg.chemin("M 72 96 Q 52 130 66 180 Q 96 156 96 108 Z", fill=ailes, stroke_width=4)
    aile += svg.chemin("M 70 130 Q 78 140 82 130 M 68 148 Q 76 158 80 146 M 72 164 Q 78 170 82 162",
                       stroke=svg.assombrit(ailes, 0.3), stroke_width=2.6)
    if chante:
        aile = svg.g(aile, transform=f"rotate({-10 * math.sin(math.pi * chant):.1f} 80 100)")
    corps += aile
    # Feet on the branch.
    for x in (80, 100):
        corps += svg.chemin(f"M {x - 6} {PATTES - 4} q 6 8 12 0", fill="#ffb3a0", stroke_width=3.5)
        corps += svg.chemin(f"M {x} {PATTES - 10} v 6", stroke_width=3.5)
    # Head, crest, face patch, beak.
    tete = ""
    for k, angle in enumerate((-30, -5, 20)):
        tete += svg.g(svg.chemin("M 0 0 Q -6 -20 4 -34 Q 14 -18 6 0 Z", fill=ailes if k != 1 else plumage,
                                 stroke_width=3.5), transform=f"translate({86 + k * 6} 34) rotate({angle})")
    tete += svg.cercle(92, 58, 30, plumage)
    tete += svg.ellipse(102, 54, 13, 11, svg.BLANC, stroke_width=3)
    if chante and chant < 0.3:
        tete += svg.chemin("M 97 50 q 5 6 10 0", stroke_width=3)
    else:
        tete += svg.cercle(105, 53, 4.6, svg.TRAIT, stroke="none")
        tete += svg.cercle(106.5, 51.5, 1.6, svg.BLANC, stroke="none")
    tete += svg.ellipse(100, 72, 6, 3.5, "#ff7aa8", stroke="none", opacity=0.55)
    bas = svg.chemin("M 116 68 Q 128 70 130 80 Q 120 86 112 76 Z", fill=BEC_BAS, stroke_width=3.5)
    if ouverture:
        bas = svg.g(bas, transform=f"rotate({26 * ouverture:.1f} 116 70)")
        tete += svg.chemin("M 116 70 L 130 74 L 124 86 Z", fill="#ff7aa8", stroke="none")
    tete += bas
    tete += svg.chemin("M 112 46 Q 142 44 140 76 Q 132 66 116 70 Z", fill=BEC, stroke_width=3.5)
    tete += svg.reflet("M 120 50 Q 132 50 136 60", largeur=3)
    tete += svg.reflet("M 70 48 Q 74 36 86 32", largeur=4, opacite=0.5)
    return corps + (svg.translate(0, leve, tete) if leve else tete)


def _ondes(force):
    """Arcs of sound in front of the open beak."""
    corps = ""
    for k in range(3):
        r = 10 + k * 9
        corps += svg.chemin(f"M {124 + r * 0.5:.1f} {72 - r * 0.8:.1f} Q {126 + r:.1f} 76 {124 + r * 0.5:.1f} "
                            f"{80 + r * 0.8:.1f}", stroke="#fff1a8", stroke_width=4, opacity=round(force * (1 - k * 0.25), 2))
    return corps


def dessin_du_perroquet(plumage, ailes):
    def dessine(chant):
        # The parrot sits a little left of the middle, leaving room for its song on the right.
        corps = svg.translate(-12, 0, _perroquet(plumage, ailes, chant))
        if chant is None:
            return corps
        if chant < 0.2:
            # The blow.
            corps += svg.eclat(54, 46, 20)
        if chant < 0.85:
            corps += _ondes(1 - chant * 0.6)
        # Notes rise over the beak as the song goes on, two at a time.
        for k in range(3):
            p = chant * 1.6 - k * 0.45
            if 0 < p <= 1.0:
                x = 120 + 8 * math.sin(p * 5 + k)
                y = 62 - 52 * p
                corps += svg.g(note_de_musique(x, y, 46, svg.eclaircit(plumage, 0.2), rotation=-10 + 20 * k,
                                               double=k == 1),
                               opacity=round(min(1.0, 2.2 - 2 * p), 2))
        return corps
    return dessine


# The decor ---------------------------------------------------------------------------------------

def _feuille(x, y, longueur, angle, teinte):
    d = (f"M 0 0 Q {longueur * 0.4:.1f} {-longueur * 0.28:.1f} {longueur:.1f} 0 "
         f"Q {longueur * 0.4:.1f} {longueur * 0.28:.1f} 0 0 Z")
    nervure = f"M 4 0 L {longueur * 0.85:.1f} 0"
    return svg.g(svg.chemin(d, fill=teinte, stroke_width=4) +
                 svg.chemin(nervure, stroke=svg.assombrit(teinte, 0.25), stroke_width=2.5),
                 transform=f"translate({x} {y}) rotate({angle})")


def _fleur(x, y, r, teinte):
    corps = ""
    for k in range(5):
        a = k * 72
        corps += svg.g(svg.ellipse(0, -r * 0.6, r * 0.42, r * 0.62, teinte, stroke_width=3),
                       transform=f"translate({x} {y}) rotate({a})")
    return corps + svg.cercle(x, y, r * 0.25, "#ffe45c", stroke_width=2.5)


def _jungle():
    corps = ('<linearGradient id="ciel" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#6a2f7a"/><stop offset="0.35" stop-color="#c2547a"/>'
             '<stop offset="0.6" stop-color="#f2935c"/><stop offset="1" stop-color="#1f5f5f"/></linearGradient>')
    corps += svg.rect(-10, -10, 740, 1300, "url(#ciel)", stroke="none")
    corps += svg.cercle(360, 560, 110, "#ffd27a", stroke="none", opacity=0.55)
    corps += svg.cercle(360, 560, 80, "#ffe3a0", stroke_width=5)
    # Far trees, then the big leaves framing the clearing.
    corps += svg.chemin("M -10 700 Q 80 600 180 660 Q 260 560 360 640 Q 460 560 540 650 Q 640 590 730 660 "
                        "V 1290 H -10 Z", fill="#2f7f6f", stroke_width=5)
    corps += svg.chemin("M -10 800 Q 120 720 240 790 Q 360 730 480 800 Q 600 740 730 790 V 1290 H -10 Z",
                        fill="#236b5e", stroke_width=5)
    for x, y, l, a, t in ((-20, 120, 150, 20, "#2f9e83"), (-20, 260, 130, -10, "#268b73"),
                          (740, 110, 150, 160, "#2f9e83"), (740, 250, 130, 190, "#268b73"),
                          (-20, 560, 120, 10, "#2f9e83"), (740, 560, 120, 170, "#2f9e83")):
        corps += _feuille(x, y, l, a, t)
    # Lianas.
    for x in (140, 580):
        corps += svg.chemin(f"M {x} -10 Q {x + 30} 200 {x - 10} 420", stroke="#3d7a4a", stroke_width=7)
        corps += svg.chemin(f"M {x} -10 Q {x + 30} 200 {x - 10} 420", stroke="#7fbf6a", stroke_width=3)
    corps += _fleur(60, 420, 22, "#ff9ec7") + _fleur(670, 400, 20, "#ffb52e") + _fleur(640, 760, 18, "#ff9ec7")
    return corps


def _branche(y_pattes):
    """A branch across the clearing, the parrots' feet resting on its top."""
    haut = y_pattes - 4
    corps = svg.chemin(f"M -20 {haut + 4} Q 180 {haut - 6} 360 {haut + 2} T 740 {haut} V {haut + 22} "
                       f"Q 540 {haut + 28} 360 {haut + 22} T -20 {haut + 24} Z", fill=BOIS, stroke_width=5)
    corps += svg.chemin(f"M 20 {haut + 12} Q 200 {haut + 6} 340 {haut + 12}", stroke=svg.assombrit(BOIS, 0.2),
                        stroke_width=3)
    corps += svg.chemin(f"M 400 {haut + 12} Q 560 {haut + 8} 700 {haut + 13}", stroke=svg.assombrit(BOIS, 0.2),
                        stroke_width=3)
    corps += svg.reflet(f"M 30 {haut + 5} Q 200 {haut - 2} 330 {haut + 4}", largeur=3, opacite=0.4)
    for x, a in ((176, 150), (356, 30), (536, 160)):
        corps += _feuille(x, haut + 10, 44, a, "#2f9e83")
    return corps


def _etiquette(x, y):
    """A wooden tag under a parrot, where the game writes its note's name (white, size 30, from
    70 and 206 off the parrot's corner)."""
    cx, haut = x + 92, y + 200
    corps = svg.chemin(f"M {cx - 18} {haut - 8} L {cx - 10} {haut + 2} M {cx + 18} {haut - 8} L {cx + 10} {haut + 2}",
                       stroke_width=3)
    corps += svg.rect(cx - 36, haut + 2, 72, 44, "#6b3f22", rx=10, stroke_width=4)
    corps += svg.rect(cx - 30, haut + 7, 60, 34, "none", rx=7, stroke=svg.eclaircit("#6b3f22", 0.2),
                      stroke_width=2)
    return corps


def _sous_bois():
    """The jungle floor in front, where the player stands with the slingshot."""
    corps = svg.chemin("M -10 900 Q 180 870 360 890 T 730 880 V 1290 H -10 Z", fill="#1f5f52", stroke_width=5)
    for x, y, s in ((30, 1000, 1), (690, 960, -1)):
        corps += _touffe(x, y, s)
    # At the slingshot's foot, clear of the buttons in the corners: a tuft growing either side of
    # it, and a flower each.
    corps += decors.accessoire("a tuft", 196, 1160, 100, 130, _touffe(94, 90, -1))
    corps += decors.accessoire("a tuft", 424, 1160, 100, 130, _touffe(6, 90, 1))
    corps += decors.accessoire("a flower", 172, 1222, 36, 36, _fleur(18, 18, 16, "#ffb52e"))
    corps += decors.accessoire("a flower", 522, 1232, 36, 36, _fleur(18, 18, 16, "#ff9ec7"))
    return corps


def _touffe(x, y, s):
    """Four leaves from one point, fanning right (s = 1) or left (s = -1)."""
    return "".join(_feuille(x, y, 90 - k * 10, (-60 + k * 28) * s + (0 if s > 0 else 180), "#2f9e83")
                   for k in range(4))


def decor():
    corps = _jungle()
    for y in sorted({position[1] for position, *_ in PERROQUETS.values()}):
        corps += _branche(y + PATTES)
    for (x, y), *_ in PERROQUETS.values():
        corps += _etiquette(x, y)
    corps += _sous_bois()
    return svg.document(720, 1280, corps, commentaire="perroquetsMusicaux: a clearing of the jungle at sunset")


planche = Planche()
planche.bitmap("perroquetsMusicaux", decor())
for nom, (_, note, plumage, ailes) in PERROQUETS.items():
    cible_musicale(planche, "perroquetsMusicaux", nom, LARGEUR, HAUTEUR, dessin_du_perroquet(plumage, ailes))
planche.termine()
