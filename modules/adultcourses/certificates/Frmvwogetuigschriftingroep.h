#pragma once
// The class-wise award of adult-education study certificates: the server
// (job 334) lists per participant of a class the certificates his results
// allow and those he holds already, the user ticks which to award, the
// server creates them; after the award the certificates are printed with
// the institution's signer, offered for digital signing in one batch, and
// mailed as PDF to the participants. The preference page
// TVWOGetuigschriftInGroepSettingsFrame holds the mail flag and text.

#include "Dlgstudiebewijsondertekenaar.h"
#include "Qumodocsign.h"
#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QToolButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;

namespace Vwogetuigschriftingroep {
inline constexpr int JobGetuigschriftenInGroep = 334;
// The after-award actions of the radio group "Na toekennen studiebewijzen...".
inline constexpr int NaNiets = 0;
inline constexpr int NaAllesAfdrukken = 1;
inline constexpr int NaAllesOndertekenen = 2;
inline constexpr int NaNieuwAfdrukken = 3;
inline constexpr int NaNieuwOndertekenen = 4;
// The course number typed: the id it stands for in hexadecimal, 0 when it
// is no hexadecimal number other than 0.
qlonglong CursusnummerID(const QString& text);
// The mail text with the participant's name for its "%s"; every other "%"
// stays as typed.
QString MailTekst(const QString& tekst, const QString& naam);
} // namespace Vwogetuigschriftingroep

class TVWOGetuigschriftInGroepForm : public TQumoDBForm, public IQumoDocSignBatchSigner
{
    QUMO_FORM_CLASS(TVWOGetuigschriftInGroepForm)
public:
    explicit TVWOGetuigschriftInGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModVars() const { return FModVars; }
    TQumoClientDataSet* CDSRijen() const { return FRijen; }
    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }
    QStringList Studiebewijzen() const { return FStudiebewijzen; }
    const TIDList& Afgedrukt() const { return FAfgedrukt; }
    // The institution number of the master's current row.
    QString Instellingsnummer() const;

    // The settings the preference page shows.
    bool Mailen() const { return FMailen; }
    void SetMailen(bool value) { FMailen = value; }
    QString MailInhoud() const { return FMailInhoud; }
    void SetMailInhoud(const QString& value) { FMailInhoud = value; }
    int NaToekennen() const;
    // The option bits of the job data.
    int Opties() const;

    // Whether the current row may be ticked.
    virtual bool RijSelecteerbaar() const;
    void Voorbereiden();
    void Toekennen();
    void Leegmaken();
    void AllesSelecteren(bool aan);
    void StudiebewijsSelecteren();
    // The course number search with the text the user typed.
    void ZoekCursusnummer(const QString& nummer);
    void UpdateActions();
    // The after-award actions.
    void AfdrukkenToegekend();
    void Ondertekenen(int actie);
    void Mail();

    TSettingsFrameClass SettingsFrameClass() const override;

    // IDocSignBatchSigner
    QString GetDocSignDialogClass() override;
    int GetDocSignBatchType() override;
    void GetDocumentSourceType(TDataSet& codeTable, int& id, QString& code) override;
    // IQumoDocSignBatchSigner
    TField* GetInstellingIDField() override;

protected:
    // The award of a teacher for a class he teaches (the class follows the
    // teacher's class list, two options) and the award over chosen classes
    // of a training variant: the after-award items in their own order, the
    // ticked rows with a certificate printed, the print dialog for the
    // first one only, no mail, the job cleaned with a null value.
    enum class TSoort { Klas, Leerkracht, Opleiding };
    TVWOGetuigschriftInGroepForm(QWidget* parent, TSoort soort);
    // The after-award action (Na... above) of the radio group's choice.
    int NaActie() const;
    virtual bool KanVoorbereiden() const;
    // The job data of the execute and clean steps.
    virtual QVariant JobDataUitvoeren() const { return FJobData; }
    QVariant JobDataOpruimen() const { return FSoort == TSoort::Klas ? FJobData : QVariant(); }
    virtual void VoorVoorbereiden() {}
    virtual void NaVoorbereiden() {}
    virtual void NaLeegmaken() {}
    virtual int CIOID() const { return -1; }
    // The group description of a signing batch.
    virtual QString BatchGroep() const { return KlasCode(); }
    QFormLayout* SelectieLayout() const;
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool CanClose() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    void DatumGewijzigd();
    void KlasGewijzigd();
    void OpenRijen(bool readOnly);
    void VulStudiebewijzen();
    virtual QVariant MaakJobData() const;
    void SelectiePaneel(bool aan);
    void BepaalOndertekenaar();
    void MailLus(TQumoMassMailer& mailer);
    int InstellingID() const;
    QString KlasCode() const;

    const TSoort FSoort = TSoort::Klas;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoClientDataSet* FZoek = nullptr;
    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FDSRijen = nullptr;
    TField* FISID = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    TQumoLookupEdit* FModVar = nullptr;
    QDateEdit* FDatum = nullptr;
    QCheckBox* FDeelcert = nullptr;
    QCheckBox* FAndere = nullptr;
    QCheckBox* FVoorlopig = nullptr;
    QCheckBox* FFinancierbaar = nullptr;
    QGroupBox* FSelectie = nullptr;
    QGroupBox* FNaToekennen = nullptr;
    std::array<QRadioButton*, 5> FNa{};
    TQumoDBgrid* FGrid = nullptr;
    QComboBox* FCBStudiebewijs = nullptr;
    QProgressBar* FVoortgang = nullptr;
    QToolButton* FBMain = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAToekennen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QAction* FAStudiebewijs = nullptr;
    QAction* FAZoek = nullptr;

    int FJobID = -1;
    QVariant FJobData;
    TField* FInstellingsnummer = nullptr;
    QStringList FStudiebewijzen;
    TStudiebewijsOndertekenaar FOndertekenaar;
    bool FAfdrukBezig = false;
    bool FMailBezig = false;
    TIDList FAfgedrukt;
    bool FMailen = false;
    QString FMailInhoud;
    QDate FBegin;
    QDate FEind;
    qlonglong FKlasParam = -2;
};

class TVWOGetuigschriftInGroepSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOGetuigschriftInGroepSettingsFrame(QWidget* parent = nullptr);
    ~TVWOGetuigschriftInGroepSettingsFrame() override = default;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBMailen() const { return FMailen; }
    QPlainTextEdit* MInhoud() const { return FInhoud; }

private:
    TVWOGetuigschriftInGroepForm* Screen() const;

    QCheckBox* FMailen = nullptr;
    QPlainTextEdit* FInhoud = nullptr;
};
