#pragma once
// The class screen of adult education and its one-class variant.
//
// TVWOKlasForm ("Struc VWO: Klas") keeps the classes of an institution in a
// period, in a list with the fiche of the current class below it;
// TVWOFicheKlasForm ("Struc VWO: Fiche Klas") is the same screen for one
// class.
//
// The period comes from the drop-down of the filter button (the school year
// of the work date, its semesters, the work date, a period asked in a
// dialog, the next and the previous school year), is told above the grid
// and kept in the screen's settings; the same menu chooses the classes that
// are not cancelled or those that are, and a location filters the grid.
// The search button finds the class of a Davinci course number.
//
// The fiche: code, description, location, dates, default room, open class,
// the most participants, the flags "Inschrijven mag" (refused while a
// linked training variant is not ready for Davinci), "Klas nooit &melden"
// (once saved never cleared), the internship flags, free fields and the
// calendar text; the page "Opleidingen" links the class to the organised
// training variants of its location. Before a post the links must stay on
// the class's Davinci location and "van" must lie before "tot".
//
// The "Lessenrooster" actions run the server jobs of the class (its memo of
// lesson hours, the lesson days, the default room to the lessons, the
// number of participants of its module variants) and the lesson-time check;
// the Davinci call logs of the class and of its participants open from
// their actions. A class with Davinci calls is not deleted.

#include "types/Admtypes.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlasForm)
public:
    explicit TVWOKlasForm(QWidget* parent = nullptr);

    TKlasPeriode Klassenperiode() const { return FPeriode; }
    // Stores the period and recomputes the shown dates and the parameters
    // of the lists (reopened when open).
    void SetKlassenperiode(TKlasPeriode periode);
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    // 0 the classes not cancelled, 1 the cancelled ones.
    int AfgelastFilter() const { return FAfgelast; }
    // The text above the grid.
    QString PeriodeTekst() const;
    // Chooses the period as its menu item does ("&Periode" asks the dates).
    void KiesPeriode(TKlasPeriode periode);
    // Finds the class of the course number (the search button's work after
    // its input box).
    void ZoekCursus(const QString& cursusNummer);

    TQumoClientDataSet* CDSVWOKlas() const { return FKlassen; }
    TDataSource* DSVWOKlas() const { return FDSKlassen; }
    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoClientDataSet* CDSLokalen() const { return FLokalen; }
    QMenu* PeriodeMenu() const { return FPeriodeMenu; }
    QTabWidget* Pages() const { return FPages; }
    // Whether the current class may be deleted (it has no Davinci call).
    bool MagVerwijderen() const { return FMagVerwijderen; }

protected:
    TVWOKlasForm(QWidget* parent, bool fiche);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildControls();
    QWidget* BuildFiche();
    QWidget* BuildOpleidingen();
    void BuildActies();
    void ZetPeriode(TKlasPeriode periode);
    void HeropenLijsten();
    void ZetAfgelast(int afgelast);
    void PasGridFilterToe();
    void VulVestigingFilter();
    void ZetLokaalFilter(int vestiging);
    void ZetLesplaatsFilter();
    void Zoek();

    // The events of the class list.
    void KlassenBeforeOpen();
    void KlassenAfterOpen();
    void KlassenCalcFields(TDataSet& dataSet);
    void KlassenAfterInsert();
    void KlassenBeforeEdit();
    void KlassenAfterScroll();
    void KlassenBeforePost(TDataSet& dataSet);
    void VestigingChange(TField& field);
    void FlagsChange(TField& field);
    void LokaalChange(TField& field);
    void ControleerOpleidingen();
    void PasMeldenAan();
    void UpdateActies();

    // The page of the training variants.
    void PaginaGewijzigd(int index);
    void NieuweOpleiding();
    void VerwijderOpleiding();
    void OpenOpleidingen();

    // The free-field labels.
    void LabelsVrijeVelden();

    // The actions.
    void MemoLesuren();
    void LessenUitRecept();
    void LestijdenNagaan();
    void LesdagenNagaan();
    void LokaalKopieren(int modus);
    // Copies the class with job 350 after the copy dialog.
    void KlasKopieren();
    void HerberekenAantal();
    void DavinciCommunicatie();
    void DavinciCursisten();

    int KlasID() const;
    int Flags() const;
    bool Browsing() const;
    bool Leeg() const;
    bool AfgelastOfAfgelasteIMV() const;
    TDataSource* Instelling() const;
    QVariant InstellingID() const;

    bool FFiche = false;
    TKlasPeriode FPeriode = kpSchooljaar;
    QDate FCustomBegin;
    QDate FCustomEind;
    QDate FBeginDatum;
    QDate FEindDatum;
    int FAfgelast = 0;
    QVariant FOudeVestiging;
    QVariant FNieuweVestiging;
    bool FCheckOpleidingen = false;
    bool FMagVerwijderen = true;
    bool FFlagsBezig = false;
    int FVorigePagina = 0;
    TDataSource* FSchool = nullptr;

    TQumoClientDataSet* FKlassen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TQumoClientDataSet* FLesplaatsen = nullptr;
    TQumoClientDataSet* FLesgevers = nullptr;
    TQumoClientDataSet* FOpenKlassen = nullptr;
    TQumoClientDataSet* FIngOpleidingen = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TDataSource* FDSOpleidingen = nullptr;
    TQumoClientDataSet* FLabels = nullptr;
    QList<TQumoClientDataSet*> FVrijParams;
    TQumoClientDataSet* FModuleVarianten = nullptr;
    TQumoClientDataSet* FDavinciCalls = nullptr;
    TQumoClientDataSet* FZoekCursus = nullptr;
    TQumoClientDataSet* FGeplandeLestijden = nullptr;

    QWidget* FTop = nullptr;
    QLabel* FPeriodeLabel = nullptr;
    QToolButton* FFilterButton = nullptr;
    QMenu* FPeriodeMenu = nullptr;
    QList<QAction*> FPeriodeItems;
    QList<QAction*> FAfgelastItems;
    QComboBox* FVestigingFilter = nullptr;
    QToolButton* FZoekButton = nullptr;
    QToolButton* FKopieerButton = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FFichePage = nullptr;
    QWidget* FOpleidingenPage = nullptr;
    TQumoLookupEdit* FLokaal = nullptr;
    TQumoDBCheckFlags* FNooitMelden = nullptr;
    QLabel* FNooitMeldenLabel = nullptr;
    QList<QLabel*> FVrijeLabels;
    QList<QLabel*> FParamLabels;

    QAction* FMemoLesuren = nullptr;
    QAction* FLessenUitRecept = nullptr;
    QAction* FLestijdenNagaan = nullptr;
    QAction* FLesdagenNagaan = nullptr;
    QAction* FKalender = nullptr;
    QAction* FLokaalZonder = nullptr;
    QAction* FLokaalAlle = nullptr;
    QAction* FHerberekenen = nullptr;
    QAction* FDavinci = nullptr;
    QAction* FDavinciCursisten = nullptr;
};

// The class screen for the one class of its master (VWK_ID): no period,
// filters, search or copy.
class TVWOFicheKlasForm : public TVWOKlasForm
{
    QUMO_FORM_CLASS(TVWOFicheKlasForm)
public:
    explicit TVWOFicheKlasForm(QWidget* parent = nullptr);
};
