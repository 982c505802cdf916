#pragma once
// The exam lists of an arts school for the work year: the list with its
// location, room, address and free fields, its jury of the institution's
// contact persons and its participants in order, added from the pupils with
// an evaluation sheet and shifted, swapped, moved and renumbered. The
// participant changes wait until the participant list closes (a page change
// or closing the screen).

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <QTime>

#include <functional>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TIDList;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoParamLookupCombo;
class TRecSelectionManager;
namespace Dkoexamenlijst {
struct TDeelnemer;
}

class TDKOExamenLijstenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOExamenLijstenForm)
public:
    explicit TDKOExamenLijstenForm(QWidget* parent = nullptr);
    ~TDKOExamenLijstenForm() override;

    TQumoClientDataSet* CDSExamenlijst() const { return FExamenlijst; }
    TQumoClientDataSet* CDSSelectedJury() const { return FSelectedJury; }
    TQumoClientDataSet* CDSSelectedLeerlingen() const { return FSelectedLeerlingen; }
    TQumoClientDataSet* CDSJury() const { return FJury; }
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoClientDataSet* CDSExamenlijstLeerlingen() const { return FBrowseLeerlingen; }
    TQumoClientDataSet* CDSExamenlijstJury() const { return FBrowseJury; }
    TQumoClientDataSet* CDSSelectVestigingsplaats() const { return FVestigingen; }
    TQumoClientDataSet* CDSSelectLocatie() const { return FLocaties; }
    TInstellingParamClientDataset* CDSTypeJury() const { return FTypeJury; }
    TInstellingParamClientDataset* CDSType() const { return FType; }
    QTabWidget* PCExamenlijst() const { return FPages; }
    QTabWidget* PCJury() const { return FJuryPages; }
    QTabWidget* PCLeerlingen() const { return FLeerlingPages; }
    QSpinBox* SEInterval() const { return FInterval; }
    QCheckBox* CBVlag(int n) const { return FVlaggen.value(n - 1); }
    QLabel* LBVrijVeld(int n) const { return FVrijeLabels.value(n - 1); }
    TIDList* GeselecteerdeLeerlingen() const { return FLeerlingKeuze.get(); }
    TIDList* GeselecteerdeDeelnemers() const { return FDeelnemerKeuze.get(); }
    // The filter look-ups of the pupil list, in the filter's field order.
    TQumoCustomLookupEdit* LUVestiging() const { return FFilterVestiging; }
    TQumoCustomLookupEdit* LUKlas() const { return FFilterKlas; }
    TQumoCustomLookupEdit* LULeerkracht() const { return FFilterLeerkracht; }
    TQumoCustomLookupEdit* LUVak() const { return FFilterVak; }
    TQumoParamLookupCombo* LCBLeerjaar() const { return FFilterLeerjaar; }
    TQumoParamLookupCombo* LCBGraad() const { return FFilterGraad; }
    TQumoParamLookupCombo* LCBOptie() const { return FFilterOptie; }
    TQumoCustomLookupEdit* LUTypeJury() const { return FFilterTypeJury; }
    QAction* Actie(const char* name) const;
    int MaxVolgnr() const { return FMaxVolgnr; }
    QTime MaxTijdstip() const { return FMaxTijdstip; }

    // The pupil filter of the chosen look-ups, as it is applied.
    QString LeerlingFilter() const;
    // The captions of the flags and free fields, read again.
    void LaadCaptions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void PaginaGewijzigd(int index);
    void SubPaginaGewijzigd(QTabWidget* pages, int index);
    void OpenJury();
    void OpenLeerlingen();
    void SluitDeelnemers();
    void BeforePostExamenlijst(TDataSet& dataSet);
    void KiesVestiging();
    void KiesLocatie();
    void FilterLeerlingen();
    void FilterJury();
    void VoegLeerlingenToe(bool alle);
    void VerwijderDeelnemers(bool alle);
    void Verschuif();
    void Verwissel();
    void Tussenvoegen();
    void Hernummer();
    void ToonLeerlingen(bool tonen);
    void UpdateActies();
    // The participants as the ordering rules see them, and their new
    // numbers and times written back (each row changed once).
    QList<Dkoexamenlijst::TDeelnemer> Deelnemers() const;
    void SchrijfDeelnemers(const QList<Dkoexamenlijst::TDeelnemer>& nieuw);
    // Asks a number for an ordering question: false when cancelled; raises
    // "Opgegeven waarde bevat geen getal." for 0 or no number.
    bool VraagGetal(const QString& titel, const QString& vraag, int& getal);
    // Runs an edit of the participant list: on failure the row is cancelled,
    // the unapplied changes dropped (when asked) and the error raised again.
    void Bewaakt(const std::function<void()>& actie, bool wisLokaal);

    TQumoClientDataSet* FExamenlijst = nullptr;
    TQumoClientDataSet* FSelectedJury = nullptr;
    TQumoClientDataSet* FSelectedLeerlingen = nullptr;
    TQumoClientDataSet* FJury = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FBrowseLeerlingen = nullptr;
    TQumoClientDataSet* FBrowseJury = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FLocaties = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerkrachten = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TInstellingParamClientDataset* FTypeJury = nullptr;
    TInstellingParamClientDataset* FType = nullptr;
    TInstellingParamClientDataset* FFlagCaptions = nullptr;
    TInstellingParamClientDataset* FCaptions = nullptr;
    TInstellingParamClientDataset* FVrijParam1 = nullptr;
    TInstellingParamClientDataset* FVrijParam2 = nullptr;
    TDataSource* FDSExamenlijst = nullptr;
    TDataSource* FDSSelectedJury = nullptr;
    TDataSource* FDSJury = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    TDataSource* FDSSelectedLeerlingen = nullptr;
    TDataSource* FInstelling = nullptr;
    std::unique_ptr<TRecSelectionManager> FJuryManager;
    std::unique_ptr<TIDList> FLeerlingKeuze;
    std::unique_ptr<TIDList> FDeelnemerKeuze;
    QTabWidget* FPages = nullptr;
    QTabWidget* FLijstPages = nullptr;
    QTabWidget* FJuryPages = nullptr;
    QTabWidget* FLeerlingPages = nullptr;
    QLabel* FJuryOverzicht = nullptr;
    QLabel* FLeerlingOverzicht = nullptr;
    QLabel* FJuryPaneel = nullptr;
    QLabel* FLeerlingPaneel = nullptr;
    QSpinBox* FInterval = nullptr;
    QList<QCheckBox*> FVlaggen;
    QList<QLabel*> FVrijeLabels;
    QWidget* FLeerlingKeuzePaneel = nullptr;
    QToolButton* FToonKnop = nullptr;
    QToolButton* FRefreshCaptions = nullptr;
    TQumoDBgrid* FGridLeerlingen = nullptr;
    TQumoDBgrid* FGridDeelnemers = nullptr;
    TQumoCustomLookupEdit* FFilterVestiging = nullptr;
    TQumoParamLookupCombo* FFilterLeerjaar = nullptr;
    TQumoParamLookupCombo* FFilterGraad = nullptr;
    TQumoCustomLookupEdit* FFilterKlas = nullptr;
    TQumoCustomLookupEdit* FFilterLeerkracht = nullptr;
    TQumoCustomLookupEdit* FFilterVak = nullptr;
    TQumoParamLookupCombo* FFilterOptie = nullptr;
    TQumoCustomLookupEdit* FFilterTypeJury = nullptr;
    QList<QAction*> FActies;
    int FPagina = 0;
    bool FWisselt = false;
    int FMaxVolgnr = 0;
    QTime FMaxTijdstip;
};
