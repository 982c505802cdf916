#pragma once
// The screen of the organised module variants of one class.
//
// TVWOIngModuleVariantForm ("Struc VWO: Ingerichte modulevarianten").
// The link "Modulevarianten" of the class screen opens it; it follows the
// current class. The list of the class's variants (read-only grid) sits
// above the tabs that edit the current one: "Algemeen" (what Davinci is
// told), "Extra info", "Opleidingskompas", "Lesdagen" (21 day parts),
// "Lesverdeling/Doc 3B" (hours per teacher) and "Vrije velden".
//
// A new variant takes the class's dates (the first one of a class) or the
// settings of the class's last variant; its registration moment lies a
// third of the way from the Davinci start to the Davinci end while it is
// being inserted, and is read-only once past on a variant ready for
// Davinci. Before a post: Davinci readiness needs a registration moment
// after 31/03/2013, the lesson and Davinci periods must be in order, and a
// new cancellation date is confirmed (the careers of the variant are then
// ended or deleted by server job 364 once the variant is saved).
//
// The "Lessenrooster" actions make lessons from a recipe, check the lesson
// periods and lesson days, make Document 3B from the lessons, compute the
// distance lesson periods and the registration moment, and copy the
// variant's teacher to its lessons. The Davinci actions show the call logs
// and queue a consult of the variant. A variant Davinci knows is not
// deleted. The print "Fiche" lists the variants of the class.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOIngModuleVariantForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOIngModuleVariantForm)
public:
    explicit TVWOIngModuleVariantForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSIngModuleVariant() const { return FIMV; }
    TQumoClientDataSet* CDSDoc3B() const { return FDoc3B; }
    TQumoClientDataSet* CDSBevoegdeModuleVarianten() const { return FBevoegde; }
    QTabWidget* Pages() const { return FPages; }

    // IMV_LESDAGEN as text: "Ma VM,Ma AV,Do NM" (Monday first; morning,
    // afternoon, evening within a day).
    static QString LesdagenAsString(int lesdagen);
    // The registration moment of a Davinci period: the day a third of the
    // way from the start to the end, rounded to the nearest day.
    static QDate Registratiemoment(const QDate& van, const QDate& tot);

    // The actions, as their menu entries run them.
    void LessenUitRecept();
    void LestijdenNagaan();
    void LesdagenNagaan();
    void Doc3BUitLesmomenten();
    void AfstandsmomentenBerekenen();
    void BerekenRegistratiemoment();
    void CopyLesgever(bool toekomstig);
    void DavinciCommunicatie();
    void DavinciCursisten();
    void RaadpleegIMV();
    void AnnuleerIMV();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BuildControls();
    QWidget* BuildAlgemeen();
    QWidget* BuildExtraInfo();
    QWidget* BuildKompas();
    QWidget* BuildLesdagen();
    QWidget* BuildDoc3B();
    QWidget* BuildVrijeVelden();
    void BuildActies();

    void IMVBeforeOpen();
    void IMVAfterOpen();
    void IMVCalcFields(TDataSet& dataSet);
    void IMVAfterInsert();
    void IMVAfterScroll();
    void IMVBeforePost(TDataSet& dataSet);
    void IMVAfterPost();
    void IMVAfterCancel();
    void ModuleVariantChange(TField& field);
    void SetRegistratieMoment();
    void CheckDavinciKlaar();
    void CheckAflasDatum();
    void ZetRegistratiemomentReadOnly();
    void ZetControles();
    void UpdateActies();
    void PaginaGewijzigd(int index);
    void LabelsVrijeVelden();
    void OpenLesgevers();
    void MarkeerKlas();

    int IMVID() const;
    int KlasID() const;
    int KlasFlags() const;
    QVariant KlasVeld(const char* name) const;
    QVariant InstellingID() const;
    QVariant SchoolID() const;
    bool Browsing() const;
    bool Leeg() const;
    bool Inserting() const;
    bool HeeftDavinciID() const;
    QDate ServerDatum();
    void Heropen();

    // The data sources of the class and of the institution.
    TDataSource* FKlas = nullptr;
    TDataSource* FInstelling = nullptr;
    QDate FServerDatum;

    // The switches: the list was empty at its last opening or apply (the
    // first variant of the class); the cancellation date changed in the
    // current edit; the mode of job 364 to run after the post (-1 none);
    // the class to be flagged after it.
    bool FLeeg = false;
    bool FAflasGewijzigd = false;
    int FAflasModus = -1;
    bool FKlasMarkeren = false;
    bool FBezig = false;

    TQumoClientDataSet* FIMV = nullptr;
    TDataSource* FDSIMV = nullptr;
    TQumoClientDataSet* FBevoegde = nullptr;
    TQumoClientDataSet* FLaatste = nullptr;
    TQumoClientDataSet* FLesgevers = nullptr;
    TQumoClientDataSet* FLesplaatsen = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FGeplandeLestijden = nullptr;
    TQumoClientDataSet* FLessen = nullptr;
    TQumoClientDataSet* FVerificatieStatussen = nullptr;
    QList<TQumoClientDataSet*> FVrijParams;
    TQumoClientDataSet* FLabels = nullptr;
    TQumoClientDataSet* FContactpersoon = nullptr;
    TQumoClientDataSet* FDiscimusCP = nullptr;
    TQumoClientDataSet* FWebservicecall = nullptr;
    TQumoClientDataSet* FDoc3B = nullptr;
    TDataSource* FDSDoc3B = nullptr;

    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FDoc3BPage = nullptr;
    TQumoLookupEdit* FModuleVariant = nullptr;
    TQumoLookupEdit* FLesgever = nullptr;
    TQumoDBDateEdit* FRegistratiemoment = nullptr;
    TQumoDBCheckBox* FDavinciKlaar = nullptr;
    TQumoDBCheckFlags* FToegewezen = nullptr;
    QLabel* FVerificatieStatus = nullptr;
    QLabel* FVerificatieDatum = nullptr;
    QList<QLabel*> FVrijeLabels;

    QAction* FLessenUitRecept = nullptr;
    QAction* FLestijdenNagaan = nullptr;
    QAction* FLesdagenNagaan = nullptr;
    QAction* FDoc3BUitLessen = nullptr;
    QAction* FAfstandsmomenten = nullptr;
    QAction* FBerekenRegistratiemoment = nullptr;
    QAction* FLesgeverAlle = nullptr;
    QAction* FLesgeverToekomstig = nullptr;
    QAction* FDavinci = nullptr;
    QAction* FDavinciCursisten = nullptr;
    QAction* FRaadpleeg = nullptr;
    QAction* FAnnuleer = nullptr;
};
