/*
 * Shows and edits the lessons of one class on top of the shared lesson screen, whose hooks it
 * overrides. The class's organised module variants are read into FModuleVarianten and copied to
 * FVarianten and FVariantVolgorde. Descriptions, choice lists and checks use that copy, while
 * defaults for new lessons come from the row the dataset stands on, so cursor moves matter. The
 * variants have to be loaded before the lessons, which the BeforeOpen handler of FLessen takes
 * care of. Master binding, the calendar dialog, the print and the job per lesson all build on the
 * same class and variant keys.
 */
#include "Frmvwoklaslesmomenten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgvwolesmomentuitkalender.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwolesmoment.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr auto cLessenProvider = "DSPVWOKlasLessen";
constexpr auto cGeplandeProvider = "DSPVWOGetGeplandeKlasLesTijden";
constexpr auto cModuleVariantenProvider = "DSPSelectVWOIngModuleVarPerKlas";
constexpr int cJobAfstandsLestijden = 368;

// An invalid date gives an empty text, so a period without dates reads "( - )" in the
// descriptions.
QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// Turns a missing or null key into -1, so callers can test for a real key with "> 0" or for none
// with "< 0".
int IntVan(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toInt() : -1;
}

} // namespace

TVWOKlasLesmomentenForm::TVWOKlasLesmomentenForm(QWidget* parent)
    : TVWOLessenForm(parent, S(cLessenProvider), S(cGeplandeProvider))
{
    SetCaption(S("Struc VWO: klas lesmomenten"));
    SetTabCaption(S("Lesmomenten"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TVWOKlasForm"));

    FLessen->AddCalcField(S("VWL_KLAS"), TFieldType::ftString, 200);
    FLessen->AddCalcField(S("VWL_INGModuleVar"), TFieldType::ftString, 300);
    FLessen->AddCalcField(S("VWL_GEENSTANDAARDLES"), TFieldType::ftBoolean);
    FLessen->AddCalcField(S("VWL_VervaltVrEducVerlof"), TFieldType::ftBoolean);
    FLessen->AddCalcField(S("VWL_AFGELASTOP"), TFieldType::ftDate);
    // FModuleVarianten is created further down in this constructor; the handler reads the member
    // when the lessons open, by which time it is set.
    FLessen->BeforeOpen = [this](TDataSet&) {
        // The variants before the lessons they describe.
        const int klas = KlasID();
        // Reads the variants again just when they are closed or belong to another class, so
        // refreshing the lessons of the same class does not fetch them twice.
        if (klas > 0 && (!FModuleVarianten->Active() || FModuleVarianten->ParamByName(S("VWK_ID"))->AsInteger() != klas))
            FModuleVarianten->RefreshParam(S("VWK_ID"), klas);
    };
    SetMasterKey(FLessen, S("VWK_ID"));
    SetStatusFields({S("VWL_KLAS")});
    SetRecordDescriptionEvent(FLessen, [](TDataSet& ds) {
        return ds.FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy"));
    });

    FModuleVarianten = CreateClientDataSet(S(cModuleVariantenProvider), S("CDSModuleVarianten"));
    FModuleVarianten->AddCalcField(S("Omschrijving"), TFieldType::ftString, 300);
    FModuleVarianten->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Omschrijving"))
            ->SetAsString(ds.FieldByName(S("VOM_CODE"))->AsString() + S(" ") + ds.FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
    };
    // Each opening, a refresh for another class included, rebuilds the local copy; without this
    // the descriptions would go on using the old variants.
    FModuleVarianten->AfterOpen = [this](TDataSet&) { ModulesGeopend(); };
    FDSModuleVarianten = CreateDataSource(FModuleVarianten);

    Momenten().OnGetIngModuleVarOmschrijving = [this](int id, QString& omschrijving) {
        // For an id that is not in the local copy the caller's text stays untouched. Variant "M1"
        // named "Lassen" becomes "M1 Lassen" followed by its period between brackets.
        if (const TVariant* variant = Variant(id))
            omschrijving = Sysutils::Format(S("%s %s (%s - %s)"), {variant->VomCode, variant->VomOmschrijving,
                                                                   Datum(variant->Van), Datum(variant->Tot)});
    };

    // The module lookup in ExtraControls takes FModuleVarianten as its list, so the dataset has to
    // exist before the screen is built. The actions get their texts and their place in the menu
    // after that.
    BouwScherm();
    FToevoegenKalender->setText(S("Toevoegen via &kalender"));
    FLestijdenNagaan->setText(S("Lestijden nagaan"));
    FActies->menu()->addActions({FToevoegenKalender, FLestijdenNagaan, FAfstandsmomenten, FLessenWijzigen});
    AddReportDef(S("Afdruk kalender klas"), S("vwoklaskalender.arf"), true);
    FRapportenMap = S(":/adultorg/classes/reports");
    UpdateActies();
}

// Gives -1 when no class key is available; callers treat just values above 0 as a class.
int TVWOKlasLesmomentenForm::KlasID() const
{
    return IntVan(KlasVeld("VWK_ID"));
}

// Finds the source that carries VWK_ID and ties the variants to it. They open here when the class
// dataset is already open; otherwise they wait until the lessons open.
void TVWOKlasLesmomentenForm::BindMaster(TDataSource* master)
{
    FKlasBron = master ? FindDataSourceWithField(master, S("VWK_ID")) : nullptr;
    if (FKlasBron) {
        FModuleVarianten->SetMasterdataSource(FKlasBron, S("VWK_ID"));
        if (FKlasBron->DataSet()->Active() && !FModuleVarianten->Active())
            FModuleVarianten->Open();
    }
}

// Runs after the variants open. It fills the map and the order list in one pass, so every id in
// FVariantVolgorde has its entry in FVarianten.
void TVWOKlasLesmomentenForm::ModulesGeopend()
{
    // The local copy the descriptions and checks read.
    FVarianten.clear();
    FVariantVolgorde.clear();
    TQumoClientDataSet& ds = *FModuleVarianten;
    ds.SetDisplayLabels({{"IMV_AFKORTING", "Afkorting"},
                         {"VOM_CODE", "Module"},
                         {"VOM_OMSCHRIJVING", "Omschrijving"},
                         {"IMV_LESVAN", "Les van"},
                         {"IMV_LESTOT", "Les tot"}});
    // The loop runs to the end of the dataset, so the position is kept and put back: NieuweLes and
    // the calendar dialog take defaults from the current row. If the bookmark is no longer valid,
    // the first variant becomes current.
    const TBookmark plaats = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TVariant v;
        v.ID = ds.FieldByName(S("IMV_ID"))->AsInteger();
        v.Afkorting = ds.FieldByName(S("IMV_AFKORTING"))->AsString();
        v.Omschrijving = ds.FieldByName(S("IMV_OMSCHRIJVING"))->AsString();
        v.VmvCode = ds.FieldByName(S("VMV_CODE"))->AsString();
        v.VomCode = ds.FieldByName(S("VOM_CODE"))->AsString();
        v.VomOmschrijving = ds.FieldByName(S("VOM_OMSCHRIJVING"))->AsString();
        // Two periods are kept apart: Van and Tot appear in the lesson descriptions, LesVan and
        // LesTot in the choices of ModuleKeuzes.
        v.Van = ds.FieldByName(S("IMV_VAN"))->AsDate();
        v.Tot = ds.FieldByName(S("IMV_TOT"))->AsDate();
        v.LesVan = ds.FieldByName(S("IMV_LESVAN"))->AsDate();
        v.LesTot = ds.FieldByName(S("IMV_LESTOT"))->AsDate();
        v.AfgelastOp = ds.FieldByName(S("IMV_AFGELASTOP"))->AsDate();
        v.Lesgever = ds.FieldByName(S("IMV_LESGEVER_FK"))->Value();
        v.Lesplaats = ds.FieldByName(S("IMV_LESPLAATS_FK"))->Value();
        FVarianten.insert(v.ID, v);
        FVariantVolgorde << v.ID;
    }
    if (ds.BookmarkValid(plaats))
        ds.GotoBookmark(plaats);
    else
        ds.First();
    // A calendar already on screen was prepared with the previous variants, so it is prepared
    // again, provided there are open lessons to show.
    if (KalenderGetoond() && FLessen->Active())
        KalenderVoorbereiden();
}

void TVWOKlasLesmomentenForm::LessenGeopend()
{
    TField* variant = FLessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"));
    // State dsEdit means an existing lesson is being changed, and there the variant is refused. A
    // lesson being inserted has another state, so its variant can still be chosen.
    variant->OnValidate = [](TField& field) {
        if (field.DataSet()->State() == dsEdit)
            Qumoutils::RaiseClientError(S("Wijzigen van een ingerichte modulevariant van een les is niet toegelaten"));
    };
    variant->OnChange = [this](TField&) { BerekenPeriode(); };
    FLessen->SetDisplayLabels({{"VWL_INGModuleVar", "Module"}, {"VWL_AFGELASTOP", "Afgelast op"}});
    FLessen->HideFields({"VWL_KLAS", "VWL_GEENSTANDAARDLES", "VWL_VervaltVrEducVerlof"});
}

// Takes the first free grid row in row and hands back the next one. With row 4 on entry, the label
// goes in column 0 and the lookup in columns 1 to 3 of row 4, and row leaves as 5. Without the
// increment the next control would land on the same cells.
void TVWOKlasLesmomentenForm::ExtraControls(QWidget* page, QGridLayout* grid, int& row)
{
    auto* lookup = Schermdelen::Keuze(page, "LUModuleVariant", FModuleVarianten, "IMV_ID", "Omschrijving");
    lookup->Bind(DSLessen(), S("VWL_INGMODULEVARIANT_FK"));
    lookup->SetSearchTitle(S("Selecteer de ingerichte modulevariant"));
    lookup->setStyleSheet(S("background-color: %1").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name()));
    auto* label = new QLabel(S("&Module"), page);
    label->setBuddy(lookup);
    grid->addWidget(label, row, 0);
    grid->addWidget(lookup, row, 1, 1, 3);
    ++row;
}

// Fills in the defaults that are known and leaves the other fields untouched. The class, the room
// and the lesson place are each tested on their own, so one missing value does not hold back the
// rest.
void TVWOKlasLesmomentenForm::NieuweLes(TDataSet& dataSet)
{
    const int klas = KlasID();
    if (klas > 0)
        dataSet.FieldByName(S("VWL_KLAS_FK"))->SetAsInteger(klas);
    // A class without a default room leaves the room empty.
    const int lokaal = IntVan(KlasVeld("VWK_STANDAARDLOKAAL_FK"));
    if (lokaal > 0)
        dataSet.FieldByName(S("VWL_LOKAAL_FK"))->SetAsInteger(lokaal);
    // The lesson place of the variant the module-variant list stands on.
    if (FModuleVarianten->Active() && !FModuleVarianten->IsEmpty()) {
        const QVariant lesplaats = FModuleVarianten->FieldByName(S("IMV_LESPLAATS_FK"))->Value();
        if (!lesplaats.isNull())
            dataSet.FieldByName(S("VWL_LESPLAATS_FK"))->SetValue(lesplaats);
    }
}

// The variant is checked against the local copy, so a key that is filled in but not among the
// variants of this class is refused just like an empty one.
void TVWOKlasLesmomentenForm::ExtraControle(TDataSet& dataSet)
{
    TField* variant = dataSet.FieldByName(S("VWL_INGMODULEVARIANT_FK"));
    if (variant->IsNull() || !Variant(variant->AsInteger()))
        Qumoutils::RaiseClientError(S("Ingerichte modulevariant niet gevonden"));
}

// Gives one "id=text" line per variant, in the order in which the dataset delivered them. Variant
// 12 with code "M1" gives a line that starts with "12=M1".
QStringList TVWOKlasLesmomentenForm::ModuleKeuzes() const
{
    QStringList lines;
    for (int id : FVariantVolgorde) {
        const TVariant& v = FVarianten[id];
        lines << Sysutils::Format(S("%d=%s %s (%s - %s)"),
                                  {v.ID, v.VomCode, v.VomOmschrijving, Datum(v.LesVan), Datum(v.LesTot)});
    }
    return lines;
}

// Lists the variants that occur in the lessons, each once and in order of first appearance:
// lessons with variants 7, 9 and 7 give a line for 7 and one for 9. Lessons without a variant are
// skipped. The lessons end on their first row, not on the row that was current before.
QStringList TVWOKlasLesmomentenForm::ZetLessenModules()
{
    QStringList lines;
    QList<int> gezien;
    for (FLessen->First(); !FLessen->Eof(); FLessen->Next()) {
        TField* field = FLessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"));
        if (field->IsNull() || gezien.contains(field->AsInteger()))
            continue;
        gezien << field->AsInteger();
        lines << S("%1=%2").arg(field->AsInteger()).arg(FLessen->FieldByName(S("VWL_INGModuleVar"))->AsString());
    }
    FLessen->First();
    return lines;
}

// Preselects values in the dialog. The numbers passed to SetID mean 0 for the teacher, 1 for the
// room, 2 for the module variant and 3 for the lesson place, with -1 for no choice.
void TVWOKlasLesmomentenForm::VulKalenderDialoog(TVWOLesmomentUitKalenderForm& dialog)
{
    dialog.SetDS(3, FDSModuleVarianten);
    const bool variantRij = FModuleVarianten->Active() && !FModuleVarianten->IsEmpty();
    const QDate lesVan = variantRij ? FModuleVarianten->FieldByName(S("IMV_LESVAN"))->AsDate() : QDate();
    dialog.SetStartdatum(lesVan);
    // Without lessons there is nothing to copy from, so the current variant supplies teacher,
    // place and module, and the class supplies its default room.
    if (Leeg()) {
        dialog.SetID(0, variantRij ? IntVan(FModuleVarianten->FieldByName(S("IMV_LESGEVER_FK"))->Value()) : -1);
        dialog.SetID(3, variantRij ? IntVan(FModuleVarianten->FieldByName(S("IMV_LESPLAATS_FK"))->Value()) : -1);
        dialog.SetID(2, variantRij ? FModuleVarianten->FieldByName(S("IMV_ID"))->AsInteger() : -1);
        const int lokaal = IntVan(KlasVeld("VWK_STANDAARDLOKAAL_FK"));
        dialog.SetID(1, lokaal > 0 ? lokaal : -1);
        return;
    }
    dialog.SetID(0, IntVan(FLessen->FieldByName(S("VWL_LESGEVER_FK"))->Value()));
    dialog.SetID(1, IntVan(FLessen->FieldByName(S("VWL_LOKAAL_FK"))->Value()));
    dialog.SetID(3, IntVan(FLessen->FieldByName(S("VWL_LESPLAATS_FK"))->Value()));
    int variant = IntVan(FLessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"))->Value());
    // When the current lesson has no variant but the class has exactly one, that one is the only
    // possible choice and is taken.
    if (variant < 0 && FVarianten.size() == 1)
        variant = FVariantVolgorde.first();
    dialog.SetID(2, variant);
    // The start date set above came from the row the variants happened to stand on; it is replaced
    // by that of the lesson's own variant. The search also moves the variant list to that row. If
    // it fails, the earlier date remains.
    if (variant > 0 && FModuleVarianten->Active() && FModuleVarianten->Locate(S("IMV_ID"), variant))
        dialog.SetStartdatum(FModuleVarianten->FieldByName(S("IMV_LESVAN"))->AsDate());
    dialog.SetUur(0, FLessen->FieldByName(S("VWL_VANUUR"))->AsDateTime());
    dialog.SetUur(1, FLessen->FieldByName(S("VWL_TOTUUR"))->AsDateTime());
}

// Takes the class from the parameter of the lessons, so the planned hours concern the same class
// as the lessons that were read.
QVariant TVWOKlasLesmomentenForm::GeplandID() const
{
    return FLessen->ParamByName(S("VWK_ID"))->Value();
}

void TVWOKlasLesmomentenForm::AfstandsmomentenBerekenen()
{
    // Once per lesson, as the lessons come.
    const TBookmark plaats = FLessen->GetBookmark();
    // The job receives the variant, not the lesson, so two lessons of variant 7 start it twice
    // with the same value. The loop moves the cursor, which is why the position is kept before it
    // and restored after it.
    for (FLessen->First(); !FLessen->Eof(); FLessen->Next())
        ExecuteJob(cJobAfstandsLestijden, -1,
                   CreateJobData({FLessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"))->AsInteger()}));
    if (FLessen->BookmarkValid(plaats))
        FLessen->GotoBookmark(plaats);
}

void TVWOKlasLesmomentenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("VWK_ID=") + FLessen->ParamByName(S("VWK_ID"))->AsString();
    TVWOLessenForm::DoOnGetPrintParams(params);
}
