/*
 * Lets a user sign the verification rows of a pupil selection for October or February, remove a
 * signature, and change the financing or a course exemption. The chosen moment is turned into four
 * field names by CheckVerificatieFields, and signing, removing and the state of the actions all go
 * through those names, so they must be renewed before anything else when the moment changes. Edits
 * to the selection run inside ZonderLoopbanen, which keeps the course list closed meanwhile. The
 * columns with the signature, its user and the reason are calculated from the stored fields. An
 * institution list that links to the screen and a settings page complete it.
 */
#include "Frmdkoleerlingverificatie.h"

#include "Colorbutton.h"
#include "Dkonaamsortering.h"
#include "Dkoverificatieregels.h"
#include "Dlgeditfin.h"
#include "Dlgeditvrijstelling.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectieProvider = "DSPDKOVerificatieLeerlingen";
constexpr auto cCodeProvider = "ParmDropDown";
constexpr auto cStandaardReden = "00";

// Fills in the moment number: "DKV_VERIFICATIEOP%1" with 2 becomes DKV_VERIFICATIEOP2.
QString Veld(const char* naam, int moment)
{
    return S(naam).arg(moment);
}

} // namespace

// Wires the data sets first, then the moment buttons and actions, and only then checks a moment,
// because its toggle handler uses all of them.
TDKOLeerlingVerificatieForm::TDKOLeerlingVerificatieForm(QWidget* parent)
    : TDKOLoopbaanSelectieBaseForm(parent, TDKOLoopbaanLijstDef{false, true, true})
{
    SetCaption(S("DKO leerling verificatie"));
    SetTabCaption(S("Verificatie"));
    SetDefaultBrowserForm(S("TDKOBrowseVerificatieInstellingenForm"));
    // Rows can be signed and unsigned here, but not deleted.
    OnCanDelete = [](TQumoDBForm&) { return false; };

    CDSSelectie->SetProvName(S(cSelectieProvider));
    CDSSelectie->SetIDField(S("DKV_ID"));
    for (const char* naam : {"Verified1", "Verified2"})
        CDSSelectie->AddCalcField(S(naam), TFieldType::ftString, 1);
    for (const char* naam : {"Verificatiedoor1", "Verificatiedoor2"})
        CDSSelectie->AddCalcField(S(naam), TFieldType::ftString, 30);
    for (const char* naam : {"Redenwijziging1", "Redenwijziging2"})
        CDSSelectie->AddCalcField(S(naam), TFieldType::ftString, 10);
    // After the base's age, ids and group text.
    const auto basis = CDSSelectie->OnCalcFields;
    // Assigning a handler replaces the one the base had set, so that one is copied beforehand and
    // called first.
    CDSSelectie->OnCalcFields = [this, basis](TDataSet& dataSet) {
        if (basis)
            basis(dataSet);
        CalcVerificatie(dataSet);
    };
    CDSSelectie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"Financierbaarheid", "Financierbaarheid"},
                                  {"DKV_GESLAAGD", "Geslaagd"},
                                  {"LL_COUNTKASTDOCDKV", "Aantal documenten kast verificatie"},
                                  {"LL_LEEFTIJD", "Leeftijd op 31/12"},
                                  {"AGOmschrijving", "Adm. groep"},
                                  {"Verified1", "Geverifieerd oktober"},
                                  {"Verificatiedoor1", "Verificatie door (oktober)"},
                                  {"Redenwijziging1", "Reden wijziging (oktober)"},
                                  {"Verified2", "Geverifieerd februari"},
                                  {"Verificatiedoor2", "Verificatie door (februari)"},
                                  {"Redenwijziging2", "Reden wijziging (februari)"}});
        dataSet.HideFields({"J_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID", "DIU_ID", "DKV_ID",
                            "DKV_INUIT_FK", "DKV_ADMGROEP_FK", "AG_DKODOMEIN_FKP", "DKV_FINANCIERBAARHEID_FKP",
                            "DKV_TOELATINGSVOORWAARDE_FKP", "DKV_FLAGS", "DKV_VERIFICATIEDOOR1",
                            "DKV_VERIFICATIEDOOR2", "DKV_REDENWIJZIGING1_FKP", "DKV_REDENWIJZIGING2_FKP",
                            "VERIFICATIEGEBRUIKER1", "VERIFICATIEGEBRUIKER2", "SC_ID", "IS_ID"});
    };
    // A signature belongs to one row, so the actions are set again whenever the current row
    // changes.
    CDSSelectie->AfterScroll = [this](TDataSet&) { UpdateVerificatieActions(); };

    // The three code lists share one provider and differ in P_TYPE. Each is opened at first use:
    // the reasons with the data, the other two by their dialogs.
    FRedenen = Basescreens::NewReadOnlyDataSet(*this, S(cCodeProvider), S("CDSDKVRW"));
    FRedenen->ParamByName(S("P_TYPE"))->SetAsString(S("DKVRW"));
    FDSRedenen = CreateDataSource(FRedenen);
    FFinancierbaarheden = Basescreens::NewReadOnlyDataSet(*this, S(cCodeProvider), S("CDSFinancierbaarheid"));
    FFinancierbaarheden->ParamByName(S("P_TYPE"))->SetAsString(S("FIND"));
    FDSFinancierbaarheden = CreateDataSource(FFinancierbaarheden);
    FVrijstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cCodeProvider), S("CDSVrijstelling"));
    FVrijstellingen->ParamByName(S("P_TYPE"))->SetAsString(S("DKVV"));
    FDSVrijstellingen = CreateDataSource(FVrijstellingen);


    // --- the result page: moment, actions, course list
    auto* momentBox = Named<QGroupBox>(S("RGVerificatieMoment"), S("Verificatie van"), TSResultaat);
    FMoment = new QButtonGroup(this);
    auto* momentLayout = new QHBoxLayout(momentBox);
    const char* const momenten[] = {"Oktober", "Februari"};
    for (int i = 0; i < 2; ++i) {
        // The button ids are 0 for October and 1 for February, while the field names count the
        // moments as 1 and 2.
        auto* rb = Named<QRadioButton>(S("RB%1").arg(S(momenten[i])), S(momenten[i]), momentBox);
        FMoment->addButton(rb, i);
        momentLayout->addWidget(rb);
    }
    momentLayout->addStretch(1);
    // A switch toggles two buttons, one off and one on; acting only on the one going on avoids
    // doing the work twice. The field names are renewed before the actions are updated, because
    // that update reads FVerified.
    connect(FMoment, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            RunUserAction([this] {
                CheckVerificatieFields();
                if (CDSSelectie->Active())
                    CDSSelectie->Refresh();
                UpdateVerificatieActions();
            });
    });

    using Basescreens::NewAction;
    // Signs with the default reason; -1 leaves the financing as it is.
    FAAGVerificatie = NewAction(this, S("LL:  AG geverifiëerd"), S("AAGVerificatie"), [this] {
        VerifieerAG(StandaardRedenID(), -1);
    });
    FAAllesVerificatie = NewAction(this, S("Alle LL AG geverifiëerd"), S("AAllesVerificatie"), [this] { AlleVerifieren(); });
    FAVerwijderParaf = NewAction(this, S("LL: Paraf vewijderen"), S("AVerwijderParaf"), [this] { VerwijderParaf(); });
    FAVeranderen = NewAction(this, S("LL: Fin &Veranderen"), S("AVeranderen"), [this] { Veranderen(); });
    FAWijzigVrijstelling = NewAction(this, S("V&rijstelling wijzigen"), S("AWijzigVrijstelling"),
                                     [this] { WijzigVrijstelling(); });
    auto* tools = Named<QToolBar>(S("TBVerificatie"), TSResultaat);
    tools->addAction(FAAGVerificatie);
    tools->addAction(FAAllesVerificatie);
    tools->addAction(FAVerwijderParaf);
    tools->addAction(FAVeranderen);
    tools->addAction(FAWijzigVrijstelling);
    // Both go in at position 0, so the moment box inserted last ends up above the toolbar.
    ResultaatLayout->insertWidget(0, tools);
    ResultaatLayout->insertWidget(0, momentBox);

    DBGSelectie->OnGetSortField = Dkonaamsortering::NaamSortering;

    const QList<std::pair<const char*, const char*>> links = {{"Fiche", "TDKOLeerlingFicheForm"},
                                                              {"Adres", "TLeerlingAdresForm"},
                                                              {"Inschrijvingen", "TDKOInuitForm"},
                                                              {"Betalingen", "TDKOBetalingForm"},
                                                              {"Cursussen", "TDKOLeerlingCursussenForm"},
                                                              {"Kastdocumenten", "TDKOLeerlingKastDocVerificatieForm"}};
    for (const auto& [naam, klasse] : links)
        AddFormLink(S(naam), S(naam), S(klasse), QLatin1String(naam) == QLatin1String("Fiche"));

    // The moment of the work date.
    FMoment->button(Dkoverificatieregels::MomentVoor(Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar()))
        ->setChecked(true);
    // FVerified must have its name before UpdateVerificatieActions below looks the field up.
    CheckVerificatieFields();
    SetLoopbaanFilter(1);
    SetupForm();
    UpdateVerificatieActions();
}

// --- the base's operations

int TDKOLeerlingVerificatieForm::MomentIndex() const
{
    return FMoment->checkedId();
}

// As long as there are no moment buttons, October (0) counts as the moment.
QDate TDKOLeerlingVerificatieForm::GetWerkdatum()
{
    return Dkoverificatieregels::Werkdatum(FMoment ? MomentIndex() : 0, Adminprefs::WerkJaar());
}

int TDKOLeerlingVerificatieForm::GetUniek()
{
    return 2;
}

// SetupForm gives this check box the text "Toevoegen aan bestaande selectie", so ticked means keep
// the rows; hence the negation.
bool TDKOLeerlingVerificatieForm::GetClearData()
{
    return !CBClearData->isChecked();
}

QDate TDKOLeerlingVerificatieForm::GetGeboorteDatum()
{
    return CDSSelectie->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
}

int TDKOLeerlingVerificatieForm::GetAGID()
{
    return CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->AsInteger();
}

// The captions and visibility are set at every call, the look-up handlers only once. Without
// FSetup, a second call would wrap the handlers around themselves.
void TDKOLeerlingVerificatieForm::SetupForm()
{
    CBClearData->setText(S("Toevoegen aan bestaande selectie"));
    BLeegmaken->setVisible(false);
    CBLLUniek->setVisible(false);
    if (FSetup)
        return;
    FSetup = true;
    // The discount code follows the domain: none without a domain.
    auto* domein = findChild<TQumoLookupEdit*>(S("EDomein"));
    auto* korting = findChild<TQumoLookupEdit*>(S("EKortingscode"));
    if (!domein || !korting)
        return;
    const auto basis = domein->OnChange;
    const auto volg = [domein, korting] {
        // Without a domain the discount code is emptied and disabled. With one it is enabled only
        // if its own list is open.
        const bool gekozen = domein->GetLookupID() >= 0;
        if (!gekozen)
            korting->SetLookupID(-1);
        korting->setEnabled(gekozen && korting->LookupDataSet() && korting->LookupDataSet()->Active());
    };
    // The discount code is brought in line before the base's handler runs, so that handler already
    // finds it emptied when the domain is gone. For the institution below the order is the
    // reverse.
    domein->OnChange = [basis, volg] {
        volg();
        if (basis)
            basis();
    };
    // Choosing the institution opens and enables the look-ups again.
    const auto instelling = EInstelling->OnChange;
    EInstelling->OnChange = [instelling, volg] {
        if (instelling)
            instelling();
        volg();
    };
    // Sets the starting state, before any look-up has changed.
    volg();
}

void TDKOLeerlingVerificatieForm::RegisterFormLinks()
{
    for (const char* klasse : {"TDKOLeerlingFicheForm", "TLeerlingAdresForm", "TDKOInuitForm", "TDKOBetalingForm",
                               "TDKOLeerlingCursussenForm"})
        RegisteredFormlinks().RegisterFormlink(S(klasse), true);
    RegisteredFormlinks().RegisterFormlink(S("TDKOLeerlingKastDocVerificatieForm"), false);
}

void TDKOLeerlingVerificatieForm::SetBitmaps()
{
    TDKOLeerlingSelectieBaseForm::SetBitmaps();
    FAAGVerificatie->setIcon(Basescreens::AdminIcon(abmCheck));
    FAAllesVerificatie->setIcon(Basescreens::AdminIcon(abmChecks));
    FAVerwijderParaf->setIcon(Basescreens::AdminIcon(abmDelete));
    FAVeranderen->setIcon(Basescreens::AdminIcon(abmChange));
    FAWijzigVrijstelling->setIcon(Basescreens::AdminIcon(abmEdit));
}

// The reasons are opened before the selection, because CalcVerificatie looks up their codes and
// leaves the column empty while that list is closed.
void TDKOLeerlingVerificatieForm::Opendata()
{
    if (!FRedenen->Active())
        FRedenen->Open();
    TDKOLeerlingSelectieBaseForm::Opendata();
    OpenLoopbanen();
    CheckVerificatieFields();
    UpdateVerificatieActions();
}

void TDKOLeerlingVerificatieForm::ShowData()
{
    TDKOLeerlingSelectieBaseForm::ShowData();
    ZetDomeinen(GetISFlags());
}

// --- the moment and the calculated fields

void TDKOLeerlingVerificatieForm::CheckVerificatieFields()
{
    // For February n is 2, and FOP, FDOOR, FREDENWIJZIGING and FVerified all point to the fields
    // of the second moment. The four must change together, or a signature would be spread over two
    // moments.
    const int n = MomentNummer();
    FOP = Veld("DKV_VERIFICATIEOP%1", n);
    FDOOR = Veld("DKV_VERIFICATIEDOOR%1", n);
    FREDENWIJZIGING = Veld("DKV_REDENWIJZIGING%1_FKP", n);
    FVerified = Veld("Verified%1", n);
}

// Fills the columns of both moments, whichever is chosen. A row counts as signed when the time of
// verification is filled in: "+", otherwise "-". UpdateVerificatieActions compares with exactly
// these two texts.
void TDKOLeerlingVerificatieForm::CalcVerificatie(TDataSet& dataSet)
{
    for (int n = 1; n <= 2; ++n) {
        const bool getekend = !dataSet.FieldByName(Veld("DKV_VERIFICATIEOP%1", n))->IsNull();
        dataSet.FieldByName(Veld("Verified%1", n))->SetAsString(getekend ? S("+") : S("-"));
        QString door;
        // The name is the connection's own user name if the stored id is that of the current user,
        // else the name from the server, else the bare id. An unsigned moment shows none.
        if (getekend) {
            const QString id = dataSet.FieldByName(Veld("DKV_VERIFICATIEDOOR%1", n))->AsString();
            const QString naam = dataSet.FieldByName(Veld("VERIFICATIEGEBRUIKER%1", n))->AsString();
            // A signature of this session shows its user before the server names it.
            door = id == QString::number(GetUID()) && GetConnection() ? GetConnection()->UserName()
                                                                       : (naam.isEmpty() ? id : naam);
        }
        dataSet.FieldByName(Veld("Verificatiedoor%1", n))->SetAsString(door);
        QString reden;
        // Does not depend on the signature: a reason also shows on an unsigned row. It stays empty
        // if there is no reason, the list is closed or the id is not in it.
        const QVariant redenID = dataSet.FieldByName(Veld("DKV_REDENWIJZIGING%1_FKP", n))->Value();
        if (!redenID.isNull() && FRedenen->Active()) {
            const QVariant code = FRedenen->Lookup(S("P_ID"), redenID, S("P_CODE"));
            if (!code.isNull())
                reden = code.toString();
        }
        dataSet.FieldByName(Veld("Redenwijziging%1", n))->SetAsString(reden);
    }
}

// --- signing

int TDKOLeerlingVerificatieForm::StandaardRedenID()
{
    // Opens the list if need be and finds the id of code "00". The result is -1 if that code is
    // missing, which is why callers test for an id above 0.
    if (!FRedenen->Active())
        FRedenen->Open();
    const QVariant id = FRedenen->Lookup(S("P_CODE"), S(cStandaardReden), S("P_ID"));
    return id.isNull() ? -1 : id.toInt();
}

// Runs an action with the course list closed and opens it again only if it was open before. That
// also happens when the action raises, after which the exception goes on to the caller.
void TDKOLeerlingVerificatieForm::ZonderLoopbanen(const std::function<void()>& action)
{
    const bool open = CDSLoopbanen()->Active();
    CDSLoopbanen()->Close();
    try {
        action();
    } catch (...) {
        if (open)
            CDSLoopbanen()->Open();
        throw;
    }
    if (open)
        CDSLoopbanen()->Open();
}

// Signs the current row for the chosen moment. A finID above 0 also replaces the financing, any
// other value leaves it; a redenID of 0 or less empties the reason.
void TDKOLeerlingVerificatieForm::VerifieerAG(int redenID, int finID)
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    ZonderLoopbanen([&] {
        CDSSelectie->Edit();
        if (finID > 0)
            CDSSelectie->FieldByName(S("DKV_FINANCIERBAARHEID_FKP"))->SetAsInteger(finID);
        if (redenID > 0)
            CDSSelectie->FieldByName(FREDENWIJZIGING)->SetAsInteger(redenID);
        else
            CDSSelectie->FieldByName(FREDENWIJZIGING)->Clear();
        // Stored as text, the form in which CalcVerificatie compares it with the current user.
        CDSSelectie->FieldByName(FDOOR)->SetAsString(QString::number(GetUID()));
        // This is the field that makes the row count as signed.
        CDSSelectie->FieldByName(FOP)->SetValue(QDateTime::currentDateTime());
        CDSSelectie->Post();
    });
    UpdateVerificatieActions();
}

// Walks through the selection and signs row by row with one default reason, looked up beforehand.
// The controls are off during the walk, and both on success and on an exception the cursor returns
// to the row where the user was, found by J_ID.
void TDKOLeerlingVerificatieForm::AlleVerifieren()
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    const QVariant huidig = CDSSelectie->FieldByName(S("J_ID"))->Value();
    const int reden = StandaardRedenID();
    CDSSelectie->DisableControls();
    try {
        for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next())
            VerifieerAG(reden, -1);
    } catch (...) {
        CDSSelectie->Locate(S("J_ID"), huidig);
        CDSSelectie->EnableControls();
        throw;
    }
    CDSSelectie->Locate(S("J_ID"), huidig);
    CDSSelectie->EnableControls();
    UpdateVerificatieActions();
}

// Undoes the signature of the current row for the chosen moment. Emptying the time turns the row
// back to "-", so that it can be signed again.
void TDKOLeerlingVerificatieForm::VerwijderParaf()
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    ZonderLoopbanen([this] {
        CDSSelectie->Edit();
        const int reden = StandaardRedenID();
        // The reason goes back to the default and is not emptied; if code "00" is missing, the
        // present reason stays.
        if (reden > 0)
            CDSSelectie->FieldByName(FREDENWIJZIGING)->SetAsInteger(reden);
        CDSSelectie->FieldByName(FDOOR)->Clear();
        CDSSelectie->FieldByName(FOP)->Clear();
        CDSSelectie->Post();
    });
    UpdateVerificatieActions();
}

// Opens the financing dialog for the pupil of the current row and reads the selection again if the
// dialog changed one of its rows.
void TDKOLeerlingVerificatieForm::Veranderen()
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    const auto veld = [this](const char* naam) { return CDSSelectie->FieldByName(S(naam)); };
    TEditFinForm dialoog(this);
    // StandaardRedenID also opens the list of reasons if it was closed. With the financing list
    // opened below, both look-ups hold their rows before the dialog appears.
    dialoog.Init(GetConnection(), veld("DKV_ID")->AsInteger(), veld("AG_DKODOMEIN_FKP")->AsInteger(),
                 veld("DKV_INUIT_FK")->AsInteger(), GetUID(), StandaardRedenID(), veld("LL_NAAM")->AsString(),
                 veld("LL_VOORNAAM")->AsString(), veld("IU_STAMBOEKNUMMER")->AsString(),
                 QString::number(MomentNummer()), FDSFinancierbaarheden, FDSRedenen);
    if (!FFinancierbaarheden->Active())
        FFinancierbaarheden->Open();
    Qumodlg::CenterOnScreen(dialoog);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The DKV_ID values the dialog reports as changed; an empty list means there is nothing to
    // read again.
    const QList<int>& gewijzigd = dialoog.GewijzigdeIDs();
    if (gewijzigd.isEmpty())
        return;
    // Read again when a row of the selection changed.
    bool raakt = false;
    const QVariant huidig = veld("J_ID")->Value();
    CDSSelectie->DisableControls();
    // Stops at the first hit: with 41 and 57 changed and 57 in the third row, the rest is not
    // visited. The walk moves the cursor, so the row is found again by J_ID afterwards.
    for (CDSSelectie->First(); !CDSSelectie->Eof() && !raakt; CDSSelectie->Next())
        raakt = gewijzigd.contains(veld("DKV_ID")->AsInteger());
    CDSSelectie->Locate(S("J_ID"), huidig);
    CDSSelectie->EnableControls();
    if (!raakt)
        return;
    ZonderLoopbanen([&] {
        CDSSelectie->Refresh();
        // Puts the cursor back on the user's row after the rows have been read again.
        CDSSelectie->Locate(S("J_ID"), huidig);
    });
    UpdateVerificatieActions();
}

// Works on the current row of the course list, not on that of the selection, and does nothing when
// that list is closed or empty.
void TDKOLeerlingVerificatieForm::WijzigVrijstelling()
{
    if (!CDSLoopbanen()->Active() || CDSLoopbanen()->IsEmpty())
        return;
    if (!FVrijstellingen->Active())
        FVrijstellingen->Open();
    TEditVrijstellingForm dialoog(this);
    dialoog.Init(FDSVrijstellingen, GetConnection(), CDSLoopbanen()->FieldByName(S("IU_ID"))->AsInteger(),
                 CDSLoopbanen()->FieldByName(S("DKB_VRIJSTELLING"))->AsString());
    Qumodlg::CenterOnScreen(dialoog);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    CDSLoopbanen()->Edit();
    const qint64 nieuw = dialoog.GetNieuweVrijstelling();
    // A negative value means no exemption and empties the field; 0 would be stored as an id.
    if (nieuw >= 0)
        CDSLoopbanen()->FieldByName(S("DKB_VRIJSTELLING_FKP"))->SetAsInteger(int(nieuw));
    else
        CDSLoopbanen()->FieldByName(S("DKB_VRIJSTELLING_FKP"))->Clear();
    const QString reden = dialoog.GetReden();
    // An empty reason is stored as null, not as an empty text.
    if (reden.isEmpty())
        CDSLoopbanen()->FieldByName(S("DKB_REDEN"))->Clear();
    else
        CDSLoopbanen()->FieldByName(S("DKB_REDEN"))->SetAsString(reden);
    CDSLoopbanen()->Post();
    // Only the key of the exemption was written above; the text column DKB_VRIJSTELLING comes with
    // the refresh. The id is kept to return to the same course afterwards.
    const QVariant huidig = CDSLoopbanen()->FieldByName(S("DKB_ID"))->Value();
    CDSLoopbanen()->Refresh();
    CDSLoopbanen()->Locate(S("DKB_ID"), huidig);
}

// --- the course list

// --- the course list

void TDKOLeerlingVerificatieForm::LoopbaanKolommen(TDataSet& dataSet)
{
    // KL_OMSCHRIJVING gets a caption but is not among the fields made visible below, so its
    // visibility stays as it was.
    dataSet.SetDisplayLabels({{"DKB_VAN", "Van"},
                              {"DKB_TOT", "Tot"},
                              {"IV_CODE", "Vak"},
                              {"IV_Naamgebruiker", "Vak omschrijving"},
                              {"KL_CODE", "Klas"},
                              {"KL_OMSCHRIJVING", "Klas omschrijving"},
                              {"DKB_Leerkracht", "Leerkracht"},
                              {"DKB_VRIJSTELLING", "Vrijstelling"},
                              {"DKB_REDEN", "Reden"},
                              {"DKB_SCORE", "Score"},
                              {"DKB_PUNTLERAAR", "Punten leraar"},
                              {"DKB_PUNTJURY", "Punten jury"},
                              {"AGOmschrijving", "Adm. groep"}});
    // FieldByName expects each of these fields to exist, the two Verified columns included, so a
    // name added here must also be in the course list.
    for (const char* naam : {"DKB_VAN", "DKB_TOT", "IV_CODE", "IV_Naamgebruiker", "KL_CODE", "DKB_Leerkracht",
                             "DKB_VRIJSTELLING", "DKB_REDEN", "DKB_SCORE", "DKB_PUNTLERAAR", "DKB_PUNTJURY",
                             "AGOmschrijving", "Verified1", "Verified2"})
        dataSet.FieldByName(S(naam))->SetVisible(true);
}

// The exemption action depends on whether the course list has rows, so a change there has to reach
// the actions too.
void TDKOLeerlingVerificatieForm::LoopbanenGewijzigd()
{
    UpdateVerificatieActions();
}

void TDKOLeerlingVerificatieForm::UpdateVerificatieActions()
{
    // AfterScroll is connected before the actions are made, so a call may come while there is
    // nothing to enable yet.
    if (!FAAGVerificatie)
        return;
    const bool rijen = CDSSelectie->Active() && !CDSSelectie->IsEmpty();
    // Without rows the text is empty and matches neither sign. With a row, "-" allows signing and
    // "+" allows removing, so these two actions are never enabled together.
    const QString verified = rijen ? CDSSelectie->FieldByName(FVerified)->AsString() : QString();
    FAAGVerificatie->setEnabled(rijen && verified == S("-"));
    FAVerwijderParaf->setEnabled(rijen && verified == S("+"));
    FAAllesVerificatie->setEnabled(rijen);
    FAVeranderen->setEnabled(rijen);
    // Looks at the course list alone, apart from the state of the selection.
    FAWijzigVrijstelling->setEnabled(CDSLoopbanen()->Active() && !CDSLoopbanen()->IsEmpty());
}

// --- settings

TSettingsFrameClass TDKOLeerlingVerificatieForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVerificatieSettingsFrame>(S("TVerificatieSettingsFrame"));
}

// --- the institution list

TDKOBrowseVerificatieInstellingenForm::TDKOBrowseVerificatieInstellingenForm(QWidget* parent)
    : TDKOBrowseInstellingenForm(parent)
{
    SetCaption(S("DKO Overzicht instellingen verificatie"));
    // Links go by class name, so this text must match the name of the form class. The verification
    // form in turn names this list as its default browser.
    AddFormLink(S("Verificatie"), S("Verificatie"), S("TDKOLeerlingVerificatieForm"), true);
    AddFormLink(S("Gemaakte tellingen"), S("Gemaakte tellingen"), S("TDKOGemaakteTellingenForm"));
    ShowLinkBar();
}

// --- the settings page

TVerificatieSettingsFrame::TVerificatieSettingsFrame(QWidget* parent)
    : TDKOJaarKleurenSettingsFrame(parent, S("TVerificatieSettingsFrame"))
{
}

QString TVerificatieSettingsFrame::GetTabCaption()
{
    return S("DKO Leerling Verificatie");
}
