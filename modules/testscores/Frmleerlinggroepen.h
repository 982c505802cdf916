/*
 * Two database forms and the dialogs they use to ask for input. The dialogs hold only input
 * widgets: a form fills one through its setter and reads the answer back through its getters. Each
 * form keeps its lists in client datasets, with data sources between these and the grids, and has
 * a handler for each choice that narrows what is shown. The copy form keeps everything that
 * belongs to one teacher in a TZijde, so its handlers take the side as a parameter and need not
 * exist twice.
 */
#pragma once
// A teacher's pupil groups per school year. TMijnleerlingGroepenForm: the
// teacher makes, renames and deletes groups (TLeerlingGroepDialog asks code,
// description and grade), fills them from the pupils in his or her care
// and can make one group per class in one step. TCopyLeerlingGroepenForm:
// an administrator shows the groups of two teachers of an institution side
// by side and moves or copies a group from one to the other (job 184);
// TCopyLeerlingGroepenDialog asks which teacher a print is for.

#include "Toetsschermen.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSplitter;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TRecSelectionManager;

// The code, description and grade of a group.
class TLeerlingGroepDialog : public TQumoDlg
{
public:
    // FCode, FOmschrijving and FLeerjaar start as null, so the constructor has to create them
    // before a setter or getter can be used.
    explicit TLeerlingGroepDialog(QWidget* parent = nullptr);

    void SetWaarden(const QString& code, const QString& omschrijving, int leerjaar);
    QString Code() const;
    QString Omschrijving() const;
    int Leerjaar() const;
    // Hands out the dialog's own widget as a bare pointer, valid only as long as the dialog
    // exists. The same goes for the two getters below.
    QLineEdit* EDCode() const { return FCode; }
    QLineEdit* EDOmschrijving() const { return FOmschrijving; }
    QComboBox* CBLeerjaar() const { return FLeerjaar; }

private:
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QComboBox* FLeerjaar = nullptr;
};

class TMijnleerlingGroepenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TMijnleerlingGroepenForm)
public:
    explicit TMijnleerlingGroepenForm(QWidget* parent = nullptr);
    // Declared here and defined elsewhere because FSelectie is a unique_ptr to a type that is only
    // forward declared in this header. Destroying it needs the complete type, so a destructor
    // generated here would not compile.
    ~TMijnleerlingGroepenForm() override;

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSLeden() const { return FLeden; }
    TQumoClientDataSet* CDSMijnLeerlingen() const { return FMijnLeerlingen; }
    // This dataset belongs to FSelecties, not to the form itself, so it has no field of its own
    // below.
    TQumoClientDataSet* CDSSchooljaren() const { return FSelecties.Schooljaren(); }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    TQumoCustomLookupEdit* LUGroep() const { return FGroep; }
    TQumoDBgrid* DBGMijnLeerlingen() const { return FGridMijn; }
    qint64 SCID() const { return FSCID; }

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingGewijzigd();
    void SchooljaarGewijzigd();
    void GroepGewijzigd();
    void OpenGroepen();
    void CheckKlassenSchooljaar();
    void NieuweGroep();
    void WijzigGroep();
    // One method stores both a new and a changed group; nieuw tells which of the two it is.
    void BewaarGroep(bool nieuw);
    void VerwijderGroep();
    void Toevoegen();
    void AllesToevoegen();
    void Verwijderen();
    void AllesVerwijderen();
    void WisselMijnLeerlingen();
    void StandaardGroepen();
    void UpdateActies();

    // Held by value, so its full type must come from an include. As the first member it is
    // constructed before the pointers below are initialised, so its constructor gets a form that
    // is not yet built up and should do no more than keep the pointer.
    TToetsSelecties FSelecties{this};
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FLeden = nullptr;
    TQumoClientDataSet* FMijnLeerlingen = nullptr;
    TQumoClientDataSet* FLeerjaarKlas = nullptr;
    TQumoClientDataSet* FAlleLeden = nullptr;
    TDataSource* FDSLeden = nullptr;
    TDataSource* FDSMijnLeerlingen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    TQumoCustomLookupEdit* FGroep = nullptr;
    TQumoDBgrid* FGridMijn = nullptr;
    QWidget* FPanelMijn = nullptr;
    QSplitter* FSplitter = nullptr;
    QAction* FNieuweGroep = nullptr;
    QAction* FWijzigGroep = nullptr;
    QAction* FVerwijderGroep = nullptr;
    QAction* FToevoegen = nullptr;
    QAction* FAllesToevoegen = nullptr;
    QAction* FVerwijderen = nullptr;
    QAction* FAllesVerwijderen = nullptr;
    QAction* FToonMijn = nullptr;
    QAction* FStandaardGroepen = nullptr;
    // Owned by the form and destroyed before the base class destructor runs. The selection manager
    // is therefore gone by the time Qt deletes the form's child widgets.
    std::unique_ptr<TRecSelectionManager> FSelectie;
    // -1 means that no value has been set yet; SCID() returns it as it stands, so callers must
    // expect it.
    qint64 FSCID = -1;
    bool FBezig = false;
};

// Which of the two teachers a print is for.
class TCopyLeerlingGroepenDialog : public TQumoDlg
{
public:
    explicit TCopyLeerlingGroepenDialog(QWidget* parent = nullptr);

    // The text of each side's teacher; empty: "N/A", disabled.
    void SetLeerkrachten(const QString& leerkracht1, const QString& leerkracht2);
    // 1 or 2 after "&OK".
    int Keuze() const;
    QRadioButton* RBLeerkracht1() const { return FKeuze1; }
    QRadioButton* RBLeerkracht2() const { return FKeuze2; }

private:
    QRadioButton* FKeuze1 = nullptr;
    QRadioButton* FKeuze2 = nullptr;
};

class TCopyLeerlingGroepenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCopyLeerlingGroepenForm)
public:
    explicit TCopyLeerlingGroepenForm(QWidget* parent = nullptr);

    // Everything one teacher's half of the screen needs. The pointers start as null and MaakZijde
    // gets the struct by reference to fill them, so a side must have been made before a handler
    // uses it.
    struct TZijde
    {
        TQumoLookupEdit* Leerkracht = nullptr;
        QCheckBox* Details = nullptr;
        TQumoClientDataSet* Groepen = nullptr;
        TQumoClientDataSet* Leerlingen = nullptr;
        TDataSource* DSGroepen = nullptr;
        TQumoDBgrid* GridGroepen = nullptr;
        TQumoDBgrid* GridLeerlingen = nullptr;
    };
    // Only 1 gives the first side; every other number gives the second, without a range check.
    // Zijde(1) is FZijde1, Zijde(2) is FZijde2, and Zijde(0) is FZijde2 as well.
    const TZijde& Zijde(int nummer) const { return nummer == 1 ? FZijde1 : FZijde2; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    TQumoClientDataSet* CDSLeerkrachten() const { return FLeerkrachten; }
    QAction* AOphalen() const { return FOphalen; }
    int AfdrukLeerkracht() const { return FAfdrukLeerkracht; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void MaakZijde(TZijde& zijde, int nummer, QWidget* parent);
    void SelectieGewijzigd();
    void Ophalen();
    void LeerkrachtenGeopend(bool open);
    void LeerkrachtGewijzigd(TZijde& zijde);
    void DetailsGewijzigd(TZijde& zijde);
    void GroepGewijzigd(TZijde& zijde);
    // Source and target are both parameters, so one routine serves both directions: exchanging the
    // two arguments turns the transfer round.
    void Overdracht(TZijde& van, TZijde& naar, int modus);
    qint64 Contract(const TZijde& zijde) const;
    void UpdateActies();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FLeerkrachten = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FNaarRechts = nullptr;
    QAction* FKopieRechts = nullptr;
    QAction* FNaarLinks = nullptr;
    QAction* FKopieLinks = nullptr;
    QSplitter* FSplitter = nullptr;
    // The sides are members by value, so a reference to one stays valid for the whole life of the
    // form and can be kept by a signal handler.
    TZijde FZijde1;
    TZijde FZijde2;
    // Starts at the first teacher, so AfdrukLeerkracht() gives a usable side number before any
    // choice has been made.
    int FAfdrukLeerkracht = 1;
};
