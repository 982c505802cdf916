#pragma once
// The hour view of one teaching-load simulation: the same lines as the teacher view, organised by institution, location, subject, kind of hour, grade, year, form of education and pupil group, in the shared owner-drawn grid with its columns, sorting and filters; staff member, titular, co-teaching, extra and plage hours of a line stay as they are stored.
//
// The screen opens from the simulations list (link "Uurverdeling"). The
// navigation of the lines dataset is turned into line operations: an
// insert adds a line, a delete removes the current or the ticked lines,
// nothing is written before "Sim&ulatie bewaren". A locked simulation is
// read only here and on the server.

#include "Frmlesverdelingbasis.h"

#include "rtl/Currency.h"

#include <QList>
#include <QVariantList>

#include <utility>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TLVStatistiek;
class TDBSearchControl;
class TLVFilterKlas;
class TLVFilterReference;
class TQumoCustomLookupEdit;
class TQumoLookupEdit;

namespace Frmuurverdelingdetails {

// The default visible columns as the settings keep them ("caption,width").
QStringList DefaultKolommen();

} // namespace Frmuurverdelingdetails

class TUurverdelingSimulatieForm : public TLesverdelingSimulatieBasisForm
{
    QUMO_FORM_CLASS(TUurverdelingSimulatieForm)
public:
    explicit TUurverdelingSimulatieForm(QWidget* parent = nullptr);
    ~TUurverdelingSimulatieForm() override;

    // Appends a line, a copy of `bron` when given (without its id,
    // co-teacher flag, co-lesson link, extra and plage hours and the lists
    // derived from its group); with `selecteren` it is sorted in and
    // selected. It stays visible under the filters until another row is
    // selected.
    TLesVerdelingDetail* AddNewDetail(bool selecteren, const TLesVerdelingDetail* bron = nullptr) override;
    // A co-lesson line and a line with co-assignment lines are changed in
    // the teacher view only: deleting one is refused.
    void DeleteDetail(TLesVerdelingDetail* line) override;

    // --- line operations
    // The positive parts: each but the last a selected copy, the last the
    // line's own numerator; no part changes nothing.
    void SplitVolume(TLesVerdelingDetail* line, const QList<Currency>& delen);
    // Merges the two ticked lines into the first (the merge dialog asks the
    // kind of hour and the hours); lines of different institution,
    // location, grade or year are refused.
    void DoMergeLines();
    // The pupil-group dialog on the current line.
    void ShowLesGroepDialog();

    // --- the "Extra" page
    // The server job's nine values (job 138).
    QVariantList JobArgs(int soort, int bron, int vlaggen, const QString& klassen, int soortUur) const;
    // Lines from the subjects of the classes, and a copy of another
    // simulation's lines, both through job 138; the lines are read again.
    void CopyFromVakken();
    void CopyLesVerdeling();

    // --- the statistics pages, counted when shown or their box is clicked
    void CalcStatsSchool();
    void CalcStatsVak();

protected:
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void LeegFilterEdits() override;
    void ToonDetail() override;
    void UpdateActions() override;

private:
    void MaakFilters();
    void MaakSchermdelen();
    void MaakFilterPaneel(QWidget* parent) override;
    void VoorDelete() override;
    void MaakEditor(QWidget* page) override;
    void MaakLijnActies() override;
    void UpdateLijnActies() override;
    // A co-lesson line is changed in the teacher view only: refused.
    void CheckCoLesuur(const TLesVerdelingDetail& line) const;
    void SaveRefLookupEdit(const QString& property, TQumoCustomLookupEdit* edit, const char* idVeld,
                           const char* codeVeld, const char* omschrijvingVeld);
    void InstellingGewijzigd();
    void VakGewijzigd();
    void MaakStatistieken() override;
    void Toon(TLVStatistiek& stat, const TLesverdelingDetails& lijnen);

    std::unique_ptr<TLVStatistiek> FStatGraad;
    std::unique_ptr<TLVStatistiek> FStatOndVorm;
    std::unique_ptr<TLVStatistiek> FStatLeerjaar;
    std::unique_ptr<TLVStatistiek> FStatRubricering;
    std::unique_ptr<TLVStatistiek> FStatSoortUur;
    std::unique_ptr<TLVStatistiek> FStatSchool;
    std::unique_ptr<TLVStatistiek> FStatIngVak;
    std::unique_ptr<TLVStatistiek> FStatOffVak;
    QList<std::pair<TLVStatistiek*, QTableWidget*>> FStatGrids;
    QTableWidget* GStatSoortUur = nullptr;
    QTableWidget* GStatSchool = nullptr;
    QCheckBox* CBPerSchoolFiltered = nullptr;
    QCheckBox* CBPerVakFiltered = nullptr;

    QAction* ACopyLine = nullptr;
    QAction* ASplitLineByVolume = nullptr;
    QAction* ASplitByGroup = nullptr;
    QAction* ASamenvoegen = nullptr;
    QAction* ALeerlingGroepen = nullptr;
    TQumoLookupEdit* EInstelling = nullptr;
    TQumoLookupEdit* EVestigingsplaats = nullptr;
    QLineEdit* EAANTALUREN = nullptr;
    QLineEdit* EVOLLEDIGEUREN = nullptr;
    TQumoLookupEdit* ESOORTUUR = nullptr;
    TDBSearchControl* EVAK = nullptr;
    QLabel* ALSCVAK = nullptr;
    QLabel* LRubricering = nullptr;
    TQumoLookupEdit* EGRAAD = nullptr;
    TQumoLookupEdit* ELEERJAAR = nullptr;
    TQumoLookupEdit* EONDERWIJSVORM = nullptr;
    QPushButton* SBKlas = nullptr;
    QLineEdit* EKlasGroep = nullptr;

    QList<TQumoLookupEdit*> FFilterEdits;
    std::unique_ptr<TLVFilterReference> FFilterInstelling;
    std::unique_ptr<TLVFilterReference> FFilterVestigingsplaats;
    std::unique_ptr<TLVFilterReference> FFilterGraad;
    std::unique_ptr<TLVFilterReference> FFilterJaar;
    std::unique_ptr<TLVFilterReference> FFilterOndVorm;
    std::unique_ptr<TLVFilterKlas> FFilterKlas;
    std::unique_ptr<TLVFilterReference> FFilterIngVak;
    std::unique_ptr<TLVFilterReference> FFilterOffVak;
};
