// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

class QWidget;

// Helpers that complete a window built from its .ui description.
namespace WindowDescription {

// Character heights are stored in pixels, which Designer's font property
// cannot hold: a control carries them as the dynamic property "fontHeight".
void applyFontHeights(QWidget* root);

// Positions inside a group box are stored relative to the area below its
// title; moves the children there once the style has given the box its margins.
void placeGroupChildren(QWidget* root);

// Check boxes and radio buttons size themselves to their captions: one
// whose caption does not fit its stored width is widened, when the window is
// first shown (at once if it is on screen already).
void fitCheckBoxes(QWidget* root);

// Maps the font names the windows were designed with onto fonts that Debian
// ships, and the name "default" onto the desktop's default font.
void installFontSubstitutes();

} // namespace WindowDescription
