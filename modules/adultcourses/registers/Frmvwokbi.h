#pragma once
// The KBI exchange of a person: the KBI dossier and the KBI test results
// on two pages ("Dossier", "Testresultaten"), as the tab "KBI uitwisseling"
// below a participant list, an HVN screen or the enrolment wizard. The
// three screens differ in how they find the dossier and the results, in
// the title line and in their rights: only the participant screen edits,
// and there only the results of the centre (its institution number, a
// shorter centre number padded with zeros to six digits, or the
// institution that entered it), inserts only on "Testresultaten". Prints:
// "KBI Dossier" and "KBI Testresultaat" (the current result).

#include "widgets/Qumodbform.h"

#include <QString>

class QLabel;
class QTabWidget;
class TKBIDossierFrame;
class TKBITestresultaatFrame;
class TQumoClientDataSet;

namespace Frmvwokbi {

// Whether a result of the centre number (KBR_HVNCENTRUMID) or entered by
// the institution (KBR_INGAVEDOORINSTELLING_FK, null: none) may be edited
// by the institution of that number and id.
bool MagBewerken(const QString& centrumID, const QVariant& ingaveDoor, const QString& instellingsnummer, int isID);

} // namespace Frmvwokbi

class TVWOKBIBasisForm : public TQumoDBForm
{
public:
    enum class TSoort { Cursist, HVN, Inschrijfwizard };

    TVWOKBIBasisForm(QWidget* parent, TSoort soort);

    TSoort Soort() const { return FSoort; }
    QTabWidget* Paginas() const { return FPaginas; }
    TKBIDossierFrame* DossierFrame() const { return FDossier; }
    TKBITestresultaatFrame* TestresultaatFrame() const { return FTestresultaat; }
    QLabel* Titel() const { return FTitel; }
    QString TitelTekst() const;
    // The rights the screen gives the user on its current data.
    bool MagWijzigen() const;
    bool MagToevoegen() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void ZetMaster(TDataSource* master);
    void ZetTitel();
    void PaginaGewijzigd();
    TDataSource* Bron(TDataSource* master, const char* veld) const;

    TSoort FSoort;
    QTabWidget* FPaginas = nullptr;
    QLabel* FTitel = nullptr;
    TKBIDossierFrame* FDossier = nullptr;
    TKBITestresultaatFrame* FTestresultaat = nullptr;
    TQumoClientDataSet* FPrintResultaat = nullptr;
    TDataSource* FMaster = nullptr;
    QString FNaamVeld;
    QString FVoornaamVeld;
    QString FINSZVeld;
};

class TVWOCursistKBIForm : public TVWOKBIBasisForm
{
    QUMO_FORM_CLASS(TVWOCursistKBIForm)
public:
    explicit TVWOCursistKBIForm(QWidget* parent = nullptr);
};

class TVWOHVNKBIForm : public TVWOKBIBasisForm
{
    QUMO_FORM_CLASS(TVWOHVNKBIForm)
public:
    explicit TVWOHVNKBIForm(QWidget* parent = nullptr);
};

class TVWOInschrijfWizardKBIForm : public TVWOKBIBasisForm
{
    QUMO_FORM_CLASS(TVWOInschrijfWizardKBIForm)
public:
    explicit TVWOInschrijfWizardKBIForm(QWidget* parent = nullptr);
};
