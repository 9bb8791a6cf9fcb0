"""People and their faces, and the small pieces of decors, for the level scripts: one head with
its hair, hats and expressions, bodies and arms, and the marks a pose adds itself (sleep, a
bump, stars of a daze, a watching eye), and the bridge from the shared state helper's poses to
a drawing's key poses. Every function returns SVG text."""
import math

from .svg import TRAIT as ENCRE, VERT, ROUGE  # noqa: F401


def degrade_v(ident, *arrets):
    """A vertical linear gradient: arrets are (offset, colour) pairs."""
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in arrets)
    return f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">{s}</linearGradient>'


def degrade_r(ident, *arrets, cx=0.5, cy=0.5, r=0.5):
    """A radial gradient: arrets are (offset, colour) or (offset, colour, opacity)."""
    stops = []
    for arret in arrets:
        o, c = arret[:2]
        opacite = f' stop-opacity="{arret[2]}"' if len(arret) > 2 else ""
        stops.append(f'<stop offset="{o}" stop-color="{c}"{opacite}/>')
    return f'<radialGradient id="{ident}" cx="{cx}" cy="{cy}" r="{r}">{"".join(stops)}</radialGradient>'


def trait(l=4):
    """The outline attributes of the house style, at a width."""
    return f'stroke="{ENCRE}" stroke-width="{l}" stroke-linejoin="round" stroke-linecap="round"'


def vague(x0, x1, y, amplitude=6, periode=40):
    """An open wavy line from x0 to x1 around y."""
    d = f"M {x0} {y}"
    x = x0
    haut = True
    while x < x1:
        d += f" q {periode / 4} {-amplitude if haut else amplitude} {periode / 2} 0"
        x += periode / 2
        haut = not haut
    return d


def etoile_d(cx, cy, r, pointes=5, creux=0.45, angle=-90):
    """The path data of a star."""
    pts = []
    for i in range(pointes * 2):
        rr = r if i % 2 == 0 else r * creux
        a = math.radians(angle + i * 180 / pointes)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


# --- People: one head and a few bodies, varied by colours, hair and clothes ---------------------

PEAUX = ["#ffd9b8", "#f2c29b", "#d99a6c", "#a8693f", "#ffe4cc"]


def _cheveux_devant(cx, cy, r, style, couleur):
    """Hair seen from the front, drawn over the face."""
    t = trait(max(3, r / 9))
    if style == "chauve":
        return ""
    if style == "court":
        return f'<path d="M {cx - r} {cy - r * 0.1} Q {cx - r * 1.05} {cy - r * 1.15} {cx} {cy - r * 1.08} Q {cx + r * 1.05} {cy - r * 1.15} {cx + r} {cy - r * 0.1} Q {cx + r * 0.6} {cy - r * 0.62} {cx + r * 0.1} {cy - r * 0.55} Q {cx - r * 0.5} {cy - r * 0.7} {cx - r} {cy - r * 0.1} Z" fill="{couleur}" {t}/>'
    if style == "pique":
        pts = []
        for i in range(7):
            a = math.radians(200 + i * 23.3)
            rr = r * (1.28 if i % 2 else 1.0)
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy - r * 0.15 + rr * math.sin(a):.1f}")
        return (f'<path d="M {cx - r} {cy - r * 0.05} L {" L ".join(pts)} L {cx + r} {cy - r * 0.05} '
                f'Q {cx} {cy - r * 0.75} {cx - r} {cy - r * 0.05} Z" fill="{couleur}" {t}/>')
    if style in ("carre", "long", "queue", "chignon", "couettes"):
        base = ""
        if style == "long":
            base = f'<path d="M {cx - r * 1.08} {cy - r * 0.2} Q {cx - r * 1.2} {cy + r * 1.2} {cx - r * 0.9} {cy + r * 1.5} H {cx + r * 0.9} Q {cx + r * 1.2} {cy + r * 1.2} {cx + r * 1.08} {cy - r * 0.2} Z" fill="{couleur}" {t}/>'
        if style == "carre":
            base = f'<path d="M {cx - r * 1.1} {cy - r * 0.2} V {cy + r * 0.8} Q {cx - r * 1.1} {cy + r * 0.95} {cx - r * 0.8} {cy + r * 0.95} H {cx + r * 0.8} Q {cx + r * 1.1} {cy + r * 0.95} {cx + r * 1.1} {cy + r * 0.8} V {cy - r * 0.2} Z" fill="{couleur}" {t}/>'
        if style == "queue":
            base = f'<path d="M {cx + r * 0.8} {cy - r * 0.7} Q {cx + r * 1.9} {cy - r * 0.6} {cx + r * 1.6} {cy + r * 0.9} Q {cx + r * 1.3} {cy + r * 0.1} {cx + r * 0.9} {cy - r * 0.1} Z" fill="{couleur}" {t}/>'
        if style == "chignon":
            base = f'<circle cx="{cx}" cy="{cy - r * 1.15}" r="{r * 0.45}" fill="{couleur}" {t}/>'
        if style == "couettes":
            base = (f'<ellipse cx="{cx - r * 1.15}" cy="{cy + r * 0.2}" rx="{r * 0.35}" ry="{r * 0.55}" fill="{couleur}" {t}/>'
                    f'<ellipse cx="{cx + r * 1.15}" cy="{cy + r * 0.2}" rx="{r * 0.35}" ry="{r * 0.55}" fill="{couleur}" {t}/>')
        frange = (f'<path d="M {cx - r * 1.02} {cy + r * 0.1} Q {cx - r * 1.1} {cy - r * 1.12} {cx} {cy - r * 1.1} Q {cx + r * 1.1} {cy - r * 1.12} {cx + r * 1.02} {cy + r * 0.1} '
                  f'Q {cx + r * 0.8} {cy - r * 0.45} {cx + r * 0.3} {cy - r * 0.5} Q {cx} {cy - r * 0.2} {cx - r * 0.2} {cy - r * 0.55} Q {cx - r * 0.8} {cy - r * 0.45} {cx - r * 1.02} {cy + r * 0.1} Z" fill="{couleur}" {t}/>')
        return base, frange
    if style == "boucle":
        bosses = "".join(f'<circle cx="{cx + r * 0.95 * math.cos(math.radians(a)):.1f}" cy="{cy - r * 0.1 + r * 0.95 * math.sin(math.radians(a)):.1f}" r="{r * 0.38:.1f}" fill="{couleur}" {t}/>'
                         for a in range(190, 360, 34))
        return bosses
    return ""


def tete(cx, cy, r, peau, cheveux="court", couleur_cheveux="#6b3b1f", expr="calme", dos=False,
         regard=(0.0, 0.0), barbe=False, lunettes=None, chapeau=None):
    """A round head. expr: calme, dort, rieur, fache, etourdi, aie, mefiant, surpris, siffle."""
    t = trait(max(3, r / 9))
    parts = []
    ch = _cheveux_devant(cx, cy, r, cheveux, couleur_cheveux)
    base, frange = (ch if isinstance(ch, tuple) else ("", ch))
    parts.append(base)
    if dos:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{peau}" {t}/>')
        if cheveux != "chauve":
            # hair down to the nape, so that a back never reads as a face
            parts.append(f'<path d="M {cx - r * 0.93} {cy + r * 0.38} A {r} {r} 0 1 1 {cx + r * 0.93} {cy + r * 0.38} Q {cx} {cy + r * 1.02} {cx - r * 0.93} {cy + r * 0.38} Z" fill="{couleur_cheveux}" {t}/>')
        else:
            # a bald head from behind: only its shine
            parts.append(f'<ellipse cx="{cx - r * 0.3}" cy="{cy - r * 0.45}" rx="{r * 0.22}" ry="{r * 0.12}" fill="#ffffff" opacity="0.45"/>')
        parts.append(f'<ellipse cx="{cx - r}" cy="{cy + r * 0.1}" rx="{r * 0.18}" ry="{r * 0.26}" fill="{peau}" {t}/>')
        parts.append(f'<ellipse cx="{cx + r}" cy="{cy + r * 0.1}" rx="{r * 0.18}" ry="{r * 0.26}" fill="{peau}" {t}/>')
        if chapeau:
            parts.append(chapeau_svg(cx, cy, r, chapeau, dos=True))
        return "".join(parts)
    parts.append(f'<ellipse cx="{cx - r * 0.98}" cy="{cy + r * 0.12}" rx="{r * 0.2}" ry="{r * 0.27}" fill="{peau}" {t}/>')
    parts.append(f'<ellipse cx="{cx + r * 0.98}" cy="{cy + r * 0.12}" rx="{r * 0.2}" ry="{r * 0.27}" fill="{peau}" {t}/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{peau}" {t}/>')
    if barbe:
        parts.append(f'<path d="M {cx - r * 0.85} {cy + r * 0.2} Q {cx - r * 0.7} {cy + r * 1.05} {cx} {cy + r * 1.05} Q {cx + r * 0.7} {cy + r * 1.05} {cx + r * 0.85} {cy + r * 0.2} Q {cx} {cy + r * 0.55} {cx - r * 0.85} {cy + r * 0.2} Z" fill="{couleur_cheveux}" {t}/>')
    parts.append(frange)
    ex, ey = cx - r * 0.36, cy + r * 0.05
    dx, dy = regard[0] * r * 0.12, regard[1] * r * 0.12
    ro = r * 0.13
    fine = max(3, r / 10)
    yeux = ""
    bouche = ""
    sourcils = ""
    if expr in ("calme", "siffle"):
        yeux = "".join(f'<ellipse cx="{x + dx}" cy="{ey + dy}" rx="{ro * 0.85}" ry="{ro * 1.1}" fill="{ENCRE}"/>' for x in (ex, cx + r * 0.36))
        bouche = (f'<path d="M {cx - r * 0.25} {cy + r * 0.45} Q {cx} {cy + r * 0.62} {cx + r * 0.25} {cy + r * 0.45}" fill="none" stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>'
                  if expr == "calme" else
                  f'<circle cx="{cx + r * 0.1}" cy="{cy + r * 0.5}" r="{r * 0.12}" fill="#8a2a3a" {trait(fine * 0.8)}/>')
    elif expr == "dort":
        yeux = "".join(f'<path d="M {x - ro * 1.3} {ey} Q {x} {ey + ro * 1.4} {x + ro * 1.3} {ey}" fill="none" stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>' for x in (ex, cx + r * 0.36))
        bouche = f'<path d="M {cx - r * 0.18} {cy + r * 0.5} Q {cx} {cy + r * 0.6} {cx + r * 0.18} {cy + r * 0.5}" fill="none" stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>'
    elif expr == "doux":
        yeux = "".join(f'<path d="M {x - ro * 1.3} {ey + ro * 0.4} Q {x} {ey - ro * 1.3} {x + ro * 1.3} {ey + ro * 0.4}" fill="none" stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>'
                       f'<path d="M {x + ro * 1.1} {ey - ro * 0.2} l {ro * 0.7} {-ro * 0.5}" stroke="{ENCRE}" stroke-width="{fine * 0.7}" stroke-linecap="round"/>'
                       for x in (ex, cx + r * 0.36))
        bouche = f'<path d="M {cx - r * 0.2} {cy + r * 0.45} Q {cx} {cy + r * 0.66} {cx + r * 0.2} {cy + r * 0.45}" fill="#ff8fa0" stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>'
    elif expr == "nargue":
        # a wink and the tongue out: the cheek of a bonus
        yeux = (f'<path d="M {ex - ro * 1.4} {ey + ro * 0.4} Q {ex} {ey - ro * 1.4} {ex + ro * 1.4} {ey + ro * 0.4}" fill="none" stroke="{ENCRE}" stroke-width="{fine * 1.1}" stroke-linecap="round"/>'
                f'<ellipse cx="{cx + r * 0.36 + dx}" cy="{ey + dy}" rx="{ro * 0.9}" ry="{ro * 1.15}" fill="{ENCRE}"/>'
                f'<circle cx="{cx + r * 0.36 + dx - ro * 0.3}" cy="{ey + dy - ro * 0.4}" r="{ro * 0.32}" fill="#ffffff"/>')
        bouche = (f'<path d="M {cx - r * 0.34} {cy + r * 0.36} Q {cx} {cy + r * 0.44} {cx + r * 0.34} {cy + r * 0.36} Q {cx + r * 0.3} {cy + r * 0.72} {cx} {cy + r * 0.72} Q {cx - r * 0.3} {cy + r * 0.72} {cx - r * 0.34} {cy + r * 0.36} Z" fill="#8a2a3a" {trait(fine)}/>'
                  f'<path d="M {cx - r * 0.16} {cy + r * 0.5} Q {cx - r * 0.16} {cy + r * 0.98} {cx + r * 0.02} {cy + r * 0.98} Q {cx + r * 0.2} {cy + r * 0.98} {cx + r * 0.18} {cy + r * 0.5} Z" fill="#ff7f9f" {trait(fine * 0.9)}/>'
                  f'<path d="M {cx + r * 0.01} {cy + r * 0.62} V {cy + r * 0.85}" stroke="#d85a7a" stroke-width="{fine * 0.7}" stroke-linecap="round"/>')
    elif expr == "rieur":
        yeux = "".join(f'<path d="M {x - ro * 1.4} {ey + ro * 0.6} Q {x} {ey - ro * 1.6} {x + ro * 1.4} {ey + ro * 0.6}" fill="none" stroke="{ENCRE}" stroke-width="{fine * 1.1}" stroke-linecap="round"/>' for x in (ex, cx + r * 0.36))
        bouche = (f'<path d="M {cx - r * 0.42} {cy + r * 0.32} Q {cx} {cy + r * 0.36} {cx + r * 0.42} {cy + r * 0.32} Q {cx + r * 0.36} {cy + r * 0.82} {cx} {cy + r * 0.82} Q {cx - r * 0.36} {cy + r * 0.82} {cx - r * 0.42} {cy + r * 0.32} Z" fill="#8a2a3a" {trait(fine)}/>'
                  f'<path d="M {cx - r * 0.05} {cy + r * 0.56} Q {cx + r * 0.22} {cy + r * 0.5} {cx + r * 0.24} {cy + r * 0.78} Q {cx + r * 0.05} {cy + r * 0.86} {cx - r * 0.05} {cy + r * 0.56} Z" fill="#ff7f9f"/>')
    elif expr == "fache":
        yeux = "".join(f'<ellipse cx="{x + dx}" cy="{ey + ro * 0.3}" rx="{ro * 0.85}" ry="{ro}" fill="{ENCRE}"/>' for x in (ex, cx + r * 0.36))
        sourcils = (f'<path d="M {ex - ro * 2} {ey - ro * 2.2} L {ex + ro * 1.6} {ey - ro * 0.8} M {cx + r * 0.36 + ro * 2} {ey - ro * 2.2} L {cx + r * 0.36 - ro * 1.6} {ey - ro * 0.8}" '
                    f'stroke="{ENCRE}" stroke-width="{fine * 1.3}" stroke-linecap="round"/>')
        bouche = f'<path d="M {cx - r * 0.3} {cy + r * 0.62} Q {cx} {cy + r * 0.38} {cx + r * 0.3} {cy + r * 0.62}" fill="none" stroke="{ENCRE}" stroke-width="{fine * 1.1}" stroke-linecap="round"/>'
    elif expr == "etourdi":
        for x in (ex, cx + r * 0.36):
            yeux += (f'<path d="M {x - ro * 1.2} {ey - ro * 1.2} L {x + ro * 1.2} {ey + ro * 1.2} M {x + ro * 1.2} {ey - ro * 1.2} L {x - ro * 1.2} {ey + ro * 1.2}" '
                     f'stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>')
        bouche = f'<ellipse cx="{cx}" cy="{cy + r * 0.55}" rx="{r * 0.17}" ry="{r * 0.22}" fill="#8a2a3a" {trait(fine)}/>'
    elif expr == "aie":
        for x, s in ((ex, 1), (cx + r * 0.36, -1)):
            yeux += (f'<path d="M {x - s * ro * 1.2} {ey - ro * 1.1} L {x + s * ro * 1.1} {ey} L {x - s * ro * 1.2} {ey + ro * 1.1}" fill="none" '
                     f'stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round" stroke-linejoin="round"/>')
        bouche = f'<path d="M {cx - r * 0.32} {cy + r * 0.6} q {r * 0.08} {-r * 0.12} {r * 0.16} 0 t {r * 0.16} 0 t {r * 0.16} 0 t {r * 0.16} 0" fill="none" stroke="{ENCRE}" stroke-width="{fine}" stroke-linecap="round"/>'
        yeux += f'<path d="M {cx + r * 0.55} {ey + ro * 1.3} q {-ro} {ro * 1.6} 0 {ro * 2.2} q {ro} {-ro * 0.6} 0 {-ro * 2.2} Z" fill="#7fd6ff" {trait(fine * 0.6)}/>'
    elif expr in ("mefiant", "surpris"):
        for x in (ex, cx + r * 0.36):
            yeux += (f'<ellipse cx="{x}" cy="{ey}" rx="{ro * 1.9}" ry="{ro * 2.2}" fill="#ffffff" {trait(fine * 0.8)}/>'
                     f'<circle cx="{x + dx}" cy="{ey + dy}" r="{ro * 1.05}" fill="{ENCRE}"/>'
                     f'<circle cx="{x + dx - ro * 0.35}" cy="{ey + dy - ro * 0.4}" r="{ro * 0.35}" fill="#ffffff"/>')
        if expr == "mefiant":
            sourcils = (f'<path d="M {ex - ro * 2} {ey - ro * 2.4} L {ex + ro * 1.8} {ey - ro * 2.9} M {cx + r * 0.36 - ro * 1.8} {ey - ro * 3.4} Q {cx + r * 0.36} {ey - ro * 4.0} {cx + r * 0.36 + ro * 2} {ey - ro * 3.2}" '
                        f'fill="none" stroke="{ENCRE}" stroke-width="{fine * 1.3}" stroke-linecap="round"/>')
            bouche = f'<path d="M {cx - r * 0.22} {cy + r * 0.58} H {cx + r * 0.22}" stroke="{ENCRE}" stroke-width="{fine * 1.1}" stroke-linecap="round"/>'
        else:
            bouche = f'<ellipse cx="{cx}" cy="{cy + r * 0.58}" rx="{r * 0.13}" ry="{r * 0.16}" fill="#8a2a3a" {trait(fine)}/>'
    kj = 1.5 if expr == "doux" else 1.0
    joues = "" if expr in ("fache",) else "".join(
        f'<ellipse cx="{x}" cy="{cy + r * 0.38}" rx="{r * 0.16 * kj}" ry="{r * 0.1 * kj}" fill="#ff8fa0" opacity="0.7"/>' for x in (cx - r * 0.62, cx + r * 0.62))
    if expr == "fache":
        joues = f'<ellipse cx="{cx}" cy="{cy + r * 0.1}" rx="{r * 0.85}" ry="{r * 0.5}" fill="#ff3b3b" opacity="0.18"/>'
    parts += [joues, yeux, sourcils, bouche]
    if lunettes:
        parts.append(f'<g {trait(fine)}><rect x="{ex - ro * 2.6}" y="{ey - ro * 1.8}" width="{ro * 4.6}" height="{ro * 3.4}" rx="{ro * 1.4}" fill="{lunettes}"/>'
                     f'<rect x="{cx + r * 0.36 - ro * 2}" y="{ey - ro * 1.8}" width="{ro * 4.6}" height="{ro * 3.4}" rx="{ro * 1.4}" fill="{lunettes}"/>'
                     f'<path d="M {ex + ro * 2} {ey - ro * 0.6} H {cx + r * 0.36 - ro * 2}" fill="none"/></g>')
    if chapeau:
        parts.append(chapeau_svg(cx, cy, r, chapeau))
    return "".join(parts)


def chapeau_svg(cx, cy, r, chapeau, dos=False):
    """chapeau: (kind, colour) with kind casquette, bob, bonnetBain, visiere; dos: seen from behind."""
    genre, col = chapeau
    t = trait(max(3, r / 9))
    if genre == "casquette" and dos:
        # the crown of the cap and its strap over the nape; the peak is out of sight
        return (f'<path d="M {cx - r * 0.99} {cy + r * 0.25} Q {cx - r * 1.02} {cy - r * 1.15} {cx} {cy - r * 1.12} Q {cx + r * 1.02} {cy - r * 1.15} {cx + r * 0.99} {cy + r * 0.25} '
                f'Q {cx} {cy + r * 0.05} {cx - r * 0.99} {cy + r * 0.25} Z" fill="{col}" {t}/>'
                f'<rect x="{cx - r * 0.32}" y="{cy + r * 0.02}" width="{r * 0.64}" height="{r * 0.2}" rx="{r * 0.08}" fill="#ffffff" {trait(max(2.5, r / 12))}/>'
                f'<circle cx="{cx}" cy="{cy - r * 1.1}" r="{r * 0.1}" fill="{col}" {t}/>')
    if genre == "visiere" and dos:
        return f'<path d="M {cx - r * 0.95} {cy - r * 0.3} Q {cx} {cy - r * 0.05} {cx + r * 0.95} {cy - r * 0.3}" fill="none" stroke="{col}" stroke-width="{r * 0.18}"/>'
    if genre == "casquette":
        return (f'<path d="M {cx - r * 0.95} {cy - r * 0.35} Q {cx - r} {cy - r * 1.15} {cx} {cy - r * 1.12} Q {cx + r} {cy - r * 1.15} {cx + r * 0.95} {cy - r * 0.35} Z" fill="{col}" {t}/>'
                f'<path d="M {cx - r * 0.95} {cy - r * 0.35} Q {cx} {cy - r * 0.55} {cx + r * 1.5} {cy - r * 0.3} Q {cx + r * 1.2} {cy - r * 0.05} {cx - r * 0.95} {cy - r * 0.2} Z" fill="{col}" {t}/>')
    if genre == "bob":
        return (f'<path d="M {cx - r * 1.45} {cy - r * 0.3} Q {cx} {cy - r * 0.6} {cx + r * 1.45} {cy - r * 0.3} Q {cx + r * 1.3} {cy - r * 0.05} {cx} {cy - r * 0.2} Q {cx - r * 1.3} {cy - r * 0.05} {cx - r * 1.45} {cy - r * 0.3} Z" fill="{col}" {t}/>'
                f'<path d="M {cx - r * 0.85} {cy - r * 0.4} Q {cx - r * 0.8} {cy - r * 1.25} {cx} {cy - r * 1.2} Q {cx + r * 0.8} {cy - r * 1.25} {cx + r * 0.85} {cy - r * 0.4} Z" fill="{col}" {t}/>'
                f'<path d="M {cx - r * 0.85} {cy - r * 0.55} Q {cx} {cy - r * 0.7} {cx + r * 0.85} {cy - r * 0.55}" fill="none" stroke="#ffffff" stroke-width="{r / 7}"/>')
    if genre == "bonnetBain":
        return (f'<path d="M {cx - r * 1.03} {cy - r * 0.05} Q {cx - r * 1.1} {cy - r * 1.15} {cx} {cy - r * 1.1} Q {cx + r * 1.1} {cy - r * 1.15} {cx + r * 1.03} {cy - r * 0.05} Q {cx} {cy - r * 0.45} {cx - r * 1.03} {cy - r * 0.05} Z" fill="{col}" {t}/>'
                f'<path d="M {cx - r * 0.5} {cy - r * 0.85} Q {cx - r * 0.2} {cy - r * 1.0} {cx + r * 0.1} {cy - r * 0.98}" fill="none" stroke="#ffffff" stroke-width="{r / 8}" stroke-linecap="round" opacity="0.7"/>')
    if genre == "visiere":
        return (f'<path d="M {cx - r * 1.0} {cy - r * 0.45} Q {cx} {cy - r * 0.75} {cx + r * 1.0} {cy - r * 0.45} L {cx + r * 1.05} {cy - r * 0.25} Q {cx} {cy - r * 0.5} {cx - r * 1.05} {cy - r * 0.25} Z" fill="{col}" {t}/>'
                f'<path d="M {cx - r * 0.7} {cy - r * 0.4} Q {cx} {cy - r * 0.6} {cx + r * 0.7} {cy - r * 0.4} Q {cx + r * 0.6} {cy - r * 0.1} {cx} {cy - r * 0.15} Q {cx - r * 0.6} {cy - r * 0.1} {cx - r * 0.7} {cy - r * 0.4} Z" fill="{col}" opacity="0.8" {t}/>')
    return ""


# --- Marks of a pose ---------------------------------------------------------------------------

def etoiles_etourdi(cx, cy, rx, n=3, couleur="#ffd23f"):
    s = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx * 0.3}" fill="none" stroke="{ENCRE}" stroke-width="2.5" stroke-dasharray="6 6" opacity="0.6"/>'
    for i in range(n):
        a = math.radians(200 + i * 360 / n)
        s += f'<path d="{etoile_d(cx + rx * math.cos(a), cy + rx * 0.3 * math.sin(a), rx * 0.28)}" fill="{couleur}" {trait(2.5)}/>'
    return s


def bosse(cx, cy, r):
    """The bump the pebble left."""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.75}" fill="#ff9f9f" {trait(3)}/>'


def bulle_alerte(cx, cy, r, signe="!"):
    """The speech bubble of a watching character: an orange disc with an eye or an exclamation."""
    s = (f'<path d="M {cx - r * 0.3} {cy + r * 0.85} L {cx - r * 0.7} {cy + r * 1.35} L {cx + r * 0.1} {cy + r * 0.95} Z" fill="#ffb52e" {trait(max(3, r / 6))}/>'
         f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffb52e" {trait(max(3, r / 6))}/>')
    if signe == "!":
        s += (f'<path d="M {cx} {cy - r * 0.55} V {cy + r * 0.15}" stroke="{ENCRE}" stroke-width="{r * 0.3:.1f}" stroke-linecap="round"/>'
              f'<circle cx="{cx}" cy="{cy + r * 0.5}" r="{r * 0.16:.1f}" fill="{ENCRE}"/>')
    elif signe == "?":
        s += (f'<path d="M {cx - r * 0.35} {cy - r * 0.25} Q {cx - r * 0.35} {cy - r * 0.6} {cx} {cy - r * 0.6} Q {cx + r * 0.38} {cy - r * 0.6} {cx + r * 0.38} {cy - r * 0.25} Q {cx + r * 0.38} {cy} {cx} {cy + r * 0.1} V {cy + r * 0.2}" '
              f'fill="none" stroke="{ENCRE}" stroke-width="{r * 0.24:.1f}" stroke-linecap="round"/>'
              f'<circle cx="{cx}" cy="{cy + r * 0.52}" r="{r * 0.14:.1f}" fill="{ENCRE}"/>')
    else:  # an eye
        s += (f'<path d="M {cx - r * 0.7} {cy} Q {cx} {cy - r * 0.65} {cx + r * 0.7} {cy} Q {cx} {cy + r * 0.65} {cx - r * 0.7} {cy} Z" fill="#ffffff" {trait(max(2.5, r / 8))}/>'
              f'<circle cx="{cx}" cy="{cy}" r="{r * 0.26:.1f}" fill="{ENCRE}"/>')
    return s


def rebond(contenu, sx, sy, ax, ay):
    """Squash or stretch a drawing about an anchor point (its feet)."""
    return f'<g transform="translate({ax} {ay}) scale({sx:.3f} {sy:.3f}) translate({-ax} {-ay})">{contenu}</g>'


def bras(x0, y0, angle, longueur, epaisseur, peau, manche=None):
    """An arm from the shoulder (x0, y0); angle in degrees, 0 straight down, positive toward +x."""
    a = math.radians(angle)
    x1, y1 = x0 + math.sin(a) * longueur, y0 + math.cos(a) * longueur
    s = (f'<path d="M {x0} {y0} L {x1:.1f} {y1:.1f}" stroke="{ENCRE}" stroke-width="{epaisseur + 7}" stroke-linecap="round"/>'
         f'<path d="M {x0} {y0} L {x1:.1f} {y1:.1f}" stroke="{peau}" stroke-width="{epaisseur}" stroke-linecap="round"/>')
    if manche:
        xm, ym = x0 + math.sin(a) * longueur * 0.4, y0 + math.cos(a) * longueur * 0.4
        s += (f'<path d="M {x0} {y0} L {xm:.1f} {ym:.1f}" stroke="{ENCRE}" stroke-width="{epaisseur + 11}" stroke-linecap="round"/>'
              f'<path d="M {x0} {y0} L {xm:.1f} {ym:.1f}" stroke="{manche}" stroke-width="{epaisseur + 4}" stroke-linecap="round"/>')
    return s, (x1, y1)


def main(x, y, r, peau):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{peau}" {trait(3.5)}/>'


def mains_jointes(x, y, r, peau):
    """Two hands pressed together, fingers up: the plea of a malus."""
    return (f'<path d="M {x} {y + r * 1.2} Q {x - r * 1.3} {y + r} {x - r * 0.9} {y - r * 0.6} Q {x - r * 0.5} {y - r * 1.6} {x} {y - r * 1.5} '
            f'Q {x + r * 0.5} {y - r * 1.6} {x + r * 0.9} {y - r * 0.6} Q {x + r * 1.3} {y + r} {x} {y + r * 1.2} Z" fill="{peau}" {trait(3.5)}/>'
            f'<path d="M {x} {y - r * 1.4} V {y + r * 0.9}" stroke="{ENCRE}" stroke-width="3" stroke-linecap="round"/>')


def corps_debout(cx, pieds, haut, peau, haut_col=None, bas_col="#3fa3ff", robe=False, bras_g=10, bras_d=-10,
                 jambes="#ffd9b8", chaussures=ENCRE, largeur=None, dos=False, motif=None, jointes=False, bras_long=1.0):
    """A standing body from the neck (pieds - haut) to the feet; returns (svg, neck point, hands)."""
    L = largeur or haut * 0.42
    cou = pieds - haut
    epaule = cou + haut * 0.06
    taille = cou + haut * 0.5
    s = []
    # legs
    jl = haut * 0.11
    for dx in (-L * 0.22, L * 0.22):
        s.append(f'<path d="M {cx + dx} {taille} V {pieds - jl * 0.5}" stroke="{ENCRE}" stroke-width="{jl + 7}" stroke-linecap="round"/>'
                 f'<path d="M {cx + dx} {taille} V {pieds - jl * 0.5}" stroke="{jambes}" stroke-width="{jl}" stroke-linecap="round"/>'
                 f'<ellipse cx="{cx + dx * 1.15}" cy="{pieds - jl * 0.35}" rx="{jl * 0.95}" ry="{jl * 0.55}" fill="{chaussures}" {trait(3)}/>')
    # arms behind the torso outline
    ep = haut * 0.1
    ga, mg = bras(cx - L * 0.46, epaule + ep * 0.3, bras_g, haut * 0.42 * bras_long, ep, peau, manche=haut_col if haut_col else None)
    da, md = bras(cx + L * 0.46, epaule + ep * 0.3, bras_d, haut * 0.42 * bras_long, ep, peau, manche=haut_col if haut_col else None)
    torse_col = haut_col or peau
    if robe:
        tor = (f'<path d="M {cx - L * 0.45} {epaule} Q {cx} {epaule - haut * 0.05} {cx + L * 0.45} {epaule} L {cx + L * 0.7} {taille + haut * 0.22} '
               f'Q {cx} {taille + haut * 0.3} {cx - L * 0.7} {taille + haut * 0.22} Z" fill="{bas_col}" {trait(4)}/>')
    else:
        tor = (f'<path d="M {cx - L * 0.24} {taille - 4} V {taille + haut * 0.16} H {cx + L * 0.24} V {taille - 4} Z" fill="{bas_col}" {trait(4)}/>'
               f'<path d="M {cx - L * 0.5} {taille + haut * 0.13} Q {cx - L * 0.5} {taille - 2} {cx - L * 0.3} {taille - 2} H {cx + L * 0.3} Q {cx + L * 0.5} {taille - 2} {cx + L * 0.5} {taille + haut * 0.13} '
               f'Q {cx + L * 0.3} {taille + haut * 0.18} {cx + L * 0.05} {taille + haut * 0.13} L {cx} {taille + haut * 0.08} L {cx - L * 0.05} {taille + haut * 0.13} Q {cx - L * 0.3} {taille + haut * 0.18} {cx - L * 0.5} {taille + haut * 0.13} Z" fill="{bas_col}" {trait(4)}/>'
               f'<path d="M {cx - L * 0.45} {taille + 4} Q {cx - L * 0.52} {epaule} {cx - L * 0.3} {epaule - 2} H {cx + L * 0.3} Q {cx + L * 0.52} {epaule} {cx + L * 0.45} {taille + 4} Z" fill="{torse_col}" {trait(4)}/>')
    if jointes:
        # the forearms come in front of the chest and the hands meet under the chin
        s.append(tor)
        if motif:
            s.append(motif)
        jy = epaule + haut * 0.12
        for x0 in (cx - L * 0.46, cx + L * 0.46):
            d = f"M {x0} {epaule + ep * 0.3} Q {x0} {jy + haut * 0.2} {cx} {jy + ep * 0.6}"
            s.append(f'<path d="{d}" fill="none" stroke="{ENCRE}" stroke-width="{ep + 7}" stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="{haut_col or peau}" stroke-width="{ep}" stroke-linecap="round"/>')
        s.append(mains_jointes(cx, jy, ep * 0.75, peau))
        return "".join(s), (cx, cou), ((cx, jy), (cx, jy))
    s.append(ga)
    s.append(da)
    s.append(tor)
    if motif:
        s.append(motif)
    s.append(main(mg[0], mg[1], ep * 0.62, peau))
    s.append(main(md[0], md[1], ep * 0.62, peau))
    return "".join(s), (cx, cou), (mg, md)


def agite(x, y, taille, sens=1):
    """Three short strokes beside a wiggling hand."""
    return "".join(f'<path d="M {x + sens * taille * 0.6} {y + k * taille * 0.6} l {sens * taille * 0.6} {k * taille * 0.25}" '
                   f'stroke="{ENCRE}" stroke-width="{max(2.5, taille / 5):.1f}" stroke-linecap="round"/>' for k in (-1, 0, 1))


def zzz(x, y, taille):
    """Sleep: three Zs rising to the right."""
    s = ""
    for i in range(3):
        t = taille * (1 - i * 0.2)
        xx, yy = x + i * taille * 1.1, y - i * taille * 1.1
        s += f'<path d="M {xx} {yy} h {t} l {-t} {t} h {t}" fill="none" stroke="{ENCRE}" stroke-width="{max(2.5, t / 4):.1f}" stroke-linecap="round" stroke-linejoin="round" opacity="0.75"/>'
    return s


# --- From a pose of the shared state helper to a key pose of a drawing --------------------------

def cle_de_cible(pose):
    """The key pose a target's picture shows, with the hop of a turn: (key, sx, sy). Keys:
    defaut, bonus, malus, bonusTouche, malusTouche, guet (turning to watch), surveille."""
    if pose.surveille:
        return ("surveille" if pose.tour >= 1 else "guet"), 1.0, 1.0
    if pose.touche:
        return pose.humeur + "Touche", 1.0, 1.0
    cible = pose.humeur or "guet"
    if pose.tour <= 0:
        return "defaut", 1.0, 1.0
    if pose.tour < 0.5:
        return "defaut", 1.07, 0.88       # crouching before the hop
    if pose.tour < 1:
        return cible, 0.95, 1.05          # stretched on the way up
    return cible, 1.0, 1.0


def cle_de_surveillant(pose):
    """The key pose of a watcher's picture: dos (back turned), pret, tourne, face."""
    if pose.pret:
        return "pret"
    if pose.tour <= 0:
        return "dos"
    if pose.tour < 1:
        return "tourne"
    return "face"


def dessine_cible(dessins, ancre):
    """A drawing function for the shared helper from a function of the key pose:
    dessins(key, pose) -> SVG, or a pair (figure, front); the hop squashes and stretches about
    ancre (the feet)."""
    def dessine(pose):
        cle, sx, sy = cle_de_cible(pose)
        corps = dessins(cle, pose)
        if (sx, sy) == (1.0, 1.0):
            return corps
        if isinstance(corps, tuple):  # a figure and what stands in front of it
            return tuple(rebond(c, sx, sy, *ancre) for c in corps)
        return rebond(corps, sx, sy, *ancre)
    return dessine
