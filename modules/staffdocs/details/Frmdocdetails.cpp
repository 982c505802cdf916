/*
 * Holds the base form for a staff member's document and the forms built on it. A derived
 * constructor creates its main dataset, passes it to SetMemberDataSet, registers its report and
 * builds its editors. When a master browser is set, OpenDocument finds the document's id, opens
 * the read-only header and then the main dataset with it, and calls MemberOpened, where the
 * derived forms open detail rows or fill unbound controls. The same id goes to the reports as a
 * parameter. The C4 form also supplies the data for signing and repeats its print until its form
 * counter says it is done.
 */
#include "Frmdocdetails.h"

#include "Docdetailrules.h"
#include "Docsignutils.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "widgets/Lookupedit.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

constexpr auto cHoofdingProvider = "DSPDocDetailHoofding";
constexpr auto cRVAC131AProvider = "DSPrvaC131A";
constexpr auto cRVAC131BProvider = "DSPrvaC131B";
constexpr auto cDienstattestProvider = "DSPDienstatt";
constexpr auto cDienstattestDProvider = "DSPDienstattD";
constexpr auto cRVAC4Provider = "DSPrvaC4";
constexpr auto cRVAC4DProvider = "DSPrvaC4D";
// This text is at once the report's name, the result of SignType and the code that SignTypeID
// looks up, so changing it affects printing and signing together.
constexpr auto cRVAC4Rapport = "RVA C4";
constexpr auto cRVAC61Provider = "DSPrvaC61";
constexpr auto cOndertekenaarsProvider = "DSPSelectISCPType";
// The code table of the signing document types.
constexpr auto cDocumentTypes = "DSDT";

// The edit is not bound to a dataset: OpenDocument writes its text and clears it when there is no
// header.
QLineEdit* ReadOnlyEdit(QGridLayout* grid, int row, const char* name, const char* caption, QWidget* parent)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setReadOnly(true);
    grid->addWidget(new QLabel(S(caption), parent), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QString Text(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

// The class name of an error as the user is shown it.
QString ClassNameOf(const std::exception& error)
{
    // The demangler sets status to 0 on success and returns a buffer from malloc, which has to be
    // freed here after QString has copied it. When it fails, the raw type name is shown instead.
    // As the exception type is polymorphic, typeid gives the class that was really thrown, not the
    // type of the reference.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    const QString result =
        status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(typeid(error).name());
    std::free(name);
    return result;
}

} // namespace

// --- TDocDetailsForm

TDocDetailsForm::TDocDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Document"));
    CDSHoofding = CreateClientDataSet(S(cHoofdingProvider), S("CDSHoofding"));
    CDSHoofding->SetReadOnly(true);
    // Without its header the document is gone: the screen closes.
    CDSHoofding->BeforeDelete = [this](TDataSet&) { FHoofdingWeg = true; };
    // The flag is put back before CloseForm, so code that runs during the closing finds it false
    // again.
    CDSHoofding->AfterDelete = [this](TDataSet&) {
        FHoofdingWeg = false;
        CloseForm();
    };
    DSHoofding = CreateDataSource(CDSHoofding);
    // The rows of the document exist: the screens add none of their own.
    OnCanInsert = [](TQumoDBForm&) { return false; };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDocument")));
    auto* kop = Named<QGroupBox>(S("PNHoofding"), this);
    auto* grid = new QGridLayout(kop);
    EDInstelling = ReadOnlyEdit(grid, 0, "EDInstelling", "Instelling", kop);
    EDPersoneel = ReadOnlyEdit(grid, 1, "EDPersoneel", "Personeel", kop);
    EDDatum = ReadOnlyEdit(grid, 2, "EDDatum", "Datum opmaak", kop);
    layout->addWidget(kop);
    // The body is an empty layout that derived constructors fill through Body(). Its stretch of 1
    // gives it the height that the toolbar and the header box leave over.
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
}

TDocDetailsForm::~TDocDetailsForm() = default;

// Must be called before the first AddFieldEditor, which binds to FMemberSource at once. A form
// that does not call it shows the header alone, as OpenDocument stops after the header when
// FMember is null.
void TDocDetailsForm::SetMemberDataSet(TQumoClientDataSet* dataSet)
{
    FMember = dataSet;
    FMemberSource = CreateDataSource(dataSet);
    SetMainDataSource(FMemberSource);
}

// The base class receives the master first, because OpenDocument may need MasterBrowserSource() to
// find the id.
void TDocDetailsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    OpenDocument();
}

// Loads the whole document for one id: header, header texts, main dataset, then the derived form's
// own part through MemberOpened. It can run again for another id, since each dataset is closed
// before its parameter is set and it is opened anew.
void TDocDetailsForm::OpenDocument()
{
    // The caller fills PU_ID of the main dataset; else the master's row has it.
    QVariant puID;
    if (FMember)
        if (TParam* param = FMember->FindParam(S("PU_ID")))
            puID = param->Value();
    // An unset, null or -1 parameter counts as not filled in by the caller, and then the current
    // row of the master is tried. A parameter of 25 wins over the master's row; one of -1 gives
    // way to it.
    if ((!puID.isValid() || puID.isNull() || puID.toLongLong() == -1) && MasterBrowserSource() &&
        MasterBrowserSource()->DataSet())
        if (TField* field = MasterBrowserSource()->DataSet()->FindField(S("PU_ID")))
            puID = field->Value();
    // Without any id the value becomes -1. The datasets are still opened with it, so the checks
    // for an empty result below deal with that case too.
    FPuID = puID.isValid() && !puID.isNull() ? puID.toLongLong() : -1;

    CDSHoofding->Close();
    CDSHoofding->ParamByName(S("PU_ID"))->SetValue(FPuID);
    CDSHoofding->Open();
    if (CDSHoofding->IsEmpty()) {
        EDInstelling->clear();
        EDPersoneel->clear();
        EDDatum->clear();
        // The form is closed before the error is raised, as nothing after the raise is reached. A
        // form that can do without a header goes on with empty texts and still opens its main
        // dataset.
        if (NeedsHeader()) {
            CloseForm();
            Qumoutils::RaiseClientError(S(Docdetailrules::DocumentNietGevonden));
        }
    } else {
        EDInstelling->setText(Docdetailrules::IsOmschrijving(Text(CDSHoofding, "CODE"),
                                                             Text(CDSHoofding, "SC_INSTELLINGSNUMMER"),
                                                             Text(CDSHoofding, "NAAMGEBRUIKER")));
        EDPersoneel->setText(Docdetailrules::PsDescription(
            Text(CDSHoofding, "PS_CODE"), Text(CDSHoofding, "PS_STAMBOEKNUMMER"),
            Text(CDSHoofding, "PS_VOORNAAM"), Text(CDSHoofding, "PS_NAAM")));
        // This is a Qt format, where MM is the month and mm would be minutes: 1 June 2008 becomes
        // 01/06/2008. The display formats set on dataset fields write the month as mm.
        EDDatum->setText(CDSHoofding->FieldByName(S("DC_DATUM"))->AsDate().toString(S("dd/MM/yyyy")));
    }
    if (!FMember)
        return;
    FMember->Close();
    FMember->ParamByName(S("PU_ID"))->SetValue(FPuID);
    FMember->Open();
    // Called after the header and the main dataset are open, so an override can read both. It also
    // runs when the main dataset turned out empty, and overrides have to allow for that.
    MemberOpened();
}

// Takes the file name from the base class and lets the print manager turn it into the file to use,
// given the resource folder of the reports. The printing part is initialised first because the
// manager is asked for right after; without a manager the plain name is returned.
QString TDocDetailsForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffdocs/reports")) : file;
}

void TDocDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Uses the id that OpenDocument settled on, for instance "PU_ID=25", so a report prints the
    // document on the screen even if the master has moved to another row.
    params << S("PU_ID=") + QString::number(FPuID);
}

// Builds the row of buttons and the grid for detail rows, and derives names and captions from the
// noun: "Opdracht" gives BNieuweOpdracht with "Nieuwe opdracht", and BBewaarOpdracht with
// "Opdracht bewaren". Adding a row is left to the caller's function, because each form fills new
// rows in its own way.
TDocDetailsForm::TDetailRijen
TDocDetailsForm::AddDetailRijen(QVBoxLayout* layout, TQumoClientDataSet* dataSet, TDataSource* source,
                                const char* noun, const char* gridName, std::function<void()> nieuw)
{
    TDetailRijen rijen;
    auto* knoppen = new QHBoxLayout;
    const auto knop = [this, knoppen](const QString& name, const QString& caption,
                                      std::function<void()> action) {
        auto* button = Named<QPushButton>(name, caption, this);
        connect(button, &QPushButton::clicked, this, Guarded(std::move(action)));
        knoppen->addWidget(button);
        return button;
    };
    const QString naam = S(noun);
    rijen.Nieuw = knop(S("BNieuwe") + naam, S("Nieuwe ") + naam.toLower(), std::move(nieuw));
    // Outside edit and insert there is nothing to post, so the click then has no effect.
    rijen.Bewaren = knop(S("BBewaar") + naam, naam + S(" bewaren"), [dataSet] {
        if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
            dataSet->Post();
    });
    // An empty dataset has no current row to delete, hence the test.
    rijen.Verwijderen = knop(S("BVerwijder") + naam, naam + S(" verwijderen"), [dataSet] {
        if (!dataSet->IsEmpty())
            dataSet->Delete();
    });
    knoppen->addStretch();
    layout->addLayout(knoppen);
    // The grid takes its parent from the layout, so the caller must have installed the layout on a
    // widget first, as both callers do with their group box.
    rijen.Grid = Named<TQumoDBgrid>(S(gridName), layout->parentWidget());
    rijen.Grid->SetDataSource(source);
    layout->addWidget(rijen.Grid);
    return rijen;
}

QList<TDataSet*> TDocDetailsForm::ExtraReportDataSets() const
{
    return {CDSHoofding};
}

// Stores the report name as well as returning its type: SignTypeID works from the stored name. The
// type may still be empty for a report that cannot be signed, and the caller has to check for
// that.
QString TDocDetailsForm::SignTypeOrRaise(const QString& reportDefinition)
{
    if (reportDefinition.isEmpty())
        Docdetailrules::GeenRapport();
    FSignRapport = reportDefinition;
    return SignType(reportDefinition);
}

// Relies on FSignRapport from an earlier SignTypeOrRaise or SetSignRapport. A report without a
// sign type gives -1 and skips the code table.
int TDocDetailsForm::SignTypeID()
{
    const QString type = SignType(FSignRapport);
    if (type.isEmpty())
        return -1;
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(type));
}

// Returns an empty text while the header is closed or has no row, so that no field is read without
// a record.
QString TDocDetailsForm::HeaderPackageName()
{
    if (!CDSHoofding->Active() || CDSHoofding->IsEmpty())
        return QString();
    return TQumoDocsignUtils::OvereenkomstDescription(
        Text(CDSHoofding, "DC_OMSCHRIJVING"), Text(CDSHoofding, "SC_INSTELLINGSNUMMER"),
        TQumoDocsignUtils::DateText(CDSHoofding->FieldByName(S("DC_DATUM"))->AsDate()),
        Text(CDSHoofding, "NAAMGEBRUIKER"), Text(CDSHoofding, "PS_NAAM"), Text(CDSHoofding, "PS_VOORNAAM"));
}

// Returns null for a closed header as well as for an unknown field. A field that is returned may
// still hold null, so callers test both.
TField* TDocDetailsForm::HeaderField(const char* name) const
{
    return CDSHoofding->Active() ? CDSHoofding->FindField(S(name)) : nullptr;
}

// A logical column takes two grid columns, label and editor: column 0 uses 0 and 1, column 1 uses
// 2 and 3. An empty caption leaves the label cell free but does not move the editor. The editor is
// bound to the main dataset, so fields of a detail dataset need another way.
QWidget* TDocDetailsForm::AddFieldEditor(QGridLayout* grid, int row, int column, const QString& field,
                                         const QString& caption, bool date)
{
    QWidget* parent = grid->parentWidget();
    QWidget* editor = nullptr;
    if (date) {
        auto* edit = new TQumoDBDateEdit(parent);
        edit->Bind(FMemberSource, field);
        editor = edit;
    } else {
        auto* edit = new TQumoDBEdit(parent);
        edit->Bind(FMemberSource, field);
        editor = edit;
    }
    // The field name makes the object name, as in EDRVA_DATUMOPMAAK. The same field used twice on
    // one form would give two editors with the same name.
    editor->setObjectName(S("ED") + field);
    if (!caption.isEmpty())
        grid->addWidget(new QLabel(caption, parent), row, column * 2);
    grid->addWidget(editor, row, column * 2 + 1);
    return editor;
}

// Lays out three assignments side by side, with one row per field, and returns the first free row.
// With row 1 and seven fields, the headings stand in row 1, the fields in rows 2 to 8, and the
// result is 9.
int TDocDetailsForm::AddOpdrachten(QGridLayout* grid, int row, std::initializer_list<TOpdrachtVeld> fields)
{
    QWidget* parent = grid->parentWidget();
    // n * 2 - 1 gives grid columns 1, 3 and 5, which are the editor cells of AddFieldEditor's
    // columns 0, 1 and 2, so each heading stands above its own editors.
    for (int n = 1; n <= 3; ++n)
        grid->addWidget(new QLabel(QStringLiteral("Opdracht %1").arg(n), parent), row, n * 2 - 1);
    ++row;
    for (const TOpdrachtVeld& field : fields) {
        grid->addWidget(new QLabel(S(field.Caption), parent), row, 0);
        // The number is added to the prefix: RVA_Q gives RVA_Q1, RVA_Q2 and RVA_Q3. The row has
        // one caption in grid column 0, so the editors get none.
        for (int n = 1; n <= 3; ++n)
            AddFieldEditor(grid, row, n - 1, S(field.Prefix) + QString::number(n), QString(), field.Date);
        ++row;
    }
    return row;
}

// --- TRVAC131AForm

TRVAC131AForm::TRVAC131AForm(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS Document RVA C131 A"));
    CDSRVA = CreateClientDataSet(S(cRVAC131AProvider), S("CDSRVA"));
    SetMemberDataSet(CDSRVA);
    AddReportDef(S("RVA C131 A"), S("RVAC131A.arf"), true);

    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    AddFieldEditor(grid, 0, 0, S("RVA_DATUMOPMAAK"), S("Datum opmaak formulier"), true);
    AddOpdrachten(grid, 1,
                  {{"RVA_AANVANGSDATUM", "Aanvangsdatum", true},
                   {"RVA_Q", "Q", false},
                   {"RVA_S", "S", false},
                   {"RVA_BRUTOA", "Bruto A", false},
                   {"RVA_BRUTOB", "Bruto B", false},
                   {"RVA_TYPE", "Statuut", false},
                   {"RVA_FUNCTIE", "Functie", false}});
    Body()->addWidget(box);
    Body()->addStretch();
}

TRVAC131AForm::~TRVAC131AForm() = default;

// --- TRVAC131BForm

TRVAC131BForm::TRVAC131BForm(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS Document RVA C131 B"));
    CDSRVB = CreateClientDataSet(S(cRVAC131BProvider), S("CDSRVB"));
    SetMemberDataSet(CDSRVB);
    AddReportDef(S("RVA C131 B"), S("RVAC131B.arf"), true);

    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    AddFieldEditor(grid, 0, 0, S("RVB_DATUMOPMAAK"), S("Datum opmaak formulier"), true);
    AddFieldEditor(grid, 0, 1, S("RVB_MAAND"), S("Maand"));
    AddFieldEditor(grid, 0, 2, S("RVB_JAAR"), S("Jaar"));
    AddOpdrachten(grid, 1,
                  {{"RVB_AANVANGSDATUM", "Aanvangsdatum", true},
                   {"RVB_EINDDATUM", "Einddatum", true},
                   {"RVB_Q", "Q", false},
                   {"RVB_S", "S", false},
                   {"RVB_BRUTO", "Bruto", false},
                   {"RVB_DAGEN", "Dagen", false},
                   {"RVB_DAGENZAP", "Dagen zonder arbeidsprestaties", false},
                   {"RVB_NEGENTIG", "90 dagen", false}});
    Body()->addWidget(box);

    // The text of each day of the month, in weeks of seven.
    auto* dagen = new QGroupBox(S("Uren per dag"), this);
    auto* dagenGrid = new QGridLayout(dagen);
    // The rows count from the first of the month, not from a weekday: day 1 stands in row 0,
    // column 0, day 8 in row 1, column 0, and day 31 in row 4, column 2. All 31 editors exist
    // whatever the month.
    for (int dag = 1; dag <= 31; ++dag)
        AddFieldEditor(dagenGrid, (dag - 1) / 7, (dag - 1) % 7, S("RVB_UREN") + QString::number(dag),
                       QString::number(dag));
    Body()->addWidget(dagen);

    auto* rest = new QGroupBox(this);
    auto* restGrid = new QGridLayout(rest);
    AddFieldEditor(restGrid, 0, 0, S("RVB_A"), S("A"));
    AddFieldEditor(restGrid, 0, 1, S("RVB_P"), S("P"));
    AddFieldEditor(restGrid, 0, 2, S("RVB_Z"), S("Z"));
    AddFieldEditor(restGrid, 1, 0, S("RVB_OPMERKING"), S("Opmerking"));
    Body()->addWidget(rest);
    Body()->addStretch();
}

TRVAC131BForm::~TRVAC131BForm() = default;

// --- TDocDetailsC4Form

TDocDetailsC4Form::TDocDetailsC4Form(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS Document RVA C4"));
    CDSRV4 = CreateClientDataSet(S(cRVAC4Provider), S("CDSRV4"));
    SetMemberDataSet(CDSRV4);
    AddReportDef(S(cRVAC4Rapport), S("RVAC4.arf"), true);
    // Whether the description is visible depends on the current record, so it is worked out again
    // after a scroll and, through the handler set in AfterOpen, after a change of the value
    // itself.
    CDSRV4->AfterScroll = [this](TDataSet&) { UpdateTermijn(); };
    // Without its C4 the document has nothing left to show.
    CDSRV4->AfterDelete = [this](TDataSet&) { CloseForm(); };
    CDSRV4->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("RV4_TERMIJNGESCHORST"))->OnChange = [this](TField&) { UpdateTermijn(); };
    };

    CDSRV4D = CreateClientDataSet(S(cRVAC4DProvider), S("CDSRV4D"));
    DSRV4D = CreateDataSource(CDSRV4D);
    // The quarters as "mm/yyyy" when month and year are filled in.
    CDSRV4D->AddCalcField(S("RV4D_KWARTAAL1"), TFieldType::ftString, 7);
    // Length 7 is exactly what "mm/yyyy" needs.
    CDSRV4D->AddCalcField(S("RV4D_KWARTAAL2"), TFieldType::ftString, 7);
    CDSRV4D->OnCalcFields = [](TDataSet& dataSet) {
        for (const char* n : {"1", "2"})
            dataSet.FieldByName(S("RV4D_KWARTAAL") + S(n))
                ->SetAsString(
                    Docdetailrules::C4Kwartaal(dataSet.FieldByName(S("RV4D_KWARTAALMAAND") + S(n))->Value(),
                                               dataSet.FieldByName(S("RV4D_KWARTAALJAAR") + S(n))->Value()));
    };
    // Links the new row to the C4 on the screen through its key; without it the row would belong
    // to no document. The end date starts at today and can be changed.
    CDSRV4D->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("RV4D_RVAC4_FK"))->SetValue(CDSRV4->FieldByName(S("RV4_ID"))->Value());
        dataSet.FieldByName(S("RV4D_EINDDATUM"))->SetAsDate(QDate::currentDate());
    };
    CDSRV4D->AfterScroll = [this](TDataSet&) { UpdateOpdracht(); };
    CDSRV4D->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RV4D_INDEX", "Nr"},
                                  {"RV4D_FUNCTIE", "Functie"},
                                  {"RV4D_TYPE", "Statuut"},
                                  {"RV4D_AANVANGSDATUM", "Van"},
                                  {"RV4D_EINDDATUM", "Tot"},
                                  {"RV4D_KWARTAAL1", "Kwartaal 1"},
                                  {"RV4D_KWARTAAL2", "Kwartaal 2"}});
        dataSet.FieldByName(S("RV4D_RSZINGEHOUDEN"))->OnChange = [this](TField&) { UpdateOpdracht(); };
    };

    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    AddFieldEditor(grid, 0, 0, S("RV4_DATUMOPMAAK"), S("Datum opmaak formulier"), true);
    CDSOndertekenaars = CreateClientDataSet(S(cOndertekenaarsProvider), S("CDSOndertekenaars"));
    CDSOndertekenaars->SetReadOnly(true);
    // Keeps the signers of an accepted type who are linked to a staff member. IC_PERSONEEL_FK is
    // the key of the lookup, so a row without it would give the C4 no signer to store.
    CDSOndertekenaars->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = Docdetailrules::C4IsOndertekenaarType(ds.FieldByName(S("P_CODE"))->AsString()) &&
                 !ds.FieldByName(S("IC_PERSONEEL_FK"))->IsNull();
    };
    CDSOndertekenaars->SetFiltered(true);
    LUOndertekenaar =
        Schermdelen::Keuze(box, "LUOndertekenaar", CDSOndertekenaars, "IC_PERSONEEL_FK", "IC_NAAM");
    LUOndertekenaar->Bind(MemberSource(), S("RV4_HANDTEKENINGVAN_FK"));
    grid->addWidget(new QLabel(S("Ondertekenaar"), box), 0, 2);
    grid->addWidget(LUOndertekenaar, 0, 3);
    AddFieldEditor(grid, 1, 0, S("RV4_EINDERECHTSWEGEDATUM"), S("Einde van rechtswege"), true);
    AddFieldEditor(grid, 1, 1, S("RV4_EINDEMETOPZEGGINGSDATUM"), S("Einde met opzegging"), true);
    AddFieldEditor(grid, 2, 0, S("RV4_OPZEGGINGTERMIJNVANAF"), S("Opzeggingstermijn vanaf"), true);
    AddFieldEditor(grid, 2, 1, S("RV4_OPZEGGINGSTERMIJNTOT"), S("tot"), true);
    AddFieldEditor(grid, 3, 0, S("RV4_TERMIJNGESCHORST"),
                   S("Termijn geschorst (1 Ziekte, 2 Verlof, 3 Andere)"));
    // The description gets no caption, so when UpdateTermijn hides the editor no label is left
    // behind.
    EDTermijnOmschrijving = AddFieldEditor(grid, 3, 1, S("RV4_TERMIJNGESCHORTSOMSCHR"), QString());
    AddFieldEditor(grid, 4, 0, S("RV4_OORZAAKWERKELOOSHEID"), S("Oorzaak werkloosheid"));
    AddFieldEditor(grid, 4, 1, S("RV4_UITKERINGVANAF"), S("Uitkering vanaf"), true);
    Body()->addWidget(box);

    auto* opdrachten = new QGroupBox(S("Opdrachten"), this);
    auto* opdrachtenLayout = new QVBoxLayout(opdrachten);
    const TDetailRijen rijen =
        AddDetailRijen(opdrachtenLayout, CDSRV4D, DSRV4D, "Opdracht", "GROpdrachten", [this] {
            // The rows are counted before Append, so the new row cannot be included: with two rows
            // present, the third gets index 3. After a deletion in the middle the count can give
            // an index that is already in use.
            const int voor = CDSRV4D->RecordCount();
            CDSRV4D->Append();
            CDSRV4D->FieldByName(S("RV4D_INDEX"))->SetAsInteger(voor + 1);
        });
    GROpdrachten = rijen.Grid;
    BNieuweOpdracht = rijen.Nieuw;
    BBewaarOpdracht = rijen.Bewaren;
    BVerwijderOpdracht = rijen.Verwijderen;
    auto* rsz = new QWidget(opdrachten);
    auto* rszGrid = new QGridLayout(rsz);
    // These editors belong to the detail dataset. AddFieldEditor would bind them to the C4 itself,
    // so they are made here and bound to DSRV4D, with the same naming and label layout.
    const auto rszEdit = [this, rsz, rszGrid](int column, const char* field, const char* caption) {
        auto* edit = Named<TQumoDBDateEdit>(S("ED") + S(field), rsz);
        edit->Bind(DSRV4D, S(field));
        rszGrid->addWidget(new QLabel(S(caption), rsz), 0, column * 2);
        rszGrid->addWidget(edit, 0, column * 2 + 1);
        return edit;
    };
    EDIngehoudenVan = rszEdit(0, "RV4D_RSZINGEHOUDENVANAF", "Ingehouden va&n");
    EDIngehoudenTot = rszEdit(1, "RV4D_RSZINGEHOUDENTOT", "&Tot");
    opdrachtenLayout->addWidget(rsz);
    Body()->addWidget(opdrachten, 1);
}

TDocDetailsC4Form::~TDocDetailsC4Form() = default;

// Reloads what hangs on the opened C4, the signers by institution and the assignments by C4. The
// two updates come last, because they read the datasets and set the controls to match.
void TDocDetailsC4Form::MemberOpened()
{
    // The signers of the document's institution.
    CDSOndertekenaars->Close();
    TField* id = HeaderField("ID");
    // Without an institution -1 is passed, so a parameter from the previous document does not stay
    // in force.
    CDSOndertekenaars->ParamByName(S("IS_ID"))->SetValue(id && !id->IsNull() ? id->Value() : QVariant(-1));
    CDSOndertekenaars->Open();
    LUOndertekenaar->SetLookupDataSet(CDSOndertekenaars, S("IC_PERSONEEL_FK"), S("IC_NAAM"));
    CDSRV4D->Close();
    // An empty C4 has no key to read, so -1 stands in for it and the detail dataset is opened all
    // the same.
    CDSRV4D->ParamByName(S("RV4_ID"))
        ->SetValue(CDSRV4->IsEmpty() ? QVariant(-1) : CDSRV4->FieldByName(S("RV4_ID"))->Value());
    CDSRV4D->Open();
    TField* functie = CDSRV4D->FieldByName(S("RV4D_FUNCTIE"));
    // Caps the column width: an unset width of 0 or one above the limit becomes C4FunctieLengte,
    // and a narrower one is left alone.
    if (functie->DisplayWidth() == 0 || functie->DisplayWidth() > Docdetailrules::C4FunctieLengte)
        functie->SetDisplayWidth(Docdetailrules::C4FunctieLengte);
    UpdateOpdracht();
    UpdateTermijn();
}

void TDocDetailsC4Form::UpdateOpdracht()
{
    // The tests for an open, filled dataset must come first, since the current row is read only
    // when they hold. With no row, both date editors are disabled.
    const bool vanTot =
        CDSRV4D->Active() && !CDSRV4D->IsEmpty() &&
        Docdetailrules::C4RszVanTotActief(CDSRV4D->FieldByName(S("RV4D_RSZINGEHOUDEN"))->Value());
    EDIngehoudenVan->setEnabled(vanTot);
    EDIngehoudenTot->setEnabled(vanTot);
}

void TDocDetailsC4Form::UpdateTermijn()
{
    // Visibility follows the same order of tests: closed or empty hides the editor before any
    // value is read.
    EDTermijnOmschrijving->setVisible(CDSRV4->Active() && !CDSRV4->IsEmpty() &&
                                      Docdetailrules::C4TermijnOmschrijvingZichtbaar(
                                          CDSRV4->FieldByName(S("RV4_TERMIJNGESCHORST"))->Value()));
}

void TDocDetailsC4Form::DoOnGetPrintParams(QStringList& params)
{
    TDocDetailsForm::DoOnGetPrintParams(params);
    // The number comes from the counter that DoPrint moves along, so each repeat of the print can
    // tell the report which form it is on.
    params << S("DocNr=") + QString::number(FFormulieren.Teller());
    AddSignParams(params);
}

QString TDocDetailsC4Form::SignType(const QString& reportName) const
{
    // Reports other than the C4 give an empty type. DocumentName turns that into an error, and
    // SignTypeID into -1.
    return reportName == QLatin1String(cRVAC4Rapport) ? S(cRVAC4Rapport) : QString();
}

QString TDocDetailsC4Form::DocumentName(const QString& reportDefinition)
{
    const QString type = SignTypeOrRaise(reportDefinition);
    // With an empty type the error names the report itself, so that the message still says what
    // was asked for.
    if (type != QLatin1String(cRVAC4Rapport))
        Docdetailrules::DocumentTypeNietOndersteund(type.isEmpty() ? reportDefinition : type);
    return TQumoDocsignUtils::PersoneelDocDocumentName(CDSHoofding, type);
}

QString TDocDetailsC4Form::PackageName(const QString& reportDefinition)
{
    // The returned type is not needed here. The call is made because it tests for an empty name
    // and stores the report for SignTypeID.
    SignTypeOrRaise(reportDefinition);
    return HeaderPackageName();
}

int TDocDetailsC4Form::GetPersoonID()
{
    TField* field = HeaderField("PU_PERSONEEL_FK");
    return field && !field->IsNull() ? field->AsInteger() : -1;
}

int TDocDetailsC4Form::GetDocumentSourceType()
{
    return SignTypeID();
}

int TDocDetailsC4Form::GetDocumentSourceId()
{
    return CDSRV4->Active() && !CDSRV4->IsEmpty() ? CDSRV4->FieldByName(S("RV4_ID"))->AsInteger() : -1;
}

// The result may be null when the header is closed, so the caller has to test it.
TField* TDocDetailsC4Form::GetInstellingIDField()
{
    return HeaderField("ID");
}

// Gives the staff member chosen as signer on the C4, not the one the document is about, who comes
// from GetPersoonID. No record or no choice gives -1.
int TDocDetailsC4Form::GetStafPsID()
{
    if (!CDSRV4->Active() || CDSRV4->IsEmpty())
        return -1;
    TField* field = CDSRV4->FieldByName(S("RV4_HANDTEKENINGVAN_FK"));
    return field->IsNull() ? -1 : field->AsInteger();
}

QList<TDataSet*> TDocDetailsC4Form::ExtraReportDataSets() const
{
    // The assignments go along with the header, as the report prints rows from both.
    return {CDSHoofding, CDSRV4D};
}

// Prints the C4 form by form, and passes any other report straight to the base class. The counter
// in FFormulieren carries the position between the message, the print parameters and the test at
// the end of the loop.
void TDocDetailsC4Form::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                const QString& fileName)
{
    if (reportName != QLatin1String(cRVAC4Rapport)) {
        TDocDetailsForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The base print asks for the parameters, and those include the signing ones, so the report
    // name must be stored before the loop starts.
    SetSignRapport(reportName);
    // One form holds three assignments: the same report again, with the
    // same output, until every form is done.
    const int aantal = Docdetailrules::C4AantalFormulieren(CDSRV4D->Active() ? CDSRV4D->RecordCount() : 0);
    // The test stands at the end, so one form is printed even when there are no assignments.
    do {
        Qumodlg::MessageDlg(FFormulieren.VoorAfdruk(aantal), mtInformation, {mbOK}, 0);
        try {
            TDocDetailsForm::DoPrint(reportName, mode, format, fileName);
        } catch (const Exception& error) {
            // An error is reported to the counter and shown to the user, but does not leave the
            // loop by itself: NaAfdruk still decides whether another round follows. Errors that
            // are not of type Exception pass through to the caller.
            FFormulieren.Fout(aantal);
            Qumodlg::MessageDlg(Docdetailrules::C4FoutTekst(ClassNameOf(error), error.Message()), mtError,
                                {mbOK}, 0);
        }
    } while (FFormulieren.NaAfdruk(aantal));
}

// --- TDienstattestForm

TDienstattestForm::TDienstattestForm(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS Document Dienstattest"));
    CDSDA = CreateClientDataSet(S(cDienstattestProvider), S("CDSDA"));
    SetMemberDataSet(CDSDA);
    AddReportDef(S("Dienstattest"), S("Dienstatt.arf"), true);
    CDSDAD = CreateClientDataSet(S(cDienstattestDProvider), S("CDSDAD"));
    DSDAD = CreateDataSource(CDSDAD);
    // The new period takes the key of the certificate on the screen, which ties it to this
    // document.
    CDSDAD->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DAD_DIENSTATTEST_FK"))->SetValue(CDSDA->FieldByName(S("DA_ID"))->Value());
    };
    CDSDAD->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DAD_VAN", "Van"},
                                  {"DAD_TOT", "Tot"},
                                  {"DAD_DAGEN", "Dagen"},
                                  {"DAD_UREN", "Uren"},
                                  {"DAD_TOTAALUREN", "Noemer"},
                                  {"DAD_INSTELLING_FK", "Instelling"}});
        for (const char* name : {"DAD_VAN", "DAD_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // A changed end date gives the period's days.
        dataSet.FieldByName(S("DAD_TOT"))->OnChange = [&dataSet](TField& tot) {
            // Outside edit and insert the row must not be written to, so a change of value then
            // leaves the days alone.
            if (dataSet.State() != dsEdit && dataSet.State() != dsInsert)
                return;
            TField* van = dataSet.FieldByName(S("DAD_VAN"));
            // Without a start date there is no period to count, and the days keep the value they
            // had.
            if (van->IsNull())
                return;
            dataSet.FieldByName(S("DAD_DAGEN"))
                ->SetValue(Docdetailrules::DienstattestDagen(van->AsDate(), tot.AsDate()));
        };
    };

    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    AddFieldEditor(grid, 0, 0, S("DA_DATUM"), S("Datum"), true);
    AddFieldEditor(grid, 0, 1, S("DA_NUMMER"), S("Dienstattestnummer:"));
    AddFieldEditor(grid, 1, 0, S("DA_GEMANDATEERDEIM"), S("Gemandateerde inrichtende macht"));
    AddFieldEditor(grid, 1, 1, S("DA_HANDTEKENINGVAN"), S("Handtekening van"));
    AddFieldEditor(grid, 2, 0, S("DA_REDENEINDE"), S("Reden beëindigen aanstelling"));
    Body()->addWidget(box);

    auto* periodes = new QGroupBox(S("Periodes"), this);
    auto* periodesLayout = new QVBoxLayout(periodes);
    const TDetailRijen rijen =
        AddDetailRijen(periodesLayout, CDSDAD, DSDAD, "Periode", "GRPeriodes", [this] { CDSDAD->Append(); });
    GRPeriodes = rijen.Grid;
    BNieuwePeriode = rijen.Nieuw;
    BBewaarPeriode = rijen.Bewaren;
    BVerwijderPeriode = rijen.Verwijderen;
    Body()->addWidget(periodes, 1);
}

TDienstattestForm::~TDienstattestForm() = default;

// Only the report named "Dienstattest" of a header with SG equal to 1 takes the other template;
// the rest follows the base class. The header is tested for being open and filled, since the value
// is read from its current row.
QString TDienstattestForm::GetReportFileName(const QString& reportName)
{
    // A school community's certificate prints on its own layout.
    const bool sg = CDSHoofding->Active() && !CDSHoofding->IsEmpty() &&
                    CDSHoofding->FieldByName(S("SG"))->AsInteger() == 1;
    if (reportName == QLatin1String("Dienstattest") && sg) {
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        const QString file = Docdetailrules::DienstattestSjabloon(true);
        return manager ? manager->ReportFileOrShipped(file, S(":/staffdocs/reports")) : file;
    }
    return TDocDetailsForm::GetReportFileName(reportName);
}

void TDienstattestForm::MemberOpened()
{
    // The periods are loaded again for the opened certificate, with -1 as key when there is none.
    CDSDAD->Close();
    CDSDAD->ParamByName(S("DA_ID"))
        ->SetValue(CDSDA->IsEmpty() ? QVariant(-1) : CDSDA->FieldByName(S("DA_ID"))->Value());
    CDSDAD->Open();
    // A school community's certificate names the institution of each period.
    const bool sg = !CDSHoofding->IsEmpty() && CDSHoofding->FieldByName(S("SG"))->AsInteger() == 1;
    // Set at each opening, both ways, so the column disappears again when an ordinary certificate
    // follows one of a school community.
    CDSDAD->FieldByName(S("DAD_INSTELLING_FK"))->SetVisible(sg);
}

// --- TRVAC61Form

TRVAC61Form::TRVAC61Form(QWidget* parent)
    : TRVAC61Form(parent, "PS Document RVA C61", "RVA C61", "RVAC61.arf")
{
}

// Shared by the C61 and the C61 SV, which differ here in caption, report name and report file. The
// dataset, editors and handling of durations are the same for both.
TRVAC61Form::TRVAC61Form(QWidget* parent, const char* caption, const char* report, const char* file)
    : TDocDetailsForm(parent)
{
    SetCaption(S(caption));
    CDSRV6 = CreateClientDataSet(S(cRVAC61Provider), S("CDSRV6"));
    // The hour and minute boxes are not bound to fields, so their contents are written into the
    // record just before it is posted. Without this step typed durations would be lost.
    CDSRV6->BeforePost = [this](TDataSet& dataSet) { BewaarDuren(dataSet); };
    SetMemberDataSet(CDSRV6);
    AddReportDef(S(report), S(file), true);

    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    AddFieldEditor(grid, 0, 0, S("RV6_VAN"), S("Van"), true);
    AddFieldEditor(grid, 0, 1, S("RV6_TOT"), S("Tot"), true);
    AddFieldEditor(grid, 1, 0, S("RV6_AANVANG"), S("Aanvang"), true);
    // Makes an hour box and a minute box for one duration. The two pointers are passed by
    // reference, so the call fills in the form's own members, which ToonDuren and BewaarDuren use
    // later.
    const auto duur = [this, box, grid](int row, const char* caption, const char* uurNaam,
                                        const char* minNaam, QLineEdit*& uur, QLineEdit*& min) {
        grid->addWidget(new QLabel(S(caption), box), row, 0);
        uur = Named<QLineEdit>(S(uurNaam), box);
        uur->setPlaceholderText(S("uren"));
        min = Named<QLineEdit>(S(minNaam), box);
        min->setPlaceholderText(S("minuten"));
        grid->addWidget(uur, row, 1);
        grid->addWidget(min, row, 2);
        // textEdited is sent for typing and not for setText, so ToonDuren can fill the boxes
        // without putting the record in edit mode. Typing does start an edit when the dataset is
        // browsing, which makes the change something that can be posted.
        for (QLineEdit* edit : {uur, min})
            connect(edit, &QLineEdit::textEdited, this, Guarded([this] {
                        if (CDSRV6->Active() && CDSRV6->State() == dsBrowse)
                            CDSRV6->Edit();
                    }));
    };
    duur(2, "Uren per week voltijds ambt", "UurVoltijdsAmbt", "MinVoltijdsAmbt", UurVoltijdsAmbt,
         MinVoltijdsAmbt);
    duur(3, "Uren per week opdracht", "UurOpdracht", "MinOpdracht", UurOpdracht, MinOpdracht);
    duur(4, "Uren per week onderbroken", "Uuronderbreking", "MinOnderbreking", Uuronderbreking,
         MinOnderbreking);
    AddFieldEditor(grid, 5, 0, S("RV6_REAFFECTATIEVANAF"), S("Reaffectatie vanaf"), true);
    AddFieldEditor(grid, 6, 0, S("RV6_REAFFECTATIEUREN"), S("Reaffectatie uren"));
    AddFieldEditor(grid, 6, 1, S("RV6_REAFFECTATIEWEEK"), S("per week"));
    AddFieldEditor(grid, 7, 0, S("RV6_RES1"), S("Opmerking 1"));
    AddFieldEditor(grid, 8, 0, S("RV6_RES2"), S("Opmerking 2"));
    AddFieldEditor(grid, 9, 0, S("RV6_RES3"), S("Opmerking 3"));
    Body()->addWidget(box);
    Body()->addStretch();
}

TRVAC61Form::~TRVAC61Form() = default;

void TRVAC61Form::MemberOpened()
{
    ToonDuren();
}

// Splits each stored duration into its hour and minute box. An empty dataset passes an empty value
// instead of reading a field, and the boxes are still written, so nothing stays from the previous
// document.
void TRVAC61Form::ToonDuren()
{
    const auto toon = [this](const char* veld, QLineEdit* uur, QLineEdit* min) {
        const Docdetailrules::TUurMinuut duur = Docdetailrules::C61NaarUurMinuut(
            CDSRV6->IsEmpty() ? QVariant() : CDSRV6->FieldByName(S(veld))->Value());
        uur->setText(duur.Uur);
        min->setText(duur.Minuut);
    };
    toon("RV6_URENVOLTIJDS", UurVoltijdsAmbt, MinVoltijdsAmbt);
    toon("RV6_URENWERK", UurOpdracht, MinOpdracht);
    toon("RV6_DEELONDERBROKEN", Uuronderbreking, MinOnderbreking);
}

// The reverse of ToonDuren, with the same three pairs of field and boxes; a duration added to one
// must be added to the other. All three are written at each post, changed or not, so the boxes
// must show the current record by then.
void TRVAC61Form::BewaarDuren(TDataSet& dataSet)
{
    const auto bewaar = [&dataSet](const char* veld, QLineEdit* uur, QLineEdit* min) {
        dataSet.FieldByName(S(veld))->SetValue(Docdetailrules::C61NaarMinuten(uur->text(), min->text()));
    };
    bewaar("RV6_URENVOLTIJDS", UurVoltijdsAmbt, MinVoltijdsAmbt);
    bewaar("RV6_URENWERK", UurOpdracht, MinOpdracht);
    bewaar("RV6_DEELONDERBROKEN", Uuronderbreking, MinOnderbreking);
}

// --- TRVAC61SVForm

TRVAC61SVForm::TRVAC61SVForm(QWidget* parent)
    : TRVAC61Form(parent, "PS Document RVA C61 SV", "RVA C61 SV", "RVAC61SV.arf")
{
}

// The SV form hands its own caption, report name and report file to the shared constructor, and
// still reads and writes through the same provider as the C61.
TRVAC61SVForm::~TRVAC61SVForm() = default;
