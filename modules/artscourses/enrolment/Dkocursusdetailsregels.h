#pragma once
// The rules the course detail editors (the career-line dialog and the two
// details pages) add to the old-decree exemption rule of the courses page.
// Exemption "3" (followed in another academy) makes the option's
// fundability "04"; the reasons shown and written; the texts of the grid.

#include <QString>

class TDataSet;
class TReference;

namespace Dkocursusdetailsregels {

// Exemption "3" sets the fundability to code "04".
bool GeeftFinancierbaarheid04(const QString& vrijstellingCode);
// The dialog shows the line's reason with the admission period or with
// exemption "2" or "3"; otherwise the reason editor stays empty.
bool RedenTonen(bool toelatingsperiode, const QString& vrijstellingCode);

// What OK writes into a career line: its reason (cleared first), and
// whether the chosen academy becomes the enrolment's other academy.
struct TLijnUitkomst
{
    QString Reden;
    bool AndereAcademie = false;
};
// `vrijstellingID` below 1: no exemption. With the admission period the
// reason is the editor's text; so it is with exemption "2" and "3", and
// "3" also records the academy.
TLijnUitkomst NaarLoopbaan(bool toelatingsperiode, int vrijstellingID, const QString& vrijstellingCode,
                           const QString& reden);

// "Ja" for a line with the admission period, else empty.
QString ToelatingsperiodeTekst(bool toelatingsperiode);
// Description of a reference whose id is above 0, else empty.
QString OmschrijvingBovenNul(const TReference& ref);

// Fills `ref` from the code-table row of `lijst` (P_ID, P_CODE,
// P_OMSCHRIJVING) with that id; an id below 1, or one not in the list,
// clears it. The list's cursor is left where it was.
void RefUitLijst(TReference& ref, TDataSet& lijst, qint64 id, qint64 geenID = 0);

} // namespace Dkocursusdetailsregels
