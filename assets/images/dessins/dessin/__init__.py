"""Shared helpers of the picture scripts: the sheet that collects a script's pictures, SVG building
blocks, the characters and the sets of state pictures of each kind of object."""

from .planche import Planche  # noqa: F401
