/*
 * Two database forms share one pattern: a selection helper, a set of client datasets, look-up
 * edits over them, and actions. The public accessors hand out those parts, while private handlers
 * react to changes in the look-ups and datasets. TToets is the plain value that passes through a
 * copy, and the copying form keeps the one it last filled next to a count. Pointer members start
 * at null and are filled after construction of the base form.
 */
#pragma once
// A teacher's tests of one school year at one institution: each test of one
// of the teacher's pupil groups, in a report period of the test period
// model, for a set-up learning area and domain, optionally an official
// goal, with weight, date, time, maximum and desired score. From the test
// the result entry opens (view only in a blocked period). TCopyToetsenDialog
// copies chosen tests to another group, period, school year and date.

#include "Toetsschermen.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QHash>

class QAction;
class QLineEdit;
class QPushButton;
class QWidget;
class TDataSource;
class TIDList;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

// The values of a test a copy makes, in the order the copy fills them.
struct TToets
{
    QString Omschrijving;
    qint64 Doelstelling = 0;
    qint64 Periode = 0;
    // A default test has weight 1 and maximum 10. Its references are 0 and its date is a null
    // QDate, for which isValid returns false.
    int Gewicht = 1;
    QDate Datum;
    qint64 LeerlingGroep = 0;
    int Flags = 0;
    int IngaveMax = 10;
    qint64 IngLeergebied = 0;
    qint64 IngLeerDomein = 0;
};

class TLeerkrachtToetsenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerkrachtToetsenForm)
public:
    explicit TLeerkrachtToetsenForm(QWidget* parent = nullptr);

    // These accessors are const but return non-const pointers, so a caller holding a const form
    // can still change the dataset or control behind them.
    TQumoClientDataSet* CDSToetsen() const { return FToetsen; }
    TQumoClientDataSet* CDSLeergebieden() const { return FGebieden; }
    TQumoClientDataSet* CDSDomeinen() const { return FDomeinen; }
    TQumoClientDataSet* CDSDoelen() const { return FDoelen; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    TQumoCustomLookupEdit* LUFilterGroep() const { return FFilterGroep; }
    TQumoCustomLookupEdit* LUFilterPeriode() const { return FFilterPeriode; }
    TQumoCustomLookupEdit* LUFilterLeergebied() const { return FFilterGebied; }
    TQumoLookupEdit* LUGebied() const { return FGebied; }
    TQumoLookupEdit* LUDomein() const { return FDomein; }
    TQumoLookupEdit* LUDoel() const { return FDoel; }
    TQumoLookupEdit* LUGroep() const { return FGroep; }
    QAction* AOphalen() const { return FOphalen; }
    QAction* AIngave() const { return FIngave; }
    QAction* AKopieren() const { return FKopieren; }
    // The eleven editors of a test.
    QList<QWidget*> Editors() const { return FEditors; }

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void InstellingGewijzigd();
    void SchooljaarGewijzigd();
    void Ophalen();
    void ToetsenGeopend();
    void ToetsenGesloten();
    void FilterGewijzigd();
    void ZetFilterGebiedLijst();
    void NieuweToets(TDataSet& dataSet);
    void Verplaatst();
    void GebiedLijstOpen();
    void DomeinLijstOpen();
    void DomeinGewijzigd();
    void GebiedGewijzigd();
    void GroepGewijzigd();
    void MaximumGewijzigd();
    void GewenstGewijzigd();
    void Ingave();
    void Kopieren();
    void UpdateActies();
    void VulNamen();
    // Has two results: the year as a QVariant, which can be null, and a flag through the reference
    // argument. The caller needs a bool variable of its own to receive the flag.
    QVariant GroepLeerjaar(bool& gevonden) const;

    // Members are initialised in declaration order, so the helper receives this while the pointers
    // below are not yet set. Its constructor can rely on the base form, but not on the datasets or
    // controls of this class.
    TToetsSelecties FSelecties{this};
    TQumoClientDataSet* FToetsen = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FGebieden = nullptr;
    TQumoClientDataSet* FFilterGebieden = nullptr;
    TQumoClientDataSet* FDomeinen = nullptr;
    TQumoClientDataSet* FDoelen = nullptr;
    TQumoClientDataSet* FResultaten = nullptr;
    TDataSource* FDSToetsen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    TQumoCustomLookupEdit* FFilterGroep = nullptr;
    TQumoCustomLookupEdit* FFilterPeriode = nullptr;
    TQumoCustomLookupEdit* FFilterGebied = nullptr;
    TQumoLookupEdit* FGebied = nullptr;
    TQumoLookupEdit* FDomein = nullptr;
    TQumoLookupEdit* FDoel = nullptr;
    TQumoLookupEdit* FGroep = nullptr;
    TQumoLookupEdit* FPeriode = nullptr;
    // Both lists hold plain pointers and delete nothing when they are cleared or destroyed.
    QList<QWidget*> FEditors;
    QList<QWidget*> FScoreWidgets;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FIngave = nullptr;
    QAction* FKopieren = nullptr;
    // What the test rows show of their group, period, area and domain.
    QHash<qint64, QString> FGroepCodes;
    // QHash::value returns a default pair for an unknown key, an empty string with 0, so a missing
    // period can be shown without a separate test.
    QHash<qint64, std::pair<QString, int>> FPeriodeInfo;
    QHash<qint64, QString> FGebiedNamen;
    QHash<qint64, QString> FDomeinNamen;
    bool FBezig = false;
};

class TCopyToetsenDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCopyToetsenDialog)
public:
    explicit TCopyToetsenDialog(QWidget* parent = nullptr);
    // Declared here and defined elsewhere because TIDList is only forward declared. Destroying the
    // unique_ptr to it needs the complete type, so a destructor generated in this header would not
    // compile for its users.
    ~TCopyToetsenDialog() override;

    // Presets the selection (a value below 0 leaves a look-up empty) and
    // centres the dialog on the screen.
    void Initialize(qint64 periode, qint64 leergebied, qint64 groep, qint64 schooljaar);

    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    TQumoCustomLookupEdit* LUGebied() const { return FGebied; }
    TQumoCustomLookupEdit* LUDomein() const { return FDomein; }
    TQumoCustomLookupEdit* LUGroep() const { return FGroep; }
    TQumoCustomLookupEdit* LUPeriode() const { return FPeriode; }
    TQumoCustomLookupEdit* LUDoelSchooljaar() const { return FDoelSchooljaar; }
    TQumoCustomLookupEdit* LUDoelGroep() const { return FDoelGroep; }
    TQumoCustomLookupEdit* LUDoelPeriode() const { return FDoelPeriode; }
    TQumoDBDateEdit* EDDoelDatum() const { return FDoelDatum; }
    TQumoClientDataSet* CDSToetsen() const { return FToetsen; }
    TQumoDBgrid* DBGToetsen() const { return FGrid; }
    QAction* AOphalen() const { return FOphalen; }
    QAction* AVerwerken() const { return FVerwerken; }
    int Aantal() const { return FAantal; }
    // Returns a reference to the dialog's own member. It is valid as long as the dialog lives and
    // shows what FToets holds at that moment, so a caller that wants to keep the values must copy
    // them.
    const TToets& Toets() const { return FToets; }

protected:
    void InitDataModule() override;

private:
    void Openen();
    void InstellingGewijzigd();
    void SchooljaarGewijzigd();
    void DoelSchooljaarGewijzigd();
    void Ophalen();
    void Leegmaken();
    void Verwerken();
    void UpdateActies();
    void ZetDomeinFilter();
    // The dataset is an argument, so the same look-up can serve the source groups and the target
    // groups, which are separate datasets.
    qint64 LeerjaarVanGroep(TQumoClientDataSet* groepen, qint64 groep) const;

    TToetsSelecties FSelecties{this};
    TQumoClientDataSet* FToetsen = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FGebieden = nullptr;
    TQumoClientDataSet* FDomeinen = nullptr;
    TQumoClientDataSet* FDoelSchooljaren = nullptr;
    TQumoClientDataSet* FDoelGroepen = nullptr;
    TQumoClientDataSet* FDoelPeriodes = nullptr;
    TQumoClientDataSet* FDoelModellen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    TQumoCustomLookupEdit* FGebied = nullptr;
    TQumoCustomLookupEdit* FDomein = nullptr;
    TQumoCustomLookupEdit* FGroep = nullptr;
    TQumoCustomLookupEdit* FPeriode = nullptr;
    TQumoCustomLookupEdit* FDoelSchooljaar = nullptr;
    TQumoCustomLookupEdit* FDoelGroep = nullptr;
    TQumoCustomLookupEdit* FDoelPeriode = nullptr;
    TQumoDBDateEdit* FDoelDatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FVerwerken = nullptr;
    // Sole owner of the id list, which is freed together with the dialog.
    std::unique_ptr<TIDList> FAangevinkt;
    // The ids start at -1 and not at 0 as the references in TToets do. This fits Initialize, where
    // a value below 0 stands for no choice.
    qint64 fPEID = -1;
    qint64 fILGID = -1;
    qint64 fTLID = -1;
    qint64 fSJID = -1;
    qint64 iIS_ID = -1;
    qint64 iDV_ID = -1;
    qint64 iSJ_ID = -1;
    QString sSJ_CODE;
    // Kept apart from the source school year above, since a copy may go to another year than the
    // one its tests come from.
    qint64 iTargetSJ_ID = -1;
    QString sTargetSJ_CODE;
    int FAantal = 0;
    bool FOpgehaald = false;
    TToets FToets;
};
