#pragma once
// The rules the statistics screens share, without widgets: the school-year
// id of a fetch, remembered for the next fetch in the same school year, and
// the effective hours of a subject (its hours less those counted for TBSOB).

#include <QString>

#include <functional>

namespace Statregels {

// The text of the error when a school year has no record; %s is the year.
inline constexpr const char* SErrGeenSchooljaarID = "Kon de id van schooljaar %s niet bepalen";

// The id of the school year a screen fetched for last: a second fetch in the
// same school year does not look it up again.
class TSchooljaarGeheugen
{
public:
    // The id of `schooljaar` (the year of its 1 September): the id
    // remembered when the year's text is the last one looked up and its id
    // was found; otherwise the year's text is remembered and the id looked up
    // with `lookup` and remembered too. An id below 0 raises the client
    // error SErrGeenSchooljaarID with the year (the next call looks again).
    int GetSchooljaarID(int schooljaar, const std::function<int(int schooljaar)>& lookup);

    const QString& LastSchooljaar() const { return FLastSchooljaar; }
    int SchooljaarId() const { return FSchooljaarId; }

private:
    QString FLastSchooljaar;
    int FSchooljaarId = -1;
};

// The effective hours of a subject: its hours less its TBSOB hours, each
// read as a whole number.
inline qint64 EffectiefAantal(qint64 aantal, qint64 tbsob) { return aantal - tbsob; }

} // namespace Statregels
