#pragma once

class QLabel;
class QString;

// Sets the text of a label that changes often and stays about as long (a
// clock, a count) without laying its window out again each time: the label
// keeps a fixed size while the new text fits, and only the label is
// repainted. A text that needs more room grows it; one that needs less than
// half of it shrinks it. In a row taller than its text (a status bar) the
// label keeps the height the row gave it.
void setSteadyText(QLabel* label, const QString& text);
