/*
 * Shows and prints pupil registers on two screens. The first derives the possible register types
 * from the institution's main structures, lets the server build a register up to a date, and shows
 * the stored document. The type code becomes a set of flags that steer the columns, the print
 * parameters and the report template, so FVlaggen has to be renewed whenever the type changes. The
 * second screen is simpler: it fetches the boarding-school lines of one institution and school
 * year and stores nothing itself. Both resolve their report files through Geleverd.
 */
#include "zerozu/Frmstamboek.h"

#include "Screenrights.h"
#include "Adminprefs.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int cJobStamboek = 9;
// The register has fields SR_KOLOM00 up to and including SR_KOLOM19; the loops over the year
// columns rely on all of them being there.
constexpr int cJaarKolommen = 20;
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cHoofdProvider = "DSPInstellingHoofd";
constexpr auto cDocTypesProvider = "ParmDropDown";
constexpr auto cDocumentProvider = "DSPSelectDocumentOnType";
constexpr auto cStamboekProvider = "DSPStamboek";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cInternaatProvider = "DSPSelectStamboekInternaat";
constexpr auto cShipped = ":/pupilgov/reports";

// Pads to two digits: 3 gives SR_KOLOM03 and 12 gives SR_KOLOM12.
QString Kolom(int index)
{
    return S("SR_KOLOM%1").arg(index, 2, 10, QLatin1Char('0'));
}

// The text ends in the name of the print that does work for the type, so the user knows what to
// choose instead.
QString MeldingTekst(const char* afdruk)
{
    return S("Er zijn geen extra schooljaren voor de nieuwe layout van de stamboek.\r\nGebruik ") + S(afdruk);
}

// The print manager is set up first, because printing may not have been used yet. The shipped
// folder is a Qt resource path inside the program.
QString Geleverd(const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(fileName, S(cShipped));
}

} // namespace

// The flags overlap: SBBSO is both secondary and special, SBBBO is special only, and SBDSO and
// SBMO count as secondary too. Deeltijds and Modulair must be set before Secundair, which reads
// them. An unknown or empty code leaves all four false, which the rest of the screen treats as
// ordinary basic education.
TStamboekVlaggen TStamboekVlaggen::Van(const QString& code)
{
    TStamboekVlaggen v;
    v.Modulair = code == S("SBMO");
    v.Deeltijds = code == S("SBDSO");
    v.Secundair = code == S("SBSO") || code == S("SBBSO") || v.Deeltijds || v.Modulair;
    v.Buitengewoon = code == S("SBBBO") || code == S("SBBSO");
    return v;
}

// --- the register

TStamboekForm::TStamboekForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Stamboekregisters"));
    SetTabCaption(S("Stamboekregister"));
    SetDefaultBrowserForm(S("TLLStamBrowseISForm"));
    SetSaveOnPrint(true);
    Screenrights::NoRecordChanges(*this);

    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSHoofd = CreateClientDataSet(S(cHoofdProvider), S("CDSHoofdStructuren"));
    FCDSHoofd->SetReadOnly(true);
    FCDSDocTypes = CreateClientDataSet(S(cDocTypesProvider), S("CDSDocTypes"));
    FCDSDocTypes->SetReadOnly(true);
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSDocument = CreateClientDataSet(S(cDocumentProvider), S("CDSDocument"));
    FCDSDocument->SetReadOnly(true);
    FCDSDocument->AfterOpen = [](TDataSet& ds) { ds.SetDisplayLabels({{"DC_DATUM", "Datum"}}); };
    FCDSStamboek = CreateClientDataSet(S(cStamboekProvider), S("CDSStamboek"));
    FCDSStamboek->SetReadOnly(true);
    // Runs at each opening. The fixed labels and widths come first; BouwKolommen then sets what
    // depends on the type and the date.
    FCDSStamboek->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"SR_PAGINANR", "Pagina"},
                             {"SR_VOLGNUMMER", "Volgnummer"},
                             {"SR_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"SR_NAAM", "Naam"},
                             {"SR_VOORNAAM", "Voornaam"},
                             {"SR_NATIONALITEIT", "Nationaliteit"},
                             {"SR_GESLACHT", "Geslacht"},
                             {"SR_GEBOORTEDATUM", "Geboortedatum"},
                             {"SR_GEBOORTEPLAATS", "Geboortegemeente"},
                             {"SR_RIJKSREGISTERNR", "Rijksregisternummer"},
                             {"SR_DATUMIN", "Inschrijvingsdatum"},
                             {"SR_DATUMUIT", "Uitschrijvingsdatum"},
                             {"SR_REDEN", "Reden"},
                             {"SR_VESTIGINGSPLAATS", "Vestigingsplaats"}});
        ds.FieldByName(S("SR_GESLACHT"))->SetDisplayWidth(1);
        for (const char* veld : {"SR_GEBOORTEDATUM", "SR_DATUMIN", "SR_DATUMUIT"})
            ds.FieldByName(S(veld))->SetDisplayWidth(10);
        for (int i = 0; i < cJaarKolommen; ++i)
            ds.FieldByName(Kolom(i))->SetDisplayWidth(25);
        ds.HideFields({"SR_LEERLING_FK", "SR_LIJNNUMMER", "SR_DOCUMENT_FK", "SR_ID", "LL_ID", "LL_NAAM", "LL_VOORNAAM"});
        BouwKolommen();
    };
    auto* bron = CreateDataSource(FCDSStamboek);
    SetMainDataSource(bron);
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Leerling loopbanen"), S("Leerling loopbanen"), S("TLoopbaanForm"));
    AddFormLink(S("Leerling inschrijvingen"), S("Leerling inschrijvingen"), S("TInUitschrijvingForm"));

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FCBType = Named<QComboBox>(S("CBType"), this);
    // The flags must be renewed before a print or a column rebuild uses them, so they follow the
    // choice at once.
    connect(FCBType, &QComboBox::currentIndexChanged, this, [this] {
        FVlaggen = TStamboekVlaggen::Van(Code());
        UpdateActies();
    });
    FDEDatum = Named<TQumoDBDateEdit>(S("DEDatum"), this);
    // The year headings count back from this date, so a new date relabels the columns of a
    // register that is already open.
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] {
        UpdateActies();
        BouwKolommen();
    });

    FAAanmaken = Named<QAction>(S("AAanmaken"), S("&Aanmaken"), this);
    FATonen = Named<QAction>(S("ATonen"), S("&Tonen"), this);
    connect(FAAanmaken, &QAction::triggered, this, Guarded([this] { Aanmaken(); }));
    connect(FATonen, &QAction::triggered, this, Guarded([this] { Tonen(); }));
    addAction(FAAanmaken);
    addAction(FATonen);

    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout();
    const auto rij = [&](const char* tekst, QWidget* veld) {
        auto* label = new QLabel(S(tekst), this);
        label->setBuddy(veld);
        velden->addRow(label, veld);
    };
    rij("&Instelling", FLEInstelling);
    rij("&Type", FCBType);
    rij("Tot &datum", FDEDatum);
    layout->addLayout(velden);
    auto* knoppen = Named<QToolBar>(S("TBStamboek"), this);
    knoppen->addAction(FATonen);
    knoppen->addAction(FAAanmaken);
    knoppen->addSeparator();
    knoppen->addActions(RecordActions());
    layout->addWidget(knoppen);
    FGrid = Named<TQumoDBgrid>(S("GRStamboek"), this);
    FGrid->SetDataSource(bron);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(FGrid, 1);

    // The template given here is not what decides: GetReportFileName picks the real one from the
    // type at print time. The comparison goes through QByteArray to compare the text and not the
    // pointers; it is true for "Stamboek" alone.
    for (const char* rapport : {"Stamboek", "Stamboek pagina", "Stamboek extra schooljaren",
                                "Stamboek pagina extra schooljaren"})
        AddReportDef(S(rapport), S("sbsec.arf"), QByteArray(rapport) == "Stamboek");
    AddReportDef(S("Overzichtslijst (basis)"), S("VentilatieBAO.arf"));
    AddReportDef(S("Overzichtslijst (BLO)"), S("VentilatieBLO.arf"));
    // Stops the print only when Sjabloon gives both no template and a message. A report that
    // Sjabloon does not know gives neither and goes on, to be resolved by the base class. An empty
    // name stands for "Stamboek", as in GetReportFileName.
    OnBeforePrint = [this](TQumoForm&, const QString& rapport) {
        QString melding;
        if (Sjabloon(rapport.isEmpty() ? S("Stamboek") : rapport, FVlaggen, &melding).isEmpty() &&
            !melding.isEmpty()) {
            Qumodlg::MessageDlg(melding, mtInformation, {mbOK}, 0);
            return false;
        }
        return true;
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("JAAR=%1").arg(Jaar(FDEDatum->Date()));
        // Only the secondary types get a title for the year columns, with separate wording for
        // part-time education.
        if (FVlaggen.Secundair)
            params << S("SchooljaarTitel=%1")
                          .arg(FVlaggen.Deeltijds ? S("Gevolgde opleiding in het Centrum")
                                                  : S("Gevolgde leerjaren in de school"));
        params << S("IS_ID=%1").arg(FLEInstelling->GetLookupID());
        // Taken from the register query itself, so the print covers the document on screen; it is
        // -1 after Tonen found none.
        params << S("DC_ID=%1").arg(FCDSStamboek->ParamByName(S("DC_ID"))->Value().toInt());
    };
    UpdateActies();
    resize(1000, 600);
}

// The code is padded to five characters and followed by two spaces, so the descriptions line up
// for codes up to that length: "SBSO" gets three spaces in all, "SBBSO" two. Code and KiesType cut
// at the first space, so a code may not contain one.
QString TStamboekForm::TypeItem(const QString& code, const QString& omschrijving)
{
    return code.leftJustified(5, QLatin1Char(' ')) + S("  ") + omschrijving;
}

// Chooses the template from the report name and the type. A cell that starts with "!" holds no
// template but the message explaining why this combination is not printed. An empty result with a
// message therefore means refused, and an empty result without one means that the report is
// unknown here.
QString TStamboekForm::Sjabloon(const QString& rapport, const TStamboekVlaggen& v, QString* melding)
{
    const QString a = MeldingTekst("de normale afdruk \"Stamboek\"");
    const QString b = MeldingTekst("de normale afdruk \"Stamboek pagina\"");
    const QString c = MeldingTekst("de afdruk \"Stamboek extra schooljaren\"");
    // Per report: secondary special, secondary, not secondary special, not secondary.
    struct TRij
    {
        const char* Rapport;
        QString Cellen[4];
    };
    const TRij tabel[] = {
        {"Stamboek", {S("SBBUSO.arf"), S("sbsec.arf"), S("SBBLO.arf"), S("sbBasis.arf")}},
        {"Stamboek pagina", {S("SBBUSOP.arf"), S("sbsecP.arf"), S("SBBLOP.arf"), S("!") + a}},
        {"Stamboek extra schooljaren", {S("SBBUSOextra.arf"), S("sbsecextra.arf"), S("!") + a, S("!") + a}},
        {"Stamboek pagina extra schooljaren", {S("!") + c, S("sbsecPextra.arf"), S("!") + b, S("!") + b}},
    };
    // Cleared first, so a text left by an earlier call can't pass for a refusal.
    if (melding)
        melding->clear();
    // SBBSO gives column 0, SBSO, SBDSO and SBMO give 1, SBBBO gives 2 and the rest 3. "Stamboek
    // pagina" for SBBSO is thus SBBUSOP.arf, while in column 3 it is refused with message a.
    const int kolom = v.Secundair ? (v.Buitengewoon ? 0 : 1) : (v.Buitengewoon ? 2 : 3);
    for (const TRij& rij : tabel) {
        if (rapport.compare(S(rij.Rapport), Qt::CaseInsensitive) != 0)
            continue;
        const QString& cel = rij.Cellen[kolom];
        if (!cel.startsWith(QLatin1Char('!')))
            return cel;
        if (melding)
            *melding = cel.mid(1);
        return QString();
    }
    // The two overview lists have one template each, whatever the type.
    if (rapport.compare(S("Overzichtslijst (basis)"), Qt::CaseInsensitive) == 0)
        return S("VentilatieBAO.arf");
    if (rapport.compare(S("Overzichtslijst (BLO)"), Qt::CaseInsensitive) == 0)
        return S("VentilatieBLO.arf");
    return QString();
}

// A school year is named after the calendar year it starts in, with September as its first month:
// 31 August 2024 gives 2023 and 1 September 2024 gives 2024. An invalid date gives -1, as Qt
// returns 0 for its month and year.
int TStamboekForm::Jaar(const QDate& datum)
{
    return datum.month() < 9 ? datum.year() - 1 : datum.year();
}

void TStamboekForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSInstellingen->Open();
    FCDSInstellingen->SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
    OpenLijsten();
}

// Can be called at any time and as often as needed, since a list that is open stays as it is.
// VulTypes and BouwKolommen call it too, so neither depends on InitDataModule having run.
void TStamboekForm::OpenLijsten()
{
    // The browser may choose the institution before the screen's data opens.
    if (!FCDSDocTypes->Active()) {
        // Restricts the shared parameter table to the rows of type DOCT, which supply the register
        // codes and their ids.
        FCDSDocTypes->ParamByName(S("P_TYPE"))->SetValue(S("DOCT"));
        FCDSDocTypes->Open();
    }
    if (!FCDSSchooljaren->Active())
        FCDSSchooljaren->Open();
}

void TStamboekForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TStamboekForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns. Together with FGetoond this sets today's date once, so a date the user entered
    // survives hiding and showing again.
    if (!event->spontaneous() && !FGetoond) {
        FGetoond = true;
        FDEDatum->SetDate(QDate::currentDate());
    }
}

// Takes the part before the first space: "SBSO   Register" gives "SBSO". Without a choice the text
// is empty, and so is the code.
QString TStamboekForm::Code() const
{
    const QString tekst = FCBType->currentText();
    const qsizetype spatie = tekst.indexOf(QLatin1Char(' '));
    return spatie < 0 ? tekst : tekst.left(spatie);
}

// Selects the item with this code; when no item has it, the current choice stays. A change of
// index runs the combo's handler, which renews the flags and the actions.
void TStamboekForm::KiesType(const QString& code)
{
    for (int i = 0; i < FCBType->count(); ++i)
        if (FCBType->itemText(i).section(QLatin1Char(' '), 0, 0) == code)
            FCBType->setCurrentIndex(i);
}

// The lines belong to the document, so the two are closed together and never show different
// registers.
void TStamboekForm::Sluit()
{
    FCDSStamboek->Close();
    FCDSDocument->Close();
}

// FISID is set first because VulTypes uses it as parameter. The open register belongs to the
// previous institution and is closed. VulTypes keeps the combo silent, so the actions are
// refreshed here.
void TStamboekForm::InstellingChange()
{
    FISID = int(FLEInstelling->GetLookupID());
    Sluit();
    VulTypes();
    UpdateActies();
}

// Turns each main structure of the institution into one or more register codes and looks up a
// description for each. The choice is rebuilt from scratch, and an earlier choice of type is not
// kept.
void TStamboekForm::VulTypes()
{
    OpenLijsten();
    FCDSHoofd->Close();
    FCDSHoofd->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSHoofd->Open();
    QStringList items;
    for (FCDSHoofd->First(); !FCDSHoofd->Eof(); FCDSHoofd->Next()) {
        // The codes come as one comma-separated text. Empty parts are skipped, so a structure
        // without a register adds no item.
        const QString codes = Admtypes::HSToStamboekType(FCDSHoofd->FieldByName(S("IH_HOOFDSTRUCTUUR"))->AsString());
        for (const QString& code : codes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A code missing from the parameter table is still listed under this text. Tonen then
            // stays disabled for it, and Aanmaken raises an error from BepaalDocType.
            QString omschrijving = S("(Onbekend document)");
            for (FCDSDocTypes->First(); !FCDSDocTypes->Eof(); FCDSDocTypes->Next())
                if (FCDSDocTypes->FieldByName(S("P_CODE"))->AsString().startsWith(code)) {
                    omschrijving = FCDSDocTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString();
                    break;
                }
            items << TypeItem(code, omschrijving);
        }
    }
    items.sort();
    // Several main structures can lead to the same code, and each register should be offered once.
    items.removeDuplicates();
    // Clearing and filling would otherwise run the change handler on a half-filled list.
    FCBType->blockSignals(true);
    FCBType->clear();
    FCBType->addItems(items);
    // Qt selects the first item by itself when an empty combo is filled, so -1 has to be set
    // explicitly. A single type is chosen for the user; with several, or none, nothing is chosen.
    FCBType->setCurrentIndex(items.size() == 1 ? 0 : -1);
    FCBType->blockSignals(false);
    // The handler was blocked, so the flags are renewed by hand.
    FVlaggen = TStamboekVlaggen::Van(Code());
}

// Translates the chosen code into the id of its document type, taking the first row whose P_CODE
// starts with it. Without a choice FDocTypeID stays -1 and no error follows; a code that is not in
// the table raises one, so the callers stop before they touch the register or start the job.
void TStamboekForm::BepaalDocType()
{
    const QString code = Code();
    FDocTypeID = -1;
    for (FCDSDocTypes->First(); !FCDSDocTypes->Eof(); FCDSDocTypes->Next())
        if (!code.isEmpty() && FCDSDocTypes->FieldByName(S("P_CODE"))->AsString().startsWith(code)) {
            FDocTypeID = FCDSDocTypes->FieldByName(S("P_ID"))->AsInteger();
            return;
        }
    if (!code.isEmpty())
        Qumoutils::RaiseClientError(S("Stamboek type %s komt niet voor in de parameter tabel"), {code});
}

// Tonen needs a type that is in the parameter table; Aanmaken is enabled on any code, together
// with a valid date and an institution.
void TStamboekForm::UpdateActies()
{
    const QString code = Code();
    bool bekend = false;
    if (!code.isEmpty() && FCDSDocTypes->Active()) {
        // The scan moves the cursor of the shared list, so the position is kept and put back; a
        // record number of 0 or less is no position to return to.
        const int recno = FCDSDocTypes->RecNo();
        for (FCDSDocTypes->First(); !FCDSDocTypes->Eof() && !bekend; FCDSDocTypes->Next())
            bekend = FCDSDocTypes->FieldByName(S("P_CODE"))->AsString().startsWith(code);
        if (recno > 0)
            FCDSDocTypes->SetRecNo(recno);
    }
    FATonen->setEnabled(bekend && FISID > 0);
    FAAanmaken->setEnabled(!code.isEmpty() && FDEDatum->Date().isValid() && FLEInstelling->GetLookupID() > 0);
}

// Finds the stored document for the institution and type, then opens its lines. The type is
// resolved first, so an unknown type raises an error while the old register is still on screen.
void TStamboekForm::Tonen()
{
    BepaalDocType();
    Sluit();
    FCDSDocument->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSDocument->ParamByName(S("DocType"))->SetValue(FDocTypeID);
    FCDSDocument->Open();
    // Without a stored document the register is opened on id -1 and not left closed, so the
    // columns are still built.
    const int doc = FCDSDocument->IsEmpty() ? -1 : FCDSDocument->FieldByName(S("DC_ID"))->AsInteger();
    // The date edit takes over the date of the document. Its change handler calls BouwKolommen,
    // which does nothing here because the register is still closed.
    if (doc > 0)
        FDEDatum->SetDate(FCDSDocument->FieldByName(S("DC_DATUM"))->AsDate());
    FCDSStamboek->ParamByName(S("DC_ID"))->SetValue(doc);
    FCDSStamboek->Open();
    FVlaggen = TStamboekVlaggen::Van(Code());
    // AfterOpen has already built the columns, but with the flags as they were then; this second
    // pass uses the renewed ones.
    BouwKolommen();
}

// The server builds the register in the job, and Tonen then reads the stored document back, so the
// screen shows what was saved. The document type must be known first, since its id is one of the
// job's values. The order of those values is fixed by the server.
void TStamboekForm::Aanmaken()
{
    BepaalDocType();
    ExecuteJob(cJobStamboek, GetJobID(), CreateJobData({FISID, FDocTypeID, FDEDatum->Date()}));
    Tonen();
}

// Sets visibility and headings from FVlaggen, the date and the list of school years. It can be
// repeated on an open register, since each pass resets what the previous one set.
void TStamboekForm::BouwKolommen()
{
    // The date edit calls this too, when there may be no register open yet.
    if (!FCDSStamboek->Active())
        return;
    OpenLijsten();
    TDataSet& ds = *FCDSStamboek;
    const TStamboekVlaggen& v = FVlaggen;
    TField* vrij = ds.FieldByName(S("SR_VRIJELEERLING"));
    // One field serves several meanings: free or regular pupil for secondary special education,
    // GON for special basic and a financing code for ordinary basic. Ordinary secondary education
    // does not show it.
    if (v.Secundair) {
        vrij->SetVisible(v.Buitengewoon);
        vrij->SetDisplayLabel(S("Vrij / Reg"));
    } else {
        vrij->SetVisible(true);
        vrij->SetDisplayLabel(v.Buitengewoon ? S("GON") : S("Fincode"));
    }
    for (const char* veld : {"SR_PAGINANR", "SR_WIJZIGING", "SR_WIJZIGINGNAAR"})
        ds.FieldByName(S(veld))->SetVisible(false);
    ds.FieldByName(S("SR_VOLGNUMMER"))->SetVisible(true);
    ds.FieldByName(S("SR_REDEN"))->SetVisible(true);
    ds.FieldByName(S("SR_VESTIGINGSPLAATS"))->SetVisible(!v.Secundair);
    for (int i = 0; i < cJaarKolommen; ++i) {
        // Columns 0 to 10 show for every type, eleven in all; the other nine show only when
        // BuitengewoonBasis holds, where a year takes two columns.
        ds.FieldByName(Kolom(i))->SetVisible(i <= 10 || v.BuitengewoonBasis());
        // Wipes the headings of an earlier pass; otherwise an earlier date would leave old years
        // behind in columns that this pass does not reach.
        ds.FieldByName(Kolom(i))->SetDisplayLabel(QString());
    }

    // The school years by start date; the walk starts at the one the date lies in.
    struct TJaar
    {
        QDate Van;
        QString Code;
        QString Omschrijving;
    };
    QList<TJaar> jaren;
    for (FCDSSchooljaren->First(); !FCDSSchooljaren->Eof(); FCDSSchooljaren->Next())
        jaren.append({FCDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate(),
                      FCDSSchooljaren->FieldByName(S("SJ_CODE"))->AsString(),
                      FCDSSchooljaren->FieldByName(S("SJ_OMSCHRIJVING"))->AsString()});
    // The walk below needs ascending start dates and does not rely on the order in which the
    // server delivers them.
    std::stable_sort(jaren.begin(), jaren.end(), [](const TJaar& a, const TJaar& b) { return a.Van < b.Van; });
    const QDate datum = FDEDatum->Date();
    qsizetype j = 0;
    // Steps past the years that start before the date; the decrement below then goes back to the
    // last of these. With starts in September 2022, 2023 and 2024 and the date 15 March 2024, j
    // stops at 2 and ends at 1, the year 2023. An invalid date passes all years and so starts at
    // the latest. If no year qualifies, j becomes -1 and the next loop does not run.
    while (j < jaren.size() && (!datum.isValid() || jaren.at(j).Van < datum))
        ++j;
    --j;
    int kolom = 0;
    // The most recent year gets the first column and older years follow to the right, until the
    // years or the columns run out.
    for (; j >= 0 && kolom < cJaarKolommen; --j) {
        TField* veld = ds.FieldByName(Kolom(kolom));
        // A hidden column passes over the year (and so every year after it).
        if (!veld->Visible())
            continue;
        // Each year fills a pair here: 0 and 1 for the newest, 2 and 3 for the one before. The
        // column number stays even, so the second of a pair is at most 19 and the twenty columns
        // hold ten years.
        if (v.BuitengewoonBasis()) {
            veld->SetDisplayLabel(S("%1  Type").arg(jaren.at(j).Code));
            ds.FieldByName(Kolom(kolom + 1))->SetDisplayLabel(S("%1  P. E.").arg(jaren.at(j).Code));
            kolom += 2;
        } else {
            veld->SetDisplayLabel(jaren.at(j).Omschrijving);
            ++kolom;
        }
    }
    // Visible columns left without a year get a fixed text. A cleared heading may read back as
    // empty or as the field name, hence the two tests; otherwise the user could see a name such as
    // SR_KOLOM07.
    for (int i = 0; i < cJaarKolommen; ++i) {
        TField* veld = ds.FieldByName(Kolom(i));
        if (veld->Visible() && veld->DisplayLabel() == veld->FieldName())
            veld->SetDisplayLabel(S("niet gedefiniëerd"));
        else if (veld->Visible() && veld->DisplayLabel().isEmpty())
            veld->SetDisplayLabel(S("niet gedefiniëerd"));
    }
}

// Does not ask for the message, because OnBeforePrint has already shown it and stopped the print.
// An empty template falls back on the file that was registered with the report.
QString TStamboekForm::GetReportFileName(const QString& reportName)
{
    QString sjabloon = Sjabloon(reportName.isEmpty() ? S("Stamboek") : reportName, FVlaggen);
    if (sjabloon.isEmpty())
        sjabloon = TQumoDBForm::GetReportFileName(reportName);
    return Geleverd(sjabloon);
}

// Gives the reports the document record as well, next to the lines of the main data source.
QList<TDataSet*> TStamboekForm::ExtraReportDataSets() const
{
    return {FCDSDocument};
}

// --- the boarding-school register

TStamboekInternaatForm::TStamboekInternaatForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Stamboekregisters internaat"));
    SetDefaultBrowserForm(S("TLLStamBrowseISForm"));
    Screenrights::NoRecordChanges(*this);

    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSLijnen = CreateClientDataSet(S(cInternaatProvider), S("CDSStamboekInternaat"));
    FCDSLijnen->SetReadOnly(true);
    FCDSLijnen->AddCalcField(S("Voornamen"), TFieldType::ftString, 61);
    FCDSLijnen->AddCalcField(S("Datum inschrijving"), TFieldType::ftDate);
    FCDSLijnen->AddCalcField(S("Datum uitschrijving"), TFieldType::ftDate);
    // Works out the shown columns per line, so it depends on FSchooljaar being right before the
    // lines open.
    FCDSLijnen->OnCalcFields = [this](TDataSet& ds) {
        QString voornamen = ds.FieldByName(S("LL_VOORNAAM"))->AsString();
        const QString tweede = ds.FieldByName(S("LL_VOORNAAM2"))->AsString();
        // The comma comes only with a second name: "An" and "Lies" give "An,Lies", and "An" alone
        // stays "An".
        if (!tweede.isEmpty())
            voornamen += S(",") + tweede;
        ds.FieldByName(S("Voornamen"))->SetAsString(voornamen);
        for (const auto& [bron, doel] : {std::pair{"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                         std::pair{"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}}) {
            const QDate datum = ds.FieldByName(S(bron))->AsDate();
            TField* veld = ds.FieldByName(S(doel));
            // A date shows only when it falls in the fetched school year. With FSchooljaar 2023, a
            // pupil who enrolled in that year and left in school year 2024 gets an enrolment date
            // and a blank leaving date.
            if (datum.isValid() && Dbchecks::GetSchooljaarFrom(datum) == FSchooljaar)
                veld->SetValue(datum);
            else
                veld->Clear();
        }
    };
    FCDSLijnen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"NA_OMSCHRIJVING", "Nationaliteit"},
                             {"GM_DEELGEMEENTE", "Geboorteplaats"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_VOORNAAM2", "Tweede voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        // The two source dates are hidden because the calculated columns, limited to the school
        // year, take their place.
        ds.HideFields({"IU_ID", "LL_ID", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"});
    };
    auto* bron = CreateDataSource(FCDSLijnen);
    SetMainDataSource(bron);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { UpdateKnoppen(); };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(FCDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { UpdateKnoppen(); };
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));

    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout();
    for (const auto& [tekst, veld] : {std::pair<const char*, QWidget*>{"&Instelling", FLEInstelling},
                                      std::pair<const char*, QWidget*>{"&Schooljaar", FLESchooljaar}}) {
        auto* label = new QLabel(S(tekst), this);
        label->setBuddy(veld);
        velden->addRow(label, veld);
    }
    layout->addLayout(velden);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBOphalen);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    auto* grid = Named<TQumoDBgrid>(S("GRStamboekInternaat"), this);
    grid->SetDataSource(bron);
    layout->addWidget(grid, 1);

    AddReportDef(S("Overzicht stamboekregister"), S("stamboekinternaat.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        // The report receives the ids behind the look-ups, not the codes that the user sees.
        params << S("is_id=%1").arg(FLEInstelling->GetLookupID()) << S("sj_id=%1").arg(FLESchooljaar->GetLookupID());
    };
    UpdateKnoppen();
    resize(900, 550);
}

void TStamboekInternaatForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSInstellingen->Open();
    FCDSSchooljaren->Open();
    // Proposes the current working year, matched on its code as text. The list must be open by
    // then; if the year is not in it, the look-up stays empty and the user has to choose.
    if (FCDSSchooljaren->Locate(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar())))
        FLESchooljaar->SetLookupID(FCDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
}

void TStamboekInternaatForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// Both choices are required; an id of 0 or less counts as none. Ophalen tests the button, so this
// condition guards direct calls as well.
void TStamboekInternaatForm::UpdateKnoppen()
{
    FBOphalen->setEnabled(FLEInstelling->GetLookupID() > 0 && FLESchooljaar->GetLookupID() > 0);
}

void TStamboekInternaatForm::Ophalen()
{
    if (!FBOphalen->isEnabled())
        return;
    const qint64 sj = FLESchooljaar->GetLookupID();
    // The query takes the id of the school year, but the calculated dates compare with its code,
    // so the id is translated here. This must happen before the lines open, or they would be
    // worked out against the previous year.
    FSchooljaar = FCDSSchooljaren->Lookup(S("SJ_ID"), sj, S("SJ_CODE")).toString().toInt();
    FCDSLijnen->Close();
    FCDSLijnen->ParamByName(S("is_id"))->SetValue(FLEInstelling->GetLookupID());
    FCDSLijnen->ParamByName(S("sj_id"))->SetValue(sj);
    FCDSLijnen->Open();
}

// There is one template whatever the institution, so the registered name goes straight to
// Geleverd.
QString TStamboekInternaatForm::GetReportFileName(const QString& reportName)
{
    return Geleverd(TQumoDBForm::GetReportFileName(reportName));
}
