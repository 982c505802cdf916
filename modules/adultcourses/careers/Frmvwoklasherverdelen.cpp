/*
 * Moves ticked participants from one class of an institution to another by way of a server job.
 * Choosing an institution loads its classes, and those open for enrolment are copied into a second
 * dataset for the destination lookup. One main button serves two steps: it first fetches the
 * participants of the source class, then, once there are rows, places the ticked ones in the
 * destination class. A new institution or source class closes the list and returns the button to
 * fetching. FStil is shared by the bulk changes to keep the change handlers quiet while code, not
 * the user, sets values.
 */
#include "Frmvwoklasherverdelen.h"

#include "Adminprefs.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Vwoklashulpregels.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cCursistenProvider = "DSPSelectVWOCursistInKlas";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
constexpr auto cOphalen = "Cursisten &ophalen";
constexpr auto cPlaatsen = "&In klas plaatsen";
constexpr auto cTick = "IU_SELECTED";
// Bit 11 of VWK_FLAGS: enrolment allowed.
constexpr int cInschrijvenMag = 2048;

const QString cZelfdeKlas = S("De van en naar klas moeten verschillend zijn.\r\nGelieve een andere klas te kiezen.");

// Gives -1 for a field that is absent as well as for one that is null, so a caller for whom -1 is
// no usable number has to clamp it, as InKlasPlaatsen does for AANTAL.
int Geheel(TDataSet& ds, const char* veld)
{
    TField* f = ds.FindField(S(veld));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

bool Gestopt(TDataSet& ds) { return !ds.FieldByName(S("STOPZETTING"))->IsNull(); }

} // namespace

TVWOKlasHerverdelenForm::TVWOKlasHerverdelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal cursisten van klas herverdelen"));
    SetTabCaption(S("Cursisten in klas herverdelen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    // Hangs on AfterOpen so that every reopening of the classes also rebuilds the destination
    // copy; the two lookups then offer classes of the same institution and period.
    FKlassen->AfterOpen = [this](TDataSet&) { MaakDoelKlassen(); };
    // The destinations: a copy of the classes made after each load, showing
    // only the classes open for enrolment.
    FDoelKlassen = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FDoelKlassen->SetName(S("CDSDoelKlassen"));
    // Tests one bit and ignores the rest: flags 2049 (2048 + 1) give 2048 and the class is shown,
    // flags 1 give 0 and it is hidden.
    FDoelKlassen->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = (ds.FieldByName(S("VWK_FLAGS"))->AsInteger() & cInschrijvenMag) != 0;
    };
    FCursisten = CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    FCursisten->SetCheckField(S(cTick));
    FCursisten->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{cTick, "?"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"VL_COUNT", "Aantal curricula"},
                             {"VWI_INSCHRIJVINGOP", "Ingeschreven op"},
                             {"STOPZETTING", "Stopzetting"}});
        ds.HideFields({"IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT"});
        for (const char* veld : {"LL_GEBOORTEDATUM", "VWI_INSCHRIJVINGOP", "STOPZETTING"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // With all other columns read-only, the tick is the one value the user can change in the
        // grid.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName() != QLatin1String(cTick))
                ds.Fields(i)->SetReadOnly(true);
        // Every participant without a stopped career in the class is ticked.
        {
            // The tick's OnChange handler looks at FStil, so filling in the initial ticks does not
            // bring up a message per participant.
            const QScopedValueRollback stil(FStil, true);
            for (ds.First(); !ds.Eof(); ds.Next()) {
                ds.Edit();
                ds.FieldByName(S(cTick))->SetAsString(S(Gestopt(ds) ? "-" : "+"));
                ds.Post();
            }
            ds.First();
        }
        // Reacts to ticking, not to unticking, and just when the user does it; the bulk selections
        // run with FStil set.
        ds.FieldByName(S(cTick))->OnChange = [this](TField& f) {
            if (!FStil && f.AsString() == QLatin1String("+"))
                Aangevinkt(*f.DataSet());
        };
        UpdateControls();
    };
    FCursisten->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FCursisten->AfterPost = [this](TDataSet&) { UpdateControls(); };
    FDSCursisten = CreateDataSource(FCursisten);
    SetMainDataSource(FDSCursisten);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});

    auto* layout = new QVBoxLayout(this);
    auto* boven = new QGridLayout();
    FLUInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FLUInstelling->OnChange = [this] { InstellingGekozen(); };
    FLUVan = Named<TQumoLookupEdit>(S("LUVanKlas"), this);
    FLUVan->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLUVan->OnChange = [this] { VanGekozen(); };
    FLUNaar = Named<TQumoLookupEdit>(S("LUNaarKlas"), this);
    FLUNaar->SetLookupDataSet(FDoelKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLUNaar->OnChange = [this] { NaarGekozen(); };
    using Buddylabel::Label;
    boven->addWidget(Label(S("&Instelling"), FLUInstelling, this), 0, 0);
    boven->addWidget(FLUInstelling, 0, 1);
    boven->addWidget(Label(S("Cursisten uit &Klas"), FLUVan, this), 1, 0);
    boven->addWidget(FLUVan, 1, 1);
    boven->addWidget(Label(S("Plaatsen in K&las"), FLUNaar, this), 2, 0);
    boven->addWidget(FLUNaar, 2, 1);
    layout->addLayout(boven);
    auto* opmerking = new QLabel(S("Indien een cursist reeds participaties had in de oude klas, blijven deze gekoppeld aan "
                                   "de lesmomenten van de oude klas. Je kan deze nog steeds raadplegen via Participaties "
                                   "per cursist. Stopgezette loopbanen worden niet aangepast!   "),
                                 this);
    opmerking->setObjectName(S("LBOpmerking"));
    opmerking->setWordWrap(true);
    layout->addWidget(opmerking);

    FGrid = Named<TQumoDBgrid>(S("GRCursisten"), this);
    FGrid->SetDataSource(FDSCursisten);
    FGrid->SetCheckField(S(cTick));
    layout->addWidget(FGrid, 1);

    auto* knoppen = new QHBoxLayout();
    FBHoofd = Named<QPushButton>(S("BHoofd"), S(cOphalen), this);
    connect(FBHoofd, &QPushButton::clicked, this, Guarded([this] { HoofdActie(); }));
    FBAlles = Named<QPushButton>(S("BAlles"), S("A&lles selecteren"), this);
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(); }));
    FBNiets = Named<QPushButton>(S("BNiets"), S("&Niets selecteren"), this);
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerNiets(); }));
    for (QPushButton* b : {FBHoofd, FBAlles, FBNiets})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    // Sets the starting state: with no class chosen and no list open, all three buttons are
    // disabled.
    UpdateControls();
}

void TVWOKlasHerverdelenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Frmbrowsevwoklashulpschermen::KiesInstellingVanLijst(*FInstellingen, *FLUInstelling, master);
    // If the lookup's OnChange has already handled the new institution, FInstellingID equals the
    // lookup's id and the classes are not loaded a second time.
    if (int(FLUInstelling->GetLookupID()) != FInstellingID)
        InstellingGekozen();
}

bool TVWOKlasHerverdelenForm::LijstOpen() const { return FCursisten->Active(); }

// Drops everything that hangs on the previous institution: the participants, both class choices
// and the destination's start date. FInstellingID has to be set before OpenKlassen, which passes
// it as a parameter.
void TVWOKlasHerverdelenForm::InstellingGekozen()
{
    FInstellingID = int(FLUInstelling->GetLookupID());
    FSCID = FInstellingID > 0 && FInstellingen->Locate(S("IS_ID"), FInstellingID) ? Geheel(*FInstellingen, "SC_ID") : -1;
    FCursisten->Close();
    FVanID = -1;
    FNaarID = -1;
    FNaarVan = QDate();
    OpenKlassen();
    {
        // Clearing the lookups would otherwise run VanGekozen and NaarGekozen; their fields have
        // already been reset above.
        const QScopedValueRollback stil(FStil, true);
        FLUVan->SetLookupID(-1);
        FLUNaar->SetLookupID(-1);
    }
    ZetHoofd(false);
}

// Limits the classes to the school year in which the working date falls, not today's date. Opening
// the dataset fires AfterOpen, which refills the destination classes.
void TVWOKlasHerverdelenForm::OpenKlassen()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FKlassen->Close();
    FKlassen->FetchParams();
    FKlassen->ParamByName(S("IS_ID"))->SetAsInteger(FInstellingID);
    FKlassen->ParamByName(S("BEGINDATUM"))->SetAsDate(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FKlassen->ParamByName(S("EINDDATUM"))->SetAsDate(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
    FKlassen->Open();
}

void TVWOKlasHerverdelenForm::MaakDoelKlassen()
{
    // The filter is off while the full set is loaded and goes on again afterwards, so that the new
    // rows pass through OnFilterRecord.
    FDoelKlassen->SetFiltered(false);
    FDoelKlassen->LoadFromPacket(FKlassen->ToPacket());
    FDoelKlassen->SetFiltered(true);
}

// Two lookups that are both still empty hold the same id, -1; the test on van > 0 lets that pass.
// Source 12 with destination 12 is refused.
void TVWOKlasHerverdelenForm::CheckVerschillend(int van, int naar) const
{
    if (van > 0 && van == naar)
        Qumoutils::RaiseClientError(cZelfdeKlas);
}

// The listed participants belong to the old source class, so the list closes and has to be fetched
// again. The check comes before the assignment, so a refused class does not end up in FVanID.
void TVWOKlasHerverdelenForm::VanGekozen()
{
    if (FStil)
        return;
    const int id = int(FLUVan->GetLookupID());
    CheckVerschillend(id, FNaarID);
    FVanID = id;
    FCursisten->Close();
    ZetHoofd(false);
}

// Leaves the participants and their ticks alone, since they depend on the source class. The start
// date is kept for the message in Aangevinkt and is invalid when no destination is chosen.
void TVWOKlasHerverdelenForm::NaarGekozen()
{
    if (FStil)
        return;
    const int id = int(FLUNaar->GetLookupID());
    CheckVerschillend(FVanID, id);
    FNaarID = id;
    FNaarVan = id > 0 && FDoelKlassen->Locate(S("VWK_ID"), id) ? FDoelKlassen->FieldByName(S("VWK_VAN"))->AsDate()
                                                                : QDate();
    UpdateControls();
}

// Informs and nothing more: the tick stays on. Someone enrolled one day after the start of the
// destination class gets the first message, someone enrolled on the start day itself does not.
// Without a destination that comparison is skipped. Both messages can follow one tick.
void TVWOKlasHerverdelenForm::Aangevinkt(TDataSet& rij)
{
    const QDate ingeschreven = rij.FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate();
    if (FNaarVan.isValid() && ingeschreven.isValid() && ingeschreven > FNaarVan)
        Qumodlg::MessageDlg(S("Deze cursist is ingeschreven na de start van deze cursus, begindatum van de loopbaan is "
                              "inschrijfdatum cursist."),
                            mtInformation, {mbOK});
    if (Gestopt(rij))
        Qumodlg::MessageDlg(S("Deze cursist heeft een stopgezette loopbaan in deze klas, enkel de loopbanen die niet "
                              "stopgezet zijn, worden aangepast."),
                            mtInformation, {mbOK});
}

// Changes the mode and the button's caption together, so that the text matches what HoofdActie
// will do.
void TVWOKlasHerverdelenForm::ZetHoofd(bool plaatsen)
{
    FPlaatsen = plaatsen;
    FBHoofd->setText(S(plaatsen ? cPlaatsen : cOphalen));
    UpdateControls();
}

void TVWOKlasHerverdelenForm::UpdateControls()
{
    // Dataset events also lead here, and they may come before the constructor has made the
    // buttons.
    if (!FBHoofd)
        return;
    const bool rijen = LijstOpen() && !FCursisten->IsEmpty();
    // Fetching needs just a source class. Placing needs rows, at least one tick and a destination;
    // with ticks set but FNaarID at -1 the button stays disabled.
    FBHoofd->setEnabled(FPlaatsen ? rijen && FCursisten->GetCheckedCount() > 0 && FNaarID > 0 : FVanID > 0);
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

void TVWOKlasHerverdelenForm::HoofdActie()
{
    if (FPlaatsen)
        InKlasPlaatsen();
    else
        Ophalen();
}

void TVWOKlasHerverdelenForm::Ophalen()
{
    if (FVanID <= 0)
        Qumoutils::RaiseClientError(S("Kies eerst een klas."));
    FCursisten->Close();
    FCursisten->FetchParams();
    FCursisten->ParamByName(S("VWK_ID"))->SetAsInteger(FVanID);
    FCursisten->Open();
    // An empty class leaves the button on fetching. This call also recomputes the buttons, because
    // AfterOpen did so while the previous mode was still in force.
    ZetHoofd(!FCursisten->IsEmpty());
}

void TVWOKlasHerverdelenForm::SelecteerAlles()
{
    if (!LijstOpen())
        return;
    const QScopedValueRollback stil(FStil, true);
    const QVariant rij = FCursisten->FieldByName(S("IU_ID"))->Value();
    for (FCursisten->First(); !FCursisten->Eof(); FCursisten->Next()) {
        // Stopped participants are passed over but not unticked: one the user ticked by hand keeps
        // the tick.
        if (Gestopt(*FCursisten) || FCursisten->FieldByName(S(cTick))->AsString() == QLatin1String("+"))
            continue;
        FCursisten->Edit();
        FCursisten->FieldByName(S(cTick))->SetAsString(S("+"));
        FCursisten->Post();
    }
    // The loop ends past the last row, so the cursor goes back to the participant the user was on.
    FCursisten->Locate(S("IU_ID"), rij);
    UpdateControls();
}

void TVWOKlasHerverdelenForm::SelecteerNiets()
{
    if (!LijstOpen())
        return;
    const QScopedValueRollback stil(FStil, true);
    FCursisten->ClearChecks();
    UpdateControls();
}

void TVWOKlasHerverdelenForm::InKlasPlaatsen()
{
    if (!LijstOpen())
        return;
    CheckVerschillend(FVanID, FNaarID);
    // A tick just set in the grid may still be in an unposted edit; posting it first makes it
    // count among the checked ids.
    if (FCursisten->State() == dsEdit)
        FCursisten->Post();
    TIDList ids;
    FCursisten->GetChecked(ids, S("IU_ID"));
    if (ids.IsEmpty() || FNaarID <= 0)
        return;
    // The question depends on the number of ticked participants and the destination's maximum and
    // current number. An empty text means there is nothing to ask; any answer but Yes stops before
    // the job runs. A null AANTAL comes back from Geheel as -1 and is counted as 0.
    if (FDoelKlassen->Locate(S("VWK_ID"), FNaarID)) {
        const QString vraag = Vwoklashulpregels::TePlaatsenTekst(ids.Count(), Geheel(*FDoelKlassen, "VWK_MAXLEERLINGEN"),
                                                               qMax(0, Geheel(*FDoelKlassen, "AANTAL")));
        if (!vraag.isEmpty() && Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo, mbCancel}) != mrYes)
            return;
    }
    const QString resultaat = ExecuteJob(JobKlasHerverdelen, -1,
                                         CreateJobData({FInstellingID, FVanID, FNaarID, ids.GetAsString(), 0}));
    // The first letter of the answer, in either case, tells how the job went and is cut off before
    // the rest is shown. "E" ends the placing with an error; "W" shows a warning and then
    // continues to the success message and the refresh. Any other answer counts as success.
    if (resultaat.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        Qumoutils::RaiseServerError(resultaat.mid(1));
    if (resultaat.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        Qumodlg::MessageDlg(resultaat.mid(1), mtWarning, {mbOK});
    Qumodlg::ShowMessage(S("Herverdeling klas is gelukt"));
    {
        const QScopedValueRollback stil(FStil, true);
        FCursisten->ClearChecks();
    }
    // Reads the source class again, so the list shows who is in it after the move; AfterOpen sets
    // fresh ticks, and if nobody is left the button returns to fetching.
    Ophalen();
}
