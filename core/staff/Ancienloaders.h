#pragma once
// Filling the assignment, interruption and sickness-insurance period lists of
// the seniority timelines from the staff screen's datasets, and the staff
// member's evaluations per seniority function.
//
// The loaders start at the dataset's first record and read to its end. Every
// column they need is bound before the first record is read, so a dataset
// without one fails with the dataset's "Veld '...' niet gevonden" and the
// list is left as it was.
//
// While loading assignments, a negative evaluation (or one with points to
// work on) within an assignment's dates excludes it from the count towards a
// temporary appointment of continuous duration for its function. An earlier
// assignment then takes the flag of a later one of the same function that
// ends in its school year, and a later, not excluded assignment in a later
// school year lifts it.

#include "schoolcore_export.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

class TDataSet;
class TQumoPeriodeList;

enum TBeoordelingADD : quint8 { eNone, ePositief, eNegatief, eWerkpunten };

// One evaluation of a staff member.
class SCHOOLCORE_EXPORT TBeoordeling
{
public:
    TBeoordeling(int ps_id, int dv_id, int ambt_id, int ancAmbtCode, int sg_id, const QDate& adatum,
                 const QString& abeoordeling);

    int psid() const { return FPSID; }
    int dvid() const { return FDVID; }
    int ambtid() const { return FAMBTID; }
    int ancambt() const { return FANCAMBT; }
    int sgid() const { return FSGID; }
    const QDate& datum() const { return FDatum; }
    // "POSITIEF", "NEGATIEF", "WERK" or another code.
    const QString& beoordeling() const { return FBEOORDELING; }

private:
    int FPSID;
    int FDVID;
    int FAMBTID;
    int FANCAMBT;
    int FSGID;
    QDate FDatum;
    QString FBEOORDELING;
};

// The evaluations of one seniority function, in the order they were added.
// Owns them.
class SCHOOLCORE_EXPORT TBeoordelingList
{
public:
    TBeoordelingList();
    ~TBeoordelingList();
    TBeoordelingList(const TBeoordelingList&) = delete;
    TBeoordelingList& operator=(const TBeoordelingList&) = delete;

    // Takes the evaluation over; returns its index.
    int Add(std::unique_ptr<TBeoordeling> beoordeling);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError outside 0 .. Count - 1.
    TBeoordeling* Items(int index) const;

    // The first evaluation of the school community decides; "WERK" also
    // gives its date. eNone, datum untouched, when there is none.
    TBeoordelingADD GetBeoordeling(int SGID, QDate& datum) const;
    // A negative evaluation, or one with points to work on, of the service
    // relation in the school community from begindatum to einddatum, both
    // included.
    bool heeftNegOfWerkBeoordeling(int SGID, int DVID, const QDate& begindatum, const QDate& einddatum) const;

private:
    std::vector<std::unique_ptr<TBeoordeling>> FItems;
};

// The evaluation lists per seniority function code. Owns its lists.
class SCHOOLCORE_EXPORT TBeoordelingsDictionary
{
public:
    TBeoordelingsDictionary();
    ~TBeoordelingsDictionary();
    TBeoordelingsDictionary(const TBeoordelingsDictionary&) = delete;
    TBeoordelingsDictionary& operator=(const TBeoordelingsDictionary&) = delete;

    // Takes the list over; a code already present raises EListError (and the
    // list given is freed).
    void AddBeoordelingsList(int ANCAMBTCODE, std::unique_ptr<TBeoordelingList> list);
    // Null when the code has no list.
    TBeoordelingList* FindList(int ANCAMBTCODE) const;
    int Count() const { return static_cast<int>(FDict.size()); }

    TBeoordelingADD GetBeoordeling(int SGID, int ANCAMBTCODE, QDate& datum) const;
    bool heeftNegOfWerkBeoordeling(int SGID, int DVID, int ANCAMBTCODE, const QDate& begindatum,
                                   const QDate& einddatum) const;

private:
    std::map<int, std::unique_ptr<TBeoordelingList>> FDict;
};

namespace Ancienloaders {

// Appends one TPeriodeOpdracht per record to list (which owns its periods;
// it is not cleared), then applies the qualification rule and the exclusion
// passes. partitie: the partition columns ("IS_PARTITIE_FKP", "IS_PARTITIE")
// give the school community instead of "SC_SCHOLENGEMEENSCHAP_FK" and
// "SG_Nummer".
SCHOOLCORE_EXPORT void LoadOpdrachten(TDataSet& dataset, TQumoPeriodeList& list,
                                      const TBeoordelingsDictionary& dictionary, bool partitie);
// Appends one TPeriodeDienstOnderbreking per record, marked InMutualiteit.
SCHOOLCORE_EXPORT void LoadInMutualiteit(TDataSet& dataset, TQumoPeriodeList& list);
// Appends one interruption per record to list: a whole one, or a partial one
// (TPeriodeDOOP) linked to its assignment in opdrachtList when it is there.
// Returns the dataset.
SCHOOLCORE_EXPORT TDataSet& LoadDienstonderbrekingen(TDataSet& dataset, TQumoPeriodeList& list,
                                                     const TQumoPeriodeList& opdrachtList);

} // namespace Ancienloaders
