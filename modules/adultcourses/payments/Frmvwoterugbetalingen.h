#pragma once
// The refunds of adult education and their bank files.
//
// "VWO Hulpschermen: Terugbetalingen" lists, for one school, the payments
// to be paid back that were received in a period with the chosen methods,
// on two pages: the participants with a bank account (not yet in a file,
// or put in one on the filter date) and those without. The ticked rows go
// into a SEPA credit-transfer file ("Europese") or the Belgian 128-character
// payment-order file ("Belgische"). Every check runs before the file is
// written, and only a written file marks its rows (in one apply): the date
// chosen, the user, and no longer still to be received. The file data of
// the last file are kept in the settings.

#include "Codagegevens.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabBar;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TVWOTerugbetalingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOTerugbetalingenForm)
public:
    enum TPagina { pMetRekening = 0, pZonderRekening = 1 };

    explicit TVWOTerugbetalingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTerugbetalingen() const { return FTerugbetalingen; }
    TQumoParamClientDataset* CDSBetw() const { return FBetw; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    TQumoDBDateEdit* BeginDatum() const { return FBegin; }
    TQumoDBDateEdit* EindDatum() const { return FEind; }
    QListWidget* Betaalwijzen() const { return FBetaalwijzen; }
    QComboBox* CBType() const { return FType; }
    TQumoDBDateEdit* Markeerdatum() const { return FMarkeer; }
    TQumoDBDateEdit* Filterdatum() const { return FFilterdatum; }
    QPushButton* BOphalen() const { return FOphalen; }
    QPushButton* BFilteren() const { return FFilteren; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    QPushButton* BBetaalopdracht() const { return FBetaalopdracht; }
    QTabBar* Paginas() const { return FPaginas; }
    TQumoDBgrid* Grid() const { return FGrid; }
    TIDList& Selectie() { return FSelectie; }
    const TCodaGegevens& Codagegevens() const { return FCodagegevens; }
    const QList<int>& SLTypes() const { return FSLTypes; }

    // The date checks of a fetch (client errors).
    void Checks();
    // The method list: the methods valid at some day of the period.
    void SetBetwtypes();
    void FilterTerugbetalingen();
    // "&Ophalen" or "Leegmaken", as the button stands.
    void OphalenClick();
    // "&Betaalopdracht".
    void Betaalopdracht();
    void Selecteer(bool selected);
    bool ItemsSelected() const;

    // The dialog of the file data is shown through this hook when set (it
    // gets the dialog filled and returns its answer); else modally.
    std::function<int(class TCodaExtraGegevensForm& dialog)> OnCodaExtraGegevens;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void NotifyEvent(TQumoNotifyEvent& event) override;
    TCloseQueryResult CloseQuery() override { return TCloseQueryResult::cqDiscard; }

private:
    void EnableControls(bool opgehaald);
    void UpdateKnoppen();
    void Ophalen();
    void Leegmaken();
    bool CheckBankrekening(bool europees);
    bool getCodaExtraGegevens(bool europees);
    void DoXML();
    void CheckIBANNrs();
    bool CheckBestand();
    void openinstellingsdata();
    void getinstellingsdata();
    void CreateXML(const QString& fileName);
    void MaakCoda();
    // The ticked rows in list order (the filter lifted).
    QList<qint64> Aangevinkt();
    // Marks the rows and applies them in one go; raises when the server
    // refuses.
    void Markeer(const QList<qint64>& ids);
    void CalcTerugbetaling(TDataSet& dataSet);
    int SCID() const;
    int ISID() const;

    TQumoClientDataSet* FTerugbetalingen = nullptr;
    TDataSource* FDSTerugbetalingen = nullptr;
    TQumoParamClientDataset* FBetw = nullptr;
    TQumoClientDataSet* FInstellingData = nullptr;
    TQumoClientDataSet* FUsers = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoDBDateEdit* FBegin = nullptr;
    TQumoDBDateEdit* FEind = nullptr;
    QListWidget* FBetaalwijzen = nullptr;
    QComboBox* FType = nullptr;
    TQumoDBDateEdit* FMarkeer = nullptr;
    TQumoDBDateEdit* FFilterdatum = nullptr;
    QPushButton* FOphalen = nullptr;
    QPushButton* FFilteren = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QPushButton* FBetaalopdracht = nullptr;
    QTabBar* FPaginas = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    TIDList FSelectie;
    QList<int> FSLTypes;
    TCodaGegevens FCodagegevens;
    QString fnaam;
    QString fstraat;
    QString fgemeente;
    QString fland;
    QString fpostnr;
    QString finstnr;
    QString fiban;
    bool FOpgehaald = false;
};
