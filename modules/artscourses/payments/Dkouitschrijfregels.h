#pragma once
// The rules of the pupil-stops wizard, without widgets: the tree of the
// options and subjects that stop (a node under a checked parent is locked,
// children follow their node, all subjects checked check their option), the
// amounts due and what of them is refunded (the official and experiment
// fees may be refunded up to 15 November and must be before 1 October of
// the work year), the lines of the refund list, the financing box by month
// and the job data of the refunds.

#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace Dkouitschrijfregels {

// --- the tree ----------------------------------------------------------------

enum TNodeType { ntAdmGroep, ntAdmGroep2, ntVak };

// The data of one node: an administrative group (its AG_ID) or a course
// line (its DKB_ID).
struct TNodeRecord
{
    int FID = -1;
    TNodeType FNodeType = ntVak;
    bool Selected = false;
    int FDomeinID = -1;
    // The option node of a subject, -1 for an option.
    int FParent = -1;
    QList<int> FChildren;
};

// The nodes of the tree in the order they were added.
class TUitschrijfBoom
{
public:
    int AddOptie(int agID, bool tweedeOptie, int domeinID);
    int AddVak(int optie, int dkbID, int domeinID);
    int Count() const { return int(FNodes.size()); }
    const TNodeRecord& Node(int index) const { return FNodes.at(index); }
    void Clear() { FNodes.clear(); }

    // A node whose parent is checked cannot change (false, nothing done).
    // Otherwise the node flips, its children take its value, and a subject
    // that completes its option checks the option too.
    bool ToggleNode(int index);
    bool AnySelected() const;
    // The ids of the checked nodes of those kinds, comma separated.
    QString SelectedIDs(bool opties) const;
    // The domains of the checked nodes.
    QList<int> SelectedDomeinen() const;

private:
    QList<TNodeRecord> FNodes;
};

// --- the amounts due ---------------------------------------------------------

struct TTebetalenItem
{
    bool FUitvoeren = false;
    Currency FTerugbetalen;
    Currency FBedrag;
    int FSoort = 0;
    int FDKT_ID = -1;
    QString FDomein;
    bool FEnabled = true;
    QString FInstrument;
    int FDomeinID = -1;
};

class TTebetalenList
{
public:
    // Refunds the whole amount when chosen; not chosen, changeable.
    TTebetalenItem& Add(int dktID, int soort, Currency bedrag, const QString& domein, const QString& instrument,
                        int domeinID);
    int Count() const { return int(FItems.size()); }
    TTebetalenItem& Item(int index) { return FItems[index]; }
    const TTebetalenItem& Item(int index) const { return FItems.at(index); }
    void Clear() { FItems.clear(); }

private:
    QList<TTebetalenItem> FItems;
};

// The official fee (kinds 0 and 4) may still be refunded on the stop date:
// up to 15 November of the year the work year starts.
bool OfficieelMag(const QDate& stop, const QDate& startWerkjaar);
// ... and must be: before 1 October of that year.
bool OfficieelMoet(const QDate& stop, const QDate& startWerkjaar);
// Kinds 0 and 4 take `mag` as enabled and `moet` as chosen; other kinds keep
// the user's choice.
void PasOfficieelToe(TTebetalenList& lijst, bool mag, bool moet);
// The kind may have its refund changed ("Bedrag aanpassen").
bool BedragAanpasbaar(int soort);
// "Officiëel inschrijvingsgeld voor Muziek: 104,00 €. Terugbetaling van 104,00 €".
QString LijnTekst(const TTebetalenItem& item);
// The refund of "Bedrag aanpassen" in the user's notation; false for a text
// that is no amount.
bool LeesBedrag(const QString& tekst, Currency& bedrag);
// The refunds of the job: "\"DKT_ID=amount\"" of every chosen item, joined
// by ","; the amount with a point and no trailing zeros ("12.5", "20").
QString TerugbetalingenTekst(const TTebetalenList& lijst);
// A chosen refund lies in a domain none of the checked nodes has.
bool TerugbetalingBuitenDomein(const TTebetalenList& lijst, const QList<int>& domeinen);

// --- the rest ----------------------------------------------------------------

// The financing box is checked for a stop in January or September to
// December, unchecked for February to August.
bool NietFinancierbaar(const QDate& stop);
// One of the planned return dates lies after the stop date.
bool HuurtNaStop(const QList<QDate>& inleveringen, const QDate& stop);
constexpr auto HuurWaarschuwing = "OPGELET leerling huurt ook een instrument !!";
// OK may be pressed: a stop date, and the pupil leaves or something is checked.
bool OkMogelijk(const QDate& stop, bool volledig, bool ietsAangevinkt);

} // namespace Dkouitschrijfregels
