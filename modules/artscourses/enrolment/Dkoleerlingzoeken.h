#pragma once
// How the arts-school pupil search proposes an existing pupil, without
// widgets: on the list of candidates the server gave (the pupils born on
// the date and those with the number), FilterSearchResult narrows the list
// and puts it on the most likely pupil.
//
//   - A number of 11 characters that a listed pupil has as national or bis
//     number keeps that pupil alone ("FoundExact": the pupil cannot be
//     declared new). A number nobody has keeps only the pupils without
//     any number, and among them a pupil whose names sound alike
//     (LL_SOUNDEXNAAM, LL_SOUNDEXVOORNAAM) is proposed.
//   - Without such a number a pupil whose names sound alike, else one
//     whose names have the same sort forms, is proposed.
//
// The numbers are compared as text: quoted in the filter, so national
// numbers of births from 2000 to 2009 keep their leading 0.
//
// The name filter of the dialog (NaamPast) is applied besides the filter
// the search set: the typed text is looked for as it stands, in upper
// case, in the sort forms of name and first name.

#include <QString>

class TDataSet;

namespace Dkoleerlingzoeken {

struct TZoekGegevens
{
    QString Voornaam;
    QString Familienaam;
    QString RijksRegisterNr;
};

struct TVoorselectie
{
    // A pupil with exactly this national or bis number is listed.
    bool FoundExact = false;
    // A pupil is proposed: the list stands on it.
    bool Bestaand = false;
    // The filter the search put on the list (kept under the name filter).
    QString Filter;
};

// "(LL_RIJKSREGISTERNR='n') OR (LL_BISNUMMER='n')", quotes in the number
// doubled.
QString NummerFilter(const QString& nummer);
// The pupils without national and without bis number.
QString GeenNummerFilter();

// Narrows the open list as described above: its filter is set (and
// switched on) and its cursor put on the proposed pupil.
TVoorselectie FilterSearchResult(TDataSet& lijst, const TZoekGegevens& gegevens);

// Whether the current row of the list passes the typed name filter: its
// LL_NAAMSORT or LL_VOORNAAMSORT contains the text, both in upper case; an
// empty text passes every row.
bool NaamPast(const TDataSet& lijst, const QString& getypt);

} // namespace Dkoleerlingzoeken
