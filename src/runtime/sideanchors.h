#pragma once

class QWidget;

// Keeps a child at the same distance from all four sides of its parent when the parent is
// resized: the child grows and shrinks with it, within its own minimum and maximum size. A
// place the program gives the child itself becomes the new starting point.
void FollowParentSides(QWidget *child);
