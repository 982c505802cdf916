#pragma once
// The period of a document on its record screen (a document of the book, a
// payment): the year and the month side by side in one row.

class QWidget;
class TDataSource;
class TQumoDBEdit;

namespace Documentperiode {

// The edits "EDJaar" and "EDMaand" of the fields in one row widget of
// `scherm`, which is returned; the edits go to `jaar` and `maand`.
QWidget* Rij(QWidget* scherm, TDataSource* bron, const char* jaarVeld, const char* maandVeld,
             TQumoDBEdit*& jaar, TQumoDBEdit*& maand);

} // namespace Documentperiode
