#pragma once
// Live look-up of what Discimus DKO, the department's register of
// arts-school pupils, holds about one pupil right now: the registered
// person, and the arts-school enrolments with their subjects. Opened from
// the pupil file:
//
//     auto* dlg = TRaadpleegDiscimusDKODialog::Create(this, TDiscimusDKOLiveCallTaak::DKOLCTaakRaadpleegAlles,
//                                                     titel, schooljaar, isid, scid, pupilID);
//     dlg->ShowModal();
//
// Every call of a consultation is one run of server job 461, whose answer is
// the register's JSON text. The calls run on a worker thread (one per
// consultation, on the live dialogs' TBaseThread); whatever touches a
// control or a dataset is handed synchronously to the user-interface
// thread, a stop is read before each call, and the dialog refuses to close
// while it runs. The answers lose the leading zeros of their codes; they are
// padded (Dbchecks::AddZero) before they are looked up in the school's code
// tables.

#include "Dlgraadpleegdiscimus.h"
#include "types/Departementconst.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class TDataSet;
class TDataSource;
class TField;
class TQumoCachedClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TRaadpleegDiscimusDKODialog : public TDiscimusLiveDialogBase
{
    QUMO_FORM_CLASS(TRaadpleegDiscimusDKODialog)
public:
    // Result pages, by the tab number of the calls.
    enum TPageIndex
    {
        tsGeregistreerdPersoon,
        tsInschrijvingenDKO
    };

    explicit TRaadpleegDiscimusDKODialog(QWidget* parent = nullptr);
    ~TRaadpleegDiscimusDKODialog() override;

    // Creates the dialog through the form manager, idle, with every result
    // page hidden.
    static TRaadpleegDiscimusDKODialog* Create(QWidget* owner, TDiscimusDKOLiveCallTaak taak, const QString& titel,
                                               int schooljaar, int isid, int scid, int recordID);

    TDiscimusDKOLiveCallTaak Taak() const { return static_cast<TDiscimusDKOLiveCallTaak>(FTaak); }
    int Schooljaar() const { return FSchooljaar; }
    // The time-out sent with the calls; the thread keeps it within 30 to 120.
    void SetTimeout(int seconds) { FTimeout = seconds; }

    // --- what the thread hands over (user-interface thread)
    void GetGRPData(const QJsonObject& person);
    void GetInsData(const QJsonArray& enrolments);
    // The page of the call's tab becomes visible; it comes in front only
    // when no page is in front yet.
    void SetPages(int tab);
    // The subjects of the current enrolment.
    void FilterVakken();
    // The descriptions of the current enrolment's codes.
    void ToonOmschrijvingen();

    // --- the code-table look-ups: each clears its target, then writes the
    // description (or extra text) of the code or id when the code table of
    // that type has it; a field gets it cut to its size.
    void GetParamLabeldescription(const QString& paramType, const QString& code, QLabel* label);
    void GetParamLabelExtra(const QString& paramType, const QString& code, QLabel* label);
    void GetParamFielddescription(const QString& paramType, const QString& code, TField* field);
    void GetParamFieldIDdescription(const QString& paramType, qint64 id, TField* field);

    // Datasets and widgets, for tests.
    TDataSet* CDSInschrijvingenDKO() const { return FInschrijvingen.get(); }
    TDataSet* CDSVakkenDKO() const { return FVakken.get(); }
    QWidget* Page(int index) const;
    QLineEdit* Edit(const QString& objectName) const;
    QLabel* Label(const QString& objectName) const;

protected:
    TBaseThread* CreateThread() override;
    void ApplySleutelvelden() override {}
    void ClearMemoryTables() override;
    void InitDataModule() override;

private:
    void BuildPages();
    // The code-table dataset of that type, opened on first need.
    TQumoParamClientDataset* ParamTable(const QString& paramType);
    void PrepareResultDataSets();
    void AppendInschrijving(const QJsonObject& ins);
    void AppendVak(const QJsonObject& vak, int inschrijvingID);

    int FSchooljaar = 0;
    bool FFilling = false;

    TQumoCachedClientDataSet* FCDSLand = nullptr;
    TQumoCachedClientDataSet* FCDSNationaliteit = nullptr;
    TQumoCachedClientDataSet* FCDSAdmGroep = nullptr;
    TQumoCachedClientDataSet* FCDSVakken = nullptr;
    TQumoCachedClientDataSet* FCDSVestigingsplaats = nullptr;
    std::unique_ptr<TDataSet> FInschrijvingen;
    std::unique_ptr<TDataSet> FVakken;
    TDataSource* FDSInschrijvingen = nullptr;
    TDataSource* FDSVakken = nullptr;

    QWidget* FTSGeregistreerdPersoon = nullptr;
    QWidget* FTSInschrijvingenDKO = nullptr;
    QHash<QString, QLineEdit*> FPersonEdits;
    QLabel* FLLand = nullptr;
    QLabel* FLNational = nullptr;
    QLabel* FALAdmGroep = nullptr;
    QLabel* FALFinancierbaarheid = nullptr;
    QLabel* FALVerminderdTarief = nullptr;
    QLabel* FALVerificiatieWijziging = nullptr;
    QLabel* FALToelatingsvoorwaardevereist = nullptr;
    QLabel* FALOnderwijsbehoeften = nullptr;
    TQumoDBgrid* FGInschrijvingen = nullptr;
    TQumoDBgrid* FGVakken = nullptr;
};
