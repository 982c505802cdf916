#pragma once
// Which assignments and interruptions make up one seniority value, and the
// year timeline that counts them.
//
// The seniority tab rebuilds a stored value to explain it, and the server
// jobs compute the stored values; both go through Bereken so that what the
// tab explains is what the server stored:
//
//     Ancienselectie::TAncBron bron{opdrachten, mutualiteit, tbspa, dos};
//     bron.Referentie = geldigOp; bron.Geboorte = geboortedatum; ...
//     Ancienselectie::TAncRij rij;        // the row that is explained
//     rij.AmbtID = ...; rij.AmbtCode = 4; rij.Groep = sgID; rij.HS321 = false;
//     TAncienTimeLine ancien; TJaarTimeline jaren;
//     Ancienselectie::Bereken(TAncSoort::TADDAmbt, rij, bron, ancien, jaren);
//     Currency dagen = jaren.GetDagenAantal();
//
// The per-row limit (Limiet) and budget (LimietEffectiefDO) of the TADD
// kinds are filled in by the caller from the office's properties and the
// row's transitional measure.

#include "schoolcore_export.h"

#include "rtl/Currency.h"

#include <QDate>
#include <QString>

class TAncienTimeLine;
class TBeoordelingsDictionary;
class TDataSet;
class TJaarTimeline;
class TPeriodeOpdracht;
class TQumoPeriodeList;

namespace Ancienselectie {

enum class TAncSoort {
    DienstAnc,
    TBS,
    TADDAmbt,
    TADDPartitie,
    TADDVak,
    VBIM,
    VBSG,
    Opleiding,
    Module,
};

// True for the kinds whose assignments are loaded per partition.
SCHOOLCORE_EXPORT bool PerPartitie(TAncSoort soort);
// True for the kinds that also take the interruptions of the plain list.
SCHOOLCORE_EXPORT bool MetAndereDO(TAncSoort soort);

// The values of the row that is explained (or computed).
struct TAncRij
{
    int AmbtID = 0;
    // The numeric value of the office code ("00000005" is 5).
    int AmbtCode = 0;
    // School community, governing body or partition, as the kind needs.
    int Groep = 0;
    // The row's special-secondary flag is "+".
    bool HS321 = false;
    // The office's description as the row shows it (ambt 5 with its suffix).
    QString AmbtOmschrijving;
    QString VakOmschrijving;
    int Opleiding = 0;
    int Module = 0;
    // Year limit of the TADD kinds (GetLimiet); 0 leaves it unset.
    Currency Limiet;
    // Budget of interruption days that count (GetLimietEffectiefDO).
    Currency Budget;
};

// The staff member's lists and dates.
struct TAncBron
{
    const TQumoPeriodeList& Opdrachten;
    const TQumoPeriodeList& Mutualiteit;
    const TQumoPeriodeList& TBSPA;
    const TQumoPeriodeList& DO;
    // The date on which the stored service seniority is valid.
    QDate Referentie;
    QDate Geboorte;
    QDate TBSStartDatum;
};

// --- the office rules
// The assignment belongs to the row's office (its own id, or the table of
// offices taken along; vasteBenoeming picks the permanent-appointment column).
SCHOOLCORE_EXPORT bool HoortBijAmbt(const TAncRij& rij, const TPeriodeOpdracht& opdr, bool vasteBenoeming);
// Ambt 5 rows: the OV the row stands for (flag "+": OV 2; description ending
// in "OV3": OV 3). The community or governing body is checked by the caller.
SCHOOLCORE_EXPORT bool Ambt5Telt(const TAncRij& rij, const TPeriodeOpdracht& opdr);
// The special-secondary OV 1-3 rule for rows other than ambt 5.
SCHOOLCORE_EXPORT bool HS321Telt(const TAncRij& rij, const TPeriodeOpdracht& opdr);

// --- TBS
struct SCHOOLCORE_EXPORT TTBSDrempels
{
    QDate Dag21, Dag23, Dag24, Dag25;
    // Without a birth date the birthdays fall in the 1920s.
    static TTBSDrempels Van(const QDate& geboorte);
    // The birthday after which the assignment's end must lie; invalid when
    // its category never counts.
    QDate DrempelVoor(const TPeriodeOpdracht& opdr) const;
};

// --- selection and timeline
// Adds to selectie (a list that does not own its periods) the assignments of
// the kind for the row.
SCHOOLCORE_EXPORT void Selecteer(TAncSoort soort, const TAncRij& rij, const TAncBron& bron,
                                 TQumoPeriodeList& selectie);
// Adds to selectie the interruptions of bron that go with it; ambtCode -1 (or
// 0) takes interruptions restricted to any office.
SCHOOLCORE_EXPORT void FilterDOList(const TQumoPeriodeList& bron, TQumoPeriodeList& selectie, int ambtCode);
// Cuts the timeline of the selection: boundaries on every period and on 1
// September, the four extra ones, nothing before the day after eerste (when
// given), nothing after laatste; the budget marks interruption days that
// count.
SCHOOLCORE_EXPORT void MaakJaarList(const TQumoPeriodeList& selectie, const QDate& eerste, const QDate& laatste,
                                    const QDate& b1, const QDate& b2, const QDate& b3, const QDate& b4,
                                    Currency budget, TAncienTimeLine& ancien, TJaarTimeline& jaren);

// --- limits
// 303 days for an office of kind "1" in personnel category 3, 6 or 7 (with
// or without a leading zero), else 360.
SCHOOLCORE_EXPORT Currency Limiet(const QString& soort, const QString& personeelsCategorie);
// Interruption days that count: 70 for "NVT" from the work year 2021-2022 on
// (eos, the 31 August ending the work year), 210 for "TADD19CAT1" and
// "TADD19CAT3", else 140.
SCHOOLCORE_EXPORT Currency LimietEffectiefDO(const QString& code, const QDate& eos);

// Fills the dictionary from the evaluation rows (ordered by
// ANCIENNITEITSAMBT): each run of rows of one seniority office becomes one
// list. Columns DV_PERSONEEL_FK, DV_ID, BAD_AMBT_FK, ANCIENNITEITSAMBT, SG_ID,
// BAD_GELDIGOP, P_CODE.
SCHOOLCORE_EXPORT void LoadBeoordelingen(TDataSet& dataset, TBeoordelingsDictionary& dictionary);

// The whole rebuild of a kind for the row: selection, interruptions,
// timeline, year limit, factor and computation. The lists are cleared first.
SCHOOLCORE_EXPORT void Bereken(TAncSoort soort, const TAncRij& rij, const TAncBron& bron, TAncienTimeLine& ancien,
                               TJaarTimeline& jaren);

} // namespace Ancienselectie
