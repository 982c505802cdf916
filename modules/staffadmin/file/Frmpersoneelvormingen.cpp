/*
 * Builds the trainings screen from three linked data sets: the trainings of one staff member, the
 * details of the current training, and his contracts as a read-only lookup list. Opening the
 * trainings opens the contracts and then the details, so the handlers set in the constructor carry
 * the load from there. Changes to the flag fields run through VormingFlagsChanged and
 * DetailFlagsChanged, which clear dependent values while a row is edited and enable the matching
 * controls. The BeforePost handlers then check what is left before a row is stored. FTab holds the
 * tab in front and decides which data source the record actions use, while three FIn... booleans
 * keep the handlers from re-entering themselves.
 */
#include "file/Frmpersoneelvormingen.h"

#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cVormingenProvider = "DSPPersoneelVormingen";
constexpr auto cDetailsProvider = "DSPPersVormingenDetails";
constexpr auto cDienstverbandenProvider = "DSPSelectDVvanPS";

// These are bit positions, not masks. Position 2 occurs twice because cBitHeleDag belongs to
// VTO_FLAGS and cBitVervangen to VTD_FLAGS; the positions 0 and 1 are used in both fields.
constexpr int cBitBetaalt = 0;
constexpr int cBitGedeeltelijk = 1;
constexpr int cBitHeleDag = 2;
constexpr int cBitVervangen = 2;
constexpr int cBitDeelsVervangen = 3;

// Takes a bit position. A missing field and a null value both read as "not set", so it can be
// called on rows that have no flags yet. With flags 5, bit 2 gives 5 & 4 = 4, true, and bit 1
// gives 5 & 2 = 0, false.
bool HasBit(const TDataSet& dataSet, const char* field, int bit)
{
    const TField* flags = dataSet.FindField(S(field));
    return flags && !flags->IsNull() && (flags->AsInteger() & (1 << bit)) != 0;
}

// Takes a mask, unlike HasBit, so callers shift the position first and can clear several bits at
// once. With flags 7 and mask 2 the field becomes 5. The field is written only when one of the
// bits is set, which avoids needless change events. The callers check Editing before they come
// here.
void ClearBits(TDataSet& dataSet, const char* field, int bits)
{
    TField* flags = dataSet.FieldByName(S(field));
    if (!flags->IsNull() && (flags->AsInteger() & bits) != 0)
        flags->SetAsInteger(flags->AsInteger() & ~bits);
}

// Insert counts as editing too, so a new row gets the same clearing and the same tab lock as a
// changed one.
bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// Raises the check's text after putting the focus on the field's editor.
[[noreturn]] void Refuse(QWidget* focus, const QString& text)
{
    if (focus)
        focus->setFocus();
    // This call has to leave by an exception, since the function is declared noreturn: the checks
    // in the BeforePost handlers rely on nothing after a Refuse being run.
    Qumoutils::RaiseClientError(text);
}

} // namespace

// The handlers below use the label, the tabs, the grids and the editors, which are created only at
// the end of the constructor. The data sets may therefore be set up here but not opened;
// InitDataModule does that.
TPersoneelVormingenForm::TPersoneelVormingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Vormingen"));
    SetTabCaption(S("Vormingen (VTO)"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));

    FVormingen = CreateClientDataSet(S(cVormingenProvider), S("CDSPersoneelVormingen"));
    Recordkeys::SetKeyAndStamp(FVormingen, "VTO_");
    FVormingen->AddCalcField(S("VTO_Heledag"), TFieldType::ftInteger);
    // Mirrors bit 2 of VTO_FLAGS as 1 or 0 in a field of its own, so the session length can be
    // read without knowing the bits. The value follows the flags and is not edited directly.
    FVormingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("VTO_Heledag"))->SetAsInteger(HasBit(dataSet, "VTO_FLAGS", cBitHeleDag) ? 1 : 0);
    };
    FDSVormingen = CreateDataSource(FVormingen);
    SetMainDataSource(FDSVormingen);
    // The PS_ID parameter selects the staff member. It is read again when a training is inserted
    // and when a report is printed, and InitDataModule waits for it.
    SetMasterKey(FVormingen, S("PS_ID"));

    FDienstverbanden = CreateClientDataSet(S(cDienstverbandenProvider), S("CDSDienstverbanden"));
    FDienstverbanden->SetReadOnly(true);
    FDienstverbanden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DV_VAN", "Van"},
                                  {"DV_TOT", "Tot"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"IS_NAAMGEBRUIKER", "Instelling"},
                                  {"DV_ACTIEF", "Actief"}});
        dataSet.HideFields({"DV_ID", "DV_PERSONEEL_FK", "DV_SCHOOL_FK", "IS_ID", "SC_ID"});
        for (const char* name : {"DV_VAN", "DV_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    SetMasterKey(FDienstverbanden, S("PS_ID"));

    FDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSPersoneelVormDetail"));
    Recordkeys::SetKeyAndStamp(FDetails, "VTD_");
    FDetails->AddCalcField(S("VTD_DESC_DV"), TFieldType::ftString, 200);
    // The contract: its dates, institution number and institution, while
    // both lists are there and the contract is among the member's.
    FDetails->OnCalcFields = [this](TDataSet& dataSet) {
        QString text;
        const TField* dv = dataSet.FieldByName(S("VTD_DIENSTVERBAND_FK"));
        // The contracts can still be closed when a row is calculated; the description then stays
        // empty instead of the lookup failing.
        if (FVormingen->Active() && FDienstverbanden->Active() && !dv->IsNull()) {
            // The lookup returns the four values in the order of the field names, so the indexes 0
            // to 3 below depend on that string.
            const QVariant found = FDienstverbanden->Lookup(
                S("DV_ID"), dv->AsInteger(), S("DV_VAN;DV_TOT;SC_INSTELLINGSNUMMER;IS_NAAMGEBRUIKER"));
            if (found.isValid() && !found.isNull()) {
                const QVariantList values = found.toList();
                // A null date becomes an empty text, so a contract without an end date reads like
                // "01/09/2020 -  - 12345 - name". QDate takes the month as capital MM, unlike the
                // lower-case display formats of the fields.
                const auto datum = [](const QVariant& value) {
                    return value.isNull() ? QString() : value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                };
                text = datum(values.value(0)) + S(" - ") + datum(values.value(1)) + S(" - ")
                    + values.value(2).toString() + S(" - ") + values.value(3).toString();
            }
        }
        // Written outside the test, so a row whose contract is empty or not found gets an empty
        // text and keeps no earlier one.
        dataSet.FieldByName(S("VTD_DESC_DV"))->SetAsString(text);
    };
    FDSDetails = CreateDataSource(FDetails);
    FDetails->SetMasterdataSource(FDSVormingen, S("VTO_ID"));

    FVormingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VTO_VAN", "Begindatum"},
                                  {"VTO_TOT", "Einddatum"},
                                  {"VTO_AANTALVOLUMES", "Aantal volumes"},
                                  {"VTO_OMSCHRIJVING", "Omschrijving"},
                                  {"VTO_ORGANISATOR", "Organisator"},
                                  {"VTO_ATTEST_FKP", "Attest"},
                                  {"VTO_ATTESTOMSCHRIJVING", "Omschr. attest"},
                                  {"VTO_BEDRAGPERSONEEL", "Bedrag"},
                                  {"VTO_Heledag", "Duur van de sessie"}});
        dataSet.HideFields({"VTO_ID", "VTO_PERSONEEL_FK", "VTO_ATTEST_FKP", "VTO_FLAGS", "PERSBETAALT",
                            "PERSBETAALTGEDEELT", "PS_NAAM", "PS_VOORNAAM", "VTO_Heledag", "VTO_VERANDERDDOOR",
                            "VTO_VERANDERDOP"});
        for (const char* name : {"VTO_VAN", "VTO_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Set at each opening, on the field as it exists then. Ticking a payment box or choosing a
        // session length changes this field and so reaches VormingFlagsChanged.
        dataSet.FieldByName(S("VTO_FLAGS"))->OnChange = [this](TField&) { VormingFlagsChanged(); };
        // The name above the form comes from the rows, so it is there
        // whatever the list the screen was opened from.
        FLNaam->setText(dataSet.IsEmpty() ? QString()
                                          : dataSet.FieldByName(S("PS_VOORNAAM"))->AsString().trimmed() + S(" ")
                                                + dataSet.FieldByName(S("PS_NAAM"))->AsString().trimmed());
        // The contracts go first because the calculated description of each detail looks them up;
        // opened later, the details would be calculated with empty descriptions.
        if (!FDienstverbanden->Active())
            FDienstverbanden->Open();
        // The details are closed before their parameter changes, so that Open reads them for the
        // current training. Without a training the parameter gets -1 rather than null.
        FDetails->Close();
        FDetails->ParamByName(S("VTO_ID"))->SetValue(dataSet.IsEmpty() ? QVariant(-1)
                                                                     : dataSet.FieldByName(S("VTO_ID"))->Value());
        FDetails->Open();
    };
    FVormingen->AfterInsert = [this](TDataSet& dataSet) {
        // A new training is filled in on the first tab. If the details tab was in front, this runs
        // TabChanging, which looks only at the details being edited and so is not stopped by the
        // training now being inserted.
        FPCVorming->setCurrentIndex(0);
        dataSet.FieldByName(S("VTO_PERSONEEL_FK"))->SetValue(FVormingen->ParamByName(S("PS_ID"))->Value());
        // Only null fields are filled, so values the new row already has are kept. The flags must
        // hold a number before bits are set, and the amount 0 agrees with "does not pay".
        for (const char* name : {"VTO_FLAGS", "VTO_BEDRAGPERSONEEL"})
            if (dataSet.FieldByName(S(name))->IsNull())
                dataSet.FieldByName(S(name))->SetAsInteger(0);
        if (dataSet.FieldByName(S("VTO_ATTEST_FKP"))->IsNull()) {
            // -1 means there is no default; the field then stays null and the user has to choose.
            const qint64 attest = Pstabs::DefaultParmID(*this, S("VTOAT"), S("NVT"));
            if (attest != -1)
                dataSet.FieldByName(S("VTO_ATTEST_FKP"))->SetAsLargeInt(attest);
        }
    };
    FVormingen->BeforePost = [this](TDataSet& dataSet) { VormingenBeforePost(dataSet); };

    FDetails->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VTD_DESC_DV", "Dienstverband"},
                                  {"VTD_DIENSTVERBAND_FK", "Dienstverband"},
                                  {"VTD_INLESOPDRACHT", "In lesopdracht?"},
                                  {"VTD_RELEVANTIE_FKP", "Relevantie"},
                                  {"VTD_OPMERKING", "Opmerking"},
                                  {"VTD_BEDRAGSCHOOL", "Bedrag"}});
        dataSet.HideFields({"VTD_ID", "VTD_VORMING_FK", "VTD_DIENSTVERBAND_FK", "VTD_RELEVANTIE_FKP", "VTD_FLAGS",
                            "VTD_VERANDERDDOOR", "VTD_VERANDERDOP"});
        FGRDetails->SetColumnOrder({S("VTD_DESC_DV"), S("VTD_INLESOPDRACHT"), S("VTD_OPMERKING"), S("VTD_BEDRAGSCHOOL")});
        dataSet.FieldByName(S("VTD_FLAGS"))->OnChange = [this](TField&) { DetailFlagsChanged(); };
        dataSet.FieldByName(S("VTD_INLESOPDRACHT"))->OnChange = [this](TField&) { DetailFlagsChanged(); };
        // Brings the controls in line with the list just opened, also when it is empty and they
        // have to be disabled.
        DetailFlagsChanged();
    };
    FDetails->AfterInsert = [this](TDataSet& dataSet) {
        // Links the detail to the training that is current now, which is why OnCanInsert asks for
        // one on the details tab.
        dataSet.FieldByName(S("VTD_VORMING_FK"))->SetValue(FVormingen->FieldByName(S("VTO_ID"))->Value());
        if (dataSet.FieldByName(S("VTD_FLAGS"))->IsNull())
            dataSet.FieldByName(S("VTD_FLAGS"))->SetAsInteger(0);
        // "-" is the value for "not during the teaching assignment"; DetailFlagsChanged compares
        // with this same text. Setting it runs that handler, which then also sets the amount of
        // the new row to 0.
        if (dataSet.FieldByName(S("VTD_INLESOPDRACHT"))->IsNull())
            dataSet.FieldByName(S("VTD_INLESOPDRACHT"))->SetAsString(S("-"));
        if (dataSet.FieldByName(S("VTD_RELEVANTIE_FKP"))->IsNull()) {
            const qint64 relevantie = Pstabs::DefaultParmID(*this, S("VTORE"), S("?"));
            if (relevantie != -1)
                dataSet.FieldByName(S("VTD_RELEVANTIE_FKP"))->SetAsLargeInt(relevantie);
        }
    };
    FDetails->BeforePost = [this](TDataSet& dataSet) { DetailBeforePost(dataSet); };

    // Editing needs a training; a detail also needs the contracts.
    OnCanEdit = [this](TQumoDBForm&) {
        const bool vormingen = FVormingen->Active() && !FVormingen->IsEmpty();
        // The main data source tells which tab is in front, as TabChanging sets it. On the details
        // tab an open, non-empty detail list is needed besides the training.
        if (MainDataSource() == FDSDetails)
            return vormingen && FDetails->Active() && !FDetails->IsEmpty();
        return vormingen;
    };
    // A training can be added to an empty list, otherwise the first one could never be entered. A
    // detail needs a training to belong to.
    OnCanInsert = [this](TQumoDBForm&) {
        if (MainDataSource() == FDSDetails)
            return FVormingen->Active() && !FVormingen->IsEmpty();
        return true;
    };

    // Without a field the event concerns the row as a whole, for example a move to another one,
    // and the controls have to follow. Changes of the flags themselves arrive through the field's
    // own OnChange.
    FDSVormingen->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            VormingFlagsChanged();
    };
    FDSDetails->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            DetailFlagsChanged();
    };

    auto* tools = CreateRecordToolBar(S("TBVormingen"));
    FLNaam = Named<QLabel>(S("LNaam"), this);
    QFont font = FLNaam->font();
    font.setBold(true);
    FLNaam->setFont(font);
    FPCVorming = Named<QTabWidget>(S("PCVorming"), this);
    auto* fiche = Named<QWidget>(S("TSFiche"), FPCVorming);
    BuildFiche(fiche);
    auto* details = Named<QWidget>(S("TSDetails"), FPCVorming);
    BuildDetails(details);
    // The order fixes the indexes: 0 is the fiche and 1 the details. AfterInsert, TabMayChange and
    // TabChanging use these numbers, so a tab added in front would shift their meaning.
    FPCVorming->addTab(fiche, S("Fiche"));
    FPCVorming->addTab(details, S("Details"));
    // A tab is not left while its row is being edited.
    connect(FPCVorming, &QTabWidget::currentChanged, this, [this](int index) { TabChanging(index); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FLNaam);
    layout->addWidget(FPCVorming, 1);
    AddReportDef(S("Overzicht vormingen"), S("ps_vormingen.arf"), true);
    AddReportDef(S("Fiche vorming"), S("ps_vorming.arf"));
    resize(820, 640);
}

TPersoneelVormingenForm::~TPersoneelVormingenForm() = default;

// Lays out the grid above the editors of the current training. It has to run in the constructor
// before any data set opens, because VormingFlagsChanged uses the controls made here without a
// null test.
void TPersoneelVormingenForm::BuildFiche(QWidget* page)
{
    FGRVormingen = Schermdelen::Grid(page, "GRVormingen", FDSVormingen);
    auto* editors = new QWidget(page);
    Pstabs::TFieldRows rows(editors, FDSVormingen);
    auto* datums = new QWidget(editors);
    auto* datumsLayout = new QHBoxLayout(datums);
    datumsLayout->setContentsMargins(0, 0, 0, 0);
    FEDVan = Schermdelen::Veld<TQumoDBDateEdit>(datums, "EDVan", FDSVormingen, "VTO_VAN");
    FEDTot = Schermdelen::Veld<TQumoDBDateEdit>(datums, "EDTot", FDSVormingen, "VTO_TOT");
    auto* van = new QLabel(S("&Van"), datums);
    van->setBuddy(FEDVan);
    auto* tot = new QLabel(S("&Tot"), datums);
    tot->setBuddy(FEDTot);
    datumsLayout->addWidget(van);
    datumsLayout->addWidget(FEDVan);
    datumsLayout->addWidget(tot);
    datumsLayout->addWidget(FEDTot);
    datumsLayout->addStretch(1);
    rows.Layout()->addRow(datums);
    // The field is "Aantal volumes"; the form calls them sessions.
    FEDAantal = Schermdelen::Veld<TQumoDBEdit>(editors, "EDAantalVolumes", FDSVormingen, "VTO_AANTALVOLUMES");
    rows.Layout()->addRow(S("Aantal sessies"), FEDAantal);
    FCBDuur = Named<QComboBox>(S("CBDuurSessie"), editors);
    // The index is the meaning: 0 is a half day, 1 a full day, as DuurChanged and
    // VormingFlagsChanged assume. The items are added before the signal is connected, since
    // filling an empty combo box already changes its index.
    FCBDuur->addItems({S("halve dag"), S("hele dag")});
    // This combo box is not bound to a field; DuurChanged writes the choice to the flags and
    // VormingFlagsChanged shows it again.
    connect(FCBDuur, &QComboBox::currentIndexChanged, this, [this](int index) { RunUserAction([&] { DuurChanged(index); }); });
    rows.Layout()->addRow(S("Duur van de sessie"), FCBDuur);
    rows.Edit("VTO_OMSCHRIJVING", "EDOmschrijving");
    rows.Edit("VTO_ORGANISATOR", "EDOrganisator");
    rows.Param("VTO_ATTEST_FKP", "LUAttest", "VTOAT");
    rows.Edit("VTO_ATTESTOMSCHRIJVING", "EDAttestOmschrijving");
    auto* betaalt = new QWidget(editors);
    auto* betaaltLayout = new QHBoxLayout(betaalt);
    betaaltLayout->setContentsMargins(0, 0, 0, 0);
    // Both boxes edit one bit each of the same VTO_FLAGS field, so ticking either one fires that
    // field's OnChange.
    FCBPersBetaalt =
        Schermdelen::Vlag(betaalt, "CBPersBetaalt", S("Ja"), FDSVormingen, "VTO_FLAGS", cBitBetaalt);
    FCBPersGedeeltelijk = Schermdelen::Vlag(betaalt, "CBPersGedeeltelijk", S("Gedeeltelijk"), FDSVormingen,
                                            "VTO_FLAGS", cBitGedeeltelijk);
    FEDBedragPersoneel =
        Schermdelen::Veld<TQumoDBEdit>(betaalt, "EDBedragPersoneel", FDSVormingen, "VTO_BEDRAGPERSONEEL");
    betaaltLayout->addWidget(FCBPersBetaalt);
    betaaltLayout->addWidget(FCBPersGedeeltelijk);
    betaaltLayout->addWidget(new QLabel(S("Bedrag"), betaalt));
    betaaltLayout->addWidget(FEDBedragPersoneel);
    betaaltLayout->addStretch(1);
    rows.Layout()->addRow(S("Personeelslid betaalt"), betaalt);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FGRVormingen, 1);
    layout->addWidget(editors);
}

void TPersoneelVormingenForm::BuildDetails(QWidget* page)
{
    FGRDetails = Schermdelen::Grid(page, "GRDetails", FDSDetails);
    FGRDetails->SetCheckBoxColumn(S("VTD_INLESOPDRACHT"));
    auto* editors = new QWidget(page);
    Pstabs::TFieldRows rows(editors, FDSDetails);
    // The list shows the contracts of the staff member and stores the chosen DV_ID in
    // VTD_DIENSTVERBAND_FK, the key by which the description in the grid is looked up.
    auto* dienstverband =
        Schermdelen::Keuze(editors, "LEDienstverband", FDienstverbanden, "DV_ID", "IS_NAAMGEBRUIKER");
    dienstverband->SetSearchTitle(S("Selecteer een dienstverband"));
    dienstverband->Bind(FDSDetails, S("VTD_DIENSTVERBAND_FK"));
    rows.Add("VTD_DIENSTVERBAND_FK", dienstverband);
    rows.Check("VTD_INLESOPDRACHT", "CBInLesopdracht", S("Tijdens de lesopdracht"));
    rows.Param("VTD_RELEVANTIE_FKP", "LURelevantie", "VTORE");
    rows.Edit("VTD_OPMERKING", "EDOpmerking");
    auto* school = new QWidget(editors);
    auto* schoolLayout = new QHBoxLayout(school);
    schoolLayout->setContentsMargins(0, 0, 0, 0);
    FCBSchoolBetaalt =
        Schermdelen::Vlag(school, "CBSchoolBetaalt", S("Ja"), FDSDetails, "VTD_FLAGS", cBitBetaalt);
    FCBSchoolGedeeltelijk = Schermdelen::Vlag(school, "CBSchoolGedeeltelijk", S("Gedeeltelijk"), FDSDetails,
                                              "VTD_FLAGS", cBitGedeeltelijk);
    FEDBedragSchool =
        Schermdelen::Veld<TQumoDBEdit>(school, "EDBedragSchool", FDSDetails, "VTD_BEDRAGSCHOOL");
    schoolLayout->addWidget(FCBSchoolBetaalt);
    schoolLayout->addWidget(FCBSchoolGedeeltelijk);
    schoolLayout->addWidget(new QLabel(S("Bedrag"), school));
    schoolLayout->addWidget(FEDBedragSchool);
    schoolLayout->addStretch(1);
    rows.Layout()->addRow(S("School betaalt"), school);
    auto* vervanging = new QWidget(editors);
    auto* vervangingLayout = new QHBoxLayout(vervanging);
    vervangingLayout->setContentsMargins(0, 0, 0, 0);
    // Bits 2 and 3 of VTD_FLAGS. DetailFlagsChanged allows the first only during the teaching
    // assignment and the second only when the first is set.
    FCBVervanging =
        Schermdelen::Vlag(vervanging, "CBVervanging", S("Ja"), FDSDetails, "VTD_FLAGS", cBitVervangen);
    FCBVervangingGedeeltelijk = Schermdelen::Vlag(vervanging, "CBVervangingGedeeltelijk", S("Gedeeltelijk"),
                                                  FDSDetails, "VTD_FLAGS", cBitDeelsVervangen);
    vervangingLayout->addWidget(FCBVervanging);
    vervangingLayout->addWidget(FCBVervangingGedeeltelijk);
    vervangingLayout->addStretch(1);
    rows.Layout()->addRow(S("Vervanging"), vervanging);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FGRDetails, 1);
    layout->addWidget(editors);
}

// Does nothing while no staff member is known or when the list is already open. Opening the
// trainings is enough, because their AfterOpen opens the other two data sets.
void TPersoneelVormingenForm::InitDataModule()
{
    if (!FVormingen->Active() && !FVormingen->ParamByName(S("PS_ID"))->IsNull())
        FVormingen->Open();
}

// Checks the training in a fixed order and stops at the first failure, with the focus on the
// editor concerned. The dates are tested for a value before they are compared.
void TPersoneelVormingenForm::VormingenBeforePost(TDataSet& dataSet)
{
    const TField* van = dataSet.FieldByName(S("VTO_VAN"));
    const TField* tot = dataSet.FieldByName(S("VTO_TOT"));
    // A date that rounds to day 0 is no date.
    if (van->IsNull() || !van->AsDate().isValid() || qRound(van->AsDateTime()) == 0)
        Refuse(FEDVan, S("Begindatum moet een waarde hebben."));
    if (tot->IsNull() || !tot->AsDate().isValid())
        Refuse(FEDTot, S("Einddatum moet een waarde hebben."));
    // Equal dates pass, so a training of one day is accepted: 12/03 to 12/03 is stored, 12/03 to
    // 11/03 is refused.
    if (tot->AsDate() < van->AsDate())
        Refuse(FEDVan, S("Begindatum moet kleiner zijn dan einddatum."));
    const TField* aantal = dataSet.FieldByName(S("VTO_AANTALVOLUMES"));
    // An empty number of sessions is allowed, and so is 0.
    if (!aantal->IsNull() && aantal->AsInteger() < 0)
        Refuse(FEDAantal, S("Aantal volumes mag niet kleiner zijn dan 0."));
    const TField* bedrag = dataSet.FieldByName(S("VTO_BEDRAGPERSONEEL"));
    // The counterpart of VormingFlagsChanged: that sets the amount to 0 when bit 0 is off, this
    // demands more than 0 when it is on.
    if (HasBit(dataSet, "VTO_FLAGS", cBitBetaalt) && (bedrag->IsNull() || bedrag->AsFloat() <= 0))
        Refuse(FEDBedragPersoneel, S("U dient een bedrag in te vullen groter dan 0, voor deze keuze 'Ja'."));
}

// Applies the same payment rule to the school's share. A contract or a relevance is not demanded
// here.
void TPersoneelVormingenForm::DetailBeforePost(TDataSet& dataSet)
{
    const TField* bedrag = dataSet.FieldByName(S("VTD_BEDRAGSCHOOL"));
    if (HasBit(dataSet, "VTD_FLAGS", cBitBetaalt) && (bedrag->IsNull() || bedrag->AsFloat() <= 0))
        Refuse(FEDBedragSchool, S("U dient een bedrag in te vullen groter dan 0, voor deze keuze 'Ja'."));
}

// Runs on a change of VTO_FLAGS and on a change of row. It first corrects the data, then sets the
// controls from the result.
void TPersoneelVormingenForm::VormingFlagsChanged()
{
    // ClearBits below writes VTO_FLAGS, whose OnChange calls this method again; the flag makes
    // that inner call return at once.
    if (FInVormingFlags)
        return;
    FInVormingFlags = true;
    // The destructor lowers the flag on every way out, also when a field assignment throws. Left
    // raised, it would switch this handler off for good.
    const struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FInVormingFlags};
    const bool open = FVormingen->Active() && !FVormingen->IsEmpty();
    const bool betaalt = open && HasBit(*FVormingen, "VTO_FLAGS", cBitBetaalt);
    // Values are changed only in a row already being edited; merely browsing to a row updates the
    // controls and leaves its data alone.
    if (open && Editing(*FVormingen) && !betaalt) {
        // With "pays" off, flags 6 become 4: "partly" goes and the full day stays.
        ClearBits(*FVormingen, "VTO_FLAGS", 1 << cBitGedeeltelijk);
        TField* bedrag = FVormingen->FieldByName(S("VTO_BEDRAGPERSONEEL"));
        // Null is tested apart from 0 so that an empty amount becomes a real 0, while an amount
        // that is already 0 is not written again.
        if (bedrag->IsNull() || bedrag->AsFloat() != 0)
            bedrag->SetAsInteger(0);
    }
    FCBPersGedeeltelijk->setEnabled(betaalt);
    FEDBedragPersoneel->setEnabled(betaalt);
    // The session length follows bit 2.
    if (!FInDuur) {
        // Setting the index fires DuurChanged, which must not take it for a choice of the user.
        // When DuurChanged itself is the cause the block is skipped, so the combo box keeps the
        // new choice.
        FInDuur = true;
        FCBDuur->setCurrentIndex(open && HasBit(*FVormingen, "VTO_FLAGS", cBitHeleDag) ? 1 : 0);
        FInDuur = false;
    }
}

// Carries the user's choice of session length into bit 2 of VTO_FLAGS, putting the row in edit if
// needed.
void TPersoneelVormingenForm::DuurChanged(int index)
{
    // An empty list is accepted while a row is being inserted, so the length can also be set on
    // the very first training.
    if (FInDuur || !FVormingen->Active() || (FVormingen->IsEmpty() && !Editing(*FVormingen)))
        return;
    // Raised before Edit and the assignment, because VormingFlagsChanged may run during both and
    // would otherwise put the combo box back to the old bit.
    FInDuur = true;
    const struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FInDuur};
    const bool heleDag = index == 1;
    // Leaves before Edit when the bit already agrees, so choosing the same length does not open
    // the row for editing.
    if (heleDag == HasBit(*FVormingen, "VTO_FLAGS", cBitHeleDag))
        return;
    if (!Editing(*FVormingen))
        FVormingen->Edit();
    TField* flags = FVormingen->FieldByName(S("VTO_FLAGS"));
    const int value = flags->IsNull() ? 0 : flags->AsInteger();
    // The other bits are kept: flags 1 become 1 | 4 = 5 for a full day, and 5 & ~4 = 1 for a half
    // day.
    flags->SetAsInteger(heleDag ? value | (1 << cBitHeleDag) : value & ~(1 << cBitHeleDag));
}

// Does for a detail what VormingFlagsChanged does for a training, with the replacement bits added.
// It also runs when VTD_INLESOPDRACHT changes, since replacement depends on it.
void TPersoneelVormingenForm::DetailFlagsChanged()
{
    if (FInDetailFlags)
        return;
    FInDetailFlags = true;
    const struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FInDetailFlags};
    const bool open = FDetails->Active() && !FDetails->IsEmpty();
    // Every value other than "-" counts as during the teaching assignment, an empty one included.
    const bool inLesopdracht = open && FDetails->FieldByName(S("VTD_INLESOPDRACHT"))->AsString() != S("-");
    if (open && Editing(*FDetails)) {
        // Outside the teaching assignment both replacement bits go, mask 4 | 8 = 12, so flags 13
        // become 1. Within it, "partly" goes only when "replaced" is off, so flags 9 also become
        // 1.
        if (!inLesopdracht)
            ClearBits(*FDetails, "VTD_FLAGS", (1 << cBitVervangen) | (1 << cBitDeelsVervangen));
        else if (!HasBit(*FDetails, "VTD_FLAGS", cBitVervangen))
            ClearBits(*FDetails, "VTD_FLAGS", 1 << cBitDeelsVervangen);
        if (!HasBit(*FDetails, "VTD_FLAGS", cBitBetaalt)) {
            ClearBits(*FDetails, "VTD_FLAGS", 1 << cBitGedeeltelijk);
            TField* bedrag = FDetails->FieldByName(S("VTD_BEDRAGSCHOOL"));
            if (bedrag->IsNull() || bedrag->AsFloat() != 0)
                bedrag->SetAsInteger(0);
        }
    }
    // Read after the clearing above, so the controls show the corrected flags. No separate test of
    // open is needed, as inLesopdracht is false without a row.
    const bool vervangen = inLesopdracht && HasBit(*FDetails, "VTD_FLAGS", cBitVervangen);
    const bool betaalt = open && HasBit(*FDetails, "VTD_FLAGS", cBitBetaalt);
    FCBVervanging->setEnabled(inLesopdracht);
    FCBVervangingGedeeltelijk->setEnabled(vervangen);
    FCBSchoolGedeeltelijk->setEnabled(betaalt);
    FEDBedragSchool->setEnabled(betaalt);
}

// Judges the tab being left, because FTab still holds the old index when TabChanging asks.
bool TPersoneelVormingenForm::TabMayChange() const
{
    if (FTab == 1)
        return !(FDetails->Active() && Editing(*FDetails));
    return !(FVormingen->Active() && Editing(*FVormingen));
}

// The signal comes after the tab widget has already switched, so a refusal has to put the old tab
// back rather than prevent the change.
void TPersoneelVormingenForm::TabChanging(int index)
{
    if (index == FTab)
        return;
    if (!TabMayChange()) {
        // Back to the tab whose row is being edited.
        const QSignalBlocker blocker(FPCVorming);
        FPCVorming->setCurrentIndex(FTab);
        return;
    }
    // FTab and the main data source change together, and only once the move is allowed; the record
    // actions, OnCanEdit and OnCanInsert follow that source.
    FTab = index;
    SetMainDataSource(index == 1 ? FDSDetails : FDSVormingen);
    if (index == 1)
        FGRDetails->setFocus();
    else
        FGRVormingen->setFocus();
}

void TPersoneelVormingenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("PS_ID=%1").arg(FVormingen->ParamByName(S("PS_ID"))->Value().toInt());
    // The key of the training is passed only when there is a current row; with an empty list the
    // reports get PS_ID without it.
    if (FVormingen->Active() && !FVormingen->IsEmpty())
        params << S("VTO_ID=%1").arg(FVormingen->FieldByName(S("VTO_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}
