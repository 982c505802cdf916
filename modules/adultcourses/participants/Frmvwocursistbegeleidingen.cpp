/*
 * Builds two screens, one for a participant's guidance records and one for the interventions under
 * a guidance record, each with a grid above tabs for the record sheet and the free fields. The
 * guidance screen takes institution and participant from its master browser and will not open
 * without them; the intervention screen is keyed on VBG_ID. Dataset events drive the display:
 * opening and scrolling refresh the privacy choice and the intervention summary, while data
 * changes refresh the creator and changer lines. Both screens share one page builder for the free
 * fields and apply its captions when shown.
 */
#include "Frmvwocursistbegeleidingen.h"

#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "Vrijveldcaptions.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cBegeleidingenProvider = "DSPVWOCursistBegeleidingen";
constexpr auto cInterventiesProvider = "DSPVWOCursistInterventies";
constexpr auto cTypesProvider = "DSPVWOBegeleidingenTypes";
constexpr auto cGebiedenCursistProvider = "DSPSelectVWOOplGebiedCursist";
constexpr auto cGebiedenProvider = "DSPOffOpleidingsGebieden";
constexpr auto cInterventieDatumProvider = "DSPSelectVWOInterventiesBegeleiding";
constexpr auto cSysteem = "QUMOSOFT";
// The privacy bits of VBG_FLAGS, in the order of the choice's items.
constexpr int cPrivacyBits[] = {16, 32, 64};
// The mask is 112. KiesPrivacy clears these three bits together before setting one, which keeps
// the choices exclusive and the other flags untouched.
constexpr int cAllePrivacy = 16 | 32 | 64;
constexpr int cOpmerkingHoogte = 140;

// An invalid date gives an empty string. This is Qt's format, where months are "MM"; the
// "dd/mm/yyyy" used elsewhere goes to the Sysutils and field formatters.
QString Datum(const QDate& date)
{
    return date.isValid() ? date.toString(S("dd/MM/yyyy")) : QString();
}

// Gives 0 when there is no data module, the same id that AangemaaktDoor shows as the system's
// name.
int HuidigeGebruiker()
{
    return DMQumo() ? DMQumo()->GetUserID() : 0;
}

// The free-field page of both screens: three text fields, three choices
// with a label beside each, three flag boxes and the caption button.
QWidget* VrijeVeldenPagina(TQumoDBForm& form, TDataSource* source, const QString& prefix, const QStringList& types,
                           TVWOVrijeVeldenPagina& pagina, const std::function<void()>& vernieuw)
{
    auto* page = new QWidget(&form);
    auto* grid = new QGridLayout(page);
    // Grid rows are fixed by hand: texts in 0 to 2, choices in 3 to 5, flags in 6 to 8, the button
    // in 9. An extra field means shifting the offsets below.
    for (int i = 1; i <= 3; ++i) {
        auto* label = Named<QLabel>(S("LEVRIJVELD%1").arg(i), S("Vrij veld &%1").arg(i), page);
        auto* edit = Named<TQumoDBEdit>(S("EVRIJVELD%1").arg(i), page);
        edit->Bind(source, prefix + S("VRIJVELD%1").arg(i));
        label->setBuddy(edit);
        grid->addWidget(label, i - 1, 0);
        grid->addWidget(edit, i - 1, 1, 1, 2);
        pagina.Labels << label;
    }
    QList<QLabel*> naast;
    for (int i = 1; i <= 3; ++i) {
        auto* label = Named<QLabel>(S("LPEVRIJPARM%1").arg(i), S("Vrije param %1").arg(i), page);
        auto* combo = Named<TQumoParamLookupCombo>(S("PEVRIJPARM%1").arg(i), page);
        // `types` must hold at least three entries, one code table for each choice, since at()
        // does not accept an index past the end.
        combo->SetParamType(types.at(i - 1));
        combo->Bind(source, prefix + S("VRIJPARAM%1_FKP").arg(i));
        label->setBuddy(combo);
        // This label starts without text; it is collected with the others so that a caption can be
        // put on it later.
        auto* beside = Named<QLabel>(S("LA_LLVP%1").arg(i), page);
        grid->addWidget(label, 2 + i, 0);
        grid->addWidget(combo, 2 + i, 1);
        grid->addWidget(beside, 2 + i, 2);
        pagina.Labels << label;
        naast << beside;
    }
    // Added last, so the list runs: three text labels, three choice labels, then the three labels
    // beside the choices.
    pagina.Labels << naast;
    for (int bit = 1; bit <= 3; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), page);
        box->setText(S("Vlag &%1").arg(bit));
        box->Bind(source, prefix + S("FLAGS"), bit);
        grid->addWidget(box, 5 + bit, 1);
        pagina.Vlaggen << box;
    }
    auto* knop = Named<QPushButton>(S("BBenamingen"), S("Benamingen vrije velden ophalen"), page);
    // The form is the context object, so the connection ends when the form is destroyed.
    QObject::connect(knop, &QPushButton::clicked, &form, form.Guarded(vernieuw));
    grid->addWidget(knop, 9, 1);
    // The empty row below the button takes the spare height and keeps the fields together at the
    // top.
    grid->setRowStretch(10, 1);
    return page;
}

// Fills the two calculated lines about creator and changer. `prefix` applies to the table's own
// fields, while the two full-name fields carry the same unprefixed name on both screens.
void CalcRegels(TDataSet& dataSet, const QString& prefix)
{
    const int door = dataSet.FieldByName(prefix + S("AANGEMAAKTDOOR"))->AsInteger();
    dataSet.FieldByName(prefix + S("NAAMDATUMAANGEMAAKTDOOR"))
        ->SetAsString(Vwobegeleiding::AangemaaktDoor(door, dataSet.FieldByName(S("AANGEMAAKTDOORNAAMVOLLEDIG"))->AsString()));
    TField* op = dataSet.FieldByName(prefix + S("VERANDERDOP"));
    TField* veranderd = dataSet.FieldByName(prefix + S("VERANDERDDOOR"));
    // A null changer counts as the creator, so VeranderdDoor returns no text. With creator 7 and
    // changer null it compares 7 with 7. A null change date is passed as 0.0 instead of being
    // read.
    dataSet.FieldByName(prefix + S("NAAMDATUMVERANDERDDOOR"))
        ->SetAsString(Vwobegeleiding::VeranderdDoor(door, veranderd->IsNull() ? door : veranderd->AsInteger(),
                                                    dataSet.FieldByName(S("VERANDERDDOORNAAMVOLLEDIG"))->AsString(),
                                                    op->IsNull() ? 0.0 : op->AsDateTime()));
}

// Clears the label when the dataset is closed or has no rows, so no text of an earlier record
// stays behind.
void ToonRegel(QLabel* label, TDataSet& dataSet, const QString& field)
{
    label->setText(dataSet.Active() && !dataSet.IsEmpty() ? dataSet.FieldByName(field)->AsString() : QString());
}

} // namespace

// --- shared --------------------------------------------------------------------------------------

namespace Vwobegeleiding {

// Id 0 means no user made the record; `naamVolledig` is then ignored and the fixed system name is
// shown.
QString AangemaaktDoor(int aangemaaktDoor, const QString& naamVolledig)
{
    return S("Aangemaakt door: ") + (aangemaaktDoor == 0 ? S(cSysteem) : naamVolledig);
}

// Gives an empty string when changer and creator are the same, so a creator's own later change is
// not mentioned. Creator 7 and changer 9 give the changer's name followed by " op " and the date.
QString VeranderdDoor(int aangemaaktDoor, int veranderdDoor, const QString& naamVolledig, double op)
{
    if (veranderdDoor == aangemaaktDoor)
        return {};
    return S("Veranderd door: ") + naamVolledig + S(" op ") + Sysutils::FormatDateTime(S("dd/mm/yyyy"), op);
}

} // namespace Vwobegeleiding

// Label captions are matched by label name, flag captions by bit number. A box without a row in
// `vlaggen` keeps the text it has.
void TVWOVrijeVeldenPagina::SetCaptions(TDataSet& velden, TDataSet& vlaggen) const
{
    Vrijveldcaptions::PasLabelNamenToe(velden, Labels, Qt::CaseSensitive);
    // An open table is reused as it stands, so repeated calls while showing the screen do not open
    // it again.
    if (!vlaggen.Active())
        vlaggen.Open();
    for (vlaggen.First(); !vlaggen.Eof(); vlaggen.Next()) {
        bool ok = false;
        // The bit number is what follows the first four characters of the code: a code of four
        // characters plus " 3" gives 3. A shorter code, or one with other text there, fails to
        // convert.
        int bit = vlaggen.FieldByName(S("P_CODE"))->AsString().mid(4).trimmed().toInt(&ok);
        // An unreadable number becomes -1, so the row does not match any of the boxes bound to
        // bits 1 to 3.
        if (!ok)
            bit = -1;
        // Should two rows name the same bit, the later one decides the text.
        for (TQumoDBCheckFlags* box : Vlaggen)
            if (box->Bit() == bit)
                box->setText(vlaggen.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// --- guidance ------------------------------------------------------------------------------------

TVWOCursistBegeleidingenForm::TVWOCursistBegeleidingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursist begeleidingen"));
    SetTabCaption(S("Begeleidingen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));

    // The handlers below use datasets and widgets that the constructor makes only further on. That
    // works because they capture `this` and read the members when an event fires, so the dataset
    // must not be opened before the constructor has finished.
    FCDS = CreateClientDataSet(S(cBegeleidingenProvider), S("CDSBegeleidingen"));
    FCDS->SetIDField(S("VBG_ID"));
    FCDS->SetChangedOnField(S("VBG_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("VBG_DATUM"));
    // These fields exist only on the client and are filled in OnCalcFields. The grid shows them in
    // place of the raw keys.
    FCDS->AddCalcField(S("VBG_STATUS"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("VBG_OPLEIDINGSGEBIED"), TFieldType::ftString, 128);
    FCDS->AddCalcField(S("VBG_VWOLVSTYPES"), TFieldType::ftString, 1024);
    FCDS->AddCalcField(S("VBG_NAAMDATUMAANGEMAAKTDOOR"), TFieldType::ftString, 80);
    FCDS->AddCalcField(S("VBG_NAAMDATUMVERANDERDDOOR"), TFieldType::ftString, 80);
    FCDS->OnCalcFields = [this](TDataSet& dataSet) {
        const QVariant status = dataSet.FieldByName(S("VBG_STATUS_FKP"))->Value();
        // A null key leaves the calculated text empty instead of looking up a record that cannot
        // exist.
        if (!status.isNull())
            dataSet.FieldByName(S("VBG_STATUS"))->SetAsString(FStatus->CodeFromID(status.toLongLong()));
        const QVariant gebied = dataSet.FieldByName(S("VBG_OPLEIDINGSGEBIED_FK"))->Value();
        // Looks in the list of all areas, not the participant's own, so an area outside the
        // participant's list can still be described in the grid. If the list is closed the field
        // stays empty.
        if (!gebied.isNull() && FAlleGebieden->Active())
            dataSet.FieldByName(S("VBG_OPLEIDINGSGEBIED"))
                ->SetValue(FAlleGebieden->Lookup(S("VOG_ID"), {gebied}, S("VOG_OMSCHRIJVING")));
        const QVariant type = dataSet.FieldByName(S("VBG_VWOLVSTYPES_FK"))->Value();
        if (!type.isNull() && FTypes->Active())
            dataSet.FieldByName(S("VBG_VWOLVSTYPES"))->SetValue(FTypes->Lookup(S("VLT_ID"), {type}, S("VLT_OMSCHRIJVING")));
        CalcRegels(dataSet, S("VBG_"));
    };
    // Checks the institution first and the participant second, so with both absent the user reads
    // the message about the institution. The checks come before the parameters are filled, because
    // both values are read from the current master rows.
    FCDS->BeforeOpen = [this](TDataSet&) {
        TDataSet* instelling = FISDS ? FISDS->DataSet() : nullptr;
        if (!instelling || !instelling->Active() || instelling->IsEmpty())
            Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
        TDataSet* leerling = FLLDS ? FLLDS->DataSet() : nullptr;
        if (!leerling || !leerling->Active() || leerling->IsEmpty())
            Qumoutils::RaiseClientError(S("Leerling niet gevonden"));
        // These parameters stay the record of whom the dataset was opened for: new rows and the
        // print parameters read them back.
        FCDS->ParamByName(S("IS_ID"))->SetValue(instelling->FieldByName(S("IS_ID"))->Value());
        FCDS->ParamByName(S("LL_ID"))->SetValue(leerling->FieldByName(S("LL_ID"))->Value());
        // The lookup lists must be open before the rows arrive, or OnCalcFields would skip the
        // type and area descriptions. They stay open for later openings.
        if (!FTypes->Active())
            FTypes->Open();
        if (!FAlleGebieden->Active())
            FAlleGebieden->Open();
    };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        // Ampersands mark the shortcut letters for the labels on the record sheet. The calculated
        // fields are not edited there and have none.
        dataSet.SetDisplayLabels({{"VBG_DATUM", "&Datum"},
                                  {"VBG_VWOLVSTYPES_FK", "&Type begeleiding"},
                                  {"VBG_STATUS_FKP", "St&atus"},
                                  {"VBG_OPLEIDINGSGEBIED_FK", "&Opleidingsgebied"},
                                  {"VBG_OMSCHRIJVING", "Om&schrijving"},
                                  {"VBG_OPMERKING", "Op&merking"},
                                  {"VBG_STATUS", "Status"},
                                  {"VBG_OPLEIDINGSGEBIED", "Opleidingsgebied"},
                                  {"VBG_VWOLVSTYPES", "Type begeleiding"},
                                  {"AANGEMAAKTDOORNAAM", "Aangemaakt door"}});
        // These two fields appear both on the sheet and in the grid, so the grid gets captions
        // without the ampersand.
        dataSet.SetGridCaptions({{"VBG_DATUM", "Datum"}, {"VBG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("VBG_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.ShowOnlyFields({{"VBG_DATUM", "Datum"},
                                {"VBG_VWOLVSTYPES", "Type begeleiding"},
                                {"VBG_OPLEIDINGSGEBIED", "Opleidingsgebied"},
                                {"VBG_STATUS", "Status"},
                                {"VBG_OMSCHRIJVING", "Omschrijving"},
                                {"AANGEMAAKTDOORNAAM", "Aangemaakt door"}});
        // The participant's own education areas.
        TDataSet* leerling = FLLDS ? FLLDS->DataSet() : nullptr;
        // Reloads the choices of the area editor for this participant. It must be closed first, so
        // that the new LL_ID is used when it opens again.
        if (leerling) {
            FGebieden->Close();
            FGebieden->ParamByName(S("LL_ID"))->SetValue(leerling->FieldByName(S("LL_ID"))->Value());
            FGebieden->Open();
        }
        ToonPrivacy();
        ToonInterventies();
    };
    // Moving to another record changes both the privacy flags and the interventions that belong to
    // it.
    FCDS->AfterScroll = [this](TDataSet&) {
        ToonPrivacy();
        ToonInterventies();
    };
    // Inserting, cancelling and starting an edit can change the flags shown or whether the choice
    // is enabled. The intervention summary is not reloaded by these three handlers.
    FCDS->AfterInsert = [this](TDataSet&) { ToonPrivacy(); };
    FCDS->AfterCancel = [this](TDataSet&) { ToonPrivacy(); };
    FCDS->AfterEdit = [this](TDataSet&) { ToonPrivacy(); };
    // Flags start at 0, so a new record has no privacy choice yet. Both foreign keys come from the
    // parameters of the open query, which ties the record to the participant and institution that
    // were loaded.
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VBG_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("VBG_AANGEMAAKTDOOR"))->SetAsInteger(HuidigeGebruiker());
        dataSet.FieldByName(S("VBG_DATUM"))->SetAsDate(QDate::currentDate());
        dataSet.FieldByName(S("VBG_LEERLING_FK"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        dataSet.FieldByName(S("VBG_INSTELLING_FK"))->SetValue(FCDS->ParamByName(S("IS_ID"))->Value());
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    // Describes a record as name, date, creator and description. Without an open participant
    // source the name is empty and the text starts at " : ".
    SetRecordDescriptionEvent(FCDS, [this](TDataSet& dataSet) {
        TDataSet* leerling = FLLDS ? FLLDS->DataSet() : nullptr;
        QString naam;
        if (leerling && leerling->Active())
            naam = leerling->FieldByName(S("LL_NAAM"))->AsString() + S(" ") +
                   leerling->FieldByName(S("LL_VOORNAAM"))->AsString();
        return naam + S(" : ") + Datum(dataSet.FieldByName(S("VBG_DATUM"))->AsDate()) + S(" - ") +
               dataSet.FieldByName(S("AANGEMAAKTDOORNAAM"))->AsString() + S(" - ") +
               dataSet.FieldByName(S("VBG_OMSCHRIJVING"))->AsString();
    });

    FTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FGebieden = CreateClientDataSet(S(cGebiedenCursistProvider), S("CDSOpleidingsGebieden"));
    FGebieden->SetReadOnly(true);
    FAlleGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSAlleOpleidingsGebieden"));
    FAlleGebieden->SetReadOnly(true);
    // Serves only the summary line on the record sheet; ToonInterventies closes and reopens it for
    // the current record.
    FInterventies = CreateClientDataSet(S(cInterventieDatumProvider), S("CDSInterventieData"));
    FInterventies->SetReadOnly(true);
    // The same code table feeds the status choice on the sheet; this copy turns the stored id into
    // the code for the grid.
    FStatus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VWSBG")));
    FVeldCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VBVVC")));
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VBFVC")));

    AddFormLink(S("Interventies"), S("Interventies"), S("TVWOCursistInterventiesForm"));
    AddReportDef(S("Interventies begeleiding"), S("VWOBegInt.arf"), true);
    AddReportDef(S("Cursist interventies begeleidiing"), S("VWOCursistBegInt.arf"));
    AddReportDef(S("Fiche begeleiding"), S("VWOBegFiche.arf"));

    // The cast gives null when the data module is absent or of another class, and the privacy
    // choice then stays hidden.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FToonPrivacy = session && session->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal;

    // --- controls
    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* grid = Named<TQumoDBgrid>(S("GRBegeleidingen"), this);
    grid->SetDataSource(FDS);
    grid->SetReadOnly(true);

    auto* pages = Named<QTabWidget>(S("PCBegeleiding"), this);
    auto* fiche = new QWidget(pages);
    auto* form = new QFormLayout(fiche);
    // Adds one row whose label is bound to the field and passes its shortcut to the editor. It
    // captures local variables by reference, so it may be used only inside this constructor.
    const auto rij = [&](const char* field, QWidget* editor) {
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(FDS, S(field));
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    auto* datum = Basescreens::DateBox(fiche, S("EDatum"));
    datum->Bind(FDS, S("VBG_DATUM"));
    rij("VBG_DATUM", datum);
    auto* type = Named<TQumoLookupEdit>(S("LUType"), fiche);
    type->SetLookupDataSet(FTypes, S("VLT_ID"), S("VLT_OMSCHRIJVING"));
    type->Bind(FDS, S("VBG_VWOLVSTYPES_FK"));
    rij("VBG_VWOLVSTYPES_FK", type);
    auto* status = Named<TQumoParamLookupCombo>(S("CBStatus"), fiche);
    status->SetParamType(S("VWSBG"));
    status->Bind(FDS, S("VBG_STATUS_FKP"));
    rij("VBG_STATUS_FKP", status);
    auto* gebied = Named<TQumoLookupEdit>(S("LUOpleidingsgebied"), fiche);
    // Offers only the participant's own areas, which AfterOpen loads; the list is empty until
    // then.
    gebied->SetLookupDataSet(FGebieden, S("VOG_ID"), S("VOG_OMSCHRIJVING"));
    gebied->Bind(FDS, S("VBG_OPLEIDINGSGEBIED_FK"));
    rij("VBG_OPLEIDINGSGEBIED_FK", gebied);
    auto* omschrijving = Named<TQumoDBEdit>(S("EOmschrijving"), fiche);
    omschrijving->Bind(FDS, S("VBG_OMSCHRIJVING"));
    rij("VBG_OMSCHRIJVING", omschrijving);
    FOpmerking = Named<TQumoDBMemo>(S("MOpmerking"), fiche);
    FOpmerking->Bind(FDS, S("VBG_OPMERKING"));
    rij("VBG_OPMERKING", FOpmerking);
    FPrivacyLabel = new QLabel(S("Privacy"), fiche);
    FPrivacy = Named<QComboBox>(S("CBPrivacy"), fiche);
    // The item order must match cPrivacyBits, since the index is used directly: item 0 stands for
    // 16, item 1 for 32 and item 2 for 64.
    FPrivacy->addItems({S("onzichtbaar"), S("vertrouwelijk"), S("gedeeld")});
    FPrivacy->setCurrentIndex(-1);
    FPrivacyLabel->setBuddy(FPrivacy);
    form->addRow(FPrivacyLabel, FPrivacy);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // showing a record does not start an edit.
    connect(FPrivacy, &QComboBox::activated, this, [this](int item) { RunUserAction([this, item] { KiesPrivacy(item); }); });
    FAangemaakt = Named<QLabel>(S("LAangemaaktDoor"), fiche);
    FVeranderd = Named<QLabel>(S("LVeranderdDoor"), fiche);
    FInterventieInfo = Named<QLabel>(S("LInterventies"), fiche);
    form->addRow(FAangemaakt);
    form->addRow(FVeranderd);
    form->addRow(FInterventieInfo);
    // The choice is hidden rather than left out, so ToonPrivacy and PrivacyItem can use it without
    // a null check.
    if (!FToonPrivacy) {
        FPrivacy->setVisible(false);
        FPrivacyLabel->setVisible(false);
        FOpmerking->setFixedHeight(cOpmerkingHoogte);
    }
    pages->addTab(fiche, S("Fiche"));
    // The builder also fills FPagina with the labels and boxes, which SetCaptions needs later.
    pages->addTab(VrijeVeldenPagina(*this, FDS, S("VBG_"), {S("VBVP1"), S("VBVP2"), S("VBVP3")}, FPagina,
                                    [this] { VernieuwBenamingen(); }),
                  S("Vrije velden"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(pages, 2);
    // Reads the calculated lines again at every data change, so they follow the current record as
    // well as edits to it.
    FDS->OnDataChange = [this](TDataSource&, TField*) {
        ToonRegel(FAangemaakt, *FCDS, S("VBG_NAAMDATUMAANGEMAAKTDOOR"));
        ToonRegel(FVeranderd, *FCDS, S("VBG_NAAMDATUMVERANDERDDOOR"));
    };
}

// A null master leaves the sources found earlier in place. The participant is looked up by
// LL_NAAM, the institution by IS_ID.
void TVWOCursistBegeleidingenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FISDS = FindDataSourceWithField(master, S("IS_ID"));
        FLLDS = FindDataSourceWithField(master, S("LL_NAAM"));
    }
    // The base is called last, so the sources are already set for anything it starts.
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TVWOCursistBegeleidingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the query parameters rather than the current row, so a report gets both ids even
    // when the participant has no guidance records.
    params << S("LL_ID=") + FCDS->ParamByName(S("LL_ID"))->Value().toString()
           << S("IS_ID=") + FCDS->ParamByName(S("IS_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TVWOCursistBegeleidingenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetCaptions(); });
}

void TVWOCursistBegeleidingenForm::SetCaptions()
{
    FPagina.SetCaptions(*FVeldCaptions, *FVlagCaptions);
}

void TVWOCursistBegeleidingenForm::VernieuwBenamingen()
{
    // Both caches are refreshed before the captions are applied; the other order would put the old
    // texts back on the labels.
    FVeldCaptions->RefreshCache();
    FVlagCaptions->RefreshCache();
    SetCaptions();
}

// Gives 0 to 2 for a choice, or -1 when none is shown.
int TVWOCursistBegeleidingenForm::PrivacyItem() const
{
    return FPrivacy->currentIndex();
}

// Shows the stored flags in the choice without writing to the record. The marker FPrivacyZetten
// makes KiesPrivacy ignore calls that arrive while the index is being set.
void TVWOCursistBegeleidingenForm::ToonPrivacy()
{
    FPrivacyZetten = true;
    // The state test keeps the choice usable for a record that is being entered while the dataset
    // still counts as empty.
    const bool actief = FCDS->Active()
                        && (!FCDS->IsEmpty() || FCDS->State() == TDataSetState::dsEdit
                            || FCDS->State() == TDataSetState::dsInsert);
    FPrivacy->setEnabled(actief);
    int item = -1;
    if (actief) {
        const int flags = FCDS->FieldByName(S("VBG_FLAGS"))->AsInteger();
        // The first matching bit wins, so if several are set the lowest is shown: flags 96 hold 32
        // and 64 and give item 1. Flags without a privacy bit leave -1, which clears the choice.
        for (int i = 0; i < 3 && item < 0; ++i)
            if (flags & cPrivacyBits[i])
                item = i;
    }
    FPrivacy->setCurrentIndex(item);
    FPrivacyZetten = false;
}

// Writes the picked item to the flags of the current record. The change stays in the edit buffer;
// nothing is posted here.
void TVWOCursistBegeleidingenForm::KiesPrivacy(int item)
{
    if (FPrivacyZetten || item < 0 || item > 2)
        return;
    // Flags can be written only in edit or insert state. Edit() fires AfterEdit, and ToonPrivacy
    // then sets the choice back to the stored value.
    if (FCDS->State() != TDataSetState::dsEdit && FCDS->State() != TDataSetState::dsInsert)
        FCDS->Edit();
    TField* flags = FCDS->FieldByName(S("VBG_FLAGS"));
    // Replaces the privacy bit and keeps the rest. With flags 35 and item 2, clearing 112 leaves 3
    // and adding 64 gives 67.
    flags->SetAsInteger((flags->AsInteger() & ~cAllePrivacy) | cPrivacyBits[item]);
    FPrivacyZetten = true;
    // Puts the picked item back, since starting the edit may just have shown the old one.
    FPrivacy->setCurrentIndex(item);
    FPrivacyZetten = false;
}

// Sums up the interventions of the current guidance record in one line: none, one with its date,
// or a count with the first and last date.
void TVWOCursistBegeleidingenForm::ToonInterventies()
{
    // Closing comes before the early return, so rows of the previous record are not kept when
    // there is no current one.
    FInterventies->Close();
    if (!FCDS->Active() || FCDS->IsEmpty()) {
        FInterventieInfo->setText(S("Geen interventies"));
        return;
    }
    FInterventies->ParamByName(S("VBG_ID"))->SetValue(FCDS->FieldByName(S("VBG_ID"))->Value());
    FInterventies->Open();
    const int aantal = FInterventies->RecordCount();
    if (aantal == 0) {
        FInterventieInfo->setText(S("Geen interventies"));
        return;
    }
    FInterventies->First();
    // The dates come from the first and last row as delivered. No index is set on this dataset, so
    // the text relies on the provider's order.
    const QString eerste = Datum(FInterventies->FieldByName(S("VLI_DATUM"))->AsDate());
    if (aantal == 1) {
        FInterventieInfo->setText(Sysutils::Format(S("1 interventie op %s"), {eerste}));
        return;
    }
    FInterventies->Last();
    const QString laatste = Datum(FInterventies->FieldByName(S("VLI_DATUM"))->AsDate());
    // The count is turned into text because the format has "%s" in all three places.
    FInterventieInfo->setText(
        Sysutils::Format(S("%s interventies tussen %s en %s"), {QString::number(aantal), eerste, laatste}));
}

// --- interventions -------------------------------------------------------------------------------

TVWOCursistInterventiesForm::TVWOCursistInterventiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursist interventies"));
    SetTabCaption(S("Interventies"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TVWOCursistBegeleidingenForm"));

    FType = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VWTIN")));
    FStatus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VWSIN")));
    FVeldCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VIVVC")));
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VIFVC")));

    FCDS = CreateClientDataSet(S(cInterventiesProvider), S("CDSInterventies"));
    FCDS->SetIDField(S("VLI_ID"));
    FCDS->SetChangedOnField(S("VLI_VERANDERDOP"));
    // Sorts by date, then by the id of the type, not by the code shown in the grid.
    FCDS->SetIndexFieldNames(S("VLI_DATUM;VLI_TYPE_FKP"));
    FCDS->AddCalcField(S("VLI_TYPE"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("VLI_STATUS"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("VLI_NAAMDATUMAANGEMAAKTDOOR"), TFieldType::ftString, 80);
    FCDS->AddCalcField(S("VLI_NAAMDATUMVERANDERDDOOR"), TFieldType::ftString, 80);
    // Turns the stored type and status ids into codes for the grid; a null id leaves its column
    // empty.
    FCDS->OnCalcFields = [this](TDataSet& dataSet) {
        const QVariant type = dataSet.FieldByName(S("VLI_TYPE_FKP"))->Value();
        if (!type.isNull())
            dataSet.FieldByName(S("VLI_TYPE"))->SetAsString(FType->CodeFromID(type.toLongLong()));
        const QVariant status = dataSet.FieldByName(S("VLI_STATUS_FKP"))->Value();
        if (!status.isNull())
            dataSet.FieldByName(S("VLI_STATUS"))->SetAsString(FStatus->CodeFromID(status.toLongLong()));
        CalcRegels(dataSet, S("VLI_"));
    };
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VLI_DATUM", "&Datum"},
                                  {"VLI_TYPE_FKP", "&Type interventie"},
                                  {"VLI_STATUS_FKP", "St&atus"},
                                  {"VLI_OMSCHRIJVING", "Om&schrijving"},
                                  {"VLI_OPMERKING", "Op&merking"},
                                  {"VLI_TYPE", "Type"},
                                  {"VLI_STATUS", "Status"},
                                  {"AANGEMAAKTDOORNAAM", "Aangemaakt door"}});
        dataSet.FieldByName(S("VLI_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.ShowOnlyFields({{"VLI_DATUM", "Datum"},
                                {"VLI_TYPE", "Type"},
                                {"VLI_STATUS", "Status"},
                                {"VLI_OMSCHRIJVING", "Omschrijving"},
                                {"AANGEMAAKTDOORNAAM", "Aangemaakt door"}});
    };
    // The new row takes its guidance key from the VBG_ID parameter of the open query, so it lands
    // under the record whose interventions are listed.
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VLI_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("VLI_AANGEMAAKTDOOR"))->SetAsInteger(HuidigeGebruiker());
        dataSet.FieldByName(S("VLI_DATUM"))->SetAsDate(QDate::currentDate());
        dataSet.FieldByName(S("VLI_VWOCURSISTBEGELEIDING_FK"))->SetValue(FCDS->ParamByName(S("VBG_ID"))->Value());
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    // The master key has the same name as the query parameter that OnNewRecord reads; the two must
    // stay alike.
    SetMasterKey(FCDS, S("VBG_ID"));
    AddReportDef(S("Fiche interventie"), S("VWOIntFiche.arf"), true);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* grid = Named<TQumoDBgrid>(S("GRInterventies"), this);
    grid->SetDataSource(FDS);
    grid->SetReadOnly(true);
    auto* pages = Named<QTabWidget>(S("PCInterventie"), this);
    auto* fiche = new QWidget(pages);
    auto* form = new QFormLayout(fiche);
    // Works like its namesake in the guidance screen and is likewise bound to this constructor's
    // local variables.
    const auto rij = [&](const char* field, QWidget* editor) {
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(FDS, S(field));
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    auto* datum = Basescreens::DateBox(fiche, S("EDatum"));
    datum->Bind(FDS, S("VLI_DATUM"));
    rij("VLI_DATUM", datum);
    auto* type = Named<TQumoParamLookupCombo>(S("CBType"), fiche);
    // Must name the same code table as FType, or the grid would look up the chosen id in the wrong
    // table.
    type->SetParamType(S("VWTIN"));
    type->Bind(FDS, S("VLI_TYPE_FKP"));
    rij("VLI_TYPE_FKP", type);
    auto* status = Named<TQumoParamLookupCombo>(S("CBStatus"), fiche);
    status->SetParamType(S("VWSIN"));
    status->Bind(FDS, S("VLI_STATUS_FKP"));
    rij("VLI_STATUS_FKP", status);
    auto* omschrijving = Named<TQumoDBEdit>(S("EOmschrijving"), fiche);
    omschrijving->Bind(FDS, S("VLI_OMSCHRIJVING"));
    rij("VLI_OMSCHRIJVING", omschrijving);
    auto* opmerking = Named<TQumoDBMemo>(S("MOpmerking"), fiche);
    opmerking->Bind(FDS, S("VLI_OPMERKING"));
    rij("VLI_OPMERKING", opmerking);
    FAangemaakt = Named<QLabel>(S("LAangemaaktDoor"), fiche);
    FVeranderd = Named<QLabel>(S("LVeranderdDoor"), fiche);
    form->addRow(FAangemaakt);
    form->addRow(FVeranderd);
    pages->addTab(fiche, S("Fiche"));
    // Widget names on this page equal those of the guidance screen; only the field prefix and the
    // code tables differ.
    pages->addTab(VrijeVeldenPagina(*this, FDS, S("VLI_"), {S("VIVP1"), S("VIVP2"), S("VIVP3")}, FPagina,
                                    [this] { VernieuwBenamingen(); }),
                  S("Vrije velden"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(pages, 2);
    FDS->OnDataChange = [this](TDataSource&, TField*) { ToonRegels(); };
}

// Both lines are read from calculated fields, so they show what CalcRegels last worked out for the
// current row.
void TVWOCursistInterventiesForm::ToonRegels()
{
    ToonRegel(FAangemaakt, *FCDS, S("VLI_NAAMDATUMAANGEMAAKTDOOR"));
    ToonRegel(FVeranderd, *FCDS, S("VLI_NAAMDATUMVERANDERDDOOR"));
}

void TVWOCursistInterventiesForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Captions are applied at every show, after the base has done its part, and run as a user
    // action like the privacy choice.
    RunUserAction([this] { SetCaptions(); });
}

void TVWOCursistInterventiesForm::SetCaptions()
{
    FPagina.SetCaptions(*FVeldCaptions, *FVlagCaptions);
}

void TVWOCursistInterventiesForm::VernieuwBenamingen()
{
    // Refreshes this screen's own two caption tables; those of the guidance screen are separate
    // objects and are not touched.
    FVeldCaptions->RefreshCache();
    FVlagCaptions->RefreshCache();
    SetCaptions();
}

QString TVWOCursistBegeleidingenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Printing is initialised before the manager is asked for. If there is still no manager, the
    // name from the base is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/participants/reports")) : fileName;
}

QString TVWOCursistInterventiesForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Passes the resource folder with the supplied layouts along with the file name, the same
    // folder as for the guidance reports.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/participants/reports")) : fileName;
}
