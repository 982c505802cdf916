/*
 * Drives a two-state screen around FGeladen. While it is false the user sets institution, period,
 * kind and class, and Ophalen sends these to the server as parameters; while it is true those
 * filters are locked and the fetched rows can be ticked. Goedkeuren clears bit 16 of VL_FLAGS on
 * the ticked rows in the client dataset, applies the changes together and fetches the list again.
 * Choosing another institution, or setting a new valid date while a list is loaded, goes through
 * Leegmaken back to the first state. UpdateControls works out from these shared fields which
 * controls are enabled.
 */
#include "Frmvwocursisteningeschrevenviaweb.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cProvider = "DSPVWOCursistenIngeschrevenViaWeb";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cKlassenProvider = "DSPSelectVWOKlas";
constexpr int cWebinschrijving = 0x20000;
// The bit of VL_FLAGS that a line carries while it awaits approval. The same value goes to the
// server as VlagNietMelden and to the report as Vlag, so fetch, approval and print have to agree
// on it.
constexpr int cNietGoedgekeurd = 16;
// The tick column of the grid; a ticked row holds "+", which is the string Goedkeuren tests for.
constexpr auto cSelectie = "SELECTIE";
// Two captions of one button, switched together with FGeladen. The ampersand gives Alt+H for the
// first and Alt+E for the second.
constexpr auto cOphalen = "Op&halen";
constexpr auto cLeegmaken = "L&eegmaken";

// The school year of the work date: 1 September and the extended end.
QDate SchooljaarStart()
{
    return Dbchecks::GetSchooljaarStartFrom(Adminprefs::WerkDatum().date());
}

QDate SchooljaarEindeExt()
{
    return Dbchecks::GetSchooljaarEndExtFrom(Adminprefs::WerkDatum().date());
}

} // namespace

// Builds the datasets, then the controls, and connects most signals last. It opens the list of
// institutions, but the participants stay closed until Ophalen runs.
TVWOCursistenIngeschrevenViaWebForm::TVWOCursistenIngeschrevenViaWebForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Cursisten Goedkeuren Inschrijvingen"));
    SetTabCaption(S("Cursisten goedkeuren inschrijvingen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSCursisten"));
    FCDS->SetIDField(S("VL_ID"));
    // The server stamps the lines (VL_VERANDERDDOOR, VL_VERANDERDOP): a tick
    // taken back leaves the row as it was read.
    FCDS->SetAutoCommit(false);
    FCDS->SetCheckField(S(cSelectie));
    FCDS->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    // Runs inside FCDS->Open(), so on a first fetch FGeladen is still false here. Ophalen sets it
    // afterwards and updates the controls once more.
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                                {"VO_CODE", "Code opleiding"},
                                {"VO_OMSCHRIJVING", "Opleiding"},
                                {"VOO_CODE", "Code variant"},
                                {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                                {"VOM_CODE", "Code module"},
                                {"VOM_OMSCHRIJVING", "Module"},
                                {"VWK_CODE", "Code klas"},
                                {"VWK_OMSCHRIJVING", "Klas"},
                                {"VL_VAN", "Van"},
                                {"VL_TOT", "Tot"},
                                {"ARBEIDSSTATUUT", "Arbeidsstatuut"},
                                {"DIPLOMASOSTATUS", "Diplomastatus"}});
        dataSet.SetDisplayLabels({{"SELECTIE", "Selectie?"}});
        // Every row carries the institution chosen.
        const bool log = dataSet.LogChanges();
        // Filling in IS_ID must not count as a user's change. With logging on, each row would
        // enter ChangeCount, and Goedkeuren would ask about and send rows that nobody ticked. The
        // earlier setting is put back after the loop.
        dataSet.SetLogChanges(false);
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            dataSet.Edit();
            dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FInstellingID);
            dataSet.Post();
        }
        dataSet.First();
        dataSet.SetLogChanges(log);
        UpdateControls();
    };
    FCDS->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FCDS->AfterPost = [this](TDataSet&) { UpdateControls(); };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetRecordDescriptionEvent(FCDS, [](TDataSet&) { return S("Selectie cursisten goedkeuren inschrijving"); });

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->SetIndexFieldNames(S("IS_CODE"));
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);

    // Loopbanen is the one link that passes true as last argument; a double-click in the grid
    // calls OpenDefaultFormLink.
    for (const auto& [name, scherm] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Fiche", "TVWOFicheCursistForm"},
             {"Extra adressen", "TLeerlingAdresForm"},
             {"KBI uitwisseling", "TVWOCursistKBIForm"},
             {"Bezochte scholen", "TVWOCursistInuitForm"},
             {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
             {"Loopbanen", "TVWOLoopbaanForm"},
             {"Studiebewijzen", "TVWOGetuigschriftForm"},
             {"Vrijstellingen", "TVWOVrijstellingenForm"},
             {"Vrije velden", "TVWOCursistVrijveldForm"},
             {"Cursist memos", "TLeerlingMemoForm"},
             {"Stages/Contracten", "TVWOCursistStageForm"},
             {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
             {"Curriculum andere scholen", "TCursistAndereCurriculaForm"},
             {"Gevolgde opleidingen", "TVWOCursistModulesForm"},
             {"Begeleidingen", "TVWOCursistBegeleidingenForm"},
             {"MAGDA KBI uitwisseling", "TVWOCursistMAGDAKBIForm"}})
        AddFormLink(S(name), S(name), S(scherm), S(name) == S("Loopbanen"));
    AddReportDef(S("Overzicht inschrijvingen goed te keuren"), S("VWOCursistenGoedkeuren.arf"), true);

    // --- controls
    auto* boven = new QHBoxLayout();
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    instellingLabel->setBuddy(FInstelling);
    FInstelling->OnChange = [this] { KiesInstelling(int(FInstelling->GetLookupID())); };
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    boven->addWidget(instellingLabel);
    boven->addWidget(FInstelling, 1);
    boven->addWidget(FOphalen);

    FFilter = Named<QGroupBox>(S("GBFilter"), S("Filteren op ..."), this);
    auto* filter = new QGridLayout(FFilter);
    FNietGoedgekeurd = Named<QCheckBox>(S("CBNietGoedgekeurd"), S("Nog niet &goedgekeurd"), FFilter);
    FNietGoedgekeurd->setChecked(true);
    FDatum = Named<QCheckBox>(S("CBDatumInschrijving"), S("&Datum inschrijving"), FFilter);
    FDatum->setChecked(true);
    FVan = Basescreens::DateBox(FFilter, S("EVan"));
    FTot = Basescreens::DateBox(FFilter, S("ETot"));
    auto* vanLabel = Buddylabel::Label(S("&Van"), FVan, FFilter);
    auto* totLabel = Buddylabel::Label(S("&Tot"), FTot, FFilter);
    FKlasFilter = Named<QCheckBox>(S("CBKlas"), S("&Klas"), FFilter);
    FKlas = Named<TQumoLookupEdit>(S("LUKlas"), FFilter);
    FKlas->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    FKlasOmschrijving = Named<QLabel>(S("LKlas"), FFilter);
    filter->addWidget(FNietGoedgekeurd, 0, 0, 1, 2);
    filter->addWidget(FDatum, 1, 0, 1, 2);
    filter->addWidget(vanLabel, 2, 0);
    filter->addWidget(FVan, 2, 1);
    filter->addWidget(totLabel, 2, 2);
    filter->addWidget(FTot, 2, 3);
    filter->addWidget(FKlasFilter, 3, 0);
    filter->addWidget(FKlas, 3, 1);
    filter->addWidget(FKlasOmschrijving, 3, 2, 1, 2);

    FSoort = Named<QGroupBox>(S("RGSoort"), S("Goedkeuren van ..."), this);
    auto* soort = new QVBoxLayout(FSoort);
    FViaWeb = Named<QRadioButton>(S("RBViaWeb"), S("Inschrijvingen via web"), FSoort);
    FViaWeb->setChecked(true);
    FGewoon = Named<QRadioButton>(S("RBGewoon"), S("Gewone inschrijvingen"), FSoort);
    soort->addWidget(FViaWeb);
    soort->addWidget(FGewoon);
    auto* keuzes = new QHBoxLayout();
    keuzes->addWidget(FFilter, 1);
    keuzes->addWidget(FSoort);

    FGrid = Named<TQumoDBgrid>(S("GRCursisten"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetCheckField(S(cSelectie));
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FAlles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie &Alles"), this);
    FNiets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie &Niets"), this);
    FGoedkeuren = Named<QPushButton>(S("BGoedkeuren"), S("&Inschrijving goedkeuren"), this);
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FGoedkeuren, &QPushButton::clicked, this, Guarded([this] { Goedkeuren(); }));
    auto* onder = new QHBoxLayout();
    onder->addWidget(FAlles);
    onder->addWidget(FNiets);
    onder->addStretch(1);
    onder->addWidget(FGoedkeuren);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addLayout(keuzes);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);

    // Connected after the controls have their starting values, so the setChecked calls above run
    // none of these handlers. textChanged fires on every keystroke, so DatumGewijzigd also sees
    // half-typed text.
    connect(FVan, &QLineEdit::textChanged, this, Guarded([this] { DatumGewijzigd(FVan); }));
    connect(FTot, &QLineEdit::textChanged, this, Guarded([this] { DatumGewijzigd(FTot); }));
    connect(FDatum, &QCheckBox::toggled, this, Guarded([this] {
                const bool aan = FDatum->isChecked();
                FVan->setEnabled(aan);
                FTot->setEnabled(aan);
                if (!aan) {
                    // Clearing fires textChanged, but DatumGewijzigd ignores an empty box.
                    // FBeginDatum and FEindDatum therefore keep the last dates, which
                    // UpdateControls and the saved settings still need while the date filter is
                    // off.
                    FVan->clear();
                    FTot->clear();
                }
                UpdateControls();
            }));
    connect(FKlasFilter, &QCheckBox::toggled, this, Guarded([this] {
                FKlas->setEnabled(FKlasFilter->isChecked());
                if (!FKlasFilter->isChecked())
                    FKlas->SetLookupID(-1);
                UpdateControls();
            }));
    FKlas->OnChange = [this] {
        // Locate moves FKlassen to the chosen class so that its description can be read. No
        // choice, or a class that is not in the list, gives an empty text.
        FKlasOmschrijving->setText(FKlas->GetLookupID() > 0 && FKlassen->Locate(S("VWK_ID"), FKlas->GetLookupID())
                                       ? FKlassen->FieldByName(S("VWK_OMSCHRIJVING"))->AsString()
                                       : QString());
        UpdateControls();
    };
    connect(FViaWeb, &QRadioButton::toggled, this, Guarded([this] { UpdateControls(); }));
    connect(FGewoon, &QRadioButton::toggled, this, Guarded([this] {
                // One click toggles both radio buttons, so this also runs when the button is
                // switched off; hence the test. Ordinary enrolments are fetched with the
                // not-approved filter on, and UpdateControls then locks that box.
                if (FGewoon->isChecked())
                    FNietGoedgekeurd->setChecked(true);
                UpdateControls();
            }));
    connect(FNietGoedgekeurd, &QCheckBox::toggled, this, Guarded([this] { UpdateControls(); }));
    FInstellingen->Open();
    UpdateControls();
}

// The institution to start with: that of the master's current row when the master has an open,
// non-empty dataset with IS_ID, otherwise the user's preferred one.
int TVWOCursistenIngeschrevenViaWebForm::MasterInstelling() const
{
    TDataSource* master = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
    if (master && master->DataSet() && master->DataSet()->Active() && !master->DataSet()->IsEmpty())
        return master->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
    return Adminprefs::VoorkeurInstelling();
}

void TVWOCursistenIngeschrevenViaWebForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // The institution goes first, so KiesInstelling reads the classes from the date then standing
    // in FVan, or from the work date if that box is empty. The period is set to the whole school
    // year after that.
    FInstelling->SetLookupID(MasterInstelling());
    FVan->SetDate(SchooljaarStart());
    FTot->SetDate(SchooljaarEindeExt());
}

void TVWOCursistenIngeschrevenViaWebForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FKlasFilter->setChecked(false);
    // Set by hand because toggled does not fire when the box was already unchecked, as on the
    // first show.
    FKlas->setEnabled(false);
}

void TVWOCursistenIngeschrevenViaWebForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Saves the remembered dates instead of the boxes, which are empty while the date filter is
    // off. Dates are stored as whole day numbers, with 0 for no date.
    ini.WriteInteger(section, S("DatumVan"),
                     FBeginDatum.isValid() ? int(std::lround(Sysutils::QDateToDateTime(FBeginDatum))) : 0);
    ini.WriteInteger(section, S("DatumTot"),
                     FEindDatum.isValid() ? int(std::lround(Sysutils::QDateToDateTime(FEindDatum))) : 0);
    ini.WriteInteger(section, S("Instelling"), FInstellingID);
}

void TVWOCursistenIngeschrevenViaWebForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads below, which look in the form's own section.
    MoveOldSettings(ini, S("Settings"), section, {S("DatumVan"), S("DatumTot"), S("Instelling")});
    const int tot = ini.ReadInteger(section, S("DatumTot"), 0);
    // A stored end date marks that settings exist; the begin date may be 0 and then leaves its box
    // empty. The dates are restored before the institution, so that KiesInstelling reads the
    // classes from the restored begin date.
    if (tot != 0) {
        const int van = ini.ReadInteger(section, S("DatumVan"), 0);
        FVan->SetDate(van != 0 ? Sysutils::DateTimeToQDateTime(van).date() : QDate());
        FTot->SetDate(Sysutils::DateTimeToQDateTime(tot).date());
        FInstelling->SetLookupID(ini.ReadInteger(section, S("Instelling"), -1));
    } else {
        // Without settings the period ends on the work date, not at the extended end of the school
        // year as in DoSetMasterBrowser. A work date of 10 March 2025 gives 1 September 2024 to 10
        // March 2025.
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        FTot->SetDate(werkdatum);
        FVan->SetDate(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        FInstelling->SetLookupID(MasterInstelling());
    }
}

void TVWOCursistenIngeschrevenViaWebForm::KiesInstelling(int id)
{
    // Set before Leegmaken, because that already updates the controls from it. The old list has to
    // go: its rows carry the IS_ID of the previous institution.
    FInstellingID = id;
    Leegmaken();
    FKlasFilter->setEnabled(id > 0);
    FKlas->setEnabled(id > 0 && FKlasFilter->isChecked());
    FKlassen->Close();
    FKlassen->ParamByName(S("is_id"))->SetValue(id);
    FKlassen->ParamByName(S("begindatum"))
        ->SetValue(FVan->Date().isValid() ? FVan->Date() : Adminprefs::WerkDatum().date());
    // An end date this far off leaves the class list without a practical upper limit.
    FKlassen->ParamByName(S("einddatum"))->SetValue(QDate(2999, 8, 31));
    FKlassen->Open();
    UpdateControls();
}

void TVWOCursistenIngeschrevenViaWebForm::DatumGewijzigd(TQumoDBDateEdit* box)
{
    // A box emptied (the date filter switched off) is no new value.
    if (!box->Date().isValid()) {
        UpdateControls();
        return;
    }
    // Both dates are taken over whichever box changed, so when two boxes are filled in turn the
    // second call completes the pair.
    FBeginDatum = FVan->Date();
    FEindDatum = FTot->Date();
    // A loaded list no longer matches the new period. The boxes are locked while a list is loaded,
    // so this serves dates set from code, as in DoSetMasterBrowser and when settings are restored.
    if (FGeladen)
        Leegmaken();
    UpdateControls();
}

void TVWOCursistenIngeschrevenViaWebForm::UpdateControls()
{
    // Events can arrive while the constructor is still building. FGoedkeuren is the last created
    // of the controls used below, so once it exists the others do too.
    if (!FGoedkeuren)
        return;
    const bool open = FCDS->Active();
    const bool rijen = open && !FCDS->IsEmpty();
    // Free to choose for web enrolments alone; for ordinary ones it stays ticked and locked.
    FNietGoedgekeurd->setEnabled(FViaWeb->isChecked() && !FGeladen);
    const bool soort = FViaWeb->isChecked() || FGewoon->isChecked();
    const bool klas = !FKlasFilter->isChecked() || FKlas->GetLookupID() > 0;
    // With the date filter on, one valid date is enough for this test; with it off, no date is
    // asked.
    const bool datum = !FDatum->isChecked() || FVan->Date().isValid() || FTot->Date().isValid();
    const bool begin = FBeginDatum.isValid() && Sysutils::QDateToDateTime(FBeginDatum) > 0;
    // While a list is loaded this button clears it, so it must stay enabled whatever the choices
    // are. Otherwise each condition for a fetch has to hold.
    FOphalen->setEnabled(FGeladen || (FInstellingID > 0 && begin && soort && klas && datum));
    // Enter fetches when no list is open, but does not clear one that is.
    FOphalen->setDefault(!open);
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
    // Goedkeuren puts bit 16 back on changed rows without a tick. That fits a list fetched for
    // lines that still carry the bit, so the button is off for a list that may hold approved ones.
    FGoedkeuren->setEnabled(rijen && FNietGoedgekeurd->isChecked());
}

void TVWOCursistenIngeschrevenViaWebForm::OphalenClick()
{
    if (FGeladen)
        Leegmaken();
    else
        Ophalen();
}

void TVWOCursistenIngeschrevenViaWebForm::Ophalen()
{
    FCDS->Close();
    // A choice that is off is sent as 0 here and for VlagNietMelden, and as -1 for the class.
    FCDS->ParamByName(S("VlagWebinschrijving"))->SetValue(FViaWeb->isChecked() ? cWebinschrijving : 0);
    FCDS->ParamByName(S("VlagNietMelden"))->SetValue(FNietGoedgekeurd->isChecked() ? cNietGoedgekeurd : 0);
    const bool datum = FDatum->isChecked();
    // With the date filter off the query still gets a period: the school year of the work date up
    // to its extended end.
    FCDS->ParamByName(S("BEGINDATUM"))->SetValue(datum ? FVan->Date() : SchooljaarStart());
    FCDS->ParamByName(S("EINDDATUM"))->SetValue(datum ? FTot->Date() : SchooljaarEindeExt());
    FCDS->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
    FCDS->ParamByName(S("VWK_ID"))->SetValue(FKlasFilter->isChecked() ? int(FKlas->GetLookupID()) : -1);
    // Puts the screen in the loaded state; ToonOphalen is its counterpart. FInstelling lies
    // outside both locked groups, so another institution can still be chosen and then clears the
    // list.
    const auto vergrendel = [this] {
        FGeladen = true;
        FOphalen->setText(S(cLeegmaken));
        FFilter->setEnabled(false);
        FSoort->setEnabled(false);
        UpdateControls();
    };
    try {
        FCDS->Open();
    } catch (...) {
        // A failed fetch locks the screen as well, so the user has to clear before trying again.
        // The row buttons stay off because the dataset is not active.
        vergrendel();
        throw;
    }
    vergrendel();
}

void TVWOCursistenIngeschrevenViaWebForm::Leegmaken()
{
    FCDS->Close();
    // A filter left on from the previous list would hide rows of the next one.
    FCDS->SetFiltered(false);
    // Reset before ToonOphalen, whose UpdateControls reads it. The update fired by closing the
    // dataset above may still have seen true.
    FGeladen = false;
    ToonOphalen();
}

void TVWOCursistenIngeschrevenViaWebForm::ToonOphalen()
{
    FOphalen->setText(S(cOphalen));
    FFilter->setEnabled(true);
    FSoort->setEnabled(true);
    UpdateControls();
}

void TVWOCursistenIngeschrevenViaWebForm::Selecteer(bool selected)
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    FCDS->SetSelectedField(S(cSelectie), selected);
    UpdateControls();
}

void TVWOCursistenIngeschrevenViaWebForm::Goedkeuren()
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    // 1. Every row, filtered out or not; the changes stay on the client.
    const bool gefilterd = FCDS->Filtered();
    // Ticked rows hidden by a filter are approved too, which is why the question below mentions
    // the filter. The old filter state returns before the question, so the user answers with the
    // same view.
    FCDS->SetFiltered(false);
    FCDS->SetAutoCommit(false);
    // 2. Ticked rows lose bit 16; the others lose what they had pending.
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        // VL_FLAGS and the tick are no part of the index on name and first name, so posting does
        // not move a row during the loop.
        TField* flags = FCDS->FieldByName(S("VL_FLAGS"));
        const bool aangevinkt = FCDS->FieldByName(S(cSelectie))->AsString() == S("+");
        if (!aangevinkt) {
            // Such a row was ticked in an earlier round whose question was answered with No, and
            // unticked since. Its bit is still cleared on the client and would be sent along:
            // flags 20 had become 4 and go back to 20 here.
            if (FCDS->UpdateStatus() == TUpdateStatus::usModified && (flags->AsInteger() & cNietGoedgekeurd) == 0) {
                FCDS->Edit();
                flags->SetAsInteger(flags->AsInteger() | cNietGoedgekeurd);
                FCDS->Post();
            }
            continue;
        }
        FCDS->Edit();
        // Clears this one bit and keeps the others, so flags 20 become 4. A row cleared in an
        // earlier round stays the same.
        flags->SetAsInteger(flags->AsInteger() & ~cNietGoedgekeurd);
        FCDS->Post();
    }
    // 3.
    FCDS->SetFiltered(gefilterd);
    // 4.
    const int aantal = FCDS->ChangeCount();
    // Nothing changed on the client, so there is nothing to ask or send.
    if (aantal == 0)
        return;
    if (aantal > 1) {
        const QString vraag = (gefilterd ? S("U heeft gegevens weggefilterd uit dit overzicht.\r\n") : QString())
                              + Sysutils::Format(S("U staat op het punt om %s inschrijvingen goed te keuren.\r\nBent U zeker?"),
                                                 {QString::number(aantal)});
        // Answering No sends nothing, but the cleared bits stay pending on the client; the next
        // round starts from them.
        if (Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}, 0) != mrYes)
            return;
    }
    // 5.
    {
        // The block ends the wait cursor before the list is fetched again. That fetch uses the
        // same choices, as the filters have been locked since the last one.
        TCursorGuard wacht(crHourGlass);
        FCDS->ApplyUpdates(0);
        FCDS->SetFiltered(false);
    }
    // 6.
    Ophalen();
}

void TVWOCursistenIngeschrevenViaWebForm::DoOnGetPrintParams(QStringList& params)
{
    // The dates go as the text in the boxes, so both are empty when the date filter is off.
    params << S("IS_ID=%1").arg(FInstellingID) << S("vanafdatum=") + FVan->text() << S("totdatum=") + FTot->text()
           << S("Vlag=%1").arg(FNietGoedgekeurd->isChecked() ? cNietGoedgekeurd : 0);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOCursistenIngeschrevenViaWebForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Called before the print manager is requested. If there is still none, the name from the base
    // class is used without looking for the shipped layout.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/participants/reports")) : fileName;
}
