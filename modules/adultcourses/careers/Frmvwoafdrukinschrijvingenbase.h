#pragma once
// The base of the enrolment prints in a batch: the class-wise prints and
// the prints per organised training variant.
//
// The derived screen lays out its selection (Selectie(), beside the
// institution), fetches the enrolments of its class or training variant
// and names the PDF files. The base keeps the enrolment grid with its tick,
// the five free flags "Bij afdruk : " captioned per institution (type
// "OIFFC"), the choice of action and document (TVWOAfdrukPerKlasKiesFrmDialoog)
// and the batch: one print per ticked enrolment to the printer, the screen
// or a PDF file (or as a mail, when the screen mails), after which the
// printed bits and the free flags are added to VWI_FLAGS and applied to the
// server, any number of refusals allowed. A print started from the main
// window's commands runs the same batch.
//
//     class TVWOAfdrukPerKlasForm : public TVWOAfdrukInschrijvingenBaseForm { ... };

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QToolButton;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;

class TVWOAfdrukInschrijvingenBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSCursisten() const { return FCursisten; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    int InstellingID() const;
    bool Opgehaald() const { return FOpgehaald; }
    bool Bezig() const { return FBezig; }
    QCheckBox* VrijeVlag(int nummer) const;

    void Ophalen();
    void Afdrukken();
    void Leegmaken();
    void AllesSelecteren(bool aan);
    // Every row's tick set to a bit of VWI_FLAGS, or of LL_FLAGS.
    void SelecteerOpBit(const char* veld, int bit);
    // The batch over the ticked rows with this action and document.
    void AfdrukLus(int actie, int rapport, bool naamInBestand);
    void UpdateActions();
    // "Inschrijvingsbewijs": what the main window's print commands print.
    QString DefaultReportName() const override;
    // The main window's print, preview and export run the batch.
    void PrintAction(int action, const QString& reportName) override;

protected:
    TVWOAfdrukInschrijvingenBaseForm(QWidget* parent, const QString& provider, const QString& dialoogTitel, bool mailen);

    // Where the derived screen puts its choices: the institution is row 0,
    // columns 0 and 1. The derived constructor ends with UpdateActions().
    QGridLayout* Selectie() const { return FSelectie; }

    // The column "Is semester" (hidden unless the screen shows it).
    void ToonSemester() { FToonSemester = true; }

    // --- what the derived screen decides
    virtual bool KanOphalen() const = 0;
    // The parameters of the enrolments, then Open.
    virtual void OpenCursisten(TQumoClientDataSet& cursisten) = 0;
    virtual void SelectieVergrendeld(bool vast) = 0;
    virtual void SelectieLeegmaken() = 0;
    virtual void InstellingGewijzigd() = 0;
    // The PDF file of the current row of an export.
    virtual QString PdfNaam(const QString& rapport, bool naamInBestand) const = 0;
    // VWK_ID and IMV_ID of the prints.
    virtual int PrintKlasID() const = 0;
    virtual int PrintImvID() const = 0;
    // A whole-number field of the current enrolment; -1 when empty or none.
    int Geheel(const char* veld) const;
    // The class description of a mail's subject.
    virtual QString MailKlas() const { return QString(); }

    // --- the framework's print
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;

private:
    void InstellingKeuze();
    void LaadVlagCaptions(int instelling);
    std::array<bool, 5> VrijeVlaggen() const;
    void PrintRij(int actie, int rapport, bool naamInBestand);
    void OpenAfdrukGegevens();
    void VoegVlaggenToe(int waarde);
    void Mailen(int rapport);
    void MailLus(TQumoMassMailer& mailer, int rapport, int& verstuurd);
    void Bewaren();
    // The framework's print of the screen outside the batch: the batch in
    // the kind of print asked.
    void VangPrint(const QString& reportName, int actie);

    QString FDialoogTitel;
    bool FMailen = false;
    bool FToonSemester = false;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FCursisten = nullptr;
    TDataSource* FDSCursisten = nullptr;
    TInstellingParamClientDataset* FVlagCaptions = nullptr;
    TQumoClientDataSet* FAfdrukInschrijving = nullptr;
    TQumoClientDataSet* FAfdrukLoopbaan = nullptr;

    QGridLayout* FSelectie = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QList<QCheckBox*> FVlaggen;
    QLabel* FVoortgangTekst = nullptr;
    QProgressBar* FVoortgang = nullptr;
    QToolButton* FBHoofd = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAAfdrukken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QAction* FARVA = nullptr;
    QAction* FABEV = nullptr;

    int FInstelling = -1;
    bool FOpgehaald = false;
    bool FBezig = false;
    // The choice of the dialog until the batch ran; -1 when none.
    int FActie = -1;
    int FRapport = -1;
    bool FNaamInBestand = true;
    // The document being printed (its parameters), -1 outside a print.
    int FPrintRapport = -1;
};
