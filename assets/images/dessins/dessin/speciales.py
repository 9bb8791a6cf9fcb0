"""The state pictures of the special targets: moving targets (ducks, penguins), memory cards and
musical targets, named "<nom>_<state word>" as the game looks them up, like those of `etats`.

The game mirrors a moving target's picture when it faces left, so its pictures face right; its
turn ends facing left, where the mirror of the next picture takes over. A card's two faces are
given apart: every card of a level must share one back, or the backs would give the pairs away.
"""

import math

from . import svg
from .etats import Pose, _document, _habille, _numero

# Frames of each animated state.
IMAGES_SUR_PLACE = 2  # looped at one a second
IMAGES_DEPART = 3
IMAGES_ARRET = 3
IMAGES_TOUCHE = 4
IMAGES_RETOURNEMENT = 6  # a card turning over
IMAGES_CHANT = 6


def _ecris(planche, atlas, nom, mot, largeur, hauteur, corps, defs="", note=""):
    planche.atlas(atlas, f"{nom}_{mot}", _document(nom, largeur, hauteur, corps, defs, note))


def _ecris_images(planche, atlas, nom, mot, largeur, hauteur, images, note):
    """images: a list of (defs, corps), one per frame."""
    for i, (defs, corps) in enumerate(images):
        _ecris(planche, atlas, nom, f"{mot}{_numero(i)}", largeur, hauteur, corps, defs,
               f"{note}, frame {i + 1}")


def _ecrase(largeur, echelle, corps, cx=None):
    """Squeezes a drawing left to right about its middle (a negative scale mirrors it)."""
    cx = largeur / 2 if cx is None else cx
    return svg.g(corps, transform=f"translate({cx:.2f} 0) scale({echelle:.3f} 1) translate({-cx:.2f} 0)")


def _etoiles_autour(x, y, r, phase):
    """Small stars circling over a stunned target."""
    corps = ""
    for k in range(3):
        a = phase * 2 * math.pi + k * 2 * math.pi / 3
        corps += svg.etoile(x + r * 1.3 * math.cos(a), y + r * 0.45 * math.sin(a), r * 0.3,
                            stroke_width=2)
    return corps


def cible_mouvante(planche, atlas, nom, largeur, hauteur, dessine, impact):
    """Every picture of a moving target, facing right.

    dessine(geste, t) -> SVG body within (0, 0, largeur, hauteur), facing right, where geste is
      "repos"       waiting on its position, t the frame of the idle loop (0 or 1);
      "depart"      getting going, t from 0 (still) to 1 (moving);
      "deplacement" on the move (t = 0);
      "arret"       stopping, t from 0 (moving) to 1 (still);
      "face"        turned to the player, half-way through a turn (t = 0);
      "touche"      just hit, t from 0 (the blow) to 1 (recovering).
    impact: (x, y, r), where the projectile strikes (the burst of the hit pictures).
    """
    args = (largeur, hauteur)

    def image(geste, t):
        return dessine(geste, t)

    _ecris(planche, atlas, nom, "defaut", *args, image("repos", 0), note="before the level starts")
    _ecris_images(planche, atlas, nom, "surPlace", *args,
                  [("", image("repos", i)) for i in range(IMAGES_SUR_PLACE)], "waiting")
    _ecris_images(planche, atlas, nom, "transitionPourDeplacement", *args,
                  [("", image("depart", (i + 1) / IMAGES_DEPART)) for i in range(IMAGES_DEPART)],
                  "getting going")
    _ecris(planche, atlas, nom, "deplacement", *args, image("deplacement", 0), note="moving")
    _ecris_images(planche, atlas, nom, "transitionPourSurPlace", *args,
                  [("", image("arret", (i + 1) / IMAGES_ARRET)) for i in range(IMAGES_ARRET)],
                  "stopping")
    # The turn: squeezed, facing the player, squeezed the other way, facing left.
    virage = [
        ("", _ecrase(largeur, 0.62, image("repos", 0))),
        ("", image("face", 0)),
        ("", _ecrase(largeur, -0.62, image("repos", 0))),
        ("", _ecrase(largeur, -1, image("repos", 0))),
    ]
    _ecris_images(planche, atlas, nom, "changementDeDirection", *args, virage, "turning back")

    # A hit counts by the announced direction, which the announcement names: the two hit
    # pictures show the blow alone, with no bonus or malus mark of their own.
    x, y, r = impact
    images = []
    for i in range(IMAGES_TOUCHE):
        t = i / (IMAGES_TOUCHE - 1)
        pose = Pose(tour=1, touche=i < 2)
        defs, corps = _habille(nom, largeur, hauteur, pose, lambda p, t=t: image("touche", t), impact)
        if i >= 1:
            corps += _etoiles_autour(x - r * 0.3, y - r * 0.7, r * 0.8, t)
        images.append((defs, corps))
    for humeur, mot in (("bonus", "bonusTouche"), ("malus", "malusTouche")):
        _ecris_images(planche, atlas, nom, mot, *args, images, f"hit, counted {humeur}")


def cible_memory(planche, atlas, nom, largeur, hauteur, dessine_face, dessine_dos):
    """Every picture of a memory card: face down (defaut), face up (devoilee), and the two turns.

    dessine_face() and dessine_dos() -> SVG body of the whole card within (0, 0, largeur, hauteur);
    the back must be the same for every card of the level.
    """
    args = (largeur, hauteur)
    face, dos = dessine_face(), dessine_dos()
    _ecris(planche, atlas, nom, "defaut", *args, dos, note="face down")
    _ecris(planche, atlas, nom, "devoilee", *args, face, note="face up")

    # Turning over: the card narrows to its edge and opens on the other side; a soft shadow shows
    # it lifted off the table half-way.
    n = IMAGES_RETOURNEMENT
    echelles = [math.cos(math.pi * (i + 1) / (n + 1)) for i in range(n)]

    def retourne(depart, arrivee):
        images = []
        for e in echelles:
            cote = depart if e > 0 else arrivee
            largeur_vue = max(abs(e), 0.06)
            levee = 1 - abs(e)
            ombre = svg.ellipse(largeur / 2, hauteur * 0.97, largeur * 0.42 * largeur_vue + 8,
                                7, "#000000", stroke="none", opacity=round(0.12 + 0.16 * levee, 2))
            images.append(("", ombre + _ecrase(largeur, largeur_vue, cote)))
        return images

    _ecris_images(planche, atlas, nom, "transitionPourEtreDevoilee", *args, retourne(dos, face),
                  "turning face up")
    _ecris_images(planche, atlas, nom, "transitionPourEtreCachee", *args, retourne(face, dos),
                  "turning face down")


def cible_musicale(planche, atlas, nom, largeur, hauteur, dessine):
    """Every picture of a musical target: waiting (defaut) and singing its note once hit (touchee).

    dessine(chant) -> SVG body within (0, 0, largeur, hauteur); chant is None while waiting, else
    the progress of the song from 0 (the hit) to 1 (back to rest).
    """
    args = (largeur, hauteur)
    _ecris(planche, atlas, nom, "defaut", *args, dessine(None), note="waiting")
    _ecris_images(planche, atlas, nom, "touchee", *args,
                  [("", dessine(i / (IMAGES_CHANT - 1))) for i in range(IMAGES_CHANT)],
                  "singing its note")


def note_de_musique(x, y, taille, fill, rotation=0, double=False):
    """A quaver (or two beamed ones) drawn with the outline of the house style."""
    k = taille / 40
    if double:
        d = (f"M {x:.1f} {y:.1f} v {-30 * k:.1f} l {22 * k:.1f} {-6 * k:.1f} v {30 * k:.1f}")
        corps = svg.chemin(d, stroke_width=max(2.5, 4 * k))
        corps += svg.chemin(f"M {x:.1f} {y - 30 * k:.1f} l {22 * k:.1f} {-6 * k:.1f} v {7 * k:.1f} "
                            f"l {-22 * k:.1f} {6 * k:.1f} z", fill=svg.TRAIT, stroke_width=max(2, 3 * k))
        corps += svg.ellipse(x - 5 * k, y + 1 * k, 7 * k, 5.5 * k, fill, stroke_width=max(2, 3 * k),
                             transform=f"rotate(-20 {x - 5 * k:.1f} {y + 1 * k:.1f})")
        corps += svg.ellipse(x + 17 * k, y - 5 * k, 7 * k, 5.5 * k, fill, stroke_width=max(2, 3 * k),
                             transform=f"rotate(-20 {x + 17 * k:.1f} {y - 5 * k:.1f})")
    else:
        corps = svg.chemin(f"M {x:.1f} {y:.1f} v {-30 * k:.1f} q {10 * k:.1f} {6 * k:.1f} "
                           f"{14 * k:.1f} {16 * k:.1f}", stroke_width=max(2.5, 4 * k))
        corps += svg.ellipse(x - 6 * k, y + 1 * k, 8 * k, 6 * k, fill, stroke_width=max(2, 3 * k),
                             transform=f"rotate(-20 {x - 6 * k:.1f} {y + 1 * k:.1f})")
    if rotation:
        corps = svg.g(corps, transform=f"rotate({rotation:.1f} {x:.1f} {y:.1f})")
    return corps
