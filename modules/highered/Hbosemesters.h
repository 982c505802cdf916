#pragma once
// The semesters of the nursing programme (code table "HBOSM") as the
// organising screens read them: a code-table dataset of the screen in code
// order, the semester a list starts on (Hbostructuur::PreselectSemester
// over its rows) and one semester's code and dates by id.

#include <QDate>
#include <QString>

class TDataSet;
class TQumoForm;
class TQumoParamClientDataset;

namespace Hbosemesters {

inline constexpr const char* ParamType = "HBOSM";

struct TPeriode
{
    qint64 ID = -1;
    QString Code;
    QDate Van;
    QDate Tot;
    bool Valid() const { return ID > 0; }
};

// A code-table dataset of the semesters, owned by the screen, sorted on
// P_CODE, showing code and description.
TQumoParamClientDataset* MaakSemesters(TQumoForm& form, const char* name);

// The id of the semester the list starts on at the work date (-1 for an
// empty list); the cursor does not move.
qint64 Voorkeuze(TDataSet& semesters, const QDate& werkdatum);

// The semester of the id; an invalid period when the list does not hold it.
TPeriode Periode(TDataSet& semesters, qint64 id);

} // namespace Hbosemesters
