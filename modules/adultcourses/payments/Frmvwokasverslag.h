#pragma once
// The cash report of adult education.
//
// "VWO Hulpschermen: Kasverslag" shows, for one school and a period given
// to the minute, what each user received per payment method and what was
// registered as due in the period (split per teaching material when the
// preference asks for it), and prints five reports of them. The details
// dialog lists per participant what one user received; the preference tab
// "VWO Kasverslag" holds the split.

#include "db/Db.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QDateTime>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKasVerslagForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKasVerslagForm)
public:
    explicit TVWOKasVerslagForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOntvangen() const { return FOntvangen; }
    // The amounts due as shown: split per material or not.
    TQumoClientDataSet* CDSTeBetalen() const;
    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    TQumoClientDataSet* CDSPerVestiging() const { return FPerVestiging; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    TQumoDBDateEdit* VanDatum() const { return FVanDatum; }
    QLineEdit* VanTijd() const { return FVanTijd; }
    TQumoDBDateEdit* TotDatum() const { return FTotDatum; }
    QLineEdit* TotTijd() const { return FTotTijd; }
    QCheckBox* NogTeVerwachten() const { return FNogTeVerwachten; }
    QPushButton* BOphalen() const { return FOphalen; }
    QPushButton* BDetails() const { return FBDetails; }
    QTabWidget* Paginas() const { return FPaginas; }

    bool DoeOpsplitsing() const { return FDoeOpsplitsing; }
    void SetDoeOpsplitsing(bool value) { FDoeOpsplitsing = value; }

    // Both dates filled and the "to" moment not before the "from" moment
    // (an incomplete time counts as 00:00).
    bool ValidDate() const;
    // "&Ophalen": the received amounts and the amounts due of the period.
    void Ophalen();
    void OpenKasDataset(TQumoClientDataSet* dataSet);
    // "&Details": the dialog of the current row's user.
    void Details();
    // The moment of a date and a time box; an incomplete time raises the
    // conversion error, or counts as 00:00 when `lenient`.
    static QDateTime Moment(const QDate& date, const QString& time, bool lenient);

    // The type texts of this screen.
    static QString TypeTekst(int type);

    // The details dialog is shown through this hook when set; else modally.
    std::function<void(class TVWODetailKasVerslagForm& dialog)> OnToonDetails;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    TSettingsFrameClass SettingsFrameClass() const override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void VanGewijzigd();
    void UpdateKnoppen();
    int SCID() const;
    int HuidigeGebruiker() const;
    QDateTime Begin(bool lenient) const;
    QDateTime Eind(bool lenient) const;

    TQumoClientDataSet* FOntvangen = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TQumoClientDataSet* FTeBetalenOpgesplitst = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FPerVestiging = nullptr;
    TDataSource* FDSOntvangen = nullptr;
    TDataSource* FDSTeBetalen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoDBDateEdit* FVanDatum = nullptr;
    QLineEdit* FVanTijd = nullptr;
    TQumoDBDateEdit* FTotDatum = nullptr;
    QLineEdit* FTotTijd = nullptr;
    QCheckBox* FNogTeVerwachten = nullptr;
    QPushButton* FOphalen = nullptr;
    QPushButton* FBDetails = nullptr;
    QTabWidget* FPaginas = nullptr;
    TQumoDBgrid* FGridOntvangen = nullptr;
    TQumoDBgrid* FGridTeBetalen = nullptr;
    bool FDoeOpsplitsing = false;
    bool FBezig = false;
    int FPrintGebruiker = -1;
};

class TVWODetailKasVerslagForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODetailKasVerslagForm)
public:
    explicit TVWODetailKasVerslagForm(QWidget* parent = nullptr);

    // Binds the dialog's datasets to the session.
    void InitDataModule(TDMQumo* session);
    void SetParams(int userID, int schoolID, bool nogTeOntvangen, const QDateTime& begin, const QDateTime& end);
    // Opens the rows and shows the school, the user and the period.
    void Init();

    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    QLabel* LInstelling() const { return FLInstelling; }
    QLabel* LOntvangenDoor() const { return FLOntvangenDoor; }
    QLabel* LPeriode() const { return FLPeriode; }
    QPushButton* BSluiten() const { return FSluiten; }

private:
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FUsers = nullptr;
    QLabel* FLInstelling = nullptr;
    QLabel* FLOntvangenDoor = nullptr;
    QLabel* FLPeriode = nullptr;
    QPushButton* FSluiten = nullptr;
    int FUserID = -1;
    int FSchoolID = -1;
    bool FNogTeOntvangen = false;
    QDateTime FBegin;
    QDateTime FEind;
};

class TVWOKasVerslagPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOKasVerslagPrefsFrame(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* COpsplitsing() const { return FOpsplitsing; }

private:
    QCheckBox* FOpsplitsing = nullptr;
};
