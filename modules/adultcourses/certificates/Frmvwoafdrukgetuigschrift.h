#pragma once
// The bulk prints of existing adult-education study certificates: per
// class, awarded in a period, and per class a teacher teaches. Every ticked
// certificate prints on the report template of its attest type, to the
// printer, to a preview or to one PDF file each, with the institution's
// signer; the paper copies are marked printed. Whatever starts a print of
// "Getuigschrift" (the screen's "Af&drukken" or the main window's print
// commands) runs the one print loop of the base screen.
//
//     form->SetActie(Vwoafdrukgetuigschrift::ActieExport);
//     form->Afdrukken();        // asks the first file name; the others go beside it

#include "Dlgstudiebewijsondertekenaar.h"
#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QToolButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Vwoafdrukgetuigschrift {

// The items of "A&ctie".
inline constexpr int ActiePrinter = 0;
inline constexpr int ActieVoorbeeld = 1;
inline constexpr int ActieExport = 2;

// The name of a certificate's PDF export: template "_" name sort "-"
// first-name sort "-" module, with every character a file name cannot hold
// (path separators, the characters Windows refuses, control characters)
// replaced by "_", followed by ".pdf".
QString ExportNaam(const QString& formulier, const QString& naamSort, const QString& voornaamSort,
                   const QString& module);
// The name to write in a run that wrote `gebruikt` already (lower case):
// the name itself, or "-2", "-3" ... before ".pdf"; the result is added.
QString UniekeNaam(const QString& naam, QSet<QString>& gebruikt);

// The period choices of the period screen, by index: "Periode",
// "Schooljaar", "1e semester", "2e semester". W is the calendar year in
// which the work date's school year starts.
struct TPeriode
{
    QDate Van;
    QDate Tot;
    bool Bewerkbaar = false;
};
TPeriode PeriodeKeuze(int index, const QDate& werkdatum);

} // namespace Vwoafdrukgetuigschrift

// What the three print screens share: the certificate rows with their tick,
// the action choice, the buttons and the print loop.
class TVWOAfdrukGetuigschriftBasisForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSGetuigschriften() const { return FRijen; }
    int Actie() const;
    void SetActie(int actie);
    // The certificates the last print to the printer marked printed.
    const TIDList& Afgedrukt() const { return FAfgedrukt; }
    // The files the last export run wrote.
    const QStringList& Exports() const { return FExports; }
    int OndertekenaarID() const { return FOndertekenaar.FICID; }
    QString VGTIDs() const;

    void Ophalen();
    void Afdrukken();
    void Leegmaken();
    void AllesSelecteren(bool aan);
    void UpdateActions();

    void PrintAction(int action, const QString& reportName) override;

protected:
    TVWOAfdrukGetuigschriftBasisForm(QWidget* parent, const QString& provider);

    // The selection group the screen fills, its form layout and the action
    // choice already in it.
    QGroupBox* Selectie() const { return FSelectie; }
    QFormLayout* SelectieLayout() const { return FSelectieLayout; }
    // Adds the action choice and the buttons below the selection.
    void VoegActieToe();

    virtual bool KanOphalen() const = 0;
    // Sets the row parameters and opens the rows.
    virtual void OpenRijen() = 0;
    virtual void NaLeegmaken() {}
    virtual void NaOphalen() {}
    virtual int InstellingID() const = 0;
    virtual int SchoolID() const = 0;
    // The signer when a print of "Getuigschrift" is caught; the per-teacher
    // screen determined it at the start of "Af&drukken" already.
    virtual void BepaalOndertekenaar();
    virtual bool AfdrukkenMag() const;
    // At the start of "Af&drukken", before any print.
    virtual void VoorAfdrukken() {}

    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

    TStudiebewijsOndertekenaar FOndertekenaar;
    QDateEdit* FToegekendNa = nullptr;

private:
    void PrintLus(int actie);
    void PrintRij(int actie);

    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FDSRijen = nullptr;
    QGroupBox* FSelectie = nullptr;
    QFormLayout* FSelectieLayout = nullptr;
    QComboBox* FActie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FVoortgang = nullptr;
    QToolButton* FBMain = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAAfdrukken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;

    bool FInLus = false;
    int FGevraagd = Vwoafdrukgetuigschrift::ActiePrinter;
    bool FGevraagdGezet = false;
    TIDList FAfgedrukt;
    QStringList FExports;
    QString FExportMap;
    QSet<QString> FExportNamen;
};

class TVWOAfdrukGetuigschriftPerKlasForm : public TVWOAfdrukGetuigschriftBasisForm
{
    QUMO_FORM_CLASS(TVWOAfdrukGetuigschriftPerKlasForm)
public:
    explicit TVWOAfdrukGetuigschriftPerKlasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModVars() const { return FModVars; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool KanOphalen() const override;
    void OpenRijen() override;
    void NaLeegmaken() override;
    int InstellingID() const override { return FISID; }
    int SchoolID() const override { return FSCID; }

private:
    void InstellingGewijzigd();
    void KlasGewijzigd();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    TQumoLookupEdit* FModVar = nullptr;
    int FISID = -1;
    int FSCID = 0;
};

class TVWOAfdrukGetuigschriftPeriodeForm : public TVWOAfdrukGetuigschriftBasisForm
{
    QUMO_FORM_CLASS(TVWOAfdrukGetuigschriftPeriodeForm)
public:
    explicit TVWOAfdrukGetuigschriftPeriodeForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAttesten() const { return FAttesten; }
    void KiesPeriode(int index);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool KanOphalen() const override;
    void OpenRijen() override;
    void NaLeegmaken() override;
    int InstellingID() const override { return FISID; }
    int SchoolID() const override { return FSCID; }

private:
    void InstellingGewijzigd();
    void Herlaad();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FPlaatsen = nullptr;
    TQumoClientDataSet* FAttesten = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FPlaats = nullptr;
    TQumoLookupEdit* FAttest = nullptr;
    QComboBox* FPeriode = nullptr;
    QDateEdit* FVan = nullptr;
    QDateEdit* FTot = nullptr;
    int FISID = -1;
    int FSCID = 0;
    bool FBezig = false;
};

class TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm : public TVWOAfdrukGetuigschriftBasisForm
{
    QUMO_FORM_CLASS(TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm)
public:
    explicit TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModVars() const { return FModVars; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool KanOphalen() const override;
    void OpenRijen() override;
    void NaOphalen() override;
    void NaLeegmaken() override;
    int InstellingID() const override;
    int SchoolID() const override;
    void BepaalOndertekenaar() override;
    void VoorAfdrukken() override;

private:
    int KlasID() const;

    TDataSource* FKlassen = nullptr;
    bool FOndertekenaarBepaald = false;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    TQumoLookupEdit* FModVar = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
    int FIMV = -1;
};
