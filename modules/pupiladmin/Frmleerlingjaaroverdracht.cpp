/*
 * Moves pupils to their next class within one institution, from a source year to a target year.
 * The form keeps one institution for both sides, and for each side a date that stands for its
 * school year plus a class group id, with -1 for none. A change of institution or year resets the
 * class groups that depend on it, and a change of class group reloads its pupils. VoorRij and
 * VulRij keep the held job rows free of doubles and fill in the subject package choice. VoerUit
 * executes a single job on those rows, and CleanHeldJob lets go of it.
 */
#include "Frmleerlingjaaroverdracht.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Jaaroverdracht;

// The -1 given to the base is also the value this form stores for no class group, so an emptied
// edit and an empty field compare as equal in KlasgroepGekozen.
TLeerlingJaarOverdrachtForm::TLeerlingJaarOverdrachtForm(QWidget* parent)
    : TJaarOverdrachtBasisForm(parent, {"Overzetten", "Huidige Klas/Groep", "Nieuwe Klas/Groep", -1})
{
    SetCaption(S("LL Hulpschermen Leerling jaaroverdracht"));
    SetHelpContext(600140);

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectIS->SetIndexFieldNames(S("IS_CODE"));
    MaakLijsten();

    // --- controls
    FLEInstelling = Keuze(this, "LEinstelling", CDSSelectIS, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    // Opening the list runs the same handler as a choice by the user, so the state that depends on
    // the institution is set once its records are there.
    CDSSelectIS->AfterOpen = [this](TDataSet&) { RunUserAction([this] { InstellingGekozen(); }); };
    MaakKeuzes();
    FLVanJaar = Named<QLabel>(S("LVanJaarOmschrijving"), this);
    FLNaarJaar = Named<QLabel>(S("LNaarJaarOmschrijving"), this);
    FLLevensbeschouwing = new QLabel(S("Levensbeschouwing"), this);
    FLLevensbeschouwing->setBuddy(FELevensbeschouwing);
    FCBKeepVK = Named<QCheckBox>(S("cbKeepVK"), S("Behouden vorige vakkenpakket"), this);

    MaakGrids();
    MaakActies(true);

    // --- layout
    MaakPaginas();

    // Read once while the form is built, so a later change of this preference shows only in a
    // newly made form.
    const bool groepen = Adminprefs::ToonKlasGroepen();
    auto* boven = new QFormLayout();
    boven->addRow(new QLabel(S("&Instelling"), this), FLEInstelling);
    boven->addRow(FLLevensbeschouwing, FELevensbeschouwing);
    auto* van = new QGroupBox(S("Van"), FTSDetails);
    auto* vanVorm = new QFormLayout();
    auto* vanJaarLabel = new QLabel(S("&Van jaar"), this);
    vanJaarLabel->setBuddy(FLEVanJaar);
    vanVorm->addRow(vanJaarLabel, FLEVanJaar);
    // The empty label puts the description of the year right under its edit, in the field column.
    vanVorm->addRow(QString(), FLVanJaar);
    auto* vanKgLabel = new QLabel(groepen ? S("en &Klasgroep") : S("en &Klas"), this);
    vanKgLabel->setBuddy(FLEVanKlasgroep);
    vanVorm->addRow(vanKgLabel, FLEVanKlasgroep);
    auto* vanLayout = new QVBoxLayout(van);
    vanLayout->addLayout(vanVorm);
    vanLayout->addWidget(FGRVan, 1);
    auto* vanKnoppen = new QHBoxLayout();
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAAlleKlassen, S("BAlleKlassen")));
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAGeenKlassen, S("BGeenKlassen")));
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAOmkeren, S("BOmkeren")));
    vanKnoppen->addStretch(1);
    vanLayout->addLayout(vanKnoppen);
    vanLayout->addWidget(FCBKeepVK);
    auto* naar = new QGroupBox(S("Naar"), FTSDetails);
    auto* naarVorm = new QFormLayout();
    auto* naarJaarLabel = new QLabel(S("&Naar jaar"), this);
    naarJaarLabel->setBuddy(FLENaarJaar);
    naarVorm->addRow(naarJaarLabel, FLENaarJaar);
    naarVorm->addRow(QString(), FLNaarJaar);
    auto* naarKgLabel = new QLabel(groepen ? S("en K&lasgroep") : S("en K&las"), this);
    naarKgLabel->setBuddy(FLENaarKlasGroep);
    naarVorm->addRow(naarKgLabel, FLENaarKlasGroep);
    auto* naarLayout = new QVBoxLayout(naar);
    naarLayout->addLayout(naarVorm);
    naarLayout->addWidget(FGRNaar, 1);
    auto* naarKnoppen = new QHBoxLayout();
    naarKnoppen->addStretch(1);
    naarKnoppen->addWidget(Basescreens::ActionButton(this, FAPlaatsInKlas, S("BPlaatsInKlas")));
    naarLayout->addLayout(naarKnoppen);
    auto* splitter = new QSplitter(FTSDetails);
    splitter->addWidget(van);
    splitter->addWidget(naar);
    auto* details = new QVBoxLayout(FTSDetails);
    details->addLayout(boven);
    details->addWidget(splitter, 1);
    MaakExtra();
}

TLeerlingJaarOverdrachtForm::~TLeerlingJaarOverdrachtForm() = default;

void TLeerlingJaarOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The years come first: opening CDSSelectIS below runs InstellingGekozen, which refreshes
    // class groups and pupils, and by then both dates have to be set.
    ZetBeginjaren();
    // The institutions with their main structure.
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
    // Without a master the edit loses its lookup dataset and offers no institutions.
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    if (!CDSLevensBeschouwing->Active())
        CDSLevensBeschouwing->Open();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::ZetBeginjaren()
{
    // Before 30 September the year that ended goes to the running one;
    // from then on the running one goes to the next.
    const int jaar = Adminprefs::WerkJaar();
    const QDate werk = Adminprefs::WerkDatum().date();
    // With work year 2024, a work date of 15 September 2024 gives basis 2024, so 30 June 2024 to 1
    // September 2024. On 1 March 2025 the basis is 2025. An invalid work date also takes the next
    // year.
    const int basis = (werk.isValid() && werk < QDate(jaar, 9, 30)) ? jaar : jaar + 1;
    FVanDatum = QDate(basis, 6, 30);
    FNaarDatum = QDate(basis, 9, 1);
    if (!CDSSelectVanJaar->Active())
        CDSSelectVanJaar->Open();
    // The years are those holding the dates (ids need not be consecutive).
    const auto jaarVan = [this](const QDate& datum) -> qint64 {
        for (CDSSelectVanJaar->First(); !CDSSelectVanJaar->Eof(); CDSSelectVanJaar->Next()) {
            const QDate begin = CDSSelectVanJaar->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
            const QDate einde = CDSSelectVanJaar->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
            if (begin <= datum && datum <= einde)
                return CDSSelectVanJaar->FieldByName(S("SJ_ID"))->AsLargeInt();
        }
        return -1;
    };
    const qint64 vanJaar = jaarVan(FVanDatum);
    const qint64 naarJaar = jaarVan(FNaarDatum);
    // The dates are already set, so JaarGewijzigd must not run for these two changes. Because it
    // is skipped, the descriptions are filled in below.
    FBezig = true;
    FLEVanJaar->SetLookupID(vanJaar);
    FLENaarJaar->SetLookupID(naarJaar);
    FBezig = false;
    FLVanJaar->setText(Veld(CDSSelectVanJaar, "SJ_ID", vanJaar, "SJ_OMSCHRIJVING").toString());
    FLNaarJaar->setText(Veld(CDSSelectNaarJaar, "SJ_ID", naarJaar, "SJ_OMSCHRIJVING").toString());
}

void TLeerlingJaarOverdrachtForm::JaarGewijzigd(bool van)
{
    if (FBezig || !CDSSelectVanJaar->Active())
        return;
    TQumoLookupEdit* edit = van ? FLEVanJaar : FLENaarJaar;
    TQumoClientDataSet* lijst = van ? CDSSelectVanJaar : CDSSelectNaarJaar;
    // The source side is known by the last day of its year and the target side by the first day.
    // Picking a year by hand therefore replaces the 30 June of the defaults with the real end
    // date.
    const QDate nieuw = Veld(lijst, "SJ_ID", edit->GetLookupID(), van ? "SJ_GELDIGTOT" : "SJ_GELDIGVAN").toDate();
    (van ? FLVanJaar : FLNaarJaar)->setText(Veld(lijst, "SJ_ID", edit->GetLookupID(), "SJ_OMSCHRIJVING").toString());
    QDate& datum = van ? FVanDatum : FNaarDatum;
    if (nieuw == datum)
        return;
    // The side stays without a date unless the new year passes the check. After a refusal, picking
    // the same year again is therefore seen as a change and refused again.
    datum = QDate();
    const QDate vanDatum = van ? nieuw : FVanDatum;
    const QDate naarDatum = van ? FNaarDatum : nieuw;
    // The end of the source year is compared with the start of the target year. A source ending on
    // 31 August 2025 and a target starting on 1 September 2024 are the same school year, since
    // 2025 is 2024 + 1. A target starting on 1 September 2025 passes. A side without a date never
    // clashes.
    const bool zelfde = vanDatum.isValid() && naarDatum.isValid() && vanDatum.year() == naarDatum.year() + 1;
    if (!zelfde)
        datum = nieuw;
    (van ? FLEVanKlasgroep : FLENaarKlasGroep)->SetLookupID(-1);
    (van ? FVanKlasgroepID : FNaarKlasgroepID) = -1;
    (van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep)->Close();
    VernieuwKlasgroepen(van);
    UpdateActions();
    // Raised last, when the class group is cleared, the lists are refreshed and the actions
    // updated, so the error leaves no half-changed screen.
    if (zelfde)
        Qumoutils::RaiseClientError(S("De van en naar schooljaren moeten verschillend zijn."));
}

void TLeerlingJaarOverdrachtForm::InstellingGekozen()
{
    const qint64 id = FLEInstelling->GetLookupID();
    const QString hs = Veld(CDSSelectIS, "IS_ID", id, "SC_HOOFDSTRUCTUUR").toString();
    // The option to keep the subject package is open only for main structures that
    // HSIsBuitengewoonLager accepts. It is unticked on each run, even when the institution is the
    // same, so that VulRij cannot act on a tick from an earlier choice.
    FCBKeepVK->setEnabled(Admtypes::HSIsBuitengewoonLager(hs));
    FCBKeepVK->setChecked(false);
    Levensbeschouwing();
    if (id == FInstellingID)
        return;
    FInstellingID = id;
    // Both edits are emptied with KlasgroepGekozen held off. Otherwise it could reload pupils
    // between the two changes, while the stored ids still belong to the former institution.
    FBezig = true;
    FLEVanKlasgroep->SetLookupID(-1);
    FLENaarKlasGroep->SetLookupID(-1);
    FBezig = false;
    FVanKlasgroepID = -1;
    FNaarKlasgroepID = -1;
    VernieuwKlasgroepen(true);
    VernieuwKlasgroepen(false);
    VernieuwLeerlingen(true);
    VernieuwLeerlingen(false);
    Levensbeschouwing();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::KlasgroepGekozen(bool van)
{
    if (FBezig)
        return;
    const qint64 id = (van ? FLEVanKlasgroep : FLENaarKlasGroep)->GetLookupID();
    qint64& huidig = van ? FVanKlasgroepID : FNaarKlasgroepID;
    // Emptying the edit gives -1, which is stored as it is and reloads the pupils like any other
    // change. Choosing the same group again reloads nothing.
    if (id != huidig) {
        huidig = id;
        VernieuwLeerlingen(van);
    }
    Levensbeschouwing();
    UpdateActions();
}

// Removes the held rows that have both the same pupil (LL_ID) and the same enrolment (IU_ID), so
// that placing a pupil again does not leave two rows. Rows of the same pupil under another
// enrolment stay.
void TLeerlingJaarOverdrachtForm::VoorRij(TQumoClientDataSet& van)
{
    const qint64 leerling = van.FieldByName(S("LL_ID"))->AsLargeInt();
    const qint64 inschrijving = van.FieldByName(S("IU_ID"))->AsLargeInt();
    // The loop has no step of its own: Delete already puts the cursor on the following row. With
    // two matching rows in a row, an extra Next after the first Delete would skip the second.
    for (CDSTempInKlas->First(); !CDSTempInKlas->Eof();) {
        if (CDSTempInKlas->FieldByName(S("J_INTEGER1"))->AsLargeInt() == leerling
            && CDSTempInKlas->FieldByName(S("J_INTEGER6"))->AsLargeInt() == inschrijving)
            CDSTempInKlas->Delete();
        else
            CDSTempInKlas->Next();
    }
}

void TLeerlingJaarOverdrachtForm::VulRij(TQumoClientDataSet& van, const TZet& zet)
{
    // The previous subject package stays only when asked.
    const bool behouden = FCBKeepVK->isChecked();
    // When the package is kept, its id goes into J_INTEGER7 and J_BOOLEAN1 becomes "-". Otherwise
    // J_INTEGER7 is not set here and J_BOOLEAN1 becomes "+", so the two fields have to change
    // together.
    if (behouden)
        zet("J_INTEGER7", van.FieldByName(S("LB_VAKKENPAKKET_FK"))->Value());
    zet("J_BOOLEAN1", behouden ? S("-") : S("+"));
}

// One job does the whole transfer here. The pupils stay in their institution, so no withdrawal or
// enrolment runs before it.
void TLeerlingJaarOverdrachtForm::VoerUit()
{
    ExecuteJob(JobLeerlingInKlas, FJobID, CreateJobData({3}));
}

void TLeerlingJaarOverdrachtForm::CleanHeldJob()
{
    if (FJobID == -1)
        return;
    // The id is copied and the form's state reset before the cleanup, so the job counts as
    // released even if CleanJob fails. The row dataset closes before the job's rows are cleaned.
    const int job = FJobID;
    FJobID = -1;
    FExecuted = false;
    CDSTempInKlas->Close();
    // FWissel marks this page change as made by the code and not by the user.
    FWissel = true;
    FPages->setCurrentWidget(FTSDetails);
    FWissel = false;
    CleanJob(JobLeerlingInKlas, job, QVariant());
    UpdateActions();
}

// A print needs the rows of a held job. Without one, DoOnGetPrintParams would pass -1 as the
// JobID.
bool TLeerlingJaarOverdrachtForm::AllowsPrint() const
{
    return FJobID != -1 && TQumoDBForm::AllowsPrint();
}

void TLeerlingJaarOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}
