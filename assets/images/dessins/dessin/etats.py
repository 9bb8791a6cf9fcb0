"""The state pictures of each kind of object, named "<nom>_<state word>" as the game looks them up.

A level script gives a drawing function and the helper draws it once per picture, with a pose
that says what the picture shows; the helper adds what every kind shares (the green and red
glows, the bonus and malus badges, the strike of a hit, the watcher's alarm). Pictures of one
object are all of the object's size, so every state is drawn at the scale of its default picture.
Animated states are frames "<nom>_<word>0001", "<nom>_<word>0002"... played in name order.
"""

from dataclasses import dataclass, replace

from . import svg

IMAGES_TRANSITION = 3  # frames of each animated turn


@dataclass(frozen=True)
class Pose:
    """What a picture of an object shows.

    tour:      0 the object's idle look, 1 fully turned to the player (targets: showing their
               bonus or malus face; watchers: facing the player), in between for turning frames.
    humeur:    None, "bonus" or "malus": the face the target turns to show.
    touche:    the target has just been hit.
    surveille: the object watches the player (a watcher, or a target turned to watch).
    pret:      the watcher is about to turn (the warning before the watch).
    image:     the frame number within an animation, from 0.
    """
    tour: float = 0.0
    humeur: str = None
    touche: bool = False
    surveille: bool = False
    pret: bool = False
    image: int = 0


def _numero(i):
    return f"{i + 1:04d}"


def _document(nom, largeur, hauteur, corps, defs, note):
    return svg.document(largeur, hauteur, corps, defs=defs, commentaire=f"{nom}: {note}")


def _lueur(ident, couleur, force, corps, largeur):
    """The drawing with a halo of the colour, its strength from 0 (none) to 1."""
    if force <= 0:
        return "", corps
    rayon = max(3, round(largeur * 0.035 * (0.5 + force / 2)))
    defs = svg.filtre_lueur(ident, couleur, rayon=rayon, flou=max(2, rayon * 0.8))
    return defs, svg.g(corps, filter=f"url(#{ident})", opacity=None)


def _habille(nom, largeur, hauteur, pose, dessine, impact, badge=None, marques=True):
    """The drawing of one pose, with the shared marks of its state. dessine may give a pair
    (figure, front): the front (a seat back, a desk) is drawn over the figure, outside its glow.
    marques=False leaves out the bonus and malus marks (glow and badge): where a level announces
    what is good, only its announcement says it."""
    corps = dessine(pose)
    devant = ""
    if isinstance(corps, tuple):
        corps, devant = corps
    defs = ""
    if marques and pose.humeur and pose.tour > 0:
        couleur = svg.VERT if pose.humeur == "bonus" else svg.ROUGE
        defs, corps = _lueur("lueur", couleur, pose.tour, corps, largeur)
        corps = svg.g(corps, class_=svg.MARQUE)
    if pose.surveille:
        defs, corps = _lueur("alerte", svg.ROUGE, 1.0, corps, largeur)
    corps += devant
    if pose.touche and impact:
        x, y, r = impact
        corps += svg.eclat(x, y, r)
        corps += svg.etoile(x - r * 1.1, y - r * 0.9, r * 0.38, stroke_width=2.5)
        corps += svg.etoile(x + r * 1.15, y - r * 0.6, r * 0.3, stroke_width=2.5)
    if marques and pose.humeur and pose.tour >= 1:
        r = min(largeur, hauteur) * 0.12
        x, y = badge(pose) if badge else (largeur - r - 3, r + 3)
        corps += svg.badge(x, y, r, pose.humeur == "bonus")
    return defs, corps


def _image(planche, atlas, nom, mot, largeur, hauteur, pose, dessine, impact, note, badge=None,
           marques=True):
    defs, corps = _habille(nom, largeur, hauteur, pose, dessine, impact, badge, marques)
    planche.atlas(atlas, f"{nom}_{mot}", _document(nom, largeur, hauteur, corps, defs, note))


def _animation(planche, atlas, nom, mot, largeur, hauteur, poses, dessine, impact, note, badge=None,
               marques=True):
    for i, pose in enumerate(poses):
        defs, corps = _habille(nom, largeur, hauteur, pose, dessine, impact, badge, marques)
        planche.atlas(atlas, f"{nom}_{mot}{_numero(i)}",
                      _document(nom, largeur, hauteur, corps, defs, f"{note}, frame {i + 1}"))


def _montee(n=IMAGES_TRANSITION):
    return [(i + 1) / n for i in range(n)]


def cible_standard(planche, atlas, nom, largeur, hauteur, dessine, impact=None,
                   surveille=False, images_defaut=1, badge=None, annonce=False):
    """Every picture of a standard target.

    dessine(pose) -> SVG body within (0, 0, largeur, hauteur).
    impact: (x, y, r), where a projectile strikes in the hit states (usually the head).
    surveille: the target may turn to watch after a hit (its level sets "peutSurveillerSiTouchee").
    images_defaut: frames of the idle loop (12 frames a second).
    badge: pose -> (x, y), where the bonus or malus badge goes (default: the top right corner).
    annonce: the level announces which state is good, so the drawing alone shows the state (by
      its colour) and the helper adds no mark. A hit counted bonus may then come from either
      state, so both hit pictures show the target hit in no state at all (humeur None).
    """
    args = (largeur, hauteur)
    marques = not annonce
    poses_defaut = [Pose(image=i) for i in range(images_defaut)]
    if images_defaut == 1:
        _image(planche, atlas, nom, "defaut", *args, poses_defaut[0], dessine, impact, "idle")
    else:
        _animation(planche, atlas, nom, "defaut", *args, poses_defaut, dessine, impact, "idle")
    for humeur, mot in (("bonus", "Bonus"), ("malus", "Malus")):
        _animation(planche, atlas, nom, f"transitionPour{mot}", *args,
                   [Pose(tour=t, humeur=humeur) for t in _montee()], dessine, impact,
                   f"turning {humeur}", badge, marques)
        _image(planche, atlas, nom, humeur, *args, Pose(tour=1, humeur=humeur), dessine, impact,
               humeur, badge, marques)
        _animation(planche, atlas, nom, f"transition{mot}VersDefaut", *args,
                   [Pose(tour=1 - t, humeur=humeur) for t in _montee()], dessine, impact,
                   f"{humeur} back to idle", marques=marques)
        touche = Pose(tour=1, humeur=None if annonce else humeur, touche=True)
        note = f"hit in {humeur}" if marques else f"hit, counted {humeur}"
        _image(planche, atlas, nom, f"{humeur}Touche", *args, touche, dessine, impact, note, badge,
               marques)
    if surveille:
        _image(planche, atlas, nom, "transitionPourSurveiller", *args,
               Pose(tour=0.5, surveille=True), dessine, impact, "turning to watch")
        _animation(planche, atlas, nom, "enTrainDeSurveiller", *args,
                   [Pose(tour=1, surveille=True, image=i) for i in range(3)], dessine, impact,
                   "watching")
        _animation(planche, atlas, nom, "transitionEnTrainDeSurveillerVersDefaut", *args,
                   [Pose(tour=1 - t) for t in _montee()], dessine, impact, "back to idle")


def surveillant(planche, atlas, nom, largeur, hauteur, dessine, images_de_dos=2):
    """Every picture of a watcher. dessine(pose): tour 0 is the back turned, 1 facing the player;
    pret marks the warning; surveille the watch itself (the helper adds the red alarm glow and
    the "!" over the watcher)."""
    args = (largeur, hauteur)

    def avec_alarme(pose):
        corps = dessine(pose)
        devant = ""
        if isinstance(corps, tuple):
            corps, devant = corps
        if pose.surveille or pose.pret:
            r = largeur * 0.1
            couleur = svg.ROUGE if pose.surveille else "#ffb52e"
            devant += alarme(largeur - r - 4, r + 6, r, couleur)
        return corps, devant

    def sans_lueur(pose):
        return replace(pose, surveille=False)

    # The watcher is built in the objects' first state, before the level turns his back: that
    # state's picture is the "defaut" one.
    _image(planche, atlas, nom, "defaut", *args, Pose(), avec_alarme, None, "as built")
    _animation(planche, atlas, nom, "deDos", *args, [Pose(image=i) for i in range(images_de_dos)],
               avec_alarme, None, "back turned")
    _image(planche, atlas, nom, "pretASurveiller", *args, Pose(tour=0.15, pret=True),
           avec_alarme, None, "about to turn")
    _animation(planche, atlas, nom, "transitionPourSurveiller", *args,
               [Pose(tour=t) for t in _montee()], avec_alarme, None, "turning to watch")
    _image(planche, atlas, nom, "enTrainDeSurveiller", *args, Pose(tour=1, surveille=True),
           avec_alarme, None, "watching")
    _animation(planche, atlas, nom, "transitionPourDeDos", *args,
               [sans_lueur(Pose(tour=1 - t)) for t in _montee()], avec_alarme, None,
               "turning back")


def alarme(cx, cy, r, couleur):
    """A bubble with "!": the watcher's warning (orange) or watch (red)."""
    corps = svg.cercle(cx, cy, r, couleur, stroke_width=max(3, r * 0.16))
    corps += svg.rect(cx - r * 0.14, cy - r * 0.62, r * 0.28, r * 0.78, svg.BLANC, rx=r * 0.12,
                      stroke="none")
    corps += svg.cercle(cx, cy + r * 0.42, r * 0.16, svg.BLANC, stroke="none")
    return corps


def figurant(planche, atlas, nom, largeur, hauteur, dessine, images=1):
    """An extra: it stays in its idle state, whose frames loop at one a second."""
    if images == 1:
        _image(planche, atlas, nom, "defaut", largeur, hauteur, Pose(), dessine, None, "extra")
    else:
        _animation(planche, atlas, nom, "defaut", largeur, hauteur,
                   [Pose(image=i) for i in range(images)], dessine, None, "extra")


def projectile(planche, atlas, nom, largeur, hauteur, dessine, images_vol=4, images_pose=2):
    """A projectile: ready (defaut), in flight (lance, looping), landed (lanceTermine, looping
    while it fades). dessine(etat, image) with etat "defaut", "lance" or "lanceTermine"."""
    def doc(etat, i, note):
        return svg.document(largeur, hauteur, dessine(etat, i), commentaire=f"{nom}: {note}")
    planche.atlas(atlas, f"{nom}_defaut", doc("defaut", 0, "ready"))
    for i in range(images_vol):
        planche.atlas(atlas, f"{nom}_lance{_numero(i)}", doc("lance", i, f"in flight, frame {i + 1}"))
    for i in range(images_pose):
        planche.atlas(atlas, f"{nom}_lanceTermine{_numero(i)}",
                      doc("lanceTermine", i, f"landed, frame {i + 1}"))
