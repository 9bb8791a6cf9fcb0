"""Level "cinema": the picture house, its screen and two rows of spectators in their seats."""
from dessin import Planche, decors, etats, svg
from dessin.gens import *

planche = Planche()


SIEGE, SIEGE_CLAIR = "#5b4bd0", "#7a6af0"


def siege(cx, y, largeur, hauteur):
    """A velvet seat back whose top stands on y (in the spectators' pictures, drawn in front of
    them and outside their glow)."""
    return (f'<rect x="{cx - largeur / 2}" y="{y}" width="{largeur}" height="{hauteur}" rx="16" fill="{SIEGE}" {trait(4)}/>'
            f'<rect x="{cx - largeur / 2 + 10}" y="{y + 10}" width="{largeur - 20}" height="{hauteur - 30}" rx="10" fill="{SIEGE_CLAIR}"/>')


# The two rows: the top of the seat backs, their height and width, and the seats' centres
# (every other one is the seat of a spectator, which the spectator's picture draws again).
RANGEES = [(450, 80, 106, [15 + 115 * k for k in range(7)]),
           (730, 110, 116, [-15 + 125 * k for k in range(7)])]


def decor():
    defs = (degrade_v("salle", (0, "#3a1f5c"), (1, "#1c1030"))
            + degrade_v("ecran", (0, "#7fd6ff"), (1, "#ffe7a6"))
            + degrade_v("rideau", (0, "#c02f4a"), (1, "#8a1f3a"))
            + degrade_r("faisceau", (0, "#fff6c8", 0.35), (1, "#fff6c8", 0), cx=0.5, cy=0, r=1))
    c = ['<rect width="720" height="1280" fill="url(#salle)"/>']
    # the screen, showing a sunny film: a hill, a tree and a rocket on its way to the moon
    c.append(f'<rect x="70" y="60" width="580" height="250" rx="8" fill="url(#ecran)" {trait(6)}/>')
    c.append(f'<g {trait(4)}><path d="M 74 270 Q 220 210 360 250 Q 500 200 646 250 V 306 H 74 Z" fill="#7ad45a"/>'
             '<circle cx="540" cy="120" r="34" fill="#fff3b0"/>'
             '<path d="M 200 250 V 214" fill="none"/><circle cx="200" cy="196" r="26" fill="#4fae44"/>'
             '<g transform="rotate(35 400 170)"><path d="M 400 120 Q 420 140 420 180 H 380 Q 380 140 400 120 Z" fill="#ffffff"/>'
             '<path d="M 380 180 l -10 14 h 20 Z M 420 180 l 10 14 h -20 Z" fill="#ff4b4b"/>'
             '<circle cx="400" cy="152" r="7" fill="#3fa3ff"/><path d="M 392 196 l 8 18 l 8 -18" fill="#ffd23f"/></g></g>')
    # curtains either side, the projector's beam from the back
    c.append(f'<g {trait(5)}><path d="M -10 0 H 80 Q 60 180 90 340 Q 40 360 -10 350 Z" fill="url(#rideau)"/>'
             '<path d="M 730 0 H 640 Q 660 180 630 340 Q 680 360 730 350 Z" fill="url(#rideau)"/>'
             '<path d="M -10 0 H 730 V 40 Q 360 70 -10 40 Z" fill="url(#rideau)"/></g>')
    c.append('<g fill="none" stroke="#ff8fa8" stroke-width="4" opacity="0.5"><path d="M 20 60 Q 30 200 40 330 M 700 60 Q 690 200 680 330"/></g>')
    c.append('<path d="M 360 1280 L 80 300 H 640 Z" fill="url(#faisceau)"/>')
    # the rows of seats: the far row behind the first spectators, the near one behind the second
    for y, h, l, centres in RANGEES:
        c.append(f'<path d="M -10 {y + h - 4} H 730 V {y + h + 16} H -10 Z" fill="#2a1740"/>')
        c.append("".join(siege(x, y, l, h) for x in centres))
    # the aisle lights and a dropped popcorn box near the slingshot
    c.append('<g fill="#ffd23f">' + "".join(f'<circle cx="{x}" cy="{y}" r="5"/>' for x, y in
                                              [(20, 560), (700, 560), (20, 870), (700, 870), (20, 1100), (700, 1100)]) + '</g>')
    c.append(decors.accessoire(
        "the popcorn box", 440, 1150, 116, 98,
        f'<g {trait(4)}><path d="M 28 16 h 60 l -8 70 h -44 Z" fill="#ffffff"/>'
        '<path d="M 42 16 l 4 70 M 62 16 v 70" stroke="#ff4b4b" stroke-width="8"/>'
        '<path d="M 28 16 h 60 l -8 70 h -44 Z" fill="none"/>'
        '<path d="M 30 16 q -4 -14 10 -14 q 4 -12 16 -6 q 10 -8 18 4 q 14 0 10 16 Z" fill="#fff6d0"/>'
        '<circle cx="8" cy="90" r="6" fill="#fff6d0"/><circle cx="108" cy="76" r="6" fill="#fff6d0"/></g>'))
    return svg.document(720, 1280, "\n".join(c), defs)


SPECTATEURS = {
    # name: box, skin, hair, hair colour, top, extras
    "spectateur1": dict(taille=(180, 200), peau=PEAUX[0], cheveux="court", cc="#6b3b1f", haut="#3fa3ff", popcorn=True),
    "spectatrice1": dict(taille=(180, 200), peau=PEAUX[2], cheveux="long", cc="#2a1a2a", haut="#ffd23f", popcorn=False),
    "spectateur2": dict(taille=(180, 200), peau=PEAUX[1], cheveux="boucle", cc="#c8642a", haut="#9a7bff", popcorn=False),
    "spectatrice2": dict(taille=(200, 240), peau=PEAUX[4], cheveux="carre", cc="#ff8fc0", haut="#22b8b0", popcorn=True),
    "spectateur3": dict(taille=(200, 240), peau=PEAUX[3], cheveux="court", cc="#e8e4ee", haut="#3f4f9a", popcorn=False, lunettes=True, barbe=True),
    "spectatrice3": dict(taille=(200, 240), peau=PEAUX[0], cheveux="queue", cc="#ffd04a", haut="#ff9a2e", popcorn=False),
}


def _popcorn(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})">'
            f'<path d="M -14 -10 q -4 -12 8 -12 q 4 -10 14 -4 q 10 -4 12 6 q 8 4 2 10 Z" fill="#fff6d0" {trait(3)}/>'
            f'<path d="M -16 -10 H 16 L 11 22 H -11 Z" fill="#ffffff" {trait(3.5)}/>'
            f'<path d="M -6 -10 L -4 22 M 6 -10 L 4 22" stroke="#ff4b4b" stroke-width="5"/>'
            f'<path d="M -16 -10 H 16 L 11 22 H -11 Z" fill="none" {trait(3.5)}/></g>')


def _spectateur(c, cle, regard=(0, 0)):
    w, h = c["taille"]
    k = w / 180
    cx = w / 2
    haut_siege = 120 if h == 200 else 130
    r = 30 * k
    p = c["peau"]
    s = []
    debout = cle not in ("defaut",)
    if not debout:
        # seen from behind, watching the film, the popcorn on the armrest
        s.append(f'<path d="M {cx - 36 * k} {haut_siege + 10} Q {cx - 36 * k} {haut_siege - 14 * k} {cx} {haut_siege - 14 * k} Q {cx + 36 * k} {haut_siege - 14 * k} {cx + 36 * k} {haut_siege + 10} Z" fill="{c["haut"]}" {trait(4)}/>')
        s.append(tete(cx, haut_siege - 34 * k, r, p, c["cheveux"], c["cc"], dos=True))
    else:
        cy = 46 * k + 4
        expr = {"bonus": "nargue", "malus": "doux", "bonusTouche": "etourdi", "malusTouche": "aie",
                "guet": "mefiant", "surveille": "mefiant"}[cle]
        bras_g, bras_d = {"bonus": (-176, 176), "malus": (-10, 10), "bonusTouche": (-40, 40), "malusTouche": (-25, 25),
                          "guet": (-10, 10), "surveille": (-10, 150)}[cle]
        corps, _, (mg, md) = corps_debout(cx, h + 40 * k, h + 40 * k - (cy + r - 4), p, haut_col=c["haut"], bas_col="#3a3550",
                                          bras_g=bras_g, bras_d=bras_d, jambes="#3a3550", largeur=80 * k,
                                          jointes=cle == "malus", bras_long=0.62 if cle == "bonus" else 1.0)
        s.append(corps)
        s.append(tete(cx, cy, r, p, c["cheveux"], c["cc"], expr, regard=regard, barbe=c.get("barbe", False)))
        if c.get("lunettes") and expr not in ("etourdi", "aie"):
            ey = cy + r * 0.05
            s.append(f'<g fill="none" {trait(3)}><circle cx="{cx - r * 0.36}" cy="{ey}" r="{r * 0.26}"/><circle cx="{cx + r * 0.36}" cy="{ey}" r="{r * 0.26}"/>'
                     f'<path d="M {cx - r * 0.1} {ey} H {cx + r * 0.1}"/></g>')
        if cle == "bonus":
            s.append(agite(cx - 54 * k, cy + 10 * k, 12 * k, -1) + agite(cx + 54 * k, cy + 10 * k, 12 * k, 1))
        if cle == "surveille":
            s.append(bulle_alerte(w - 24 * k, 24 * k, 20 * k, "oeil"))
    devant = siege(cx, haut_siege, 106 if h == 200 else 116, h - haut_siege + 12)
    if c["popcorn"] and not debout:
        devant += _popcorn(cx + 48 * k, haut_siege + 4, k * 0.8)
    return "".join(s), devant


def dessins_spectateur(nom):
    c = SPECTATEURS[nom]

    def dessins(cle, pose):
        w, h = c["taille"]
        eclat = ""
        if cle in ("bonusTouche", "malusTouche"):
            eclat = svg.eclat(w / 2, 46 * w / 180 + 4, 56 * w / 180, fill="#b6f5a0" if cle == "bonusTouche" else "#ffb3b3")
            etoiles = etoiles_etourdi(w / 2, 14 * w / 180, 34 * w / 180)
            figure, devant = _spectateur(c, cle)
            return eclat + figure + etoiles, devant
        if cle == "guet":
            figure, devant = _spectateur(c, cle, regard=(1, 0))
            return rebond(figure, 0.9, 1.0, w / 2, h), devant
        if cle == "surveille":
            return _spectateur(c, cle, regard=[(-1, 0.3), (0, 0.5), (1, 0.3)][pose.image % 3])
        return _spectateur(c, cle)
    return dessins


planche.bitmap("cinema", decor())
for nom, c in SPECTATEURS.items():
    w, h = c["taille"]
    etats.cible_standard(planche, "cinema", nom, w, h, dessine_cible(dessins_spectateur(nom), (w / 2, h)), surveille=True)
planche.termine()
