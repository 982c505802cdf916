#pragma once
// The enrolments tab of the pupil file ("LL Steekkaart Inschrijvingen"):
// every stay of the pupil in a school with what the department receives
// of it (register number, language, withdrawal reason and situation). It
// follows the pupil of the list it was opened from ("In-uitschrijvingen").
//
// Besides editing the enrolment the tab withdraws the pupil (the dialog of
// Frmuitschrijving.h) or undoes a withdrawal, deletes a wrongly made
// enrolment (job 365, or the removal wizard of the department's register),
// marks the eldest child of the family (job 117), consults the register,
// queues the enrolment for the Diddit platform and prints the
// registration forms (job 80) and the withdrawal certificates (job 111).
//
// Rights: editing (and deleting) an enrolment follows the pupil-edit rule
// of the session (AllowLeerlingEdit on the enrolment's institution); the
// server applies the same rule to every write. The record actions offer no
// delete: an enrolment goes only through the three delete actions, and an
// enrolment in another school only after the user confirmed it.
//
// TSearchInUitschrijvingForm is the same tab under the shared pupil search.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TUitschrijvingsform;
struct TUitschrijvingWaarden;

class TInUitschrijvingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TInUitschrijvingForm)
public:
    static constexpr int JobRegistratiefiche = 80;
    static constexpr int JobAttest = 111;
    static constexpr int JobGezinsoudste = 117;
    static constexpr int JobAnnuleren = 365;
    static constexpr int JobDiscimusLive = 409;
    static constexpr int JobSchoolloopbanen = 447;

    explicit TInUitschrijvingForm(QWidget* parent = nullptr);
    ~TInUitschrijvingForm() override;

    TQumoClientDataSet* CDSLeerlingInUit() const { return FCDSLeerlingInUit; }
    TDataSource* DSLeerlingInUit() const { return FDSLeerlingInUit; }
    QAction* Action(const QString& objectName) const;

    // The proposed withdrawal date of an enrolment starting on `datum`, and
    // whether the pupil has a later enrolment.
    QDate RetrieveUitschrijvingsDatum(const QDate& datum, bool* gevonden = nullptr);
    // Whether "Melden bij Discimus" may be ticked on the current row;
    // `metMaster` adds the condition on the master's school.
    bool MeldenToegelaten(bool metMaster) const;
    bool IsMyDate() const { return FIsMyDate; }
    bool HasDeletePermission() const { return FHasDeletePermission; }
    int JobIDRegistratiefiche() const { return FJobID; }
    qint64 GTID() const { return FGTID; }
    // The reference date of a registration form of the current row.
    QDate Referentiedatum() const;

    // The withdrawal (the dialog shown through ShowDialog) and the fetch
    // of later enrolments from the department's register (its result
    // text).
    void DoUitschrijven();
    QString MaybeAddSchoolloopbanen(int iuID, const QDate& datum);

    // Shows a modal dialog of the tab (the withdrawal dialog, the delete
    // warning, the careers list, the removal wizard); a test may answer
    // them here instead of the user.
    std::function<int(TQumoForm& dialog)> ShowDialog;

    // The print choices kept in the settings section "Uitschrijving".
    bool FAttestuit = true;
    bool FCAttest = false;
    bool FRegFiche = true;
    bool FRegFicheDeel = false;
    bool FattestLesbij = false;
    bool FVroegeUit = false;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildActions();
    void BindFields(TDataSet& dataSet);
    void UpdateActions();
    void RowChanged(bool metMaster);
    void SchoolLabel();
    void AanmeldingLaden();
    void BeforePost(TDataSet& dataSet);
    void AfterPost();
    void AfterApplied();
    void NewRecord(TDataSet& dataSet);
    void DatumInschrijvingChanged(TField& field);
    void DatumUitschrijvingChanged(TField& field);
    void SchoolChanged(TField& field);
    void StamboekChanged(TField& field);
    int CodeID(const char* type, const char* code);
    bool CheckEdit();
    int MasterSchool() const;
    bool RijInAndereSchool() const;
    int LoopbaanCount(int iuID, const QDate& datum);

    void ACorrectionExecute();
    void AVerwijderenSnel(int reden);
    void AVerwijderenExecute();
    bool VerwijderAndereSchool();
    void AUitschrijvingOngedaanExecute();
    void ADiscCommExecute();
    void Raadpleeg(const QString& caption, int taak, bool leerling);
    void ADidditExecute();
    void AOudsteExecute();
    void GetPrintParams(QStringList& params);
    void MaakAttest(int soort, int isID, int iuID, const QDate& datum);
    void AfdrukkenMetFout(const QString& report);
    void RegistreerWeigering(const TUitschrijvingWaarden& waarden, int isID, int leerling, bool virtueel, const QString& hoofdstructuur);
    int Toon(TQumoForm& dialog);
    // The enrolment a print is of: the current row, or the one just
    // withdrawn while its prints run.
    struct TAfdrukInschrijving
    {
        int IUID = -1;
        int ISID = -1;
        QDate Van;
        QDate Tot;
    };
    TAfdrukInschrijving AfdrukInschrijving() const;
    std::optional<TAfdrukInschrijving> FAfdrukInschrijving;
    QString RecordDescriptionText(TDataSet& dataSet) const;

    TQumoClientDataSet* FCDSLeerlingInUit = nullptr;
    TDataSource* FDSLeerlingInUit = nullptr;
    TQumoClientDataSet* FCDSSelInstelling = nullptr;
    TQumoClientDataSet* FCDSGetVorigStamboek = nullptr;
    TQumoClientDataSet* FCDSDefaultUitschrijvingsdatum = nullptr;
    TQumoClientDataSet* FCDSCountLoopbanen = nullptr;
    TQumoClientDataSet* FCDSCountLeerlingOndersteuning = nullptr;
    TQumoClientDataSet* FCDSVerwijderingLB = nullptr;
    TDataSource* FDSVerwijderingLB = nullptr;
    TQumoClientDataSet* FCDSActions = nullptr;

    QDate FEndDate;
    bool FIsMyDate = true;
    bool FNeedRefresh = false;
    int FJobID = -1;
    int FJobIDRplSchoolloopbanen = -1;
    qint64 FGTID = -1;
    bool FCheckingDeletePerm = false;
    bool FHasDeletePermission = false;
    bool FchckPermissionToEdit = false;
    bool FbCanShowDiscimus = false;
    int FOndertekenaar = -1;
    bool FBezig = false;
    QDate FReferentiedatum;
    TDataSource* FSchoolDS = nullptr;
    TDataSet* FLeerlingDS = nullptr;

    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QComboBox* FCBInstelling = nullptr;
    QLabel* FLSchool = nullptr;
    QLabel* FLVorigeSchool = nullptr;
    QLabel* FLVolgendeSchool = nullptr;
    QLineEdit* FEAanmeldDatum = nullptr;
    QLineEdit* FEAanmeldTijd = nullptr;
    TQumoDBCheckFlags* FCBMelden = nullptr;
    QWidget* FCBTypeVerslag = nullptr;
    TQumoDBDateEdit* FEDatumUit = nullptr;
    TQumoDBDateEdit* FEVroegeUit = nullptr;
    QWidget* FCBRedenUit = nullptr;
    QWidget* FCBSituatieUit = nullptr;
    QWidget* FRedenSchoolVerlaten = nullptr;
    QPushButton* FBUitschrijven = nullptr;
    QList<QAction*> FActions;
    bool FAanmeldingGewijzigd = false;
};

class TSearchInUitschrijvingForm : public TInUitschrijvingForm
{
    QUMO_FORM_CLASS(TSearchInUitschrijvingForm)
public:
    explicit TSearchInUitschrijvingForm(QWidget* parent = nullptr);
};
