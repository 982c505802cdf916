#pragma once
// Mailing the appointment documents of the confirmed RL 1 documents of a
// period to the staff members, for one institution or one school group:
// job 459 lists the documents, the user ticks rows and mails each ticked
// staff member his document as a PDF (optionally filed in his cabinet
// "PDOC"), or has the documents signed digitally. Mailed rows are marked
// handled and job 459 records them; the institution screen can also mark
// ticked rows handled without mailing ("Niet meer versturen").
//
//     "Voorbereiden"  job 459 prepared, rows read      (empty -> prepared)
//     "Versturen"     mail run or signing run          (stays prepared)
//     "Leegmaken"     job cleaned, rows closed          (-> empty)

#include "Psdocsignparent.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TDataSet;
class TKast;
class TKasten;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;

class TAanstellingsDocVersturenForm : public TQumoDBForm, public TPsDocSignParent
{
public:
    static constexpr int JobAanstellingsDoc = 459;

    // Owns: the job of the screen, cleaned on close.
    ~TAanstellingsDocVersturenForm() override;

    int ISID() const { return FISID; }
    int SGID() const { return FSGID; }
    int JobID() const { return FJobID; }
    QDate Van() const { return FVan; }
    QDate Tot() const { return FTot; }
    const QVariant& JobData() const { return FJobData; }
    bool Vorda() const { return FVorda; }
    bool AllowDigitalSigning() const { return FAllowDigitalSigning; }
    TQumoClientDataSet* CDSRLMetAanstellingsDoc() const { return FCDS; }

    // The framework form's signing option (bit 16 of its option byte) and
    // the session's digital-signing switch; both off unless set.
    int FormOptions() const { return FFormOptions; }
    void SetFormOptions(int value) { FFormOptions = value; }
    static bool& SessionDigitalSigning();

    static QString AanstellingsdocumentReport();
    static QString AfdrukRL1Report();

    // --- digital signing
    bool GetDoProcessRecord();
    QString GetEmailAdres();
    QString GetLogNaamVoornaam();
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;

protected:
    TAanstellingsDocVersturenForm(QWidget* parent, bool schoolGroup);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void UpdateActions();
    void Prepare();
    void Clear();
    void Select(bool all);
    void MailRun();
    void Mailing();
    void MarkHandled(const QSet<int>& staff);
    void CabinetCopy();
    void SignRun();
    void NotToBeSent();
    void CleanOnClose();

    const bool FSchoolGroup;
    int FISID = -1;
    int FSGID = -1;
    int FJobID = -1;
    QDate FVan;
    QDate FTot;
    QVariant FJobData;
    bool FVorda = false;
    bool FAllowDigitalSigning = false;
    bool FSignLoop = false;
    bool FMailing = false;
    int FFormOptions = 0;
    std::unique_ptr<TKasten> FKasten;
    TKast* FKast = nullptr;

    TQumoClientDataSet* FCDS = nullptr;
    TQumoClientDataSet* FCDSShowRL = nullptr;
    TQumoClientDataSet* FCDSRLDetail = nullptr;
    TDataSource* FDS = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoLookupEdit* FLEUnit = nullptr;
    QLabel* FLUnit = nullptr;
    QComboBox* FCBActie = nullptr;
    QCheckBox* FCBKast = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QProgressBar* FPBProgress = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAClear = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAMail = nullptr;
    QAction* FASign = nullptr;
    QAction* FANietMeer = nullptr;
    QAction* FASend = nullptr;
    QPushButton* FBSend = nullptr;
};

class TAanstellingsDocVersturenISForm : public TAanstellingsDocVersturenForm
{
    QUMO_FORM_CLASS(TAanstellingsDocVersturenISForm)
public:
    explicit TAanstellingsDocVersturenISForm(QWidget* parent = nullptr);
};

class TAanstellingsDocVersturenSGForm : public TAanstellingsDocVersturenForm
{
    QUMO_FORM_CLASS(TAanstellingsDocVersturenSGForm)
public:
    explicit TAanstellingsDocVersturenSGForm(QWidget* parent = nullptr);
};
