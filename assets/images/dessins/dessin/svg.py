"""SVG building blocks in the house style: one dark plum outline (TRAIT), round joins, flat warm
colours with a soft highlight. Every function returns SVG text, so drawings compose by string."""

TRAIT = "#2a1a4a"  # the outline of everything, as in the menu art
BLANC = "#ffffff"
VERT = "#3ddc5a"  # bonus
VERT_FONCE = "#1f9e3a"
ROUGE = "#ff3b3b"  # malus
ROUGE_FONCE = "#c4162a"
MARQUE = "marque"  # the class of a mark that says bonus or malus by itself (a glow, a badge)


def _attributs(attrs):
    morceaux = []
    for cle, valeur in attrs.items():
        if valeur is None:
            continue
        nom = cle.rstrip("_").replace("_", "-")
        if isinstance(valeur, float):
            valeur = f"{valeur:.2f}".rstrip("0").rstrip(".")
        morceaux.append(f'{nom}="{valeur}"')
    return (" " + " ".join(morceaux)) if morceaux else ""


def el(tag, contenu=None, **attrs):
    """An element; attribute names take "-" for "_" (stroke_width), a trailing "_" is dropped (class_)."""
    if contenu is None:
        return f"<{tag}{_attributs(attrs)}/>"
    return f"<{tag}{_attributs(attrs)}>{contenu}</{tag}>"


def g(*enfants, **attrs):
    return el("g", "".join(enfants), **attrs)


def chemin(d, fill="none", stroke=TRAIT, stroke_width=4, **attrs):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=stroke_width,
              stroke_linejoin="round", stroke_linecap="round", **attrs)


def cercle(cx, cy, r, fill, stroke=TRAIT, stroke_width=4, **attrs):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=stroke_width, **attrs)


def ellipse(cx, cy, rx, ry, fill, stroke=TRAIT, stroke_width=4, **attrs):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
              stroke_width=stroke_width, **attrs)


def rect(x, y, w, h, fill, rx=0, stroke=TRAIT, stroke_width=4, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke,
              stroke_width=stroke_width, stroke_linejoin="round", **attrs)


def polygone(points, fill, stroke=TRAIT, stroke_width=4, **attrs):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return el("polygon", points=pts, fill=fill, stroke=stroke, stroke_width=stroke_width,
              stroke_linejoin="round", **attrs)


def texte(x, y, contenu, taille, fill=TRAIT, **attrs):
    return el("text", contenu, x=x, y=y, font_size=taille, fill=fill, text_anchor="middle",
              font_family="Comic Neue, DejaVu Sans, sans-serif", font_weight="bold", **attrs)


def reflet(d, largeur=4, opacite=0.55):
    """The white highlight stroke of the menu art."""
    return chemin(d, stroke=BLANC, stroke_width=largeur, opacity=opacite)


def translate(x, y, *enfants, echelle=None, rotation=None):
    t = f"translate({x:.2f} {y:.2f})"
    if rotation:
        t += f" rotate({rotation:.2f})"
    if echelle is not None:
        if isinstance(echelle, tuple):
            t += f" scale({echelle[0]:.3f} {echelle[1]:.3f})"
        else:
            t += f" scale({echelle:.3f})"
    return g(*enfants, transform=t)


def miroir(largeur, *enfants):
    """Mirrors left to right within a box of the given width."""
    return g(*enfants, transform=f"translate({largeur} 0) scale(-1 1)")


def document(largeur, hauteur, corps, defs="", commentaire=""):
    note = f"<!-- {commentaire} -->" if commentaire else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{largeur}" height="{hauteur}" viewBox="0 0 {largeur} {hauteur}">{note}'
            f"<defs>{defs}</defs>{corps}</svg>\n")


# Colours -----------------------------------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def melange(c1, c2, t):
    """c1 at t = 0, c2 at t = 1."""
    a, b = _rgb(c1), _rgb(c2)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def eclaircit(c, t=0.3):
    return melange(c, "#ffffff", t)


def assombrit(c, t=0.25):
    return melange(c, "#2a1a4a", t)


# Glows and marks ---------------------------------------------------------------------------------

def filtre_lueur(ident, couleur, rayon=7, flou=5):
    """A coloured halo hugging the silhouette of what it is applied to, drawn behind it."""
    return (f'<filter id="{ident}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feMorphology in="SourceAlpha" operator="dilate" radius="{rayon}" result="gros"/>'
            f'<feGaussianBlur in="gros" stdDeviation="{flou}" result="flou"/>'
            f'<feFlood flood-color="{couleur}"/>'
            f'<feComposite in2="flou" operator="in" result="halo"/>'
            f'<feMerge><feMergeNode in="halo"/><feMergeNode in="halo"/>'
            f'<feMergeNode in="SourceGraphic"/></feMerge></filter>')


def etoile(cx, cy, r, fill="#ffe45c", branches=5, creux=0.45, stroke_width=3, rotation=-90,
           stroke=TRAIT):
    import math
    pts = []
    for i in range(branches * 2):
        a = math.radians(rotation + i * 180 / branches)
        rr = r if i % 2 == 0 else r * creux
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygone(pts, fill, stroke=stroke, stroke_width=stroke_width)


def eclat(cx, cy, r, fill="#fff3a0", branches=9, stroke_width=3):
    """A spiky burst: where a projectile strikes."""
    return etoile(cx, cy, r, fill=fill, branches=branches, creux=0.55, stroke_width=stroke_width,
                  rotation=-80)


def badge(cx, cy, r, bonus):
    """The sign of a bonus (green, a star) or a malus (red, a cross), readable without colour too."""
    fond = VERT if bonus else ROUGE
    corps = cercle(cx, cy, r, fond, stroke_width=max(3, r * 0.18))
    if bonus:
        corps += etoile(cx, cy + r * 0.04, r * 0.62, fill=BLANC, stroke="none", stroke_width=0)
    else:
        k = r * 0.42
        corps += chemin(f"M {cx - k:.1f} {cy - k:.1f} L {cx + k:.1f} {cy + k:.1f} "
                        f"M {cx + k:.1f} {cy - k:.1f} L {cx - k:.1f} {cy + k:.1f}",
                        stroke=BLANC, stroke_width=r * 0.3)
    corps += reflet(f"M {cx - r * 0.55:.1f} {cy - r * 0.3:.1f} a {r * 0.6:.1f} {r * 0.6:.1f} 0 0 1 "
                    f"{r * 0.45:.1f} {-r * 0.35:.1f}", largeur=max(2, r * 0.12))
    return g(corps, class_=MARQUE)
