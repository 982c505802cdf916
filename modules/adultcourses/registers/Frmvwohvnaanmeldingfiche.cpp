/*
 * Shows a single HA_ID row on three read-only tab pages, names it in a title line and hands it to
 * a printed report. THVNFicheFrame owns the data side: it declares lookup and calculated fields on
 * the row's data set, then builds controls that find those fields by name.
 * TVWOHVNAanmeldingFicheForm wraps the frame and makes its data set the main source, keyed on
 * HA_ID. The order matters: the fields are declared in the constructor, InitDataModule opens the
 * code lists before the base class continues, and opening the row writes the title.
 */
#include "Frmvwohvnaanmeldingfiche.h"

#include "db/Booleanfields.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cFicheProvider = "DSPSelectHVNFiche";
constexpr auto cParamsProvider = "DSPSelectVWOParamsForCDS";
// Cuts VTA_NAAM before it goes into VTA_TARIEF. That field is declared with 210 positions, so a
// name of 200 and two spaces leave 8 for the code and the amount.
constexpr int cTariefNaam = 200;

// Describes one lookup field: the value in Sleutel is sought as P_ID in the code list of P_TYPE
// Type, and the column Toont of the row found appears as Veld. So HA_WERKRITME shows the P_CODE of
// the VWWR entry whose P_ID equals HA_WERKRITME_FK. OpenCodes pairs the entries of this table with
// FCodes by position.
struct TCodeVeld
{
    const char* Veld;
    const char* Sleutel;
    const char* Type;
    const char* Toont;
};

// The shown fields of the code lists: the code, or the description.
constexpr TCodeVeld cCodeVelden[] = {
    {"HA_HOOGSTEDIPLOMA", "HA_HOOGSTBEHAALDEDIPLOMA_FK", "VWHD", "P_CODE"},
    {"HA_TOELATINGSVOORWAARDE", "HA_TOELATINGSVOORWAARDE_FK", "VWTV", "P_CODE"},
    {"HA_WERKRITME", "HA_WERKRITME_FK", "VWWR", "P_CODE"},
    {"HA_PLAATSINGSWEIGERING", "HA_PLAATSWEIGERING_FK", "VWPW", "P_CODE"},
    {"HA_STOPZETTINGSMOTIVATIE", "HA_STOPZETTINGSMOTIVATIE_FK", "VWSM", "P_CODE"},
    {"HA_PLAFOND", "HA_PLAFONDOVERSCHREDEN_FK", "VWPO", "P_OMSCHRIJVING"},
    {"HA_PLAATSINGSSTATUS", "HA_PLAATSINGSSTATUS_FK", "VWPS", "P_CODE"},
    {"HA_VERBLIJFSDOCUMENT", "HA_VERBLIJFSDOCUMENT_FK", "VWVD", "P_OMSCHRIJVING"},
    {"HA_VERBLIJFSSTATUS", "HA_VERBLIJFSSTATUS_FK", "VWVBS", "P_CODE"},
};

// The position in this array is the day number used to compute the bit in HA_GEWENSTLESMOMENTVLAG.
// Changing the order would put a day's label above another day's bits.
constexpr const char* cDagen[] = {"MA", "DI", "WO", "DO", "VR", "ZA", "ZO"};
// Here too the position counts: it is multiplied by 7 to reach the first bit of that part of the
// day.
constexpr const char* cDagdelen[] = {"VM", "NM", "AV"};

// One labelled read-only value of the row.
void Veld(QFormLayout* form, TDataSource* bron, const char* label, const char* veld)
{
    // The name is "DB" plus the field name, and the parent is the page the layout belongs to.
    // HA_WERKSITUATIES and HA_TOELATINGSVOORWAARDE stand on two pages, so such a name is unique
    // within a page but not within the whole frame.
    auto* edit = Named<TQumoDBEdit>(S("DB") + S(veld), form->parentWidget());
    edit->Bind(bron, S(veld));
    edit->Link().SetReadOnly(true);
    form->addRow(S(label), edit);
}

// Two values on one line (a code and its description).
void Velden(QFormLayout* form, TDataSource* bron, const char* label, const char* code, const char* omschrijving)
{
    auto* rij = new QHBoxLayout();
    for (const char* veld : {code, omschrijving}) {
        auto* edit = Named<TQumoDBEdit>(S("DB") + S(veld), form->parentWidget());
        edit->Bind(bron, S(veld));
        edit->Link().SetReadOnly(true);
        // Compares the pointers, not the texts: veld is one of the two arguments, so the code gets
        // stretch 1 and the description 3.
        rij->addWidget(edit, veld == code ? 1 : 3);
    }
    form->addRow(S(label), rij);
}

// Binds a check box to one bit of an integer field. The argument bit is a position counted from 0,
// not a mask: position 4 is the value 16. The box is returned because the caller still has to
// place it in a layout.
TQumoDBCheckFlags* Vlag(QWidget* parent, TDataSource* bron, const char* tekst, const char* naam, const char* veld,
                        int bit)
{
    auto* vlag = Named<TQumoDBCheckFlags>(S(naam), parent);
    vlag->setText(S(tekst));
    vlag->Bind(bron, S(veld), bit);
    vlag->Link().SetReadOnly(true);
    return vlag;
}

} // namespace

// --- the frame

THVNFicheFrame::THVNFicheFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("HVNFicheFrame"));
    FFiche = FData.CreateClientDataSet(S(cFicheProvider), S("CDSFiche"));
    FFiche->SetReadOnly(true);
    FFiche->SetIDField(S("HA_ID"));
    for (const TCodeVeld& code : cCodeVelden) {
        TQumoClientDataSet* lijst = FData.CreateClientDataSet(S(cParamsProvider), S("CDS") + S(code.Type));
        lijst->SetReadOnly(true);
        // Appended in the order of cCodeVelden; OpenCodes relies on index i meaning the same entry
        // in both.
        FCodes << lijst;
        // The list is still closed at this point. Only the relation is laid down here; the values
        // can appear once OpenCodes has opened the list.
        FFiche->AddLookupField(S(code.Veld), TFieldType::ftString, 255, S(code.Sleutel), lijst, S("P_ID"),
                               S(code.Toont));
    }
    // Both calculated fields must exist before Bereken runs, since it writes to them by name.
    FFiche->AddCalcField(S("HA_DUBBELELEERLING"), TFieldType::ftString, 1);
    FFiche->AddCalcField(S("VTA_TARIEF"), TFieldType::ftString, 210);
    FFiche->OnCalcFields = [this](TDataSet& ds) { Bereken(ds); };
    // Gives bit 5 of HA_FLAGS a field name of its own, for users of the data set. The check box
    // CBEducatiefVerlof does not use it but reads the same bit from HA_FLAGS directly.
    TBitBooleanField::Create(*FFiche, S("HA_EDUCATIEFVERLOF"), S("HA_FLAGS"), 5);
    // The controls below bind to this source, so it has to be there before the first call of Veld.
    FDSFiche = FData.CreateDataSource(FFiche);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPages = Named<QTabWidget>(S("PCFiche"), this);
    layout->addWidget(FPages);

    // "Cursist"
    auto* cursist = Named<QWidget>(S("TSCursist"), FPages);
    auto* c = new QFormLayout(cursist);
    Veld(c, FDSFiche, "Naam:", "HA_FAMILIENAAM");
    Veld(c, FDSFiche, "Voornaam:", "HA_VOORNAAM");
    Veld(c, FDSFiche, "Geslacht:", "HA_GESLACHT");
    Veld(c, FDSFiche, "Straat:", "HA_ADRESSTRAAT");
    Veld(c, FDSFiche, "Nr:", "HA_ADRESSTRAATNR");
    Veld(c, FDSFiche, "Bus:", "HA_ADRESSTRAATBUS");
    Veld(c, FDSFiche, "Postcode:", "HA_ADRESPOSTCODE");
    Veld(c, FDSFiche, "Gemeente:", "HA_ADRESGEMEENTE");
    Veld(c, FDSFiche, "Geboortedatum:", "HA_GEBOORTEDATUM");
    Veld(c, FDSFiche, "Ongekend:", "HA_GEBOORTEDATUMONGEKEND");
    Veld(c, FDSFiche, "Geboorteplaats:", "HA_GEBOORTEPLAATS");
    Veld(c, FDSFiche, "INSZ nummer:", "HA_RIJKSREGISTERNUMMER");
    Veld(c, FDSFiche, "Geboorteland:", "GEBOORTELAND");
    Veld(c, FDSFiche, "Dubbele leerlingfiche gevonden bij verwerking:", "HA_DUBBELELEERLING");
    Veld(c, FDSFiche, "Gekoppeld met reeds bestaande leerlingID:", "HA_LEERLING_FK");
    // Position 1 is the value 2. With HA_FLAGS 18 (2 + 16) this box is ticked and
    // HA_DUBBELELEERLING shows "+".
    c->addRow(Vlag(cursist, FDSFiche, "Omgezet naar loopbaan", "CBOmgezet", "HA_FLAGS", 1));
    Veld(c, FDSFiche, "Loopbaan:", "HA_VWOLOOPBAAN_FK");
    FPages->addTab(cursist, S("Cursist"));

    // "Aanmelding"
    auto* aanmelding = Named<QWidget>(S("TSAanmelding"), FPages);
    auto* a = new QFormLayout(aanmelding);
    Veld(a, FDSFiche, "Aanmeldingsdatum:", "HA_AANMELDINGSDATUM");
    Veld(a, FDSFiche, "# lessen per week:", "HA_AANTALLESSENPERWEEK");
    Veld(a, FDSFiche, "Gewenst centrum:", "HA_GEWENSTECENTRA");
    Velden(a, FDSFiche, "Modulevariant:", "CODEMODULEAANMELDING", "OMSCHRMODULEAANMELDING");
    Velden(a, FDSFiche, "Opleidingsvariant:", "VOO_CODEAANMELDING", "VOO_OMSCHRIJVINGAANMELDING");
    Veld(a, FDSFiche, "Gewenst CRAB-postkanton:", "HA_GEWENSTECRABPOSTKANTONS");
    Veld(a, FDSFiche, "Hoogst behaald diploma:", "HA_HOOGSTEDIPLOMA");
    Veld(a, FDSFiche, "In land:", "DIPLOMALAND");
    Veld(a, FDSFiche, "Gewenste startdatum:", "HA_GEWENSTESTARTDATUM");
    Veld(a, FDSFiche, "Toelatingsvoorwaarde:", "HA_TOELATINGSVOORWAARDE");
    Veld(a, FDSFiche, "Werkritme:", "HA_WERKRITME");
    Veld(a, FDSFiche, "Werksituatie:", "HA_WERKSITUATIES");
    Veld(a, FDSFiche, "Conclusiedatum:", "HA_CONCLUSIEDATUM");
    Veld(a, FDSFiche, "Plaatsingsweigeringtype:", "HA_PLAATSINGSWEIGERING");
    auto* momenten = new QGridLayout();
    for (int dag = 0; dag < 7; ++dag)
        momenten->addWidget(new QLabel(S(cDagen[dag]), aanmelding), 0, dag + 1, Qt::AlignCenter);
    // Row 0 holds the day names and column 0 the parts of the day, so the boxes start at cell 1,1.
    for (int deel = 0; deel < 3; ++deel) {
        momenten->addWidget(new QLabel(S(cDagdelen[deel]), aanmelding), deel + 1, 0);
        for (int dag = 0; dag < 7; ++dag) {
            const QString naam = S("CB%1%2").arg(S(cDagdelen[deel]), S(cDagen[dag]));
            // The bit is part times 7 plus day: Tuesday afternoon is 1 * 7 + 1 = 8, and the last
            // one, Sunday evening, is 2 * 7 + 6 = 20. The temporary byte array behind constData
            // lives until the end of this statement, which is long enough for the call.
            auto* vlag = Vlag(aanmelding, FDSFiche, "", naam.toLatin1().constData(), "HA_GEWENSTLESMOMENTVLAG",
                              deel * 7 + dag);
            // Filled in bit order, so the index in this list equals the bit number; Lesmoment
            // depends on that.
            FLesmomenten << vlag;
            momenten->addWidget(vlag, deel + 1, dag + 1, Qt::AlignCenter);
        }
    }
    a->addRow(S("Gewenste lesmomenten:"), momenten);
    FPages->addTab(aanmelding, S("Aanmelding"));

    // "Plaatsing"
    auto* plaatsing = Named<QWidget>(S("TSPlaatsing"), FPages);
    auto* p = new QFormLayout(plaatsing);
    Velden(p, FDSFiche, "Modulevariant:", "CODEMODULEPLAATSING", "OMSCHRMODULEPLAATSING");
    Veld(p, FDSFiche, "Communicatiecode:", "COMMUNICATIECODE");
    Veld(p, FDSFiche, "Afkorting:", "IMV_AFKORTING");
    Velden(p, FDSFiche, "Opleidingsvariant:", "VOO_CODEPLAATSING", "VOO_OMSCHRIJVINGPLAATSING");
    Veld(p, FDSFiche, "Reservatiedatum:", "HA_RESERVATIEDATUM");
    Veld(p, FDSFiche, "Toewijzingsdatum:", "HA_TOEWIJZINGSDATUM");
    Veld(p, FDSFiche, "Uitschrijvingsdatum:", "HA_UITSCHRIJVINGSDATUM");
    Veld(p, FDSFiche, "Stopzettingsdatum:", "HA_STOPZETTINGSDATUM");
    Veld(p, FDSFiche, "Stopzettingsmotivatie:", "HA_STOPZETTINGSMOTIVATIE");
    Veld(p, FDSFiche, "Inschrijvingsdatum:", "HA_INSCHRIJFDATUM");
    auto* vlaggen = new QHBoxLayout();
    vlaggen->addWidget(Vlag(plaatsing, FDSFiche, "Educatief verlof", "CBEducatiefVerlof", "HA_FLAGS", 5));
    vlaggen->addWidget(Vlag(plaatsing, FDSFiche, "Financierbaar volgens centrum", "CBFinancierbaar", "HA_FLAGS", 6));
    p->addRow(vlaggen);
    Veld(p, FDSFiche, "Inschrijvingsgeld:", "HA_INSCHRIJFGELD");
    Veld(p, FDSFiche, "Tarief:", "VTA_TARIEF");
    Veld(p, FDSFiche, "Betaald via derde partij:", "HA_BETAALDVIADERDEPARTIJ");
    Veld(p, FDSFiche, "Derdebetalerregeling:", "HA_DERDEBETALERREGELINGEN");
    Veld(p, FDSFiche, "Plafond overschreden:", "HA_PLAFOND");
    Veld(p, FDSFiche, "Plaatsingsstatus:", "HA_PLAATSINGSSTATUS");
    Veld(p, FDSFiche, "Toelatingsvoorwaarde:", "HA_TOELATINGSVOORWAARDE");
    Veld(p, FDSFiche, "Verblijfsdocument:", "HA_VERBLIJFSDOCUMENT");
    Veld(p, FDSFiche, "Werksituatie:", "HA_WERKSITUATIES");
    auto* extra = Named<TQumoDBMemo>(S("DBHA_EXTRAINFO"), plaatsing);
    extra->Bind(FDSFiche, S("HA_EXTRAINFO"));
    extra->Link().SetReadOnly(true);
    p->addRow(S("Extra info:"), extra);
    Veld(p, FDSFiche, "Verblijfsstatus:", "HA_VERBLIJFSSTATUS");
    // Has to stay the third tab: SetShowPlaasting addresses this page by its index 2.
    FPages->addTab(plaatsing, S("Plaatsing"));
}

// Opens the lists that are still closed, each with its own P_TYPE. A list that is already open is
// passed over, so a repeated call does not load it again.
void THVNFicheFrame::OpenCodes()
{
    for (int i = 0; i < FCodes.size(); ++i) {
        TQumoClientDataSet* lijst = FCodes.at(i);
        if (lijst->Active())
            continue;
        // The parameters are fetched first, so that P_TYPE is there to be filled.
        lijst->FetchParams();
        lijst->ParamByName(S("P_TYPE"))->SetAsString(S(cCodeVelden[i].Type));
        lijst->Open();
    }
}

// Uses the same sum as the bit number. An index outside the list gives a null pointer, but a day
// above 6 runs on into the next part: (0, 7) is Monday afternoon. Callers must keep dag within 0
// to 6.
TQumoDBCheckFlags* THVNFicheFrame::Lesmoment(int dagdeel, int dag) const
{
    return FLesmomenten.value(dagdeel * 7 + dag);
}

// Handler of OnCalcFields: derives the two display fields from other fields of the same row.
void THVNFicheFrame::Bereken(TDataSet& ds)
{
    const int vlaggen = ds.FieldByName(S("HA_FLAGS"))->AsInteger();
    // The mask 16 is bit 4 of HA_FLAGS.
    ds.FieldByName(S("HA_DUBBELELEERLING"))->SetAsString((vlaggen & 16) != 0 ? S("+") : S("-"));
    // Code "A", name "Basis" and an amount with the text "25" give "A Basis 25". A NULL amount
    // leaves the text ending in the second space.
    TField* bedrag = ds.FieldByName(S("VTA_BEDRAGVOORCURSISTEN"));
    ds.FieldByName(S("VTA_TARIEF"))
        ->SetAsString(ds.FieldByName(S("VTA_CODE"))->AsString() + S(" ")
                      + ds.FieldByName(S("VTA_NAAM"))->AsString().left(cTariefNaam) + S(" ")
                      + (bedrag->IsNull() ? QString() : bedrag->AsString()));
}

// --- the screen

TVWOHVNAanmeldingFicheForm::TVWOHVNAanmeldingFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: HVN - Fiche aanmelding"));
    SetTabCaption(S("Fiche"));
    auto* layout = new QVBoxLayout(this);
    FTitel = Named<QLabel>(S("LTitel"), this);
    QFont vet = FTitel->font();
    vet.setBold(true);
    FTitel->setFont(vet);
    layout->addWidget(FTitel);
    FFrame = new THVNFicheFrame(this);
    layout->addWidget(FFrame, 1);
    SetMainDataSource(FFrame->DSFiche());
    // HA_ID ties the row to the screen that opened this one; DoOnGetPrintParams reads the same key
    // back as a parameter.
    SetMasterKey(FFrame->CDSFiche(), S("HA_ID"));
    SetReadOnly(true);
    // The title depends on the contents of the row, so it is written again after every open and
    // not just once.
    FFrame->CDSFiche()->AfterOpen = [this](TDataSet&) { ZetTitel(); };
    AddReportDef(S("Fiche"), S("HVNFiche.arf"), true);
}

void TVWOHVNAanmeldingFicheForm::InitDataModule()
{
    // The code lists go first, so that the lookup fields already have something to look in if the
    // base class opens the row.
    FFrame->OpenCodes();
    TQumoDBForm::InitDataModule();
}

// The flag steers both the visibility of the page and the wording of the title. With an open row
// the title is therefore rewritten at once; with a closed one AfterOpen does it later.
void TVWOHVNAanmeldingFicheForm::SetShowPlaasting(bool value)
{
    fShowPlaatsing = value;
    FFrame->Pages()->setTabVisible(2, value);
    if (FFrame->CDSFiche()->Active())
        ZetTitel();
}

void TVWOHVNAanmeldingFicheForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and keep the page the user was on. A show by the program starts at the first page.
    if (!event->spontaneous())
        FFrame->Pages()->setCurrentIndex(0);
}

void TVWOHVNAanmeldingFicheForm::ZetTitel()
{
    TDataSet& ds = *FFrame->CDSFiche();
    // Without a row there is no name to show, so the old title must not stay behind.
    if (ds.IsEmpty()) {
        FTitel->clear();
        return;
    }
    const auto tekst = [&ds](const char* veld) { return ds.FieldByName(S(veld))->AsString(); };
    if (fShowPlaatsing) {
        FTitel->setText(Sysutils::Format(S("   Details plaatsing voor %s %s, communicatiecode %s, afkorting IMV %s"),
                                         {tekst("HA_FAMILIENAAM"), tekst("HA_VOORNAAM"), tekst("COMMUNICATIECODE"),
                                          tekst("IMV_AFKORTING")}));
    } else {
        // A NULL date becomes an empty text; a filled one is written day first, such as
        // 05/09/2024.
        TField* datum = ds.FieldByName(S("HA_AANMELDINGSDATUM"));
        FTitel->setText(Sysutils::Format(S("   Details aanmelding voor %s %s, aanmelddatum %s, modulevariant %s"),
                                         {tekst("HA_FAMILIENAAM"), tekst("HA_VOORNAAM"),
                                          datum->IsNull() ? QString() : datum->AsDate().toString(S("dd/MM/yyyy")),
                                          tekst("OMSCHRMODULEAANMELDING")}));
    }
}

void TVWOHVNAanmeldingFicheForm::DoOnGetPrintParams(QStringList& params)
{
    // Takes the key from the parameter the row was asked with, not from the row itself. A missing
    // or null parameter gives "HA_ID=-1", so the report receives a value for HA_ID in every case.
    TParam* id = FFrame->CDSFiche()->FindParam(S("HA_ID"));
    params << S("HA_ID=") + (id && !id->Value().isNull() ? id->AsString() : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOHVNAanmeldingFicheForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Comes before PrintManager, which may still return null; in that case the name from the base
    // class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/registers/reports")) : fileName;
}

QList<TDataSet*> TVWOHVNAanmeldingFicheForm::ExtraReportDataSets() const
{
    // Gives the report the row data set that is already on screen, with its lookup and calculated
    // fields.
    return {FFrame->CDSFiche()};
}
