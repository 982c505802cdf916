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

#include <memory>

class QAction;
class QCheckBox;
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
    void InstellingGewijzigd();
    void VestigingGewijzigd();
    void NarrowKlassen();
    void DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter);

    QAction* ALijsten = nullptr;
    QCheckBox* CBGelijkgesteldVak = nullptr;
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
    int FISID = -1;
    int FVPID = -1;
    bool FMail = false;
    int FMailPSID = -1;
};
