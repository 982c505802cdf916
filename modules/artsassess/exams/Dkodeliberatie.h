#pragma once
// The deliberation of one participant of an exam list, without widgets: the
// entry list of teacher and jury criteria, the career points computed from
// the entered points (four-decimal fixed point, halves to even), the
// official record ("PV") of the pupil's subjects with its total and
// mention, and whether the certificate may be awarded.
//
//     Dkodeliberatie::TPunten punten{...};
//     const TBerekening b = Dkodeliberatie::Bereken(punten, invoer);
//     Dkodeliberatie::HerberekenPV(rijen, fovid, b, minGeslaagd, stand);
//     if (const auto totaal = Dkodeliberatie::Totaal(stand)) ...

#include "Dkoresultaatitem.h"
#include "rtl/Currency.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

namespace Dkodeliberatie {

// One entry of the deliberation: a teacher criterion, or a jury criterion
// paired with a jury member (whose name then stands as the criterion).
class TResultaatItem : public TDkoResultaatItemBasis<QLineEdit>
{
public:
    bool IsJury() const { return FIsJury; }
    void SetIsJury(bool value) { FIsJury = value; }

private:
    bool FIsJury = false;
};

// The entries of one participant, in the order shown.
class TResultaat : public TDkoResultaatLijst<TResultaatItem>
{
public:
    TResultaatItem* AddResultaat(int aVakID, int aCriteriumID, const QString& aVak, const QString& aCriterium,
                                 const QString& aPeriode, int aPeriodeID, const QString& aGewicht, bool aIsJury,
                                 const QString& aOldEvaluatiePunt, const QString& aOldEvaluatieText,
                                 qint64 aResultaatId);
};

// The sums of the entered points and the maxima of the career line.
struct TPunten
{
    Currency PuntLK;
    Currency PuntJury;
    int MaxLK = 0;
    int MaxJury = 0;
    int MaxLKLB = 0;
    int MaxJuryLB = 0;
    Currency Score;
};

// One filled-in or empty entry as the calculation reads it.
struct TInvoer
{
    QString Tekst;
    QString Gewicht;
    bool IsJury = false;
};

// The career points on the career line's scale and the score in percent.
struct TBerekening
{
    Currency PLK;
    Currency PJury;
    Currency PScore;
    bool CheckPuntLK = false;
    bool CheckPuntJury = false;
};

// The pupil's domain (AG_DOMEIN as a number, -1 when it is none) and the
// pass mark of a subject in percent.
int Domein(const QString& agDomein);
int MinGeslaagd(int domein);

// Rounded to two decimals, halves to even.
Currency Rond2(Currency value);
// A value in its shortest decimal form with the user's separator.
QString Tekst(Currency value);

// Sums the filled-in entries into `punten` and computes the career points.
// An entry that is not a number raises the conversion error.
TBerekening Bereken(TPunten& punten, const QList<TInvoer>& invoer);

// What one side of the career line shows after a calculation: nullopt
// leaves the control as it is, an empty text clears it.
struct TKant
{
    std::optional<QString> Punt;
    std::optional<QString> Percent;
};
TKant ToonKant(bool check, Currency punten, int maxLoopbaan);
QString ToonScore(const TBerekening& berekening);

// A stored career value (hundredths) as text, and "(p%)" of stored points
// over a whole maximum ("(0%)" for a maximum of 0).
QString Honderdsten(qint64 waarde);
QString Percentage(qint64 punten, qint64 maximum);

// A subject of the verification record as the server gives it.
struct TPVBron
{
    int OvID = -1;
    QString Omschrijving;
    std::optional<int> MaxLK;
    std::optional<int> MaxJury;
    std::optional<int> PuntLK;
    std::optional<int> PuntJury;
    QString PCode;
};

// A row of the record.
struct TPVRij
{
    int VakID = -1;
    QString Vak;
    std::optional<Currency> Punten;
    std::optional<Currency> Percent;
    std::optional<int> Maximum;
    QString Beoordeling;
};

// The totals (hundredths of points over whole points) and the two marks.
struct TPVStand
{
    qint64 TotPunt = 0;
    qint64 TotMax = 0;
    bool NietGeslaagd = false;
    bool OnvolledigePunten = false;
};

// The row of a subject when the record is built, with its share of the
// totals and marks.
TPVRij PVRij(const TPVBron& bron, int minGeslaagd, TPVStand& stand);
// Recalculates the exam's subject from the career points; the other rows
// keep their values but still count in the totals and the marks.
void HerberekenPV(QList<TPVRij>& rijen, int fovid, const TBerekening& berekening, int minGeslaagd,
                  TPVStand& stand);

// The total shown under the record; nullopt while there are no points or
// no maxima (the labels keep what they show).
struct TTotaal
{
    Currency X;
    QString Punten;
    QString Beoordeling;
};
std::optional<TTotaal> Totaal(const TPVStand& stand);
QString Beoordeling(Currency x, bool nietGeslaagd, bool onvolledigePunten);

// Whether a pupil with this mention passed, so that the certificate may be
// awarded: a mention of a failure, missing points or no mention at all
// awards nothing.
bool Geslaagd(const QString& beoordeling);

// The processing check: the entered value (not a number counts as 0) above
// the weight (read the same way).
bool BovenGewicht(const QString& tekst, const QString& gewicht);
// A value as hundredths, rounded halves to even (the conversion error for a
// text that is not a number).
qint64 NaarHonderdsten(const QString& tekst);

} // namespace Dkodeliberatie
