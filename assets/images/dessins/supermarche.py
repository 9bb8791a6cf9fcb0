"""Level "supermarche": the shop floor, its two shelf units, the till and a trolley, six shoppers."""
from dessin import Planche, etats, svg
from dessin.gens import *

planche = Planche()


def decor():
    defs = (degrade_v("mur", (0, "#ffe27a"), (1, "#ffd05a"))
            + degrade_v("sol", (0, "#f3eee6"), (1, "#ddd4c6")))
    c = ['<rect width="720" height="1280" fill="url(#sol)"/>',
         '<rect width="720" height="330" fill="url(#mur)"/>']
    # ceiling lights and the shop's sign band
    c.append(f'<g {trait(4)}>' + "".join(
        f'<rect x="{x}" y="14" width="120" height="16" rx="8" fill="#ffffff"/>' for x in (60, 300, 540)) + '</g>')
    c.append('<g fill="#ffffff" opacity="0.35">' + "".join(
        f'<path d="M {x} 30 H {x + 120} L {x + 150} 100 H {x - 30} Z"/>' for x in (60, 300, 540)) + '</g>')
    c.append(f'<rect x="-10" y="44" width="740" height="50" fill="#3fa3ff" {trait(5)}/>')
    c.append('<g fill="#ffffff" stroke="#2a1a4a" stroke-width="3">'
             + f'<path d="{etoile_d(200, 69, 16)}" fill="#ffd23f"/><path d="{etoile_d(520, 69, 16)}" fill="#ffd23f"/>'
             + '</g>')
    c.append('<g fill="#ffffff">' + "".join(f'<rect x="{x}" y="62" width="{w}" height="14" rx="7"/>'
                                              for x, w in [(240, 70), (330, 50), (400, 80)]) + '</g>')
    # the offer of the day hangs over the till, two sale tags on the wall either side
    c.append(f'<g {trait(4)}><path d="M 300 94 V 104 M 420 94 V 104" fill="none"/>'
             '<rect x="280" y="102" width="160" height="34" rx="10" fill="#ff6a8a"/>'
             '<path d="M 346 130 L 374 108" stroke="#ffffff" stroke-width="5"/>'
             '<circle cx="346" cy="112" r="6" fill="#ffffff" stroke-width="3"/><circle cx="374" cy="126" r="6" fill="#ffffff" stroke-width="3"/>'
             f'<path d="{etoile_d(304, 119, 11)}" fill="#ffd23f" stroke-width="3"/><path d="{etoile_d(416, 119, 11)}" fill="#ffd23f" stroke-width="3"/></g>')
    c.append(f'<g {trait(4)}>' + "".join(
        f'<path d="M {x} 200 l 20 -20 h 22 v 40 h -22 Z" fill="#ffffff"/><circle cx="{x + 10}" cy="200" r="4" fill="#ff6a8a"/>'
        for x in (186, 496)) + '</g>')
    c.append(f'<path d="M -10 330 H 730" {trait(5)}/>')
    # the floor tiles, in a light checker
    tiles = []
    for j, y in enumerate(range(330, 1280, 90)):
        for i, x in enumerate(range(0, 720, 90)):
            if (i + j) % 2 == 0:
                tiles.append(f'<rect x="{x}" y="{y}" width="90" height="90"/>')
    c.append('<g fill="#e6dccd">' + "".join(tiles) + '</g>')
    # floor arrows, a wet-floor sign, a dropped apple
    c.append(f'<g {trait(4)}><path d="M 330 960 h 60 v -30 l 40 50 l -40 50 v -30 h -60 Z" fill="#ffd23f" transform="rotate(-90 360 980)"/></g>')
    c.append(f'<g {trait(4)}><path d="M 90 1000 L 120 900 L 150 1000 Z" fill="#ffd23f"/><path d="M 120 930 V 960 M 120 974 V 978" stroke-width="6"/></g>')
    c.append(f'<g {trait(4)}><circle cx="620" cy="960" r="16" fill="#ff4b4b"/><path d="M 620 944 q 2 -10 10 -12" fill="none"/></g>')
    return svg.document(720, 1280, "\n".join(c), defs)


CLIENTS = {
    # name: skin, hair, hair colour, top, bottom, dress, shoes, child, carrying, extras
    "monsieur1": dict(peau=PEAUX[0], cheveux="court", cc="#6b3b1f", haut="#3fa3ff", bas="#5a5870", robe=False, enfant=False, porte="panier", barbe=True),
    "monsieur2": dict(peau=PEAUX[3], cheveux="court", cc="#2a1a2a", haut="#ff9a2e", bas="#8a5a34", robe=False, enfant=False, porte="liste", lunettes=True),
    "madame1": dict(peau=PEAUX[1], cheveux="long", cc="#ffd04a", haut="#9a7bff", bas="#9a7bff", robe=True, enfant=False, porte="sac"),
    "madame2": dict(peau=PEAUX[4], cheveux="chignon", cc="#c9c6d8", haut="#22b8b0", bas="#5a5870", robe=True, enfant=False, porte="panier", lunettes=True),
    "garcon1": dict(peau=PEAUX[2], cheveux="court", cc="#8a5a34", haut="#ffd23f", bas="#3f6fe6", robe=False, enfant=True, porte="sucette", casquette="#ff9a2e"),
    "fille1": dict(peau=PEAUX[0], cheveux="couettes", cc="#c8642a", haut="#ff8fc0", bas="#ff8fc0", robe=True, enfant=True, porte="doudou"),
}


def _objet_porte(c, x, y):
    """What the shopper carries in the hand at (x, y)."""
    t = trait(3.5)
    k = c["porte"]
    if k == "panier":
        return (f'<path d="M {x - 16} {y} Q {x} {y - 26} {x + 16} {y}" fill="none" stroke="{ENCRE}" stroke-width="4"/>'
                f'<path d="M {x - 24} {y} H {x + 24} L {x + 18} {y + 30} H {x - 18} Z" fill="#3fa3ff" {t}/>'
                f'<path d="M {x - 20} {y + 10} H {x + 20} M {x - 8} {y} V {y + 30} M {x + 8} {y} V {y + 30}" stroke="#ffffff" stroke-width="3"/>'
                f'<circle cx="{x - 8}" cy="{y - 4}" r="7" fill="#ff9a2e" {t}/><rect x="{x + 2}" y="{y - 14}" width="12" height="16" rx="2" fill="#ffffff" {t}/>')
    if k == "sac":
        return (f'<path d="M {x - 10} {y + 4} Q {x} {y - 14} {x + 10} {y + 4}" fill="none" stroke="{ENCRE}" stroke-width="4"/>'
                f'<rect x="{x - 16}" y="{y + 2}" width="32" height="26" rx="7" fill="#ffd23f" {t}/>')
    if k == "liste":
        return f'<rect x="{x - 10}" y="{y - 22}" width="22" height="30" rx="3" fill="#ffffff" {t}/><path d="M {x - 5} {y - 14} h 12 M {x - 5} {y - 6} h 9" stroke="{ENCRE}" stroke-width="2.5"/>'
    if k == "sucette":
        return f'<path d="M {x} {y} V {y - 26}" stroke="{ENCRE}" stroke-width="4"/><circle cx="{x}" cy="{y - 34}" r="11" fill="#ff8fc0" {t}/><path d="M {x - 6} {y - 34} q 6 -8 12 0" fill="none" stroke="#ffffff" stroke-width="3"/>'
    if k == "doudou":
        return (f'<circle cx="{x}" cy="{y + 4}" r="12" fill="#c8a27a" {t}/><circle cx="{x - 9}" cy="{y - 7}" r="5" fill="#c8a27a" {t}/>'
                f'<circle cx="{x + 9}" cy="{y - 7}" r="5" fill="#c8a27a" {t}/><circle cx="{x - 4}" cy="{y + 2}" r="1.8" fill="{ENCRE}"/><circle cx="{x + 4}" cy="{y + 2}" r="1.8" fill="{ENCRE}"/>')
    return ""


def _client(c, dos, expr, bras_g=-12, bras_d=12, regard=(0, 0), porte=True, jointes=False, bras_long=1.0):
    enfant = c["enfant"]
    pieds = 252
    r = 30 if enfant else 33
    cou = 142 if enfant else 92
    cy = cou - r + 4
    corps, _, (mg, md) = corps_debout(85, pieds, pieds - cou, c["peau"], haut_col=c["haut"], bas_col=c["bas"], robe=c["robe"],
                                      bras_g=bras_g, bras_d=bras_d, jambes=c["bas"] if not c["robe"] else c["peau"],
                                      chaussures="#3a3550", largeur=(62 if enfant else 84), jointes=jointes,
                                      bras_long=bras_long)
    s = [corps]
    chapeau = ("casquette", c["casquette"]) if c.get("casquette") else None
    s.append(tete(85, cy, r, c["peau"], c["cheveux"], c["cc"], expr, dos=dos, regard=regard, barbe=c.get("barbe", False) and not dos,
                  chapeau=chapeau))
    if c.get("lunettes") and not dos and expr not in ("etourdi", "aie"):
        ey = cy + r * 0.05
        s.append(f'<g fill="none" {trait(3)}><circle cx="{85 - r * 0.36}" cy="{ey}" r="{r * 0.26}"/><circle cx="{85 + r * 0.36}" cy="{ey}" r="{r * 0.26}"/>'
                 f'<path d="M {85 - r * 0.1} {ey} H {85 + r * 0.1}"/></g>')
    if porte:
        s.append(_objet_porte(c, *(mg if dos else md)))
    return "".join(s)


def dessins_client(nom):
    c = CLIENTS[nom]

    def dessins(cle, pose):
        if cle == "defaut":
            return _client(c, True, "calme")
        if cle == "bonus":
            # thumbs at the ears, a wink and the tongue out
            top = 116 if c["enfant"] else 64
            ecart = 50 if c["enfant"] else 58
            return (_client(c, False, "nargue", bras_g=-176, bras_d=176, porte=False, bras_long=0.62)
                    + agite(85 - ecart, top, 12, -1) + agite(85 + ecart, top, 12, 1))
        if cle == "bonusTouche":
            top = 104 if c["enfant"] else 50
            return svg.eclat(85, top, 58, fill="#b6f5a0") + _client(c, False, "etourdi", bras_g=-35, bras_d=35, porte=False) + etoiles_etourdi(85, top - 40, 36)
        if cle == "malus":
            # sweet as can be, hands joined: not this one
            return _client(c, False, "doux", porte=False, jointes=True)
        if cle == "malusTouche":
            top = 104 if c["enfant"] else 50
            return svg.eclat(85, top, 58, fill="#ffb3b3") + _client(c, False, "aie", bras_g=-20, bras_d=20, porte=False) + etoiles_etourdi(85, top - 40, 36)
        if cle == "guet":
            return rebond(_client(c, False, "mefiant", regard=(1, 0)), 0.9, 1.0, 85, 252)
        return (_client(c, False, "mefiant", regard=pose_regard(pose), bras_g=-12, bras_d=150, porte=False)
                + bulle_alerte(146, 26, 20, "oeil"))
    return dessins


def pose_regard(pose):
    """The eyes of a watching target sweep the room, left, middle, right, frame by frame."""
    return [(-1, 0.3), (0, 0.5), (1, 0.3)][pose.image % 3]


# --- The extras: two shelf units, the till and a trolley -----------------------------------------

def _produits(x, y, largeur, genre, graine):
    """A row of products standing on a shelf at y."""
    s = []
    i = 0
    cx = x + 6
    palette = ["#ff9a2e", "#3fa3ff", "#ffd23f", "#9a7bff", "#ff8fc0", "#22b8b0", "#ffffff"]
    while cx < x + largeur - 22:
        col = palette[(i * 3 + graine) % len(palette)]
        if genre == "boites":
            h = 44 + (i * 7 + graine) % 3 * 8
            s.append(f'<rect x="{cx}" y="{y - h}" width="26" height="{h}" rx="3" fill="{col}" {trait(3)}/>'
                     f'<rect x="{cx + 5}" y="{y - h + 10}" width="16" height="12" rx="2" fill="#ffffff" opacity="0.8"/>')
            cx += 30
        elif genre == "conserves":
            s.append(f'<rect x="{cx}" y="{y - 34}" width="24" height="34" rx="4" fill="{col}" {trait(3)}/>'
                     f'<path d="M {cx} {y - 24} H {cx + 24} M {cx} {y - 10} H {cx + 24}" stroke="#ffffff" stroke-width="3"/>')
            cx += 28
        elif genre == "bouteilles":
            s.append(f'<path d="M {cx + 6} {y} V {y - 34} Q {cx + 6} {y - 42} {cx + 10} {y - 46} V {y - 54} H {cx + 16} V {y - 46} Q {cx + 20} {y - 42} {cx + 20} {y - 34} V {y} Z" fill="{col}" {trait(3)}/>')
            cx += 22
        else:  # fruits in a crate
            fr = ["#ff9a2e", "#ffd23f", "#b0e05a", "#ff6f8f"][(i + graine) % 4]
            s.append(f'<rect x="{cx}" y="{y - 26}" width="44" height="26" rx="3" fill="#c8864a" {trait(3)}/>'
                     + "".join(f'<circle cx="{cx + 10 + k * 12}" cy="{y - 30}" r="8" fill="{fr}" {trait(2.5)}/>' for k in range(3)))
            cx += 48
        i += 1
    return "".join(s)


def dessine_rayon(genres, graine, enseigne):
    def dessine(pose):
        s = [f'<rect x="6" y="40" width="168" height="474" rx="8" fill="#e8e2f0" {trait(5)}/>',
             f'<rect x="16" y="50" width="148" height="454" rx="4" fill="#cfc6de"/>']
        for k, y in enumerate(range(140, 520, 88)):
            s.append(_produits(18, y, 144, genres[k % len(genres)], graine + k))
            s.append(f'<rect x="10" y="{y}" width="160" height="12" rx="3" fill="#ffffff" {trait(4)}/>'
                     f'<rect x="{40 + (k * 37) % 80}" y="{y + 2}" width="22" height="8" fill="#ffd23f"/>')
        s.append(f'<rect x="30" y="4" width="120" height="40" rx="10" fill="{enseigne}" {trait(4.5)}/>'
                 + svg.etoile(90, 24, 13, fill="#ffffff", stroke_width=2.5))
        return "".join(s)
    return dessine


def dessine_caisse(pose):
    clignote = pose.image == 1
    s = [f'<rect x="10" y="70" width="260" height="84" rx="12" fill="#ffffff" {trait(5)}/>',
         f'<rect x="10" y="70" width="260" height="22" rx="8" fill="#3a3550" {trait(4)}/>',
         '<path d="M 30 81 H 150" stroke="#6a6680" stroke-width="4" stroke-dasharray="10 8"/>',
         f'<rect x="24" y="100" width="232" height="40" rx="8" fill="#ffe27a" {trait(4)}/>',
         # the register and its screen
         f'<rect x="176" y="30" width="76" height="48" rx="8" fill="#c9c6d8" {trait(4.5)}/>',
         f'<rect x="186" y="38" width="56" height="20" rx="4" fill="#7fe07a" {trait(3)}/>',
         f'<path d="M 194 48 h 10 M 210 48 h 24" stroke="#1f7a3a" stroke-width="4" stroke-linecap="round"/>',
         # groceries on the belt
         f'<rect x="40" y="50" width="26" height="30" rx="3" fill="#ff9a2e" {trait(3.5)}/>',
         f'<circle cx="90" cy="68" r="12" fill="#ff6f8f" {trait(3.5)}/>',
         f'<path d="M 112 80 V 56 Q 112 50 118 46 V 38 H 126 V 46 Q 132 50 132 56 V 80 Z" fill="#3fa3ff" {trait(3.5)}/>',
         # the lane number on its pole, blinking
         f'<path d="M 160 70 V 24" stroke="{ENCRE}" stroke-width="6"/>',
         f'<circle cx="160" cy="20" r="18" fill="{"#ffe45c" if clignote else "#ffffff"}" {trait(4)}/>',
         f'<path d="M 156 12 L 162 8 V 30" fill="none" stroke="{ENCRE}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>']
    if clignote:
        s.append('<g stroke="#ffb52e" stroke-width="3" stroke-linecap="round">'
                 '<path d="M 132 10 l -8 -4 M 188 10 l 8 -4 M 134 28 l -8 4 M 186 28 l 8 4"/></g>')
    return "".join(s)


def dessine_chariot(pose):
    return (f'<path d="M 8 22 H 30 L 50 112 H 128" fill="none" stroke="{ENCRE}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M 8 22 H 30 L 50 112 H 128" fill="none" stroke="#c9c6d8" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<rect x="58" y="22" width="22" height="34" rx="3" fill="#ffffff" {trait(4)}/>'
            f'<circle cx="96" cy="36" r="14" fill="#ff9a2e" {trait(4)}/>'
            f'<path d="M 110 52 Q 114 22 134 28 Q 136 48 120 56 Z" fill="#b0e05a" {trait(4)}/>'
            f'<path d="M 36 50 H 144 L 132 92 H 46 Z" fill="#3fa3ff" {trait(4.5)}/>'
            f'<path d="M 64 50 L 68 92 M 90 50 V 92 M 116 50 L 112 92 M 40 70 H 138" stroke="#ffffff" stroke-width="4"/>'
            f'<path d="M 36 50 H 144 L 132 92 H 46 Z" fill="none" {trait(4.5)}/>'
            f'<circle cx="60" cy="130" r="12" fill="#3a3550" {trait(4)}/><circle cx="118" cy="130" r="12" fill="#3a3550" {trait(4)}/>'
            f'<circle cx="60" cy="130" r="4" fill="#c9c6d8"/><circle cx="118" cy="130" r="4" fill="#c9c6d8"/>')


planche.bitmap("supermarche", decor())
etats.figurant(planche, "supermarche", "rayon1", 180, 520, dessine_rayon(["boites", "conserves"], 0, "#ff9a2e"))
etats.figurant(planche, "supermarche", "rayon2", 180, 520, dessine_rayon(["fruits", "bouteilles"], 2, "#22b8b0"))
etats.figurant(planche, "supermarche", "caisse", 280, 160, dessine_caisse, images=2)
etats.figurant(planche, "supermarche", "chariot", 150, 150, dessine_chariot)
for nom in CLIENTS:
    etats.cible_standard(planche, "supermarche", nom, 170, 260, dessine_cible(dessins_client(nom), (85, 254)), surveille=True)
planche.termine()
