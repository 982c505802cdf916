#pragma once
// The shared part of the pupil submission screens (the Zerozu exchange):
// on the base submission screen (TZerozuZendingForm) each member adds its
// selection tab (the prepared pupils), "&Aanmaken" (the server composes the
// lines of the document, the screen reads them back into a shipment, lets
// it check itself and shows the result), the save sequence and the result
// tab with the shipment's tree and prints.
//
// A member describes itself in a TLLZendingOpties (caption, extension,
// server job, main structures, selection, save sequence, reports) and
// answers the job data and the dates; everything else is done here, in the
// same order for all:
//
//   "&Voorbereiden": (home education: a new document after a saved one)
//   job 16, the folder check, the member's PrepareJob, the selection rows
//   with JobID and the selection tab.
//   "&Aanmaken": the edits of the selection rows applied (where the ticks
//   are the user's), a document id, (stages: folder, test flag, reference
//   and file name), the member's ExecuteJob, the result rows of the
//   document, the shipment read and checked, and written only without
//   errors: file, zip file or zip, job 181, backup, clean job, GO copy.

#include "Frmzerozuzending.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class TDataSet;
class QPushButton;
class TCustomZerozuLijn;
class TQumoDBgrid;
class TZerozuZending;
class TZerozuZendingFrame;

namespace Frmllzerozuzending {

inline constexpr int JobDocumentVerzonden = 181;
inline constexpr int JobControleStudiebewijzen = 86;

QString SLegeZending();
QString SFoutBackup();
QString SFoutStatusVerzonden();

} // namespace Frmllzerozuzending

// What a member is; the flags of its save sequence in their order.
struct TLLZendingOpties
{
    const char* Caption = "";
    const char* Extensie = "";
    int Job = 0;
    const char* HoofdStructuurFilter = "";
    // The selection step: its tab caption and provider; none when empty.
    const char* SelectieTitel = "";
    const char* SelectieProvider = "";
    // The user ticks the pupils to send ("Zenden" editable); else all go.
    bool ZelfKiezen = false;
    // The edits of the selection rows go to the server before the create job.
    bool Toepassen = false;
    // The number of prepared pupils is shown ("Aantal leerlingen").
    bool ToonAantal = false;
    // "Resultaat" (false) or "&Resultaat" (true) as the result tab's caption,
    // and the form parameter "JobID" passed to the reports.
    bool EigenTabs = false;
    // The save sequence.
    bool Bestand = false;
    bool ZipBestand = false;
    bool Zip = false;
    bool Backup = false;
    bool BackupFoutTonen = false;
    bool Opkuisen = false;
    bool GO = false;
    // The status text and wait cursor while the shipment is read and checked.
    bool StatusTonen = false;
    const char* Rapport = "";
    QStringList BrowserFilters;
};

class TLLZerozuZendingForm : public TZerozuZendingForm
{
public:
    explicit TLLZerozuZendingForm(const TLLZendingOpties& opties, QWidget* parent = nullptr);
    // Owns: the shipment read back from the server until the next "&Aanmaken".
    ~TLLZerozuZendingForm() override;

    const TLLZendingOpties& Opties() const { return FOpties; }
    int JobID() const { return FJobID; }
    const QString& Referentie() const { return FReferentie; }
    const QString& Filename() const { return FZendingFilename; }
    TZerozuZending* Zending() const { return FZending.get(); }
    bool Bewaard() const { return FBewaard; }

    // "&Aanmaken".
    void AExecuteExecute();
    void AExecuteUpdate();
    // The result title (also the error list's, after "FoutenLijst ").
    virtual QString ZendingTitel() const = 0;

    bool AllowsPrint() const override;

    // --- components
    QAction* AExecute() const { return FAExecute; }
    QPushButton* BExecute() const { return FBExecute; }
    QWidget* TSSelectie() const { return FTSSelectie; }
    QWidget* TSResultaat() const { return FTSResultaat; }
    TQumoDBgrid* GRSelectie() const { return FGRSelectie; }
    QLabel* LAantal() const { return FLAantal; }
    TZerozuZendingFrame* ZendingFrame() const { return FFrame; }
    TQumoClientDataSet* CDSSelectie() const { return FCDSSelectie; }
    TQumoClientDataSet* CDSZending() const { return FCDSZending; }

protected:
    QString GetFileExt() override { return QString::fromLatin1(FOpties.Extensie); }
    int GetJobType() override { return FOpties.Job; }
    void InitDataModule() override;
    void APrepareExecute() override;
    void DoCleanJob() override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

    // The values of the member's prepare and create jobs, in their order.
    virtual QVariantList PrepareData();
    virtual QVariantList CreateData();
    // The first nine values of every create job.
    QVariantList BasisData() const;
    // The print parameters of the member beyond "DC_ID" and "Referentie".
    virtual void ExtraPrintParams(QStringList&) {}
    // What the member does after its datasets opened (dates, school year).
    virtual void InitDatums() {}
    // Where a member keeps the user: false refuses the tab change.
    virtual bool MagTabVerlaten(QWidget* from) const;
    // What a member does before the create job (the stage screen's own
    // preparation).
    virtual void VoorAanmaken() {}
    // The member's captions of the selection rows.
    virtual void SelectieGeopend(TDataSet&) {}
    // Shows a result text; false stops before the result tab.
    virtual bool ToonMelding(const QString& text);
    // Reads the shipment from the result rows, with the reading flag set so
    // that the computed names wait.
    virtual void LeesUit(TZerozuZending& zending, TDataSet& rows);
    QList<TDataSet*> ExtraReportDataSets() const override;

    void ToonReferentie();
    // Shows a tab as the screen's own step (not the user's choice).
    void ToonTab(QWidget* tab);

    TQumoClientDataSet* FCDSSchooljaren = nullptr;

private:
    void MaakZending();
    void LeesZending();
    void Bewaar();
    void ToonResultaat();
    void SelectLine(TCustomZerozuLijn* line);
    void TabChanged(int index);
    void TabGetoond(int index);
    void BeforePrint(const QString& reportName);
    QString ParamFolder() const;

    TLLZendingOpties FOpties;
    TQumoClientDataSet* FCDSSelectie = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    QAction* FAExecute = nullptr;
    QPushButton* FBExecute = nullptr;
    QWidget* FTSSelectie = nullptr;
    QWidget* FTSResultaat = nullptr;
    TQumoDBgrid* FGRSelectie = nullptr;
    QLabel* FLAantal = nullptr;
    TZerozuZendingFrame* FFrame = nullptr;
    std::unique_ptr<TZerozuZending> FZending;
    std::unique_ptr<TZerozuZending> FGetoond;
    std::unique_ptr<TQumoClientDataSet> FCDSFouten;
    QStringList FFoutenParams;
    bool FLezen = false;
    bool FBewaard = false;
    int FVorigeTab = 0;
    bool FTabTerug = false;
};
