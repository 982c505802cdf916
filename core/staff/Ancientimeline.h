#pragma once
// Seniority day counts per school year.
//
// A staff member's assignments (TPeriodeOpdracht) and service interruptions
// (TPeriodeDienstOnderbreking, TPeriodeDOOP for a part of one assignment) are
// loaded by Ancienloaders. The seniority screen cuts a TAncienTimeLine from
// their dates, so that every seniority period (TPeriodeAncien) holds as items
// the assignments and interruptions that cover it, then groups those periods
// per school year (or calendar year) in a TJaarTimeline and runs one of the
// six computations:
//
//     TAncienTimeLine ancien;
//     ancien.MakePeriodesFrom(datums);          // cut on every relevant date
//     ancien.LinkPeriodesFrom(opdrachtenEnDO);  // assignments and interruptions
//     ancien.SetEffectiefInDO(maxDagen);        // when a maximum applies
//     Ancientimeline::CleanUpAncien(ancien);
//     TJaarTimeline jaren;
//     jaren.CopyPeriodesFrom(ancien);
//     Ancientimeline::CleanUpAncien(jaren);
//     jaren.SetFactor(factor); jaren.SetLimiet(limiet);
//     jaren.BerekenADD(sgID, start, eind);
//     Currency totaal = jaren.DagenAantal();
//
// Day counts, factors and limits are Currency and every step is rounded at
// once, halves to even: appointments follow from these figures, so the
// rounding must be the department's step by step, not that of one exact
// computation rounded at the end.

#include "schoolcore_export.h"

#include "comn/Qumoperiodes.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class TPeriodeOpdracht;

// A service interruption of all service (or, through TPeriodeDOOP, of a part
// of one assignment). The period's id and dates are the record's.
class SCHOOLCORE_EXPORT TPeriodeDienstOnderbreking : public TQumoPeriode
{
public:
    using TQumoPeriode::TQumoPeriode;
    ~TPeriodeDienstOnderbreking() override;

    void Assign(const TQumoPeriode& source) override;
    // "DO <omschrijving> (<code, three digits>) [in mutualiteit] <van> - <tot>"
    // and " voor ambt <n>" when the interruption is limited to one function.
    QString GetAsstring() const override;

    // -1 when the stored code is not numeric.
    int Code = 0;
    QString Omschrijving;
    // A period under the sickness insurance: counts for nothing.
    bool InMutualiteit = false;
    // The function code the interruption is limited to; 0 = every function.
    int AlleenAmbt = 0;
};

// An interruption of part of one assignment: its hours come off that
// assignment's hours.
class SCHOOLCORE_EXPORT TPeriodeDOOP : public TPeriodeDienstOnderbreking
{
public:
    using TPeriodeDienstOnderbreking::TPeriodeDienstOnderbreking;
    ~TPeriodeDOOP() override;

    void Assign(const TQumoPeriode& source) override;

    // In the unit of the assignment's hours.
    double Uren = 0.0;
    // Not owned; null when the assignment was not loaded.
    TPeriodeOpdracht* Opdracht = nullptr;
};

// An assignment. Its items are its partial interruptions (TPeriodeDOOP).
class SCHOOLCORE_EXPORT TPeriodeOpdracht : public TQumoPeriode
{
public:
    using TQumoPeriode::TQumoPeriode;
    ~TPeriodeOpdracht() override;

    // Item index as a partial interruption; raises EQumoError when that item
    // is something else.
    TPeriodeDOOP* GetDienstonderbreking(int index) const;
    TPeriodeDOOP* Dienstonderbreking(int index) const { return GetDienstonderbreking(index); }

    // Copies the description of the post (hours, function, subject, school,
    // governing body, qualification, exclusion) from another assignment; the
    // id, the dates, the links and the remaining fields stay.
    void CopyFrom(const TPeriodeOpdracht& opdr);
    // Everything: the base period and all fields.
    void Assign(const TQumoPeriode& source) override;
    QString GetAsstring() const override;

    // Administrative state: 4 tenured; 1 and 2 temporary.
    quint8 ATO = 0;
    double Uren = 0.0;
    // Full-time hours of the function; 0 means the load is not known.
    double TotaalUren = 0.0;
    int Ambt = 0;
    // The equated subject when one is set.
    int Vak = 0;
    int School = 0;
    int Inst = 0;
    int IM = 0;
    // School community, or partition.
    int SG = 0;
    int OV = 0;
    int Opleiding = 0;
    int Module = 0;
    // Main-structure code (311, 321, 416 ...).
    int HS = 0;
    bool Ambt5OV23Samen = false;
    bool VakVerplicht = false;
    bool Vevo = false;
    bool VO = false;
    bool IsVOVak = false;
    bool VevoATeltMee = false;
    int IMtype = 0;
    int AmbtCode = 0;
    int VakCode = 0;
    int DVID = 0;
    int AncAmbt = 0;
    QString bekwaamheidsbewijs;
    QString VakOmschrijving;
    QString SchoolOmschrijving;
    QString PersoneelsCategorie;
    QString SCCode;
    QString ISCode;
    QString IMCode;
    QString SGCode;
    bool UitsluitingAmbt = false;
    QDate Van;
    QDate Tot;
};

// One seniority period: a stretch of days over which the same assignments
// and interruptions apply. Its items are those assignments and interruptions.
class SCHOOLCORE_EXPORT TPeriodeAncien : public TQumoPeriode
{
public:
    using TQumoPeriode::TQumoPeriode;
    ~TPeriodeAncien() override;

    void Assign(const TQumoPeriode& source) override;
    // "<n> dagen zonder opdrachten,  <van> - <tot>" without a load, else the
    // effective days, the dates, half- or full-time, the load in 1/10000,
    // the days and the factor.
    QString GetAsstring() const override;

    virtual Currency GetDagenAantal() const;
    virtual Currency GetDagenEffectief() const;
    virtual Currency GetDagenTotaal() const;
    virtual void SetFactor(Currency value);

    // The computations. voorSG is the school community; only periods that
    // start from start to eind count for the four kinds that take them.
    virtual void BerekenDienstAncienniteit();
    virtual void BerekenADD(int voorSG, const QDate& start, const QDate& eind);
    virtual void BerekenADDVOVak(int voorSG, const QDate& start, const QDate& eind);
    virtual void BerekenVBSG(int voorSG, const QDate& start, const QDate& eind);
    virtual void BerekenVBIM(const QDate& start, const QDate& eind);
    // The member's 25th, 24th, 23rd and 21st birthdays.
    virtual void BerekenTBS(const QDate& gebDat25, const QDate& gebDat24, const QDate& gebDat23,
                            const QDate& gebDat21);

    // The last step of every computation: the days from the load fractions
    // counted with and without the factor.
    void CalcFactorDagen(Currency urenGeenFactor, Currency urenFactor, bool gepresteerd);

    Currency Factor() const { return FFactor; }
    Currency DagenAantal() const { return GetDagenAantal(); }
    Currency DagenTotaal() const { return GetDagenTotaal(); }
    Currency DagenEffectief() const { return GetDagenEffectief(); }
    bool IsEffectiefInDO() const { return FEffInDO; }
    void SetIsEffectiefInDO(bool value) { FEffInDO = value; }

    // The summed load fraction of the assignments counted (single precision,
    // as it was always kept: 0.499 tests on it depend on that).
    float Uren = 0.0f;
    // Not computed here.
    float UrenVO = 0.0f;

protected:
    Currency FFactor;
    Currency FDagenAantal;
    Currency FDagenTotaal;
    Currency FDagenEffectief;
    bool FEffInDO = false;

private:
    enum class TSoort : quint8 { DienstAncienniteit, ADD, ADDVOVak, VBSG, VBIM, TBS };
    struct TTBSDatums
    {
        QDate GebDat25, GebDat24, GebDat23, GebDat21;
    };
    void Bereken(TSoort soort, int voorSG, const QDate& start, const QDate& eind, bool metGrenzen,
                 const TTBSDatums& tbs);
};

// A school year (or calendar year): the seniority periods inside it, their
// sums capped at a limit.
class SCHOOLCORE_EXPORT TperiodeAncienJaar : public TPeriodeAncien
{
public:
    using TPeriodeAncien::TPeriodeAncien;
    ~TperiodeAncienJaar() override;

    void Assign(const TQumoPeriode& source) override;
    // "<year> : <days> totaal, <effective days> effectief"
    QString GetAsstring() const override;

    // The items' sums, capped at Limiet (half of it when no item is at least
    // half-time).
    Currency GetDagenAantal() const override;
    Currency GetDagenEffectief() const override;
    // Not capped.
    Currency GetDagenTotaal() const override;
    void SetFactor(Currency value) override;

    void BerekenDienstAncienniteit() override;
    void BerekenADD(int voorSG, const QDate& start, const QDate& eind) override;
    void BerekenADDVOVak(int voorSG, const QDate& start, const QDate& eind) override;
    void BerekenVBSG(int voorSG, const QDate& start, const QDate& eind) override;
    void BerekenVBIM(const QDate& start, const QDate& eind) override;
    void BerekenTBS(const QDate& gebDat25, const QDate& gebDat24, const QDate& gebDat23,
                    const QDate& gebDat21) override;

    // The calendar year of its start (a school year's first calendar year).
    int Year() const;

    // Days; 0 = no limit.
    Currency Limiet;

private:
    Currency SomMetLimiet(bool effectief) const;
};

// Seniority periods cut from the dates of assignments and interruptions.
class SCHOOLCORE_EXPORT TAncienTimeLine : public TQumoTimeLineList
{
public:
    TAncienTimeLine();
    ~TAncienTimeLine() override;

    TPeriodeAncien* Periode(int index) const { return PeriodeAs<TPeriodeAncien>(index); }

    // Marks, from the first period on, the periods whose interruption days
    // count as service, until maxDagen days are used; the period that would
    // exceed them is cut, its remainder not marked.
    void SetEffectiefInDO(Currency maxDagen);
};

// One period per school year (1 September - 31 August), or per calendar year.
class SCHOOLCORE_EXPORT TJaarTimeline : public TQumoTimeLineList
{
public:
    TJaarTimeline();
    ~TJaarTimeline() override;

    bool KalenderJaren() const { return FKalenderJaren; }
    void SetKalenderJaren(bool value) { FKalenderJaren = value; }

    TperiodeAncienJaar* Jaar(int index) const { return PeriodeAs<TperiodeAncienJaar>(index); }

    // Adds the years that the seniority timeline aList (in date order) spans
    // and links its periods to them.
    void CopyPeriodesFrom(const TQumoPeriodeList& aList);

    void BerekenDienstAncienniteit();
    void BerekenADD(int voorSG, const QDate& start, const QDate& eind);
    void BerekenADDVOVak(int voorSG, const QDate& start, const QDate& eind);
    void BerekenVBSG(int voorSG, const QDate& start, const QDate& eind);
    void BerekenVBIM(const QDate& start, const QDate& eind);
    void BerekenTBS(const QDate& gebDat25, const QDate& gebDat24, const QDate& gebDat23, const QDate& gebDat21);

    void SetFactor(Currency value);
    // Every year's limit; 303 days become 304 for a year whose February
    // (in the next calendar year) has 29 days.
    void SetLimiet(Currency value);

    Currency GetDagenAantal() const;
    Currency GetDagenEffectief() const;
    Currency GetDagenTotaal() const;
    Currency DagenAantal() const { return GetDagenAantal(); }
    Currency DagenEffectief() const { return GetDagenEffectief(); }
    Currency DagenTotaal() const { return GetDagenTotaal(); }

private:
    bool FKalenderJaren = false;
};

namespace Ancientimeline {

// Drops the periods that hold nothing, from the last to the first: a
// seniority period without items, and a year after it has dropped its empty
// seniority periods and is left without any.
SCHOOLCORE_EXPORT void CleanUpAncien(TQumoPeriodeList& list);

} // namespace Ancientimeline
