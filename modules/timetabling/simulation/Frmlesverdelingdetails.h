#pragma once
// The teacher view of one teaching-load simulation: all its lines held in memory as model lines, shown in an owner-drawn grid of columns the user picks, moves, sizes and sorts on, ticked for bulk work, narrowed by a filter panel, written back in one save and printed on the distribution reports.
//
// The screen opens from the simulations list (link "Leerkrachtverdeling"):
// the list hands it the chosen simulation through SetMasterParams. Nothing
// reaches the server until the user saves ("Sim&ulatie bewaren"); closing
// with changes asks first, printing saves without asking. A locked
// simulation is read only here and on the server.

#include "Frmlesverdelingbasis.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TLesverdelingDetails;
class TDBSearchControl;
class TLVFilterKlas;
class TLVFilterPersoneel;
class TLVFilterReference;
class TLVFilterToegekend;
class TLVKolom;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Frmlesverdelingdetails {

// The default visible columns as the settings keep them ("caption,width").
QStringList DefaultKolommen();

// The grade-2 denominators of the "Extra" tab: per staff member the share of
// his or her grade-3 lines that are not PV (numerator minus extra hours over
// the denominator, summed and rounded to four decimals) sets every grade-2
// line that is not PV to 21 below 0.5 and to 20 from 0.5; a staff member
// without such grade-3 hours keeps his or her denominators, lines without a
// staff member are left alone. Changed lines are marked changed; the result
// is the number of staff members with a changed line.
int PasNoemersGraad2Aan(TLesverdelingDetails& lijnen);

} // namespace Frmlesverdelingdetails

class TLesverdelingSimulatieForm : public TLesverdelingBasisForm
{
    QUMO_FORM_CLASS(TLesverdelingSimulatieForm)
public:
    explicit TLesverdelingSimulatieForm(QWidget* parent = nullptr);
    // Owns: the filters and the default sort key that the shared lists point to
    ~TLesverdelingSimulatieForm() override;

    TQumoClientDataSet* CDSSelectTitularis = nullptr;
    TQumoClientDataSet* CDSSelectSoortUur = nullptr;

    // --- the "Extra" tab
    // The server job's twelve values (job 138) for one operation.
    QVariantList JobArgs(int soort, int bron, int vlaggen, int soortUur, bool zelfdeSchooljaar,
                         bool vervangers) const;
    // The kind of hour to set: -1 while "Soort uur instellen op" is cleared;
    // a client error when it is ticked without a choice.
    int KiesSoortUur() const;
    void ImportOpdrachten();
    void CopyLesverdeling();
    void AtoOpvullen();
    void ImportUnivido();
    void EdtExport();
    void Graad2Noemer();
    int JobID() const { return FJobID; }
    const QString& LastUniVidoPath() const { return FLastUniVidoPath; }

protected:
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void LesverdelingGeopend() override;
    void LeegFilterEdits() override;
    void UpdateActions() override;

private:
    void MaakKolommen();
    void MaakFilters();
    void MaakSchermdelen();
    void MaakFilterPaneel(QWidget* parent);
    void MaakExtra(QWidget* extra);
    void InstellingGewijzigd();
    void VestigingGewijzigd();
    void NarrowKlassen();
    void DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter);

    QAction* ALijsten = nullptr;
    QCheckBox* CBImportGelijkstelVak = nullptr;
    QCheckBox* CBSetSoortUur = nullptr;
    TQumoLookupEdit* LESoortUur = nullptr;
    QLabel* LLesuurCurist = nullptr;
    QPushButton* SBGraad2Noemer = nullptr;
    QPushButton* SBATOOpvullen = nullptr;
    QPushButton* SBCopy = nullptr;
    QPushButton* SBImportOpdrachten = nullptr;
    QPushButton* SPImportUniVido = nullptr;
    QPushButton* SBEDTLesverdelingExport = nullptr;
    QRadioButton* rbEDTLesverdelingExportAll = nullptr;
    QRadioButton* rbEDTLesverdelingExportFiltered = nullptr;
    QCheckBox* CBPersoneelslid = nullptr;
    QCheckBox* CBTitularis = nullptr;
    TQumoLookupEdit* LEGraad = nullptr;
    TQumoLookupEdit* LEJaar = nullptr;
    TQumoLookupEdit* LEOnderwijsVorm = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoLookupEdit* LEVak = nullptr;
    TQumoLookupEdit* LEPersoneel = nullptr;
    TQumoLookupEdit* LEinstelling = nullptr;
    TQumoLookupEdit* LEVestigingsplaats = nullptr;
    TDBSearchControl* SEOffVak = nullptr;

    std::unique_ptr<TLVKolom> FDefaultSortKolom;
    std::unique_ptr<TLVFilterPersoneel> FFilterPersoneel;
    std::unique_ptr<TLVFilterKlas> FFilterKlas;
    std::unique_ptr<TLVFilterToegekend> FFilterPersIngevuld;
    std::unique_ptr<TLVFilterToegekend> FFilterTitIngevuld;
    std::unique_ptr<TLVFilterReference> FFilterVak;
    std::unique_ptr<TLVFilterReference> FFilterOndVorm;
    std::unique_ptr<TLVFilterReference> FFilterJaar;
    std::unique_ptr<TLVFilterReference> FFilterGraad;
    std::unique_ptr<TLVFilterReference> FFilterInstelling;
    std::unique_ptr<TLVFilterReference> FFilterVestigingsplaats;
    std::unique_ptr<TLVFilterReference> FFilterOffVak;

    QString FLastUniVidoPath;
    // The copy's job id, taken once per screen.
    int FJobID = -1;
    int FISID = -1;
    int FVPID = -1;
    bool FMail = false;
    int FMailPSID = -1;
};
