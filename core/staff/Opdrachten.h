#pragma once
// A staff member's assignments and service interruptions as plain records,
// read from datasets, and the splits that spread them over the period lists
// of the older estimates (Ancienperiodes.h), one purpose at a time: days
// towards a temporary appointment of continuous duration (TADD) per function
// and per subject, towards tenure per function and governing body, towards
// availability (TBS), towards re-assignment, the periods per pension
// tantième and for the waiting allowance. Each split cuts off at its own
// reference date.
//
//     TOpdrachtList opdrachten;
//     opdrachten.LoadFromDataset(opdrachtData);        // from the current record
//     TDienstOnderbrekingList onderbrekingen;
//     onderbrekingen.LoadFromDataset(doData);
//     TPeriodeCollection pensioen;
//     pensioen.SetUseIDList(true);                     // interruptions find their assignments
//     pensioen.SetPeriodeListClass([] { return std::make_unique<TPensioenPeriodeList>(); });
//     opdrachten.SplitRustPensioen(imID, pensioen, pensioenDatum);
//     onderbrekingen.SplitRustPensioen(pensioen, pensioenDatum);
//
// Source ids tell the kind of source: an assignment feeds the lists with its
// ID x 4, an interruption with its ID x 4 + 1. An interruption tied to an
// assignment only reaches the lists that assignment fed, which is why the
// collections keep id lists.
//
// A record whose full-time hours are 0 has no load fraction: it counts as a
// load of 0, so it adds no hours. A span that ends before it starts (a
// record cut off before its own start) adds nothing.
//
// The assignment record lives in this unit's namespace: the learning-platform
// exchange has an assignment record of the same name.

#include "schoolcore_export.h"

#include "classes/Classes.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class TDataSet;
class TPeriodeCollection;
class TPeriodeList;

// A service interruption.
class SCHOOLCORE_EXPORT TDienstOnderbreking : public TPersistent
{
public:
    TDienstOnderbreking();
    ~TDienstOnderbreking() override;

    // "[yyyy-mm-dd - yyyy-mm-dd] code".
    QString GetAsString() const;
    QString AsString() const { return GetAsString(); }

    QDate Van;
    QDate Tot;
    int ID = 0;
    // -1 when the code is not numeric.
    int Code = -1;
    // The assignment it belongs to; 0 for an interruption of all service.
    int OPID = 0;
    // The interrupted load fraction; 0 for an interruption of all service.
    double Uren = 0.0;
};

// Governing-body ids.
using TIMList = QList<int>;

namespace Opdrachten {

// An assignment.
class SCHOOLCORE_EXPORT TOpdracht : public TPersistent
{
public:
    TOpdracht();
    ~TOpdracht() override;

    // Van <= d <= Tot.
    bool BevatDatum(const QDate& d) const;
    // Overlaps 1 September j .. 30 June j + 1.
    bool InJaar(int j) const;
    // InJaar of the school year of d.
    bool InJaarMetDatum(const QDate& d) const;
    // Administrative state 4.
    bool VastBenoemd() const;
    // 55 for the assignment's own governing body (or -1: any), else 60.
    int GetTantieme(int imID) const;
    // Starts on or before eos.
    bool InReaffectatieVrij(const QDate& eos) const;
    // Temporary (state below 3), started on or before eos, in school
    // community voorSG; imList takes no part.
    bool InADD(int voorSG, const TIMList& imList, const QDate& eos) const;
    bool InVB(int voorSG, const TIMList& imList, const QDate& eos) const;
    // Started on or before eos, with a qualification that counts, and the
    // staff member 24 by its end. Every function uses the 24th birthday;
    // gebDat21 is given for functions that would count from 21.
    bool InTBS(const QDate& gebDat24, const QDate& gebDat21, const QDate& eos) const;
    // The load fraction Uren / TotaalUren; 0 when TotaalUren is 0.
    double Breuk() const;

    QString GetAsString() const;
    QString AsString() const { return GetAsString(); }

    QDate Van;
    QDate Tot;
    // Administrative state (4 = tenured).
    quint8 ATO = 0;
    double Uren = 0.0;
    double TotaalUren = 0.0;
    int ID = 0;
    // Function record id.
    int Ambt = 0;
    // Subject record id (the equated subject when there is one).
    int Vak = 0;
    int School = 0;
    int Inst = 0;
    // Governing body.
    int IM = 0;
    // School community.
    int SG = 0;
    bool Vevo = false;
    int AmbtCode = 0;
    int VakCode = 0;
};

} // namespace Opdrachten

// A staff member's assignments; owns them.
class SCHOOLCORE_EXPORT TOpdrachtList
{
public:
    TOpdrachtList();
    TOpdrachtList(const TOpdrachtList&) = delete;
    TOpdrachtList& operator=(const TOpdrachtList&) = delete;
    ~TOpdrachtList();

    // Clears the list and reads the dataset from its current record to its
    // end; returns the number of records read. A missing required column
    // raises the dataset's field-not-found error before anything is read.
    int LoadFromDataset(TDataSet& dataset);
    void ClearOpdrachten();
    int Count() const { return static_cast<int>(FItems.size()); }
    Opdrachten::TOpdracht* GetOpdracht(int index) const;
    // Replaces (and frees) the assignment at index.
    void SetOpdracht(int index, Opdrachten::TOpdracht* opdracht);
    // Appends an assignment that the list then owns.
    Opdrachten::TOpdracht* Add(Opdrachten::TOpdracht* opdracht);

    // Element 0 is the record id of function code 7.
    int GetAmbtID(int index) const;
    void SetAmbtID(int index, int value);
    int Ambt7ID() const { return GetAmbtID(0); }
    void SetAmbt7ID(int value) { SetAmbtID(0, value); }
    const TIMList& IMIDS() const { return FIMIDS; }
    void SetIMIDS(const TIMList& value) { FIMIDS = value; }

    // At least one assignment in the school year of d, none of them tenured.
    bool PersoneelAncienniteitOK(const QDate& d) const;

    // The first four return the number of assignments added, the last two
    // the number visited (all).
    int SplitReaffectatieVrij(int sg, const QDate& d, TPeriodeList& list) const;
    int SplitAdd(int sg, const QDate& d, TPeriodeCollection& lAmbt, TPeriodeCollection& lVak) const;
    int SplitVB(int sg, const QDate& d, TPeriodeCollection& list) const;
    int SplitTBS(int sg, const QDate& d, TPeriodeList& list, const QDate& geboorteDatum) const;
    int SplitRustPensioen(int im, TPeriodeCollection& list, const QDate& pensioenDatum) const;
    int SplitWachtGeld(int im, TPeriodeCollection& list, const QDate& datumIngang) const;

private:
    std::vector<std::unique_ptr<Opdrachten::TOpdracht>> FItems;
    std::array<int, 1> FAmbtIDs{};
    TIMList FIMIDS;
};

// A staff member's service interruptions; owns them.
class SCHOOLCORE_EXPORT TDienstOnderbrekingList
{
public:
    TDienstOnderbrekingList();
    TDienstOnderbrekingList(const TDienstOnderbrekingList&) = delete;
    TDienstOnderbrekingList& operator=(const TDienstOnderbrekingList&) = delete;
    ~TDienstOnderbrekingList();

    int LoadFromDataset(TDataSet& dataset);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TDienstOnderbreking* GetDO(int index) const;
    void SetDO(int index, TDienstOnderbreking* onderbreking);
    TDienstOnderbreking* Add(TDienstOnderbreking* onderbreking);

    // Subtract the interruptions that start on or before the reference date
    // from the lists they apply to; return the number visited.
    int SplitRustPensioen(TPeriodeCollection& list, const QDate& pensioenDatum) const;
    int SplitWachtgeld(TPeriodeCollection& list, const QDate& datumIngang) const;

private:
    enum class TSoortSplit { Pensioen, Wachtgeld };
    int Split(TPeriodeCollection& list, const QDate& referentie, TSoortSplit soort) const;

    std::vector<std::unique_ptr<TDienstOnderbreking>> FItems;
};

namespace Opdrachten {

// The interruption codes of a career break.
SCHOOLCORE_EXPORT bool IsLoopbaanKredietCode(int code);

} // namespace Opdrachten
