#pragma once

class QLabel;
class QString;
class QWidget;

// A bold, word-wrapped label: the notes and warnings set above a form's fields.
QLabel* boldLabel(const QString& text, QWidget* parent);
