#!/usr/bin/env python3
"""Draws the button pictures of the tab strip and of the undo panel into resources/.

Each picture holds two 16x16 glyphs side by side: normal, then disabled.
Standard library only, so it runs anywhere.
"""
import os
import struct
import zlib

TAILLE = 16


def triangle(px, x0, pointe_gauche):
    # Filled triangle 6 wide, 11 high, centred vertically.
    for i in range(6):
        hauteur = i if pointe_gauche else 5 - i
        for dy in range(-hauteur, hauteur + 1):
            px.add((x0 + i, 8 + dy))


def barre(px, x):
    for y in range(3, 14):
        px.add((x, y))
        px.add((x + 1, y))


def crochet(px, vers_gauche):
    # A U-turn arrow: upper shaft with its head, the bend, the lower shaft.
    def pose(x, y):
        px.add((15 - x if not vers_gauche else x, y))
    for x in range(5, 12):
        pose(x, 4)
        pose(x, 5)
    for y in range(4, 12):
        pose(11, y)
        pose(12, y)
    for x in range(5, 13):
        pose(x, 10)
        pose(x, 11)
    for i in range(4):
        for dy in range(-i, i + 2):
            pose(1 + i, 4 + dy)


def liste(px):
    # A small downward triangle.
    for i in range(4):
        for x in range(4 + i, 11 - i):
            px.add((x, 6 + i))


GLYPHES = {
    'TABSZQ_DEB': lambda px: (barre(px, 3), triangle(px, 6, True)),
    'TABSZQ_PREC': lambda px: triangle(px, 5, True),
    'TABSZQ_SVT': lambda px: triangle(px, 6, False),
    'TABSZQ_FIN': lambda px: (triangle(px, 4, False), barre(px, 11)),
    'UR_UNDO': lambda px: crochet(px, True),
    'UR_REDO': lambda px: crochet(px, False),
    'UR_LISTE': liste,
}


def png(largeur, hauteur, rgba):
    lignes = b''.join(b'\0' + bytes(rgba[y * largeur * 4:(y + 1) * largeur * 4])
                      for y in range(hauteur))

    def bloc(genre, donnees):
        c = struct.pack('>I', len(donnees)) + genre + donnees
        return c + struct.pack('>I', zlib.crc32(genre + donnees) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n'
            + bloc(b'IHDR', struct.pack('>IIBBBBB', largeur, hauteur, 8, 6, 0, 0, 0))
            + bloc(b'IDAT', zlib.compress(lignes, 9))
            + bloc(b'IEND', b''))


def main():
    dossier = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
    for nom, dessin in GLYPHES.items():
        px = set()
        dessin(px)
        rgba = [0] * (2 * TAILLE * TAILLE * 4)

        def poser(x, y, couleur):
            if 0 <= x < 2 * TAILLE and 0 <= y < TAILLE:
                rgba[(y * 2 * TAILLE + x) * 4:(y * 2 * TAILLE + x) * 4 + 4] = couleur

        for (x, y) in px:
            poser(x, y, [0, 0, 0, 255])
        # Disabled: grey glyph with a white relief, as the platform draws it.
        for (x, y) in px:
            poser(TAILLE + x + 1, y + 1, [255, 255, 255, 255])
        for (x, y) in px:
            poser(TAILLE + x, y, [128, 128, 128, 255])
        with open(os.path.join(dossier, nom + '.png'), 'wb') as f:
            f.write(png(2 * TAILLE, TAILLE, rgba))


if __name__ == '__main__':
    main()
