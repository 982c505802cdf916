#pragma once
// The report-card remark of every pupil of a class for one remark type. The
// server puts the class's remarks in a job table (job 114); the user edits
// them one pupil at a time and has them stored, or deletes them all. With a
// print model chosen, the class's spreadsheet is shown beside the list on
// the current pupil, limited to the columns the print model prints.

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QSplitter;
class QToolButton;
class TDataSource;
class TDataSourceWatch;
class TGUIRekenblad;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;
class TRekenbladFrame;

class TMemoPerKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TMemoPerKlasForm)
public:
    explicit TMemoPerKlasForm(QWidget* parent = nullptr);
    ~TMemoPerKlasForm() override;

    TQumoClientDataSet* CDSKlasMemo = nullptr;
    TQumoClientDataSet* CDSTypeMemo = nullptr;
    TQumoClientDataSet* CDSRapporten = nullptr;
    TQumoClientDataSet* CDSPuntenenModel = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;
    TQumoCustomLookupEdit* LERapport = nullptr;
    TQumoCustomLookupEdit* LETypeMemo = nullptr;
    QToolButton* BExecute = nullptr;
    QAction* APrepare = nullptr;
    QAction* AExecute = nullptr;
    QAction* ACancel = nullptr;
    QAction* AClear = nullptr;
    TQumoDBgrid* GMemoPerKlas = nullptr;
    QLabel* LLeerling = nullptr;
    TQumoDBMemo* MOpmerking = nullptr;
    QSplitter* Splitter = nullptr;
    TRekenbladFrame* FRRekenBlad = nullptr;
    QCheckBox* CBShowVakOpmerkingen = nullptr;
    TGUIRekenblad& RekenBlad() const { return *FRekenblad; }

    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    int KLID() const { return FKLID; }
    int MUID() const { return FMUID; }
    int MRID() const { return FMRID; }
    int TPID() const { return FTPID; }
    bool Voorbereid() const;
    bool HeeftWijzigingen() const;

    // The print models a class may choose: of its points model, printing a
    // remark type and valid on the date.
    static QString RapportFilter(int muID, const QDate& werkdatum);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void OpenLijsten();
    void InstellingChanged();
    void KlasChanged();
    void RapportChanged();
    void TypeChanged();
    void ZetTypeRegel();
    // Asks before unsaved remarks go; false keeps them.
    bool MagWijzigingenVerliezen();
    void Voorbereiden();
    void Verwerken();
    void AllesWissen();
    void Annuleren();
    void Opkuisen();
    void LaadRekenblad();
    void ToonRekenblad(bool tonen);
    void LeerlingGewijzigd();
    void UpdateActions();

    std::unique_ptr<TGUIRekenblad> FRekenblad;
    TDataSource* FDSKlasMemo = nullptr;
    TDataSource* FDSInstelling = nullptr;
    std::unique_ptr<TDataSourceWatch> FKlassen;
    int FJobID = -1;
    int FISID = -1;
    int FKLID = -1;
    int FMUID = -1;
    int FMRID = -1;
    int FMRTMID = -1;
    int FTPID = -1;
    QString FOpmerking;
    QString FCodeOpmerking;
    bool FBezig = false;
};
