#pragma once
// The lesson activities of a class or of a staff member on one screen: the
// grid of the activities above a panel with the look-ups of the current
// one (subject, lesson unit, lesson hour, room, assignment and, where the
// list is given, the staff member).

class QSplitter;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

namespace Lesactiviteitpaneel {

struct TLijsten
{
    TQumoClientDataSet* IngVak = nullptr;
    TQumoClientDataSet* LesEenheden = nullptr;
    TQumoClientDataSet* Lesuren = nullptr;
    TQumoClientDataSet* Lokalen = nullptr;
    TQumoClientDataSet* Opdrachten = nullptr;
    // None: no choice of staff member.
    TQumoClientDataSet* Personeel = nullptr;
};

// The grid "GLesActiviteiten" of `bron` and the panel below it in
// `splitter`; returns the grid.
TQumoDBgrid* Bouw(QSplitter* splitter, TDataSource* bron, const TLijsten& lijsten);

} // namespace Lesactiviteitpaneel
