/*
 * Shows and edits one staff document whose contents are stored as text in the single column
 * PO_DATA. The base form reads the document row by PU_ID and decodes the text into a one-row
 * dataset in memory, whose fields come from the list a derived form passes; the editors bind to
 * that dataset. Posting the memory row encodes all its fields again and posts the document row.
 * FDecoding keeps the post made during decoding from being written back. Derived forms add editors
 * and reports, and use Decoded for work that needs a freshly read document.
 */
#include "Frmpsalgdocument.h"

#include "Frmdocoverzicht.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QRegularExpression>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using Psalgdocument::TVeld;
using Psalgdocument::TVeldSoort;

namespace {

constexpr auto cAlgDocumentProvider = "DSPPSAlgDocument";
constexpr auto cContactProvider = "DSPSelectISCPType";

// A time gets the same column type as a date with a time. Text leaves the switch for the return
// below; with no default label, a compiler can warn when a new kind is not handled.
TFieldType FieldType(TVeldSoort soort)
{
    switch (soort) {
    case TVeldSoort::Geheel:
        return TFieldType::ftLargeint;
    case TVeldSoort::Getal:
        return TFieldType::ftFloat;
    case TVeldSoort::Datum:
        return TFieldType::ftDate;
    case TVeldSoort::Tijd:
    case TVeldSoort::DatumTijd:
        return TFieldType::ftDateTime;
    case TVeldSoort::Memo:
        return TFieldType::ftMemo;
    case TVeldSoort::Tekst:
        break;
    }
    return TFieldType::ftString;
}

// Keeps the order of the table, because values are matched to fields by position when a document
// is decoded or encoded.
QList<TVeld> Lijst(std::initializer_list<std::pair<const char*, TVeldSoort>> velden)
{
    QList<TVeld> lijst;
    for (const auto& [naam, soort] : velden)
        lijst.append({QString::fromUtf8(naam), soort});
    return lijst;
}

} // namespace

// --- TPSAlgDocumentForm

TPSAlgDocumentForm::TPSAlgDocumentForm(QWidget* parent) : TPSAlgDocumentForm(parent, {}) {}

// An empty field list is allowed: the memory dataset then gets no fields, and Decode leaves the
// reading of the text to Decoded.
TPSAlgDocumentForm::TPSAlgDocumentForm(QWidget* parent, const QList<TVeld>& velden)
    : TQumoDBForm(parent), FVelden(velden)
{
    SetCaption(S("PS: Personeel Algemeen document"));
    SetGroup(S("Personeel documenten"));
    CDSDocument = CreateClientDataSet(S(cAlgDocumentProvider), S("CDSDocument"));
    Recordkeys::SetKeyAndStamp(CDSDocument, "PO_");
    CDSDocument->AfterOpen = [this](TDataSet&) { Decode(); };
    // A refresh can bring other text into PO_DATA, so the memory row is built again as after
    // opening.
    CDSDocument->AfterRefresh = [this](TDataSet&) { Decode(); };
    // Without its document the screen has nothing to show.
    CDSDocument->AfterDelete = [this](TDataSet&) {
        // Queued, because this runs inside the delete of the dataset: the form closes only after
        // that call has returned to the event loop.
        QMetaObject::invokeMethod(this, [this] { CloseForm(); }, Qt::QueuedConnection);
    };
    DSDocument = CreateDataSource(CDSDocument);
    SetMasterKey(CDSDocument, S("PU_ID"));

    CDSRecord = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    CDSRecord->SetName(S("CDSRecord"));
    // Only text needs a size, 255 characters; content that may be longer takes the memo kind, as
    // "Ambten" does.
    for (const TVeld& veld : FVelden)
        CDSRecord->FieldDefs().Add(veld.Naam, FieldType(veld.Soort), veld.Soort == TVeldSoort::Tekst ? 255 : 0);
    // Saves what the user posts. The post at the end of Decode is skipped, as its values have just
    // come from the document.
    CDSRecord->AfterPost = [this](TDataSet&) {
        if (!FDecoding)
            Encode();
    };
    // The record is the document: deleting it deletes the document row.
    CDSRecord->BeforeDelete = [this](TDataSet&) {
        // Deleting the document row here also triggers its AfterDelete, which closes the form.
        if (CDSDocument->Active() && !CDSDocument->IsEmpty())
            CDSDocument->Delete();
    };
    DSRecord = CreateDataSource(CDSRecord);
    // The form's own record actions work on the memory row; the document row follows through the
    // handlers above.
    SetMainDataSource(DSRecord);
    // The wizard makes the documents; none is added here.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    // Runs before the body of a derived constructor, so AddEditor and Body() find their layouts
    // ready there.
    Build();
}

void TPSAlgDocumentForm::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBAlgDocument")));
    auto* kop = Named<QGroupBox>(S("PNHoofding"), this);
    auto* kopLayout = new QFormLayout(kop);
    // These fields belong to the document row, not to the decoded text, so they bind to DSDocument
    // and can only be read.
    const auto alleenLezen = [&](const char* field, const char* caption) {
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(field), kop);
        edit->Bind(DSDocument, S(field));
        edit->setReadOnly(true);
        kopLayout->addRow(S(caption), edit);
    };
    alleenLezen("IS_CODE", "Instelling");
    alleenLezen("IS_NAAMGEBRUIKER", "Naam instelling");
    alleenLezen("PS_STAMBOEKNUMMER", "Stamboeknummer");
    alleenLezen("PS_NAAM", "Naam");
    alleenLezen("PS_VOORNAAM", "Voornaam");
    alleenLezen("DC_OMSCHRIJVING", "Omschrijving");
    alleenLezen("DC_DATUM", "Datum aanmaak");
    layout->addWidget(kop);
    // The body layout stays reachable for derived forms, which add their own widgets below the
    // field rows.
    FBody = new QVBoxLayout;
    FVeldenLayout = new QFormLayout;
    FBody->addLayout(FVeldenLayout);
    layout->addLayout(FBody, 1);
    resize(720, 600);
}

// The kind in the field list picks the editor: "PensioenIngang" is a date and gets a date edit,
// "Ambten" a memo. Other kinds, numbers and times included, get a plain edit, and so does a name
// that is not in the list. Names are compared without case.
QWidget* TPSAlgDocumentForm::AddEditor(const char* field, const char* caption)
{
    const TVeld* veld = nullptr;
    for (const TVeld& v : FVelden)
        if (v.Naam.compare(S(field), Qt::CaseInsensitive) == 0)
            veld = &v;
    QWidget* editor = nullptr;
    if (veld && veld->Soort == TVeldSoort::Datum) {
        auto* datum = new TQumoDBDateEdit(this);
        datum->Bind(DSRecord, S(field));
        editor = datum;
    } else if (veld && veld->Soort == TVeldSoort::Memo) {
        auto* memo = new TQumoDBMemo(this);
        memo->Bind(DSRecord, S(field));
        editor = memo;
    } else {
        auto* edit = new TQumoDBEdit(this);
        edit->Bind(DSRecord, S(field));
        editor = edit;
    }
    editor->setObjectName(S(field));
    FVeldenLayout->addRow(S(caption), editor);
    return editor;
}

void TPSAlgDocumentForm::InitDataModule()
{
    // Both null and -1 mean that no document has been given yet; OpenDocument reads it later.
    if (!CDSDocument->Active() && !CDSDocument->ParamByName(S("PU_ID"))->IsNull() &&
        CDSDocument->ParamByName(S("PU_ID"))->AsInteger() != -1)
        CDSDocument->Open();
}

void TPSAlgDocumentForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Reads the document only if the base class has not already opened it for this master.
    if (!CDSDocument->Active())
        OpenDocument();
}

void TPSAlgDocumentForm::OpenDocument()
{
    // The form's own parameter goes first, and the master row serves only when that is null or -1.
    // With a master on 15, a parameter of 12 stays 12, while -1 becomes 15. A master without a
    // PU_ID field leaves the value as it was.
    QVariant puID = CDSDocument->ParamByName(S("PU_ID"))->Value();
    if ((puID.isNull() || puID.toInt() == -1) && MasterBrowserSource() && MasterBrowserSource()->DataSet())
        if (TField* field = MasterBrowserSource()->DataSet()->FindField(S("PU_ID")))
            puID = field->Value();
    CDSDocument->Close();
    CDSDocument->ParamByName(S("PU_ID"))->SetValue(puID);
    // Opening triggers AfterOpen, so the memory row is filled before this method returns.
    CDSDocument->Open();
}

void TPSAlgDocumentForm::Decode()
{
    // Without a document row the memory dataset is left as it is and Decoded is not called.
    if (!CDSDocument->Active() || CDSDocument->IsEmpty())
        return;
    // A form without fields reads the raw text itself, so only its hook is called.
    if (FVelden.isEmpty()) {
        Decoded();
        return;
    }
    // Must be set before the Post below: AfterPost would otherwise encode and save the document
    // each time it is merely opened.
    FDecoding = true;
    try {
        // Created anew each time, so the dataset holds exactly one row however often the document
        // is read or refreshed.
        if (CDSRecord->Active())
            CDSRecord->Close();
        CDSRecord->CreateDataSet();
        CDSRecord->Append();
        const QVariantList waarden =
            Psalgdocument::Decode(FVelden, CDSDocument->FieldByName(S("PO_DATA"))->AsString());
        // Needs a value for each field, in the order of the list; at() has no fallback for a
        // shorter result.
        for (int i = 0; i < FVelden.size(); ++i)
            CDSRecord->FieldByName(FVelden.at(i).Naam)->SetValue(waarden.at(i));
        CDSRecord->Post();
    } catch (...) {
        // The flag is cleared on failure too; if it stayed set, later posts would no longer reach
        // the document.
        FDecoding = false;
        throw;
    }
    FDecoding = false;
    // Called after the flag is cleared, so Decoding() is already false for a hook and for the
    // control events it causes.
    Decoded();
}

// Gives one entry per field in list order, with an invalid value for a field that is null or
// missing or when the dataset is closed. The positions therefore keep matching: if only the second
// of five fields is filled, the result still has five entries.
QVariantList TPSAlgDocumentForm::Waarden() const
{
    QVariantList waarden;
    for (const TVeld& veld : FVelden) {
        TField* field = CDSRecord->Active() ? CDSRecord->FindField(veld.Naam) : nullptr;
        waarden << (field && !field->IsNull() ? field->Value() : QVariant());
    }
    return waarden;
}

void TPSAlgDocumentForm::Encode()
{
    if (!CDSDocument->Active() || CDSDocument->IsEmpty())
        return;
    // The row may already be in edit, and then it is posted together with the new text.
    if (CDSDocument->State() == dsBrowse)
        CDSDocument->Edit();
    // The text is built from all fields again, not only from the one that changed.
    CDSDocument->FieldByName(S("PO_DATA"))->SetAsString(Psalgdocument::Encode(FVelden, Waarden()));
    CDSDocument->Post();
}

void TPSAlgDocumentForm::DoOnGetPrintParams(QStringList& params)
{
    // The field values come before the parameters the base class adds.
    params << Psalgdocument::RapportParameters(FVelden, Waarden());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TPSAlgDocumentForm::GetReportFileName(const QString& reportName)
{
    return Frmdocoverzicht::ShippedReport(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TPSAlgDocumentForm::ExtraReportDataSets() const
{
    // The memory row is the main dataset; the document row goes along to give reports the names
    // and the institution.
    return {CDSDocument};
}

// --- the members

TPensioenBriefSchoolForm::TPensioenBriefSchoolForm(QWidget* parent)
    : TPSAlgDocumentForm(parent, Lijst({{"PensioenIngang", TVeldSoort::Datum},
                                         {"PensioenOntslag", TVeldSoort::Datum},
                                         {"PensioenTijdelijk", TVeldSoort::Tekst},
                                         {"PensioenDefinitief", TVeldSoort::Tekst},
                                         {"PensioenIndienstAls", TVeldSoort::Tekst}}))
{
    SetCaption(S("PS Document Pensioenaanvraag - brief school"));
    SetTabCaption(S("Pensioenaanvraag"));
    // The order on the screen is free, as AddEditor finds a field by name: "PensioenIndienstAls"
    // is third here but last in the list, whose order the encoding uses.
    AddEditor("PensioenIngang", "Pe&nsioen vanaf");
    AddEditor("PensioenOntslag", "&Ontslag op");
    AddEditor("PensioenIndienstAls", "In dienst a&ls");
    AddEditor("PensioenTijdelijk", "&Tijdelijk pensioen wegens ongeschikt verklaard (+/-)");
    AddEditor("PensioenDefinitief", "De&finitief pensioen wegens definitief ongeschikt verklaard (+/-)");
    // Both reports print the same fields; only the layout file differs.
    AddReportDef(S("Rustpensioen"), S("pensas.arf"), true);
    AddReportDef(S("Rustpensioen wegens ongeschiktheid"), S("pensaso.arf"));
}

TUitgesteldeBezoldigingForm::TUitgesteldeBezoldigingForm(QWidget* parent)
    : TUitgesteldeBezoldigingForm(parent, Lijst({{"Ambten", TVeldSoort::Memo},
                                                  {"AndereActiviteit", TVeldSoort::Tekst},
                                                  {"Inkomsten", TVeldSoort::Tekst},
                                                  {"Overheidsdienst", TVeldSoort::Tekst},
                                                  {"Overheidsambt", TVeldSoort::Tekst}}))
{
    // The delegated constructor only passes the fields on, so caption, editors and report are
    // added here, and a derived form can choose its own without getting these twice.
    SetCaption(S("PS Document uitgestelde bezoldiging"));
    SetTabCaption(S("Uitgestelde bezoldiging"));
    AddEditor("Ambten", "&Ambten");
    AddEditor("AndereActiviteit", "Andere a&ctiviteit uitgeoefend (+/-)");
    AddEditor("Inkomsten", "Bedrag &Inkomsten uit activiteit");
    AddEditor("Overheidsdienst", "&Overheidsdienst");
    AddEditor("Overheidsambt", "A&mbt in overheidsdienst");
    AddReportDef(S("Verklaring"), S("psub.arf"), true);
}

TUitgesteldeBezoldigingForm::TUitgesteldeBezoldigingForm(QWidget* parent, const QList<TVeld>& velden)
    : TPSAlgDocumentForm(parent, velden)
{
}

void TUitgesteldeBezoldigingForm::DoOnGetPrintParams(QStringList& params)
{
    // Read by name, so the field list of each derived form has to contain "AndereActiviteit". A
    // closed record gives an empty text.
    const QString andere =
        CDSRecord->Active() ? CDSRecord->FieldByName(S("AndereActiviteit"))->AsString() : QString();
    // This parameter is derived from a field rather than stored, and goes in front of the stored
    // ones.
    params << S("BijlageType=") + Psalgdocument::BijlageType(andere);
    TPSAlgDocumentForm::DoOnGetPrintParams(params);
}

TUitgesteldeBezoldigingHForm::TUitgesteldeBezoldigingHForm(QWidget* parent)
    : TUitgesteldeBezoldigingForm(parent, Lijst({{"Ambten", TVeldSoort::Memo},
                                                  {"AndereActiviteit", TVeldSoort::Tekst},
                                                  {"Inkomsten", TVeldSoort::Tekst},
                                                  {"OverheidsDienst", TVeldSoort::Tekst},
                                                  {"OverheidsAmbt", TVeldSoort::Tekst}}))
{
    // The last two names are written with an inner capital in this list, and the editors below use
    // the same spelling; the report file differs as well.
    SetCaption(S("PS Document uitgestelde bezoldiging - hoofdambt"));
    SetTabCaption(S("Uitgestelde bezoldiging - HoofdAmbt"));
    AddEditor("Ambten", "&Ambten");
    AddEditor("AndereActiviteit", "Andere a&ctiviteit uitgeoefend (+/-)");
    AddEditor("Inkomsten", "Bedrag &Inkomsten uit activiteit");
    AddEditor("OverheidsDienst", "&Overheidsdienst");
    AddEditor("OverheidsAmbt", "A&mbt in overheidsdienst");
    AddReportDef(S("Verklaring"), S("psubh.arf"), true);
}

TAanvraagZorgkredietForm::TAanvraagZorgkredietForm(QWidget* parent)
    : TPSAlgDocumentForm(parent, Lijst({{"DO_ID", TVeldSoort::Geheel},
                                         {"CodeDO", TVeldSoort::Tekst},
                                         {"OmschrijvingDO", TVeldSoort::Tekst},
                                         {"DO_VAN", TVeldSoort::Datum},
                                         {"DO_TOT", TVeldSoort::Datum},
                                         {"DatumOK", TVeldSoort::Datum},
                                         {"AZKOpties", TVeldSoort::Geheel},
                                         {"Vestigingsnummer", TVeldSoort::Tekst},
                                         {"Ondernemingsnummer", TVeldSoort::Tekst},
                                         {"CPID", TVeldSoort::Geheel},
                                         {"CPNaam", TVeldSoort::Tekst},
                                         {"CPVoornaam", TVeldSoort::Tekst},
                                         {"CPOmschrijving", TVeldSoort::Tekst},
                                         {"CPEmail", TVeldSoort::Tekst},
                                         {"CPTelefoon", TVeldSoort::Tekst},
                                         {"UurVoltijds", TVeldSoort::Geheel},
                                         {"MinVoltijds", TVeldSoort::Geheel},
                                         {"UurOpdracht", TVeldSoort::Geheel},
                                         {"MinOpdracht", TVeldSoort::Geheel},
                                         {"UurOnderbreking", TVeldSoort::Geheel},
                                         {"MinOnderbreking", TVeldSoort::Geheel},
                                         {"UurVoltijdsVT", TVeldSoort::Geheel},
                                         {"MinVoltijdsVT", TVeldSoort::Geheel},
                                         {"UurOpdrachtVT", TVeldSoort::Geheel},
                                         {"MinOpdrachtVT", TVeldSoort::Geheel},
                                         {"UurOnderbrekingVT", TVeldSoort::Geheel},
                                         {"MinOnderbrekingVT", TVeldSoort::Geheel}}))
{
    // Some listed fields get no editor: "DO_ID" is carried from decoding to encoding unchanged,
    // while "CPID", "CPNaam" and "CPVoornaam" are written when a contact is chosen.
    SetCaption(S("PS: Aanvraag zorgkrediet"));
    SetTabCaption(S("Aanvraag zorgkrediet"));
    CDSContact = CreateClientDataSet(S(cContactProvider), S("CDSContact"));
    CDSContact->SetReadOnly(true);

    auto* pages = Named<QTabWidget>(S("PCZorgkrediet"), this);
    auto* werknemer = new QWidget(pages);
    auto* werknemerLayout = new QFormLayout(werknemer);
    auto* werkgever = new QWidget(pages);
    auto* werkgeverLayout = new QFormLayout(werkgever);
    pages->addTab(werknemer, S("Werknemer"));
    pages->addTab(werkgever, S("Werkgever"));
    Body()->addWidget(pages, 1);
    // Binds an editor in the layout of a given tab; AddEditor would place it in the single field
    // list above the tabs.
    const auto edit = [this](QFormLayout* layout, const char* field, const char* caption) {
        auto* e = Named<TQumoDBEdit>(S(field), this);
        e->Bind(DSRecord, S(field));
        layout->addRow(S(caption), e);
    };
    const auto datum = [this](QFormLayout* layout, const char* field, const char* caption) {
        auto* e = Named<TQumoDBDateEdit>(S(field), this);
        e->Bind(DSRecord, S(field));
        layout->addRow(S(caption), e);
    };
    edit(werknemerLayout, "CodeDO", "Code onderbreking");
    edit(werknemerLayout, "OmschrijvingDO", "Onderbreking");
    datum(werknemerLayout, "DO_VAN", "Van");
    datum(werknemerLayout, "DO_TOT", "Tot");
    datum(werknemerLayout, "DatumOK", "Datum akkoord");
    static const char* const opties[] = {"Statutair", "Contractueel", "Tijdelijk", "Arbeider",
                                         "Bediende",  "Gewest",       "Gemeenschap"};
    // Seven boxes share the integer "AZKOpties", one bit each in the order of the names.
    // "Statutair" is bit 0 and "Bediende" bit 4, so both together are 1 + 16 = 17. Moving or
    // inserting a name would change what stored documents mean.
    for (int bit = 0; bit < 7; ++bit) {
        auto* box = new TQumoDBCheckFlags(this);
        box->setText(S(opties[bit]));
        box->setObjectName(S("CB") + S(opties[bit]));
        box->Bind(DSRecord, S("AZKOpties"), bit);
        // Only the first box of a group gets a label: bits 0 to 4 stand under "Statuut", 5 and 6
        // under "Van toepassing".
        werknemerLayout->addRow(bit == 0 ? S("Statuut") : bit == 5 ? S("Van toepassing") : QString(), box);
    }
    const struct
    {
        const char* Groep;
        const char* Uur;
        const char* Min;
    } uren[] = {{"Tewerkstelling tijdens de onderbreking", "UurOnderbreking", "MinOnderbreking"},
                {"Contractuele tewerkstelling voor de onderbreking", "UurOpdracht", "MinOpdracht"},
                {"Voltijds uurrooster", "UurVoltijds", "MinVoltijds"},
                {"Arbeidscontract: tijdens de onderbreking", "UurOnderbrekingVT", "MinOnderbrekingVT"},
                {"Arbeidscontract: voor de onderbreking", "UurOpdrachtVT", "MinOpdrachtVT"},
                {"Voltijdse arbeidsregeling", "UurVoltijdsVT", "MinVoltijdsVT"}};
    // Hours and minutes are separate fields; the hours row carries the caption of the pair.
    for (const auto& u : uren) {
        edit(werknemerLayout, u.Uur, u.Groep);
        edit(werknemerLayout, u.Min, "minuten per week");
    }
    edit(werkgeverLayout, "Vestigingsnummer", "Vestigingsnummer");
    edit(werkgeverLayout, "Ondernemingsnummer", "Ondernemingsnummer");
    LUContact = Schermdelen::Keuze(this, "LUContact", CDSContact, "IC_ID", "IC_NAAM");
    LUContact->OnChange = [this] { ContactChanged(); };
    werkgeverLayout->addRow(S("Contactpersoon"), LUContact);
    edit(werkgeverLayout, "CPOmschrijving", "Functie");
    edit(werkgeverLayout, "CPEmail", "E-mail");
    edit(werkgeverLayout, "CPTelefoon", "Telefoon");
    AddReportDef(S("Aanvraag zorgkrediet"), S("AanvraagOnderbrekingsuitkeringVlaamsZorgkrediet.arf"), true);
}

// Brings the contact lookup in line with the document just read, before the user can choose from
// it.
void TAanvraagZorgkredietForm::Decoded()
{
    const QVariant instelling = CDSDocument->FieldByName(S("IS_ID"))->Value();
    // The contacts belong to one institution, so they are read again only when the dataset is
    // closed or the institution differs.
    if (!CDSContact->Active() || CDSContact->ParamByName(S("IS_ID"))->Value() != instelling) {
        CDSContact->Close();
        CDSContact->ParamByName(S("IS_ID"))->SetValue(instelling);
        CDSContact->Open();
    }
    // A document without a contact gives -1, which leaves the lookup without a choice.
    const qint64 cp = CDSRecord->FieldByName(S("CPID"))->IsNull() ? -1 : CDSRecord->FieldByName(S("CPID"))->AsLargeInt();
    LUContact->SetLookupID(cp);
}

void TAanvraagZorgkredietForm::ContactChanged()
{
    if (Decoding() || !CDSRecord->Active())
        return;
    const qint64 id = LUContact->GetLookupID();
    const qint64 huidig =
        CDSRecord->FieldByName(S("CPID"))->IsNull() ? -1 : CDSRecord->FieldByName(S("CPID"))->AsLargeInt();
    // Nothing is copied for a cleared choice, for the contact already stored (as when Decoded sets
    // the lookup), or for one that is not found. Locate also moves CDSContact to the row the lines
    // below read from.
    if (id <= 0 || id == huidig || !CDSContact->Locate(S("IC_ID"), id))
        return;
    if (CDSRecord->State() == dsBrowse)
        CDSRecord->Edit();
    CDSRecord->FieldByName(S("CPID"))->SetAsLargeInt(id);
    // The contact's details are copied into the document, so it keeps them when the contact itself
    // changes later.
    CDSRecord->FieldByName(S("CPVoornaam"))->SetAsString(CDSContact->FieldByName(S("IC_VOORNAAM"))->AsString());
    CDSRecord->FieldByName(S("CPNaam"))->SetAsString(CDSContact->FieldByName(S("IC_NAAM"))->AsString());
    CDSRecord->FieldByName(S("CPOmschrijving"))->SetAsString(CDSContact->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    CDSRecord->FieldByName(S("CPEmail"))->SetAsString(CDSContact->FieldByName(S("IC_EMAIL"))->AsString());
    CDSRecord->FieldByName(S("CPTelefoon"))->SetAsString(CDSContact->FieldByName(S("IC_TELEFOON"))->AsString());
    // Posting at once sends the copy through AfterPost to the document row, together with any
    // other edits still pending in the record.
    CDSRecord->Post();
}

TPersoneelInvulFormulierForm::TPersoneelInvulFormulierForm(QWidget* parent) : TPSAlgDocumentForm(parent, {})
{
    SetCaption(S("PS Invulformulier"));
    SetTabCaption(S("Invulformulier"));
    // The entries are only shown: nothing in this form turns them back into PO_DATA.
    SetReadOnly(true);
    CDSEntries = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    CDSEntries->SetName(S("CDSEntries"));
    CDSEntries->FieldDefs().Add(S("Naam"), TFieldType::ftString, 255);
    CDSEntries->FieldDefs().Add(S("Waarde"), TFieldType::ftMemo);
    auto* uitleg = new QLabel(
        S("De formulierdefinities van invulformulieren zijn in deze installatie niet beschikbaar: "
          "de bewaarde ingaven worden enkel getoond."),
        this);
    uitleg->setWordWrap(true);
    Body()->addWidget(uitleg);
    FGrid = Named<TQumoDBgrid>(S("DBGEntries"), this);
    FGrid->SetDataSource(CreateDataSource(CDSEntries));
    Body()->addWidget(FGrid, 1);
    // Has no layout file; DoBeforePrint stops the print before one would be needed.
    AddReportDef(S("Afdruk formulier"), QString(), true);
}

void TPersoneelInvulFormulierForm::Decoded()
{
    if (CDSEntries->Active())
        CDSEntries->Close();
    CDSEntries->CreateDataSet();
    // "\r\n" comes first in the pattern, so a Windows line end counts as one break and not as two.
    const QStringList lijnen = CDSDocument->FieldByName(S("PO_DATA"))->AsString().split(QRegularExpression(S("\r\n|\n|\r")));
    for (const QString& lijn : lijnen) {
        const int is = lijn.indexOf(u'=');
        // Skips lines without "=" (-1), empty ones included, and lines that start with it (0),
        // which have no name.
        if (is <= 0)
            continue;
        CDSEntries->Append();
        // Only the first "=" separates, so a value may contain others: "Formule=a=b" gives the
        // name "Formule" and the value "a=b".
        CDSEntries->FieldByName(S("Naam"))->SetAsString(lijn.left(is));
        CDSEntries->FieldByName(S("Waarde"))->SetAsString(lijn.mid(is + 1));
        CDSEntries->Post();
    }
    // Appending leaves the dataset on the last entry; the grid should start at the top.
    CDSEntries->First();
}

// Returning false cancels the print for every report name, after telling the user why.
bool TPersoneelInvulFormulierForm::DoBeforePrint(const QString&)
{
    Qumodlg::MessageDlg(S("Er is geen formulierdefinitie beschikbaar om af te drukken."), mtInformation, {mbOK}, 0);
    return false;
}
