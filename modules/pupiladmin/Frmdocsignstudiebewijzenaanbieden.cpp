/*
 * Offers the listed certificates for digital signing on top of the base selection screen, adding a
 * choice of which certificates to list. That choice and an optional single certificate id travel
 * as query parameters when the list is prepared. On execution DoExecute checks stamps and signers,
 * lets a signer be determined, groups the rows by certificate type and builds one batch per type
 * with one package per row. The finished batches are kept in FAanvragen and passed to the signing
 * framework, for which the form also answers the callbacks of the signer interface.
 * PrepareGetuigschrift drives the same preparation from code for one known certificate.
 */
#include "Frmdocsignstudiebewijzenaanbieden.h"

#include "Dlgstudiebewijsondertekenaar.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Signers and documents of the signing service.
constexpr int cPersonTypeLeerling = 3;
constexpr int cPersonTypePersoneel = 2;

} // namespace

TDocsignStudiebewijzenAanbiedenForm::TDocsignStudiebewijzenAanbiedenForm(QWidget* parent)
    : TDocsignBaseStudiebewijzenForm(parent)
{
    SetCaption(S("LL Hulpschermen Studiebewijzen digitaal ondertekenen aanbieden"));
    SetTabCaption(S("Aanbieden voor digitaal ondertekenen"));

    // Both datasets are created closed here; StempelControle and HeeftOndertekenaars reopen them
    // on each execution, so changes made in the meantime count.
    CDSStempels = CreateClientDataSet(S("DSPSelectDocsignStempels"), S("CDSStempels"));
    CDSStempels->SetReadOnly(true);
    CDSOndertekenaars = CreateClientDataSet(S("DSPSelectVWOStudiebewijsOndertekenaar"), S("CDSOndertekenaars"));
    CDSOndertekenaars->SetReadOnly(true);

    FRGAanbieden = Named<QGroupBox>(S("RGAanbieden"), S("Enkel studiebewijzen aanbieden die..."), pSelectie);
    FAanbiedenKeuze = new QButtonGroup(FRGAanbieden);
    auto* items = new QVBoxLayout(FRGAanbieden);
    const char* teksten[] = {"nog niet aangeboden zijn ter digitale ondertekening",
                             "reeds aangeboden maar nog niet ondertekend zijn", "alle studiebewijzen opnieuw aanbieden"};
    // The position in teksten becomes the button id, which Aanbieden() returns and
    // DoSetSelectieParams sends as DocumentFilter. Reordering the texts would therefore change
    // what the query is asked for: the second text, for instance, must stay id 1.
    for (int i = 0; i < 3; ++i) {
        auto* knop = Named<QRadioButton>(S("RBAanbieden%1").arg(i), S(teksten[i]), FRGAanbieden);
        FAanbiedenKeuze->addButton(knop, i);
        items->addWidget(knop);
    }
    connect(FAanbiedenKeuze, &QButtonGroup::idClicked, this, [this](int) { UpdateActions(); });
    if (pSelectie->layout())
        pSelectie->layout()->addWidget(FRGAanbieden);
    // Virtual calls reach this class's Canprepare only once the base constructor is done, so the
    // action state is computed here, with the radio buttons in place and none of them checked.
    UpdateActions();
}

TDocsignStudiebewijzenAanbiedenForm::~TDocsignStudiebewijzenAanbiedenForm() = default;

int TDocsignStudiebewijzenAanbiedenForm::Aanbieden() const
{
    // checkedId() is itself -1 while no button is checked, so a missing group and a missing choice
    // look the same to Canprepare.
    return FAanbiedenKeuze ? FAanbiedenKeuze->checkedId() : -1;
}

void TDocsignStudiebewijzenAanbiedenForm::SetAanbieden(int item)
{
    // An unknown item has no button and leaves the current choice as it was. setChecked does not
    // emit idClicked, so the actions have to be updated by hand afterwards.
    if (QAbstractButton* knop = FAanbiedenKeuze->button(item))
        knop->setChecked(true);
    UpdateActions();
}

bool TDocsignStudiebewijzenAanbiedenForm::Canprepare()
{
    return TDocsignBaseStudiebewijzenForm::Canprepare() && Aanbieden() >= 0;
}

void TDocsignStudiebewijzenAanbiedenForm::DoSetSelectieParams()
{
    // DocumentFilter is the radio id 0, 1 or 2, which Canprepare has required to be at least 0.
    // GT_ID is -1 unless PrepareGetuigschrift has set a certificate: FGTID 512 is sent as 512,
    // while 0 or -1 is sent as -1.
    CDSSelectie->ParamByName(S("DocumentFilter"))->SetValue(Aanbieden());
    CDSSelectie->ParamByName(S("GT_ID"))->SetValue(FGTID > 0 ? FGTID : -1);
}

void TDocsignStudiebewijzenAanbiedenForm::DoClear()
{
    TDocsignBaseStudiebewijzenForm::DoClear();
    // Without this reset a later preparation would still ask for the one certificate of
    // PrepareGetuigschrift.
    FGTID = -1;
}

// Without a stamp of the institution every location of a checked
// certificate needs its own.
void TDocsignStudiebewijzenAanbiedenForm::StempelControle()
{
    CDSStempels->Close();
    CDSStempels->Open();
    QSet<qint64> instellingen;
    QSet<qint64> plaatsen;
    // Source type 0 files the stamp's owner under the institutions, any other type under the
    // locations.
    for (CDSStempels->First(); !CDSStempels->Eof(); CDSStempels->Next())
        (CDSStempels->FieldByName(S("IM_SOURCETYPE"))->AsInteger() == 0 ? instellingen : plaatsen)
            << CDSStempels->FieldByName(S("IM_SOURCE_FK"))->AsLargeInt();
    if (instellingen.contains(LEinstelling->GetLookupID()))
        return;
    // Codes are gathered once each, so the user gets a single message naming all locations at
    // fault. With stamps for locations 4 and 7 and rows at 4, 9 and 9, only the code of location 9
    // is reported, once.
    QStringList zonder;
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        const QString code = CDSSelectie->FieldByName(S("VP_CODE"))->AsString();
        if (!plaatsen.contains(CDSSelectie->FieldByName(S("VP_ID"))->AsLargeInt()) && !zonder.contains(code))
            zonder << code;
    }
    // The cursor goes back to the first row before a possible error leaves this method.
    CDSSelectie->First();
    if (!zonder.isEmpty())
        Qumoutils::RaiseClientError(S("Er werd geen stempel gevonden voor deze vestiginsplaats code(s): %1\r\n"
                                      "Gelieve na te kijken in de fiche van de vestigingsplaatsen")
                                        .arg(zonder.join(S(", "))));
}

// The checks come before any batch is built, and each one leaves by raising an error or returning.
// FAanvragen is emptied first and filled only at the end, so after a failed or cancelled run
// LaatsteAanvragen() does not show the batches of an earlier one.
void TDocsignStudiebewijzenAanbiedenForm::DoExecute()
{
    TDocsignBaseStudiebewijzenForm::DoExecute();
    FAanvragen.clear();
    StempelControle();
    if (!HeeftOndertekenaars()) {
        // Nothing can be offered without a signer; the user is told so and
        // finds his choice as he left it.
        FBehoudSelectie = true;
        Qumoutils::RaiseClientError(S("Er werd geen ondertekenaar van de studiebewijzen gevonden voor deze instelling. "
                                      "Er werd niets aangeboden."));
    }
    const TStudiebewijsOndertekenaar signer =
        GetStudiebewijsOndertekenaar(DMQumo(), int(LEinstelling->GetLookupID()), true);
    // A negative FPSID has two meanings: with a valid FICID a contact was chosen who has no person
    // id, which is an error; with both negative the choice was cancelled and the method ends
    // silently.
    if (signer.FPSID < 0) {
        if (signer.FICID >= 0)
            Qumoutils::RaiseClientError(S("Kon geen PS_ID bepalen voor deze contactpersoon"));
        // The user cancelled the choice of the signer.
        return;
    }
    QStringList codes;
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        const QString code = CDSSelectie->FieldByName(S("AT_CODE"))->AsString();
        if (!codes.contains(code))
            codes << code;
    }
    struct TSoort
    {
        QString Code;
        QString DocumentType;
        QString Formulier;
        QString Naam;
    };
    QList<TSoort> soorten;
    // All types are resolved before the first batch is built, so an unknown code or document type
    // stops the run early. Locate puts CDSSelectAttest on the row from which the fields below are
    // read.
    for (const QString& code : std::as_const(codes)) {
        if (!CDSSelectAttest->Locate(S("AT_CODE"), code))
            Qumoutils::RaiseClientError(S("Kon attestcode niet vinden"));
        const QString documentType = CDSDSDT->CodeFromID(CDSSelectAttest->FieldByName(S("AT_DSDT_FKP"))->AsLargeInt());
        if (documentType.isEmpty())
            Qumoutils::RaiseClientError(S("Kon het document type van DSDT niet bepalen"));
        soorten << TSoort{code, documentType, CDSSelectAttest->FieldByName(S("AT_FORMULIER"))->AsString(),
                          CDSSelectAttest->FieldByName(S("AT_NAAMOFFICIEEL"))->AsString()};
    }
    const QString geenDatum = Sysutils::DateToStr(Sysutils::QDateToDateTime(QDate(1899, 12, 30)));
    QList<TDocSignBatchDataRequest> aanvragen;
    try {
        for (const TSoort& soort : std::as_const(soorten)) {
            // The package loop does not test AT_CODE itself and relies on this filter to show the
            // rows of one type. Rows with codes A, B, A thus give two batches, A with two packages
            // and B with one.
            FAttestCodeFilter = soort.Code;
            CDSSelectie->SetFiltered(true);
            CDSSelectie->RefreshFilter();
            TDocSignBatchDataRequest aanvraag(cPersonTypeLeerling, soort.DocumentType, soort.Formulier, soort.Naam);
            aanvraag.PublishOnCompletion = false;
            aanvraag.AddSigner(signer.FPSID, cPersonTypePersoneel);
            for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
                const int gtID = CDSSelectie->FieldByName(S("GT_ID"))->AsInteger();
                // pakket is a reference, so the report parameters below land in the package inside
                // aanvraag and not in a copy.
                TDocSignBatchPackage& pakket = aanvraag.AddPackage(
                    S("%1 %2 - %3 - %4")
                        .arg(CDSSelectie->FieldByName(S("LL_NAAM"))->AsString(),
                             CDSSelectie->FieldByName(S("LL_VOORNAAM"))->AsString(), soort.Code, soort.Naam),
                    gtID, CDSSelectie->FieldByName(S("LL_ID"))->AsInteger());
                pakket.AddReportParam(S("AT_ID"), S("0"));
                pakket.AddReportParam(S("KL_ID"), S("0"));
                pakket.AddReportParam(S("Duplicaat"), S("0"));
                pakket.AddReportParam(S("Van"), geenDatum);
                pakket.AddReportParam(S("Tot"), geenDatum);
                // GT_ID is the report parameter that differs from package to package; the others
                // have the same value throughout the run.
                pakket.AddReportParam(S("GT_ID"), QString::number(gtID));
                pakket.AddReportParam(S("IS_ID"), QString::number(LEinstelling->GetLookupID()));
                pakket.AddReportParam(S("IC_ID"), QString::number(signer.FICID));
            }
            // Appending stores a copy, so it must come after the last package has been added.
            aanvragen << aanvraag;
        }
    } catch (...) {
        // A type filter left behind would keep restricting the list to the type that failed.
        FAttestCodeFilter.clear();
        throw;
    }
    FAttestCodeFilter.clear();
    CDSSelectie->RefreshFilter();
    FAanvragen = aanvragen;
    Docsign::MakeDocSignBatch(this, FAanvragen);
}

// Whether the institution has a candidate signer other than its director.
bool TDocsignStudiebewijzenAanbiedenForm::HeeftOndertekenaars()
{
    // The parameter is set between Close and Open so that the query runs for the institution
    // chosen now.
    CDSOndertekenaars->Close();
    CDSOndertekenaars->ParamByName(S("IS_ID"))->SetValue(LEinstelling->GetLookupID());
    CDSOndertekenaars->Open();
    for (CDSOndertekenaars->First(); !CDSOndertekenaars->Eof(); CDSOndertekenaars->Next())
        if (CDSOndertekenaars->FieldByName(S("IP_CODE"))->AsString() != QLatin1String("DIR"))
            return true;
    return false;
}

bool TDocsignStudiebewijzenAanbiedenForm::PrepareGetuigschrift(int sjID, int gtID, int isID)
{
    try {
        // FGTID has to be set before Prepare, because DoSetSelectieParams reads it for the query.
        FGTID = gtID;
        LEinstelling->SetLookupID(isID);
        LESchooljaar->SetLookupID(sjID);
        SetAanbieden(0);
        Prepare();
        if (!Prepared())
            return false;
        SelectAll(true);
        // Any count other than one, including zero when the certificate does not meet the filter
        // "not yet offered", clears the screen again and reports false.
        if (CheckedCount() == 1) {
            UpdateActions();
            return true;
        }
        Clear();
        return false;
    } catch (...) {
        // The caller gets false instead of the exception; the clean-up runs as a user action of
        // its own.
        RunUserAction([this] { Clear(); });
        return false;
    }
}

QString TDocsignStudiebewijzenAanbiedenForm::GetDocSignDialogClass()
{
    return S("TQumoDocSignBatchSignerNoDsUserDlg");
}

int TDocsignStudiebewijzenAanbiedenForm::GetDocSignBatchType()
{
    return 2;
}

void TDocsignStudiebewijzenAanbiedenForm::GetDocumentSourceType(TDataSet& codeTable, int& id, QString& code)
{
    // The outputs are reset first, so they hold no old type when an error is raised.
    id = -1;
    code.clear();
    const qint64 attest = LEAttest->GetLookupID();
    if (attest < 0 || !CDSSelectAttest->Active() || !CDSSelectAttest->Locate(S("AT_ID"), attest))
        Qumoutils::RaiseClientError(S("Kon het document type van DSDT niet bepalen"));
    // The path runs from the chosen AT_ID through AT_DSDT_FKP to P_ID in codeTable, whose row
    // supplies the code and id. A closed codeTable is opened here and stays open.
    const qint64 dsdt = CDSSelectAttest->FieldByName(S("AT_DSDT_FKP"))->AsLargeInt();
    if (!codeTable.Active())
        codeTable.Open();
    if (!codeTable.Locate(S("P_ID"), dsdt))
        Qumoutils::RaiseClientError(S("Kon het document type van DSDT niet bepalen"));
    code = codeTable.FieldByName(S("P_CODE"))->AsString();
    id = codeTable.FieldByName(S("P_ID"))->AsInteger();
}

TField* TDocsignStudiebewijzenAanbiedenForm::GetInstellingIDField()
{
    return FISID;
}
