#pragma once
// The agreements of a staff document, two members of the detail screens.
//
// TOvereenkomstForm: the agreement on an assignment or appointment. Its
// type (a "TPOK" code) decides the details page (W types against V and L
// types), the two "Extra" pages and their fields, and the layout of
// "Overeenkomst"; "Bijvoegsel" exists for VRP4 and WRP4 only. The agreement
// and its addendum can be signed digitally.
//
// TDOOvereenkomstForm: the agreement on a service interruption. Its type
// decides the page (parental leave, full career break, the general page of
// MBOG/BDBZ, or the general page with a tab per kind of assignment rows)
// and the layout "okdo-<code>.arf".

#include "Frmdocdetails.h"

#include <QString>

class QCheckBox;
class QLabel;
class QTabBar;
class QTabWidget;
class TQumoParamClientDataset;

class TOvereenkomstForm : public TDocDetailsForm, public TPsDocSignParent
{
    QUMO_FORM_CLASS(TOvereenkomstForm)
public:
    explicit TOvereenkomstForm(QWidget* parent = nullptr);
    ~TOvereenkomstForm() override;

    TQumoClientDataSet* CDSOK = nullptr;
    TQumoClientDataSet* CDSOKD = nullptr;
    TDataSource* DSOKD = nullptr;
    TQumoParamClientDataset* CDSTypes = nullptr;
    TQumoParamClientDataset* CDSRedenen = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSTitularissen = nullptr;
    TQumoClientDataSet* CDSNaamIM = nullptr;
    TQumoClientDataSet* CDSAmbten = nullptr;
    TQumoClientDataSet* CDSVakken = nullptr;

    QLineEdit* EDOvereenkomst = nullptr;
    QTabWidget* PCPaginas = nullptr;
    QWidget* TSDetailsW = nullptr;
    QWidget* TSDetailsVL = nullptr;
    QWidget* TSExtra1 = nullptr;
    QWidget* TSExtra2 = nullptr;
    TQumoDBgrid* GROpdrachten = nullptr;
    QPushButton* BNieuweOpdracht = nullptr;
    QPushButton* BBewaarOpdracht = nullptr;
    QPushButton* BVerwijderOpdracht = nullptr;
    TQumoLookupEdit* LURedenAfwezig = nullptr;
    TQumoLookupEdit* LUTitularis = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    QLabel* LBInstelling = nullptr;
    QWidget* EDBekwaamheidsbewijs = nullptr;
    QLabel* LBBekwaamheidsbewijs = nullptr;
    QLabel* LBVolume = nullptr;
    QLabel* LBTitularisVolume = nullptr;
    QCheckBox* CBWerkingsbudget = nullptr;
    QCheckBox* CBVervangingseenheden = nullptr;
    QCheckBox* CBMandaat = nullptr;
    QCheckBox* CBVoorwaardelijkMandaat = nullptr;
    QWidget* EDDatum1 = nullptr;
    QWidget* EDDatum2 = nullptr;
    QLabel* LBDatum1 = nullptr;
    QLabel* LBDatum2 = nullptr;

    // The upper-cased "TPOK" code of the agreement.
    const QString& NameOK() const { return FNameOK; }
    // Rows may be added only on the W details page.
    bool KanOpdrachtToevoegen() const;

    // IQumoDocSignParent
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;
    bool HasSigningDocs() const override { return true; }

protected:
    QString SignType(const QString& reportName) const override;
    void MemberOpened() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    bool Scholengemeenschap() const;
    void ToonType();
    void RedenGekozen();
    void UpdateKnoppen();
    QString NaamOfficieelIM();
    QString FNameOK;
};

class TDOOvereenkomstForm : public TDocDetailsForm
{
    QUMO_FORM_CLASS(TDOOvereenkomstForm)
public:
    explicit TDOOvereenkomstForm(QWidget* parent = nullptr);
    ~TDOOvereenkomstForm() override;

    TQumoClientDataSet* CDSOK = nullptr;
    TQumoClientDataSet* CDSOKD = nullptr;
    TDataSource* DSOKD = nullptr;
    TQumoParamClientDataset* CDSTypes = nullptr;
    TQumoClientDataSet* CDSAmbten = nullptr;
    TQumoClientDataSet* CDSVakken = nullptr;

    QLineEdit* EDOvereenkomst = nullptr;
    QTabWidget* PCPaginas = nullptr;
    QWidget* TSOuderschapsverlof = nullptr;
    QWidget* TSLoopbaanonderbreking = nullptr;
    QWidget* TSAlgemeen2 = nullptr;
    QWidget* TSAlgemeen = nullptr;
    QWidget* TSDetails = nullptr;
    QTabBar* TBDetails = nullptr;
    QWidget* PNOpdracht = nullptr;
    QWidget* PNVVP = nullptr;
    QWidget* PNKinderen = nullptr;
    QWidget* PNKinderenNamen = nullptr;
    QCheckBox* CBWijzigingOpdracht = nullptr;
    TQumoDBgrid* GROpdrachten = nullptr;
    QPushButton* BNieuweOpdracht = nullptr;
    QPushButton* BBewaarOpdracht = nullptr;
    QPushButton* BVerwijderOpdracht = nullptr;

    const QString& NameOK() const { return FNameOK; }
    // The kind of the selected detail tab (0 without tabs).
    int HuidigeSoort() const;
    // The caption of every visible page, and of every detail tab.
    QStringList Paginas() const;
    QStringList DetailTabs() const;

protected:
    void MemberOpened() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void ZoekType();
    void ToonType();
    void TabGewijzigd();
    void ToonWijziging();
    void WijzigingGewijzigd(bool checked);
    QString FNameOK;
    bool FWijzigt = false;
};
