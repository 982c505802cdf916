#pragma once
// The rules of the staff evaluation screens, without widgets: the period a
// staff list asks for, the flags and the required fields of an evaluation
// form, and the period a new form starts with.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Evaluatieregels {

// The choices of the staff list's "Filtering", in their order.
enum TFiltering
{
    fOpWerkdatum,
    fDitSchooljaar,
    fVoorbije3Jaar
};

struct TPeriode
{
    QDate Begin;
    QDate Eind;
};

// The captions of the choices, in the order of TFiltering.
QStringList FilteringKeuzes();
// BeginDatum and EindDatum of a staff list of an institution: the work date
// alone; the school year of the work date (1 September to 31 August); or
// from three years before the work date to the 31 August that ends its
// school year.
TPeriode Periode(TFiltering filtering, const QDate& werkdatum);
// The staff list of a governing body: always the school year.
TPeriode SchooljaarPeriode(const QDate& werkdatum);

// VD_FLAGS of an evaluation form.
inline constexpr int FlagInTeVullenDoorLeraar = 0;
inline constexpr int FlagWillekeurig = 1;
inline constexpr int FlagGroepTonen = 2;
inline constexpr int FlagAlleenPersoneelslid = 3;
// The flags as they may be kept: showing groups only with questions in any
// order, "only the staff member" only when he fills it in himself.
int GeldigeFlags(int flags);

// VD_TYPE: 2 a test, 3 a questionnaire.
inline constexpr int TypeTest = 2;
inline constexpr int TypeVragenlijst = 3;
// "Test", "Vragenlijst", else "Foutief".
QString TypeTekst(const QVariant& type);

// Raises the client error of the first empty required field of a form, in
// the order type, code, description, from, until.
void CheckVerplicht(const QVariant& type, const QString& code, const QString& omschrijving, const QVariant& van,
                    const QVariant& tot);

// A new form runs through the month of `dag`.
TPeriode NieuwePeriode(const QDate& dag);

// The period kept whole while one end changes: a start set after the end
// (or without an end) moves the end to it; an end set before the start
// moves the start to it. Null dates are empty.
TPeriode NaVanGewijzigd(const QDate& van, const QDate& tot);
TPeriode NaTotGewijzigd(const QDate& van, const QDate& tot);

} // namespace Evaluatieregels
