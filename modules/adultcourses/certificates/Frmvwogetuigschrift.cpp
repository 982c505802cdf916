/*
 * Shows and edits the study certificates of one enrolment, prints and signs them, and keeps the
 * approval flag of the linked loopbaan in step. The master browser supplies the enrolment,
 * institution and participant; opening the certificates first opens the attest and curriculum
 * lists, because the calculated columns and the enabling of the editors look their values up
 * there. A change of attest or loopbaan passes through the OnChange handlers, a post through
 * GetuigschriftBeforePost, and the events around post and delete end in ZetGoedkeuring. Printing
 * and signing share FRapport and FOndertekenaar: DoBeforePrint fills them, DoOnGetPrintParams uses
 * them, and a signing session keeps the signer until its end event.
 */
#include "Frmvwogetuigschrift.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dmmakewebservicecall.h"
#include "Docsignutils.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwocommonclient.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGetuigschriftenProvider = "DSPVWOGetuigschriften";
constexpr auto cGetuigschriftRights = "TVWOGetuigschriftForm";
constexpr auto cCurriculumProvider = "DSPSelectVWOCurriculum";
constexpr auto cAttestenProvider = "DSPVWOSelectAttest";
constexpr auto cVariantenProvider = "DSPSelectVWOOffOpleidingsVarianten";
constexpr auto cParamsProvider = "DSPSelectVWOParamsForCDS";
constexpr auto cLoopbanenProvider = "DSPVWOLoopbaanGoedkeuring";
constexpr auto cDavinciCallsProvider = "DSPDavinciGetuigschrift";
constexpr auto cDocumentTypes = "DSDT";
constexpr int cCallRaadpleegStudiebewijs = 1035;
// Bit 8 of VL_FLAGS: approved by the evaluation committee.
constexpr int cGoedgekeurd = 256;

// These texts are both the names under which the constructor registers the reports and the keys
// that NeedsSigner, SigningType, DoAfterPrint and GetReportFileName compare with. A report name
// passed in must match exactly, as the comparison is case-sensitive.
constexpr auto cOverzicht = "Overzicht getuigschriften";
constexpr auto cGetuigschrift = "Getuigschrift";
constexpr auto cSupplement = "Diplomasupplement";
constexpr auto cVervanging = "Attest ter vervanging van origineel";
constexpr auto cDeelcertificaatSupplement = "Deelcertificaatsupplement";
constexpr auto cGetuigschriftTemplate = "VWOGetuigschrift.arf";
constexpr auto cDocTypeGetuigschrift = "VWOGETUIGSCHRIFT";

const QString cBeideIngevuld = S("Behaald met loopbaan en opleidinsgvariant mogen niet samen ingevuld zijn.\r\n"
                                 "Opleidingsvariant dient enkel ingevuld te worden indien deze niet ingericht wordt\r\n"
                                 "in het eigen centrum");
const QString cGeenIngevuld = S("Behaald met loopbaan of opleidinsgvariant moet ingevuld zijn, om te kunnen versturen "
                                "naar DaVinci.\r\nOpleidingsvariant dient enkel ingevuld te worden indien deze niet "
                                "ingericht wordt\r\nin het eigen centrum.\r\nWilt u dit studiebewijs bewaren zonder "
                                "dat dit doorgestuurd wordt?");

// The reports that need a signer, and the signing document type of a report.
bool NeedsSigner(const QString& report)
{
    // The overview is the one registered report that is not in this list, so it prints without a
    // signer and without IC_ID among its parameters.
    return report == S(cGetuigschrift) || report == S(cSupplement) || report == S(cVervanging) ||
           report == S(cDeelcertificaatSupplement);
}

// Gives the signing document type that belongs to the report itself. For the main certificate this
// is a fallback: DocumentTypeCode refines it with the type of the attest. The overview and the
// replacement attest have no type and give an empty string.
QString SigningType(const QString& report)
{
    if (report == S(cGetuigschrift))
        return S(cDocTypeGetuigschrift);
    if (report == S(cSupplement))
        return S("VWODIPLSUP");
    if (report == S(cDeelcertificaatSupplement))
        return S("VWODCERSUP");
    return {};
}

// Turns a missing field and a null value both into -1, so that callers can test a key with one
// comparison, > 0. An id of 57 stays 57, an empty foreign key becomes -1 and counts as not filled
// in.
qint64 Id(const TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsLargeInt();
}

// Looks for an optional field up the chain of masters. The result is null when no source has the
// field or when the source has no dataset; callers must allow for that, as BijwerkenActies does
// for FSCID.
TField* VeldVan(TQumoDBForm& form, TDataSource* master, const char* naam)
{
    TDataSource* bron = form.FindDataSourceWithField(master, S(naam));
    return bron && bron->DataSet() ? bron->DataSet()->FindField(S(naam)) : nullptr;
}

} // namespace

TVWOGetuigschriftForm::TVWOGetuigschriftForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursist studiebewijzen"));
    SetTabCaption(S("Studiebewijzen"));
    SetGroup(S("Leerlingen"));
    SetRightsKey(S(cGetuigschriftRights));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));

    FGetuigschriften = CreateClientDataSet(S(cGetuigschriftenProvider), S("CDSGetuigschriften"));
    FGetuigschriften->SetIDField(S("VGT_ID"));
    FGetuigschriften->SetChangedByField(S("VGT_VERANDERDDOOR"));
    FGetuigschriften->SetChangedOnField(S("VGT_VERANDERDOP"));
    // The attest code and its description are not columns of the certificate; BerekenVelden fills
    // them from the attest and curriculum lists at each calculation.
    FGetuigschriften->AddCalcField(S("VGT_Attest"), TFieldType::ftString, 10);
    FGetuigschriften->AddCalcField(S("VGT_AttestOmschr"), TFieldType::ftString, 280);
    // The grid shows the diploma text after the attest.
    FGetuigschriften->AddCalcField(S("VGT_TekstDiploma"), TFieldType::ftString, 80);
    FGetuigschriften->AddCalcField(S("VGT_DigiSign"), TFieldType::ftString, 1);
    FGetuigschriften->OnCalcFields = [this](TDataSet& dataSet) { BerekenVelden(dataSet); };
    // BerekenVelden raises an error when a row has an attest that it can't find, and a closed list
    // finds nothing. Both lists must therefore be open before the first row is calculated. Without
    // a master source they have no institution or enrolment to select on and stay closed.
    FGetuigschriften->BeforeOpen = [this](TDataSet&) {
        if (!FAttesten->Active() && FAttesten->MasterSource())
            FAttesten->Open();
        if (!FCurriculum->Active() && FCurriculum->MasterSource())
            FCurriculum->Open();
    };
    // The labels, formats and OnChange handlers are set on the field objects of the opened
    // dataset, so this is repeated after each opening. The editors are then enabled for the first
    // row.
    FGetuigschriften->AfterOpen = [this](TDataSet& dataSet) {
        BindFields(dataSet);
        PasBewerkenAan();
    };
    FGetuigschriften->AfterScroll = [this](TDataSet&) { PasBewerkenAan(); };
    FGetuigschriften->BeforeEdit = [](TDataSet& dataSet) {
        // Cancelled by Davinci: never edited, whatever the rights.
        if ((dataSet.FieldByName(S("VGT_FLAGS"))->AsInteger() & Vwocommonclient::VlagGeannuleerdDoorDavinci) != 0)
            throw EAbort();
    };
    // A new certificate hangs on the enrolment that the dataset was opened with. Its flags start
    // at 0, thus not provisional: posting a deelattest with a loopbaan approves that loopbaan
    // unless Voorlopig is ticked first.
    FGetuigschriften->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VGT_INUIT_FK"))->SetValue(FGetuigschriften->ParamByName(S("IU_ID"))->Value());
        dataSet.FieldByName(S("VGT_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("VGT_DATUM"))->SetAsDate(Adminprefs::WerkDatum().date());
    };
    FGetuigschriften->BeforePost = [this](TDataSet& dataSet) { GetuigschriftBeforePost(dataSet); };
    // The approval follows the certificate only once the post has gone through, so a refused post
    // leaves the loopbaan as it was. A final deelattest sets the approval and a provisional one
    // takes it away; other attests don't touch it.
    FGetuigschriften->AfterPost = [this](TDataSet& dataSet) {
        PasBewerkenAan();
        const int loopbaan = int(Id(dataSet.FieldByName(S("VGT_VWOLOOPBAAN_FK"))));
        if (HuidigIsDeelattest() && loopbaan > 0)
            ZetGoedkeuring(loopbaan, (dataSet.FieldByName(S("VGT_FLAGS"))->AsInteger() &
                                      Vwocommonclient::VlagVoorlopig) == 0);
    };
    // Runs before the delete because the attest, the loopbaan and the flags are still to be read
    // from the row. A provisional deelattest is skipped: its own post already took the approval
    // away.
    FGetuigschriften->BeforeDelete = [this](TDataSet& dataSet) {
        const int loopbaan = int(Id(dataSet.FieldByName(S("VGT_VWOLOOPBAAN_FK"))));
        const bool voorlopig = (dataSet.FieldByName(S("VGT_FLAGS"))->AsInteger() & Vwocommonclient::VlagVoorlopig) != 0;
        if (HuidigIsDeelattest() && !voorlopig && loopbaan > 0)
            ZetGoedkeuring(loopbaan, false);
    };
    // Cancelling brings back the previous attest, so which loopbaan editors are open has to be
    // decided again.
    FGetuigschriften->AfterCancel = [this](TDataSet&) { PasBewerkenAan(); };
    FDSGetuigschriften = CreateDataSource(FGetuigschriften);
    SetMainDataSource(FDSGetuigschriften);
    SetMasterKey(FGetuigschriften, S("IU_ID"));

    FCurriculum = CreateClientDataSet(S(cCurriculumProvider), S("CDSCurriculum"));
    FCurriculum->SetReadOnly(true);
    // The text shown in both loopbaan lookups: period, module and training, for example
    // "01/09/2023-30/06/2024, Lassen 1 (Lasser)".
    FCurriculum->AddCalcField(S("Omschrijving"), TFieldType::ftString, 400);
    FCurriculum->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Omschrijving"))
            ->SetAsString(Sysutils::Format(S("%s-%s, %s (%s)"),
                                           {dataSet.FieldByName(S("VL_VAN"))->AsDate().toString(S("dd/MM/yyyy")),
                                            dataSet.FieldByName(S("VL_TOT"))->AsDate().toString(S("dd/MM/yyyy")),
                                            dataSet.FieldByName(S("VOM_OMSCHRIJVING"))->AsString(),
                                            dataSet.FieldByName(S("VOO_OMSCHRIJVING"))->AsString()}));
    };
    FAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSAttesten"));
    FAttesten->SetReadOnly(true);
    FVarianten = CreateClientDataSet(S(cVariantenProvider), S("CDSVarianten"));
    FVarianten->SetReadOnly(true);
    // The decisions, the motivations and the types come from the same provider. Each needs a
    // dataset of its own because they differ only in the P_TYPE parameter that InitDataModule
    // sets, and they are open at the same time.
    FBeslissingen = CreateClientDataSet(S(cParamsProvider), S("CDSBeslissingen"));
    FBeslissingen->SetReadOnly(true);
    FMotiveringen = CreateClientDataSet(S(cParamsProvider), S("CDSMotiveringen"));
    FMotiveringen->SetReadOnly(true);
    FTypes = CreateClientDataSet(S(cParamsProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    // A second view on the loopbanen, apart from the read-only curriculum list, because
    // ZetGoedkeuring has to write VL_FLAGS. It is opened there and not when the screen starts.
    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("VL_ID"));

    AddReportDef(S(cOverzicht), S("vwoogetuig.arf"), true);
    AddReportDef(S(cGetuigschrift), S(cGetuigschriftTemplate));
    AddReportDef(S(cSupplement), S("VWODiplomaSupplement.arf"));
    AddReportDef(S(cVervanging), S("VWO_studiebewijs_ter_vervanging.arf"));
    AddReportDef(S(cDeelcertificaatSupplement), S("VWODeelcertificaatsupplement_ind.arf"));

    // --- controls
    auto* bar = Named<QToolBar>(S("TBGetuigschriften"), this);
    bar->addActions(RecordActions());
    bar->addSeparator();
    FDavinciCommunicatie = Named<QAction>(S("ActDavinciCommunicatie"), S("&Davinci communicatie"), this);
    connect(FDavinciCommunicatie, &QAction::triggered, this, Guarded([this] { DavinciCommunicatie(); }));
    FRaadpleegDavinci = Named<QAction>(S("ActRaadpleegDavinci"), S("Raadpleeg Davinci"), this);
    connect(FRaadpleegDavinci, &QAction::triggered, this, Guarded([this] { RaadpleegDavinci(); }));
    bar->addAction(FDavinciCommunicatie);
    bar->addAction(FRaadpleegDavinci);

    auto* grid = Named<TQumoDBgrid>(S("GRGetuigschriften"), this);
    grid->SetDataSource(FDSGetuigschriften);
    // The grid is for choosing a row; changes are made in the detail panel, where PasBewerkenAan
    // can close editors per row.
    grid->SetReadOnly(true);

    // The colour marks the editors for the date, the attest, the loopbaan a certificate was
    // obtained with and the training variant.
    const QString davinci =
        S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name());
    FDetail = Named<QWidget>(S("PNDetail"), this);
    auto* form = new QGridLayout(FDetail);
    int rij = 0;
    // Places a label and its editor in a grid of two pairs per row. Column 0 uses grid columns 0
    // and 1, column 1 uses 2 and 3, and only column 1 moves on to the next row. Calls must
    // therefore alternate 0 and 1: two calls in a row with 0 would land on the same cells.
    const auto plaats = [&](const char* veld, QWidget* editor, int kolom = 0) {
        auto* label = new TQumoFieldLabel(FDetail);
        label->Bind(FDSGetuigschriften, S(veld));
        label->setBuddy(editor);
        form->addWidget(label, rij, kolom * 2);
        form->addWidget(editor, rij, kolom * 2 + 1);
        if (kolom == 1)
            ++rij;
    };
    // Binds the lookup before placing it and returns it, so that the caller can still colour it,
    // make it read-only or keep the pointer for PasBewerkenAan.
    const auto lookup = [&](const char* veld, const char* naam, TDataSet* lijst, const char* id,
                            const char* toon, const char* hint, int kolom) {
        auto* look = Named<TQumoLookupEdit>(S(naam), FDetail);
        look->SetLookupDataSet(lijst, S(id), S(toon));
        look->Bind(FDSGetuigschriften, S(veld));
        look->setToolTip(S(hint));
        plaats(veld, look, kolom);
        return look;
    };
    auto* datum = Basescreens::DateBox(FDetail, S("DEDatum"));
    datum->Bind(FDSGetuigschriften, S("VGT_DATUM"));
    datum->setStyleSheet(davinci);
    plaats("VGT_DATUM", datum);
    FAttest = lookup("VGT_VWOATTEST_FK", "LUAttest", FAttesten, "VAT_ID", "VAT_CODE", "Selecteer attest type", 1);
    FAttest->setStyleSheet(davinci);
    FLoopbaan = lookup("VGT_VWOLOOPBAAN_FK", "LULoopbaan", FCurriculum, "VL_ID", "Omschrijving", "Loopbaan", 0);
    FBehaaldMet = lookup("VGT_DAVINCIVWOLOOPBAAN_FK", "LUBehaaldMet", FCurriculum, "VL_ID", "Omschrijving",
                         "Behaald met loopbaan", 1);
    FBehaaldMet->setStyleSheet(davinci);
    lookup("VGT_VWOOPLEIDINGSVARIANT_FK", "LUOpleidingsvariant", FVarianten, "VOO_ID", "VOO_CODE",
           "Selecteer de opleidingsvariant", 0)
        ->setStyleSheet(davinci);
    auto* lestijden = Named<TQumoDBEdit>(S("EDLestijden"), FDetail);
    lestijden->Bind(FDSGetuigschriften, S("VGT_LESTIJDEN"));
    plaats("VGT_LESTIJDEN", lestijden, 1);
    auto* tekst = Named<TQumoDBEdit>(S("EDTekstDiploma"), FDetail);
    tekst->Bind(FDSGetuigschriften, S("VGT_DIPLOMATEKST"));
    plaats("VGT_DIPLOMATEKST", tekst);
    lookup("VGT_VERIFICATIEBESLISSING_FK", "LUBeslissing", FBeslissingen, "P_ID", "P_OMSCHRIJVING", "", 1)
        ->SetReadOnly(true);
    lookup("VGT_VERIFICATIEMOTIVERING_FK", "LUMotivering", FMotiveringen, "P_ID", "P_OMSCHRIJVING", "", 0)
        ->SetReadOnly(true);
    auto* interventie = Named<TQumoDBEdit>(S("EDInterventie"), FDetail);
    interventie->Bind(FDSGetuigschriften, S("VGT_INTERVENTIEMOTIVERING"));
    interventie->setReadOnly(true);
    plaats("VGT_INTERVENTIEMOTIVERING", interventie, 1);
    // The number is a bit position within VGT_FLAGS, so the four boxes edit one field together. It
    // shares the row counter with the editors above and follows the same alternation of columns. A
    // box that is not changeable only shows the state of its bit.
    const auto vlag = [&](int bit, const char* caption, const char* naam, bool wijzigbaar, int kolom) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), FDetail);
        box->setText(S(caption));
        box->Bind(FDSGetuigschriften, S("VGT_FLAGS"), bit);
        box->setEnabled(wijzigbaar);
        form->addWidget(box, rij, kolom * 2 + 1);
        if (kolom == 1)
            ++rij;
    };
    vlag(0, "Voorlopig", "CBVoorlopig", true, 0);
    vlag(3, "Papieren studiebewijs afgedrukt", "CBAfgedrukt", true, 1);
    vlag(1, "Geannuleerd door Davinci", "CBGeannuleerd", false, 0);
    vlag(2, "Aangemaakt vanuit Davinci", "CBVanuitDavinci", false, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(FDetail);
}

// Connects the lists and remembers the fields of the masters. The institution and the participant
// are required and raise an error when missing; the SC_ID field and the name fields may stay null,
// which their users have to take into account.
void TVWOGetuigschriftForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        // The lists get their master source before the base class gets the master. Should the
        // certificates open first, BeforeOpen would pass over both lists for want of a master
        // source, and the first row with an attest would raise an error in BerekenVelden.
        FCurriculum->SetMasterdataSource(master, S("IU_ID"));
        TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
        if (!instelling)
            Qumoutils::RaiseClientError(S("Kon overzicht met instelling ID niet vinden"));
        FAttesten->SetMasterdataSource(instelling, S("IS_ID"));
        FISID = instelling->DataSet()->FieldByName(S("IS_ID"));
        FSCID = VeldVan(*this, master, "SC_ID");
        TDataSource* cursist = FindDataSourceWithField(master, S("LL_ID"));
        if (!cursist)
            Qumoutils::RaiseClientError(S("Kon de cursist niet bepalen"));
        FLLID = cursist->DataSet()->FieldByName(S("LL_ID"));
        FLLNaam = cursist->DataSet()->FindField(S("LL_NAAM"));
        FLLVoornaam = cursist->DataSet()->FindField(S("LL_VOORNAAM"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// The parameters have to be set before the loop opens the lists. The training variants are
// selected on the working date, the other three on their parameter type.
void TVWOGetuigschriftForm::InitDataModule()
{
    FVarianten->ParamByName(S("datum"))->SetAsDate(Adminprefs::WerkDatum().date());
    FBeslissingen->ParamByName(S("P_TYPE"))->SetAsString(S("VWSBB"));
    FMotiveringen->ParamByName(S("P_TYPE"))->SetAsString(S("VWSBM"));
    FTypes->ParamByName(S("P_TYPE"))->SetAsString(S("VWST"));
    for (TQumoClientDataSet* ds : {FVarianten, FBeslissingen, FMotiveringen, FTypes})
        ds->Open();
}

void TVWOGetuigschriftForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"VGT_DATUM", "Datum"},
                              {"VGT_VWOATTEST_FK", "Attest"},
                              {"VGT_VWOLOOPBAAN_FK", "Loopbaan"},
                              {"VGT_DAVINCIVWOLOOPBAAN_FK", "Behaald met loopbaan"},
                              {"VGT_VWOOPLEIDINGSVARIANT_FK", "Opleidingsvariant"},
                              {"VGT_LESTIJDEN", "Aantal lestijden"},
                              {"VGT_DIPLOMATEKST", "Tekst diploma"},
                              {"VGT_VERIFICATIEBESLISSING_FK", "Verificatiebeslissing"},
                              {"VGT_VERIFICATIEMOTIVERING_FK", "Verificatiemotivering"},
                              {"VGT_INTERVENTIEMOTIVERING", "Motivering interventie"},
                              {"VGT_Attest", "Attest"},
                              {"VGT_AttestOmschr", "Omschrijving"}});
    dataSet.ShowOnlyFields({{"VGT_DATUM", "Datum"},
                            {"VGT_Attest", "Attest"},
                            {"VGT_AttestOmschr", "Omschrijving"},
                            {"VGT_TekstDiploma", "Text diploma"},
                            {"VGT_DigiSign", "DigiSign"}});
    dataSet.FieldByName(S("VGT_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // These fields are shown or used as keys but not entered here, so they are locked on the field
    // itself, whichever control is bound to them.
    for (const char* veld : {"VGT_VERIFICATIEBESLISSING_FK", "VGT_VERIFICATIEMOTIVERING_FK", "VGT_INTERVENTIEMOTIVERING",
                             "VGT_DAVINCIID"})
        dataSet.FieldByName(S(veld))->SetReadOnly(true);
    // AttestGewijzigd can empty the loopbaan, and that change in turn reaches LoopbaanGewijzigd.
    // Keep this chain in mind when adding a handler that writes to one of these fields.
    dataSet.FieldByName(S("VGT_VWOATTEST_FK"))->OnChange = [this](TField&) { AttestGewijzigd(); };
    dataSet.FieldByName(S("VGT_VWOLOOPBAAN_FK"))->OnChange = [this](TField&) { LoopbaanGewijzigd(); };
}

// Puts the attest list on the given attest, so that the caller can read its columns directly
// afterwards. It moves the shared position of the list; whoever needs a column must call this
// first and not rely on an earlier position. False for an id of 0 or less, a closed list or an
// unknown id.
bool TVWOGetuigschriftForm::LocateAttest(qint64 id)
{
    if (!FAttesten->Active() || id <= 0)
        return false;
    // Neighbouring rows often have the same attest; the search is skipped when the list already
    // stands on it.
    if (!FAttesten->IsEmpty() && FAttesten->FieldByName(S("VAT_ID"))->AsLargeInt() == id)
        return true;
    return FAttesten->Locate(S("VAT_ID"), id);
}

// Fills the calculated columns of one row. An ordinary attest shows its official name. A
// deelattest shows the module and training of its loopbaan, for example "Lassen 1 (Lasser)", since
// the name of the attest alone would not tell which module was obtained.
void TVWOGetuigschriftForm::BerekenVelden(TDataSet& dataSet)
{
    TField* code = dataSet.FieldByName(S("VGT_Attest"));
    TField* omschrijving = dataSet.FieldByName(S("VGT_AttestOmschr"));
    if (TField* digi = dataSet.FindField(S("VGT_DigiSign")))
        digi->SetAsString((dataSet.FieldByName(S("VGT_FLAGS"))->AsInteger() & Vwocommonclient::VlagDigiSign) != 0
                              ? S("+")
                              : S("-"));
    dataSet.FieldByName(S("VGT_TekstDiploma"))->SetValue(dataSet.FieldByName(S("VGT_DIPLOMATEKST"))->Value());
    const qint64 attest = Id(dataSet.FieldByName(S("VGT_VWOATTEST_FK")));
    // A new row has no attest yet. That is a normal state and leaves both columns empty, whereas
    // an attest that is filled in but not in the list raises an error below.
    if (attest <= 0) {
        code->Clear();
        omschrijving->Clear();
        return;
    }
    if (!LocateAttest(attest))
        Qumoutils::RaiseQumoError(S("Attest niet teruggevonden in tabel"));
    const QString attestCode = FAttesten->FieldByName(S("VAT_CODE"))->AsString();
    code->SetAsString(attestCode);
    if (!Vwocommonclient::IsDeelattest(attestCode)) {
        omschrijving->SetAsString(FAttesten->FieldByName(S("VAT_NAAMOFFICIEEL"))->AsString());
        return;
    }
    const qint64 loopbaan = Id(dataSet.FieldByName(S("VGT_VWOLOOPBAAN_FK")));
    const QVariant module = loopbaan > 0 && FCurriculum->Active()
                                ? FCurriculum->Lookup(S("VL_ID"), loopbaan, S("VOM_OMSCHRIJVING"))
                                : QVariant();
    // A deelattest without a loopbaan, or with one that is not in the curriculum list, gets an
    // empty description and no error, so the row stays visible while it is being entered.
    if (!module.isValid() || module.isNull()) {
        omschrijving->Clear();
        return;
    }
    omschrijving->SetAsString(module.toString() + S(" (") +
                              FCurriculum->Lookup(S("VL_ID"), loopbaan, S("VOO_OMSCHRIJVING")).toString() + S(")"));
}

// The code of the attest on the current row, or an empty string when there is no row, no attest or
// no open list. A row being inserted into an empty dataset counts as a row, otherwise the editors
// would not react to the attest chosen for a first certificate.
QString TVWOGetuigschriftForm::AttestCode() const
{
    if (!FGetuigschriften->Active() || (FGetuigschriften->IsEmpty() && FGetuigschriften->State() != dsInsert))
        return {};
    const qint64 attest = Id(FGetuigschriften->FieldByName(S("VGT_VWOATTEST_FK")));
    if (attest <= 0 || !FAttesten->Active())
        return {};
    return FAttesten->Lookup(S("VAT_ID"), attest, S("VAT_CODE")).toString();
}

bool TVWOGetuigschriftForm::HuidigIsDeelattest() const
{
    return Vwocommonclient::IsDeelattest(AttestCode());
}

// Decides per row what can be entered. After a cancellation by Davinci the whole panel is closed.
// A deelattest opens the loopbaan and closes "Behaald met", which LoopbaanGewijzigd fills; another
// attest does the reverse; without an attest both are closed.
void TVWOGetuigschriftForm::PasBewerkenAan()
{
    const bool rij = FGetuigschriften->Active() && (!FGetuigschriften->IsEmpty() || FGetuigschriften->State() == dsInsert);
    const bool geannuleerd = rij && (FGetuigschriften->FieldByName(S("VGT_FLAGS"))->AsInteger() &
                                     Vwocommonclient::VlagGeannuleerdDoorDavinci) != 0;
    FDetail->setEnabled(!geannuleerd);
    const bool deel = rij && HuidigIsDeelattest();
    const bool heeftAttest = rij && Id(FGetuigschriften->FieldByName(S("VGT_VWOATTEST_FK"))) > 0;
    FLoopbaan->setEnabled(deel);
    FBehaaldMet->setEnabled(heeftAttest && !deel);
    BijwerkenActies();
}

// Both actions need a saved Davinci id on the row. The communication dialog also needs SC_ID and
// at least one of the rights to insert, edit or delete; consulting Davinci needs the institution
// but none of those rights.
void TVWOGetuigschriftForm::BijwerkenActies()
{
    const bool rij = FGetuigschriften->Active() && !FGetuigschriften->IsEmpty();
    const bool davinciId = rij && !FGetuigschriften->FieldByName(S("VGT_DAVINCIID"))->IsNull();
    FDavinciCommunicatie->setEnabled((CanInsert() || CanEdit() || CanDelete()) && FSCID != nullptr && davinciId);
    FRaadpleegDavinci->setEnabled(davinciId && FISID != nullptr);
}

// Only a deelattest belongs to a loopbaan of its own, so switching to another attest empties that
// field.
void TVWOGetuigschriftForm::AttestGewijzigd()
{
    PasBewerkenAan();
    if (HuidigIsDeelattest())
        return;
    TField* loopbaan = FGetuigschriften->FieldByName(S("VGT_VWOLOOPBAAN_FK"));
    // A field that is already empty is left alone: clearing it again could set off
    // LoopbaanGewijzigd, which would overwrite a "Behaald met" entered by hand with an empty
    // value.
    if (!loopbaan->IsNull())
        loopbaan->Clear();
}

// Copies the loopbaan of the certificate, including an empty value, to the one sent as "Behaald
// met". Choosing loopbaan 57 thus fills in 57 there too, which satisfies the check in
// GetuigschriftBeforePost without further entry. The flag stops a nested call, and the rollback
// object resets it even when setting the value throws.
void TVWOGetuigschriftForm::LoopbaanGewijzigd()
{
    if (FLoopbaanBezig)
        return;
    const QScopedValueRollback<bool> bezig(FLoopbaanBezig, true);
    FGetuigschriften->FieldByName(S("VGT_DAVINCIVWOLOOPBAAN_FK"))
        ->SetValue(FGetuigschriften->FieldByName(S("VGT_VWOLOOPBAAN_FK"))->Value());
}

// Lets a certificate through when exactly one of variant and "Behaald met" is filled in. Both
// together is an error; neither is allowed after a confirmation. For a deelattest with loopbaan 57
// the copy is already there, so adding a variant is refused.
void TVWOGetuigschriftForm::GetuigschriftBeforePost(TDataSet& dataSet)
{
    const bool variant = Id(dataSet.FieldByName(S("VGT_VWOOPLEIDINGSVARIANT_FK"))) > 0;
    const bool behaald = Id(dataSet.FieldByName(S("VGT_DAVINCIVWOLOOPBAAN_FK"))) > 0;
    if (variant && behaald)
        Qumoutils::RaiseClientError(cBeideIngevuld);
    if (!variant && !behaald) {
        const TModalResult antwoord =
            Qumodlg::QuestionDlg(Qumodlg::TypeCaption(mtConfirmation), cGeenIngevuld, mtConfirmation,
                                 {{mrYes, S("Ja")}, {mrNo, S("Neen")}});
        // Any answer other than Ja, closing the question included, stops the post, and the row
        // stays in edit.
        if (antwoord != mrYes)
            throw EAbort();
    }
}

// Sets or clears the approval bit of one loopbaan of the participant. The set is read again at
// each call, so that the other bits of VL_FLAGS are kept as they are now stored. A loopbaan not
// found for this participant is passed over without a message.
void TVWOGetuigschriftForm::ZetGoedkeuring(int loopbaan, bool goedgekeurd)
{
    FLoopbanen->Close();
    FLoopbanen->ParamByName(S("LL_ID"))->SetValue(FLLID ? FLLID->Value() : QVariant(-1));
    FLoopbanen->Open();
    if (!FLoopbanen->Locate(S("VL_ID"), loopbaan))
        return;
    TField* vlaggen = FLoopbanen->FieldByName(S("VL_FLAGS"));
    const int oud = vlaggen->AsInteger();
    // Changes bit 256 alone: flags 3 become 259 on approval, and 259 becomes 3 again when it is
    // withdrawn.
    const int nieuw = goedgekeurd ? (oud | cGoedgekeurd) : (oud & ~cGoedgekeurd);
    // Nothing is posted when the bit already has the wanted value, as after saving a final
    // certificate a second time.
    if (nieuw == oud)
        return;
    FLoopbanen->Edit();
    vlaggen->SetAsInteger(nieuw);
    FLoopbanen->Post();
}

// Created at first use because FISID and FSCID are known only after DoSetMasterBrowser; in the
// constructor both would still be unset. Later calls reuse the same module.
TMakeWebservicecallDatamodule* TVWOGetuigschriftForm::Webservicecalls()
{
    if (FWSC == nullptr) {
        FWSC = new TMakeWebservicecallDatamodule(this);
        FWSC->initDatamodule(DMQumo(), FISID, FSCID);
    }
    return FWSC;
}

// Puts a call in line that consults the certificate under its Davinci id. The conditions are
// tested again here, so the method can also be called without going through the action.
void TVWOGetuigschriftForm::RaadpleegDavinci()
{
    if (!FGetuigschriften->Active() || FGetuigschriften->IsEmpty() || FISID == nullptr)
        return;
    TField* davinci = FGetuigschriften->FieldByName(S("VGT_DAVINCIID"));
    if (davinci->IsNull())
        return;
    Webservicecalls()->InsertWebserviceCall(cCallRaadpleegStudiebewijs, davinci->AsLargeInt(), 1);
}

void TVWOGetuigschriftForm::DavinciCommunicatie()
{
    // The state of the action stands in for the checks: when it is enabled there is a row and
    // FSCID is not null, and both are used below without a further test.
    if (!FDavinciCommunicatie->isEnabled())
        return;
    auto* dialoog = new TDepartementCallsDialog(nullptr);
    // The dialog is deleted here, on the normal path and in the catch. Deletion on close would
    // release it a second time.
    dialoog->setAttribute(Qt::WA_DeleteOnClose, false);
    try {
        dialoog->SetHeader(S("Davinci communicatie voor getuigschrift %s "),
                           {FGetuigschriften->FieldByName(S("VGT_AttestOmschr"))->AsString()});
        // The parameters travel as one text, for example "LL_ID=12,SC_ID=3,VGT_ID=45", with -1 for
        // an unknown participant.
        dialoog->InitData(DMQumo(), S(cDavinciCallsProvider),
                          S("LL_ID=") + (FLLID ? FLLID->AsString() : S("-1")) + S(",SC_ID=") + FSCID->AsString() +
                              S(",VGT_ID=") + FGetuigschriften->FieldByName(S("VGT_ID"))->AsString());
        dialoog->ShowModal();
    } catch (...) {
        delete dialoog;
        throw;
    }
    delete dialoog;
}

// --- printing and signing

void TVWOGetuigschriftForm::BepaalOndertekenaar()
{
    // A signer already chosen is kept, so the several prints of one signing session ask once.
    // After ResetOndertekenaar the id is -1 and the choice is made again.
    if (FOndertekenaar.FICID > 0)
        return;
    FOndertekenaar = GetStudiebewijsOndertekenaar(DMQumo(), FISID ? FISID->AsInteger() : -1, false, FOndertekenaar);
}

// Forgets the person but leaves FDigiSigningProcess alone; NotifyEvent looks after that flag.
void TVWOGetuigschriftForm::ResetOndertekenaar()
{
    FOndertekenaar.SetICID(-1);
    FOndertekenaar.SetPSID(-1);
}

// The base class may refuse first, and then nothing is remembered. The report name is stored
// because DoOnGetPrintParams gets no name and must know whether a signer belongs in the
// parameters. Without a signer the print ends here with an error.
bool TVWOGetuigschriftForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    FRapport = reportName;
    if (NeedsSigner(reportName)) {
        BepaalOndertekenaar();
        if (FOndertekenaar.FICID <= 0)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    }
    return true;
}

// Gathers the parameters for the report: the current certificate if there is one, the enrolment,
// the signer where needed and the ids of the signing document and template. IC_ID has to be added
// before the signer is reset below, otherwise the report would receive -1.
void TVWOGetuigschriftForm::DoOnGetPrintParams(QStringList& params)
{
    if (FGetuigschriften->Active() && !FGetuigschriften->IsEmpty())
        params << S("VGT_ID=%1").arg(FGetuigschriften->FieldByName(S("VGT_ID"))->AsString());
    params << S("IU_ID=%1").arg(FGetuigschriften->ParamByName(S("IU_ID"))->Value().toString());
    if (NeedsSigner(FRapport))
        params << S("IC_ID=%1").arg(FOndertekenaar.FICID);
    params << S("DSD_ID=%1").arg(FDSDID) << S("DAT_ID=%1").arg(FDATID);
    // The next print asks again, unless a signing session runs.
    if (!FOndertekenaar.FDigiSigningProcess)
        ResetOndertekenaar();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Only the certificate itself marks the row as printed; a supplement or a replacement attest
// leaves the flags as they are.
void TVWOGetuigschriftForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    if (reportName == S(cGetuigschrift) && FGetuigschriften->Active() && !FGetuigschriften->IsEmpty())
        Vwocommonclient::MarkeerStudiebewijsAfgedrukt(FGetuigschriften->FieldByName(S("VGT_FLAGS")));
}

// An attest can name its own form in VAT_FORMULIER, which then replaces the registered template of
// the certificate. A form of blanks only counts as none, and other reports keep their registered
// file. Without a print manager the bare file name is returned.
QString TVWOGetuigschriftForm::GetReportFileName(const QString& reportName)
{
    QString fileName = TQumoDBForm::GetReportFileName(reportName);
    if (reportName == S(cGetuigschrift) && FGetuigschriften->Active() && !FGetuigschriften->IsEmpty() &&
        LocateAttest(Id(FGetuigschriften->FieldByName(S("VGT_VWOATTEST_FK"))))) {
        const QString formulier = FAttesten->FieldByName(S("VAT_FORMULIER"))->AsString().trimmed();
        if (!formulier.isEmpty())
            fileName = formulier;
    }
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/certificates/reports")) : fileName;
}

// Follows the signing session that is announced by events; events of other senders go no further
// than the base class.
void TVWOGetuigschriftForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    if (event.Sender.compare(S(Vwogetuigschrift::DocSignSender), Qt::CaseInsensitive) != 0)
        return;
    if (event.Type == Vwogetuigschrift::DocSignStart) {
        BepaalOndertekenaar();
        // Set after the signer is determined, because that assigns the whole of FOndertekenaar
        // anew. While it is true, DoOnGetPrintParams keeps the signer from one print to the next.
        FOndertekenaar.FDigiSigningProcess = true;
        event.Handled = true;
    } else if (event.Type == Vwogetuigschrift::DocSignEinde) {
        ResetOndertekenaar();
        FOndertekenaar.FDigiSigningProcess = false;
    }
}

// The signing type of a report. For the main certificate it is derived from the study certificate
// type of the current attest: the key in VAT_STUDIEBEWIJSTYPE_FKP is looked up in FTypes and its
// code translated. When a step yields nothing, with no row, no attest or an unknown type, the
// general type of the certificate remains.
QString TVWOGetuigschriftForm::DocumentTypeCode(const QString& reportDefinition)
{
    const QString eigen = SigningType(reportDefinition);
    if (eigen.compare(S(cDocTypeGetuigschrift), Qt::CaseInsensitive) != 0)
        return eigen;
    if (!FTypes->Active())
        FTypes->Open();
    if (!FGetuigschriften->Active() || FGetuigschriften->IsEmpty() ||
        !LocateAttest(Id(FGetuigschriften->FieldByName(S("VGT_VWOATTEST_FK")))))
        return eigen;
    const qint64 type = Id(FAttesten->FieldByName(S("VAT_STUDIEBEWIJSTYPE_FKP")));
    const QVariant code = type > 0 ? FTypes->Lookup(S("P_ID"), type, S("P_CODE")) : QVariant();
    if (!code.isValid() || code.isNull())
        return eigen;
    return TQumoDocsignUtils::VWODavinciSBTypeToDocumentType(code.toString());
}

QString TVWOGetuigschriftForm::GetDialogClass()
{
    return S("TDocSignStaffMemberStudentDocDlg");
}

// The official name of the attest is left empty when the attest is not found; the package name is
// then built from the participant and the description alone. The current row must exist.
QString TVWOGetuigschriftForm::PackageName(const QString&)
{
    QString naam;
    if (LocateAttest(Id(FGetuigschriften->FieldByName(S("VGT_VWOATTEST_FK")))))
        naam = FAttesten->FieldByName(S("VAT_NAAMOFFICIEEL"))->AsString();
    return TQumoDocsignUtils::GetVWOStudiebewijsPackageName(
        FLLNaam, FLLVoornaam, naam, FGetuigschriften->FieldByName(S("VGT_AttestOmschr"))->AsString());
}

// Joins the two calculated columns, so a deelattest carries its module in the name: code "DC" with
// "Lassen 1 (Lasser)" gives "DC_Lassen 1 (Lasser)".
QString TVWOGetuigschriftForm::DocumentName(const QString&)
{
    return FGetuigschriften->FieldByName(S("VGT_Attest"))->AsString() + S("_") +
           FGetuigschriften->FieldByName(S("VGT_AttestOmschr"))->AsString();
}

int TVWOGetuigschriftForm::GetPersoonID()
{
    return FLLID ? FLLID->AsInteger() : -1;
}

// Translates the type code into the id of the document type. It works on FRapport, so
// DoBeforePrint must have run for the report that is to be signed.
int TVWOGetuigschriftForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(DocumentTypeCode(FRapport)));
}

int TVWOGetuigschriftForm::GetDocumentSourceId()
{
    return FGetuigschriften->FieldByName(S("VGT_ID"))->AsInteger();
}

// The chosen template goes into the print parameters as DAT_ID, so a preview made with the
// previous template no longer matches.
bool TVWOGetuigschriftForm::GetNeedNewPreviewOnTemplateSwitch()
{
    return true;
}

// Kept until the next print, where DoOnGetPrintParams passes it on as DSD_ID; the template id
// below goes the same way as DAT_ID.
void TVWOGetuigschriftForm::SetCurrentDSDID(int id)
{
    FDSDID = id;
}

void TVWOGetuigschriftForm::SetDocSignTemplateId(int id)
{
    FDATID = id;
}

TField* TVWOGetuigschriftForm::GetInstellingIDField()
{
    return FISID;
}

// The staff member of the current signer. This is -1 once ResetOndertekenaar has run, so during
// signing it depends on the session flag that keeps the signer.
int TVWOGetuigschriftForm::GetStafPsID()
{
    return FOndertekenaar.FPSID;
}
