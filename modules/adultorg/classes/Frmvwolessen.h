#pragma once
// What the two lesson screens of the adult-education structure share.
//
// The lessons of a class (TVWOKlasLesmomentenForm, Frmvwoklaslesmomenten.h) and
// those of one organised module variant (TVWOIngModuleVarLessenForm,
// Frmvwoingmodulevarlessen.h).
//
// A record page ("Fiche": the grid of the lessons with the current lesson
// under it, its free fields on a page of their own) and a month calendar
// ("Kalender", the planner with the lesson-moment editor). The calendar
// page works on a collection of lesson moments loaded from the lesson list
// when it is entered and written back (deletes first) when it is left or
// the screen closes.
//
// Field rules of a lesson: a change of the hours recomputes the lesson
// periods (minutes / 50), a change of the date (or of the variant) the
// period (the calendar trimester for a variant that starts in September,
// else counted in steps of three months from the variant's IMV_VAN), the
// teacher copies his code and names, ticking extra-mural with a room or a
// lesson place asks to empty both. Before a post, in order: extra-mural
// lessons have neither room nor lesson place, others both; the lesson
// periods fit the hours; the derived screen's own check; the date lies in
// the periods of the class and the variant, else the question whether job
// 436 moves them (Yes) or the post is abandoned silently (No). A lesson
// after its variant's cancellation date cannot be edited.
//
// Actions: the calendar dialog (Dlgvwolesmomentuitkalender.h), the check of
// the planned lesson periods, the distance lesson periods (job 368), the
// change-lessons dialog (Dlgvwozetlessen.h, then job 352 per variant when
// the hours changed) and the Davinci call log of a lesson.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TPlannerItem;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoPlanner;
class TVWOLEsMomenten;
class TVWOLesMomentEditor;
class TVWOLesmomentUitKalenderForm;

class TVWOLessenForm : public TQumoDBForm
{
public:
    ~TVWOLessenForm() override;

    // What the screen knows of an organised module variant.
    struct TVariant
    {
        int ID = -1;
        QString Afkorting;
        QString Omschrijving;
        QString VmvCode;
        QString VomCode;
        QString VomOmschrijving;
        QDate Van;
        QDate Tot;
        QDate LesVan;
        QDate LesTot;
        QDate AfgelastOp;
        QVariant Lesgever;
        QVariant Lesplaats;
    };

    TQumoClientDataSet* CDSLessen() const { return FLessen; }
    TDataSource* DSLessen() const { return FDSLessen; }
    TQumoClientDataSet* CDSLokalen() const { return FLokalen; }
    TQumoClientDataSet* CDSLesgevers() const { return FLesgevers; }
    TQumoClientDataSet* CDSLesplaatsen() const { return FLesplaatsen; }
    QTabWidget* Pages() const { return FPages; }
    TQumoPlanner* Planner() const { return FPlanner; }
    TVWOLEsMomenten& Momenten() const { return *FMomenten; }
    TVWOLesMomentEditor& Editor() const { return *FEditor; }
    bool KalenderGetoond() const;
    const QHash<int, TVariant>& Varianten() const { return FVarianten; }

    // The period of a lesson on `datum` of the variant (0 without one).
    static int Periode(const QDate& imvVan, const QDate& datum);

    // The actions, as their menu entries run them.
    void ToevoegenUitKalender();
    void LestijdenNagaan();
    virtual void AfstandsmomentenBerekenen() = 0;
    void LessenWijzigen();
    void DavinciCommunicatie();
    // Writes the calendar back into the lesson list (leaving the page).
    void KalenderTerugschrijven();
    // Loads the calendar from the lesson list (entering the page, or a list
    // read again while it shows).
    void KalenderVoorbereiden();

protected:
    TVWOLessenForm(QWidget* parent, const QString& lessenProvider, const QString& geplandeProvider);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    // The layout of the report folder, else the one shipped in
    // FRapportenMap.
    QString GetReportFileName(const QString& reportName) override;

    // --- what the derived screens add
    // The class row's data source found, and the variants' sources set up.
    virtual void BindMaster(TDataSource* master) = 0;
    // Defaults of a new lesson (after the shared ones).
    virtual void NieuweLes(TDataSet& dataSet) = 0;
    // The check after the lesson-period check (before the date check).
    virtual void ExtraControle(TDataSet& dataSet) { Q_UNUSED(dataSet); }
    // The lines "id=description" of the variants for the calendar editor.
    virtual QStringList ModuleKeuzes() const = 0;
    // The list of variants of the change-lessons dialog.
    virtual QStringList ZetLessenModules() = 0;
    // Sets up the calendar dialog (start date, preselection).
    virtual void VulKalenderDialoog(TVWOLesmomentUitKalenderForm& dialog) = 0;
    // The id the lesson-time check runs on.
    virtual QVariant GeplandID() const = 0;
    // A lesson's field rules and checks after the list opened.
    virtual void LessenGeopend() {}
    virtual void UpdateActies();
    // The controls of the record page the derived screen adds (the variant
    // look-up of the class screen), at the given row of the page's grid.
    virtual void ExtraControls(QWidget* page, class QGridLayout* grid, int& row)
    {
        Q_UNUSED(page);
        Q_UNUSED(grid);
        Q_UNUSED(row);
    }

    // --- shared
    const TVariant* Variant(int id) const;
    int HuidigeVariantID() const;
    QVariant KlasVeld(const char* name) const;
    QVariant InstellingID() const;
    bool Browsing() const;
    bool Leeg() const;
    // The room and lesson-place filters on the class's location.
    void ZetFilters();
    void GeenFilters();
    void Heropen();
    void BerekenPeriode();
    void OpenLesgevers();
    bool MagWijzigen() const;

    TQumoClientDataSet* FLessen = nullptr;
    TDataSource* FDSLessen = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TDataSource* FDSLokalen = nullptr;
    TQumoClientDataSet* FLesgevers = nullptr;
    TDataSource* FDSLesgevers = nullptr;
    TQumoClientDataSet* FLesplaatsen = nullptr;
    TDataSource* FDSLesplaatsen = nullptr;
    TQumoClientDataSet* FLabels = nullptr;
    TQumoClientDataSet* FGeplandeLestijden = nullptr;
    TDataSource* FInstelling = nullptr;
    TDataSource* FKlas = nullptr;
    QHash<int, TVariant> FVarianten;
    QList<int> FVariantVolgorde;
    // Set while the change-lessons dialog works: no checks before a post.
    bool FGeenControles = false;
    // The resource folder of the shipped layouts.
    QString FRapportenMap;

    QAction* FToevoegenKalender = nullptr;
    QAction* FLestijdenNagaan = nullptr;
    QAction* FAfstandsmomenten = nullptr;
    QAction* FLessenWijzigen = nullptr;
    QAction* FDavinci = nullptr;
    QToolButton* FActies = nullptr;
    QList<QAction*> FActieLijst;
    QWidget* FFichePage = nullptr;
    QWidget* FKalenderPage = nullptr;
    QWidget* FRecord = nullptr;

    // Builds the controls; the derived screen calls it once its own data
    // is made (the controls it adds are asked for here).
    void BouwScherm();

private:
    QWidget* BuildFiche();
    QWidget* BuildKalender();
    void LessenAfterOpen();
    void LessenCalcFields(TDataSet& dataSet);
    void LessenBeforePost(TDataSet& dataSet);
    void LessenAfterScroll();
    void UrenGewijzigd();
    void BuitenschoolsGewijzigd(TField& field);
    void LesgeverGewijzigd(TField& field);
    void LabelsVrijeVelden();
    void PaginaWordtGewijzigd(int nieuw);
    void PlannerNieuwItem(const QDate& day);
    void PlannerItemWeg(TPlannerItem& item);

    QString FLessenProvider;
    std::unique_ptr<TVWOLEsMomenten> FMomenten;
    std::unique_ptr<TVWOLesMomentEditor> FEditor;
    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoPlanner* FPlanner = nullptr;
    QList<QLabel*> FVrijeLabels;
    int FHuidigePagina = 0;
    // Set while the calendar is written back: the hours keep the lesson
    // periods the calendar gave.
    bool FTerugschrijven = false;
    // The lesson list's controls are off while the calendar shows.
    bool FKalenderControlsUit = false;
    bool FPaginaBezig = false;
};
