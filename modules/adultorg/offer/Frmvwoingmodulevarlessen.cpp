/*
 * Narrows the lessons screen of a class to the lessons of one organised module variant. Binding a
 * master keeps its data source in FIMV and copies the current variant into FVarianten; the copy is
 * taken again before the lessons open. The cancellation check, the defaults of a new lesson and
 * the calendar dialog work from that copy, from the master's fields or from the id that IMVID
 * gives. The lessons data set and the shared actions come from the base class, so the overrides
 * here add to what it does or restrict it.
 */
#include "Frmvwoingmodulevarlessen.h"

#include "Schermdelen.h"
#include "Dlgvwolesmomentuitkalender.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwolesmoment.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr auto cLessenProvider = "DSPVWOIngModuleVarLessen";
constexpr auto cGeplandeProvider = "DSPVWOGetGeplandeIngModuleVarLestijden";
constexpr int cJobDoc3B = 325;
constexpr int cJobAfstandsLestijden = 368;

// An invalid or null value becomes -1, so callers can test for a usable key with > 0 and can hand
// the result on as "none".
int IntVan(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toInt() : -1;
}

} // namespace

TVWOIngModuleVarLessenForm::TVWOIngModuleVarLessenForm(QWidget* parent)
    : TVWOLessenForm(parent, S(cLessenProvider), S(cGeplandeProvider))
{
    SetCaption(S("Struc VWO: Ing. module variant lessen "));
    SetTabCaption(S("Lesmomenten"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TVWOIngModuleVariantForm"));

    FLessen->AddCalcField(S("VWL_MODULEVARIANT"), TFieldType::ftString, 300);
    FLessen->AddCalcField(S("VWL_GEENSTANDAARLES"), TFieldType::ftBoolean);
    FLessen->AddCalcField(S("VWL_VervaltVoorEducVerlof"), TFieldType::ftBoolean);
    // The variant is copied again at each opening, so the cancellation date and the defaults
    // belong to the record the master is on at that moment.
    FLessen->BeforeOpen = [this](TDataSet&) { LeesVariant(); };
    SetMasterKey(FLessen, S("IMV_ID"));
    SetStatusFields({S("VWL_MODULEVARIANT")});
    SetRecordDescriptionEvent(FLessen, [](TDataSet& ds) {
        return ds.FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy"));
    });
    // The variant's own lessons need no description.
    Momenten().OnGetIngModuleVarOmschrijving = [](int, QString& omschrijving) { omschrijving.clear(); };
    // The test runs when the form asks, not once at construction, so it follows the variant that
    // was read last.
    OnCanInsert = [this](TQumoDBForm&) { return !Afgelast(); };

    BouwScherm();
    FToevoegenKalender->setText(S("&Toevoegen uit kalender"));
    FLestijdenNagaan->setText(S("&Lestijden nagaan"));
    FDoc3B = Schermdelen::Actie(this, S("Doc 3B info updaten"), "ADoc3BUpdaten", [this] { Doc3BUpdaten(); });
    // The action is hidden but still added to the menu below; a QAction that is not visible does
    // not show in a menu either.
    FAfstandsmomenten->setVisible(false);
    FActies->menu()->addActions({FToevoegenKalender, FLestijdenNagaan, FDoc3B, FLessenWijzigen, FAfstandsmomenten});
    AddReportDef(S("Kalender klaseenheid"), S("vwoingmodulevarkalender.arf"), true);
    FRapportenMap = S(":/adultorg/offer/reports");
    UpdateActies();
}

QVariant TVWOIngModuleVarLessenForm::MasterVeld(const char* name) const
{
    // No master, a closed or empty data set and an unknown field all give an empty QVariant, so
    // callers need no checks of their own before they convert or test the value.
    if (!FIMV || !FIMV->DataSet() || !FIMV->DataSet()->Active() || FIMV->DataSet()->IsEmpty())
        return {};
    TField* field = FIMV->DataSet()->FindField(S(name));
    return field ? field->Value() : QVariant();
}

int TVWOIngModuleVarLessenForm::IMVID() const
{
    // The parameter of the lessons goes first, because it says which variant the lessons were
    // asked for. The master is the fallback while the parameter is not filled: with the parameter
    // null and the master on 42 the result is 42, and with neither it is -1.
    const QVariant param = FLessen->ParamByName(S("IMV_ID"))->Value();
    if (IntVan(param) > 0)
        return param.toInt();
    return IntVan(MasterVeld("IMV_ID"));
}

bool TVWOIngModuleVarLessenForm::Afgelast() const
{
    // Any valid cancellation date counts, also one that lies in the future. A variant that is not
    // in the copy counts as not cancelled.
    const TVariant* variant = Variant(IMVID());
    return variant && variant->AfgelastOp.isValid();
}

void TVWOIngModuleVarLessenForm::BindMaster(TDataSource* master)
{
    // A null master clears the link, and LeesVariant then leaves the copy empty. A master without
    // IMV_ID raises before anything is read.
    FIMV = master ? FindDataSourceWithField(master, S("IMV_ID")) : nullptr;
    if (master && !FIMV)
        Qumoutils::RaiseClientError(S("Ingerichte modulevariant niet gevonden"));
    LeesVariant();
}

void TVWOIngModuleVarLessenForm::LeesVariant()
{
    // What the screen keeps of the variant its lessons belong to.
    FVarianten.clear();
    // The map and the order list are emptied together and before the id is tested, so a master
    // without a record leaves no previous variant behind.
    FVariantVolgorde.clear();
    const int id = IntVan(MasterVeld("IMV_ID"));
    if (id <= 0)
        return;
    TVariant v;
    v.ID = id;
    v.Afkorting = MasterVeld("IMV_AFKORTING").toString();
    v.Omschrijving = MasterVeld("IMV_OMSCHRIJVING").toString();
    v.VmvCode = MasterVeld("VMV_CODE").toString();
    v.VomCode = MasterVeld("VOM_CODE").toString();
    v.VomOmschrijving = MasterVeld("VOM_OMSCHRIJVING").toString();
    v.Van = MasterVeld("IMV_VAN").toDate();
    v.Tot = MasterVeld("IMV_TOT").toDate();
    v.LesVan = MasterVeld("IMV_LESVAN").toDate();
    v.LesTot = MasterVeld("IMV_LESTOT").toDate();
    v.AfgelastOp = MasterVeld("IMV_AFGELASTOP").toDate();
    // Teacher and lesson place stay QVariant, so that an empty key remains distinct from 0 until
    // IntVan turns it into -1.
    v.Lesgever = MasterVeld("IMV_LESGEVER_FK");
    v.Lesplaats = MasterVeld("IMV_LESPLAATS_FK");
    FVarianten.insert(id, v);
    FVariantVolgorde << id;
}

void TVWOIngModuleVarLessenForm::NieuweLes(TDataSet& dataSet)
{
    const int imv = IMVID();
    if (imv > 0)
        dataSet.FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(imv);
    // The class key on the variant goes before the one of the class screen, which serves when the
    // variant gives none.
    const QVariant klas = MasterVeld("IMV_VWOKLAS_FK").isNull() ? KlasVeld("VWK_ID") : MasterVeld("IMV_VWOKLAS_FK");
    if (IntVan(klas) > 0)
        dataSet.FieldByName(S("VWL_KLAS_FK"))->SetAsInteger(klas.toInt());
    // Room, lesson place and teacher, each when a master has it.
    const QVariant lokaal = KlasVeld("VWK_STANDAARDLOKAAL_FK");
    if (IntVan(lokaal) > 0)
        dataSet.FieldByName(S("VWL_LOKAAL_FK"))->SetValue(lokaal);
    const QVariant lesplaats = MasterVeld("IMV_LESPLAATS_FK");
    if (IntVan(lesplaats) > 0)
        dataSet.FieldByName(S("VWL_LESPLAATS_FK"))->SetValue(lesplaats);
    const QVariant lesgever = MasterVeld("IMV_LESGEVER_FK");
    if (IntVan(lesgever) > 0) {
        dataSet.FieldByName(S("VWL_LESGEVER_FK"))->SetValue(lesgever);
        // The lesson record carries the teacher's code and names beside the key, so they are
        // copied from the lookup. With the lookup closed or the teacher not in it, just the key is
        // set.
        if (FLesgevers->Active() && FLesgevers->Locate(S("PS_ID"), lesgever))
            for (const char* name : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
                dataSet.FieldByName(S(name))->SetValue(FLesgevers->FieldByName(S(name))->Value());
    }
}

void TVWOIngModuleVarLessenForm::LessenGeopend()
{
    FLessen->SetDisplayLabels({{"VWL_LESUREN", "Lestijden 50 min."},
                               {"VWL_TRIMESTER", "Periode (trimester in lineair)"},
                               {"VWL_MODULEVARIANT", "Ingerichte modulevariant"}});
    FLessen->HideFields({"VWL_GEENSTANDAARLES", "VWL_VervaltVoorEducVerlof"});
    if (auto* uren = findChild<QWidget*>(S("EDLesuren")))
        uren->setToolTip(S("Het aantal lestijden van 50 minuten"));
}

QStringList TVWOIngModuleVarLessenForm::ModuleKeuzes() const
{
    // One variant: nothing to choose.
    return {};
}

QStringList TVWOIngModuleVarLessenForm::ZetLessenModules()
{
    // The list has one "id=description" entry: a lesson of variant 42 named Frans gives
    // "42=Frans". A variant that is not in the copy gets an empty description.
    const int imv = IntVan(FLessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"))->Value());
    const TVariant* variant = Variant(imv);
    return {S("%1=%2").arg(imv).arg(variant ? variant->Omschrijving : QString())};
}

void TVWOIngModuleVarLessenForm::VulKalenderDialoog(TVWOLesmomentUitKalenderForm& dialog)
{
    const TVariant* variant = Variant(IMVID());
    dialog.SetStartdatum(variant ? variant->Van : QDate());
    // The slots of SetID as filled here are 0 teacher, 1 room and 3 lesson place; slot 2 gets -1,
    // the same value IntVan gives for a missing key.
    dialog.SetID(2, -1);
    // Without lessons the proposal comes from the variant and the default room of the class.
    // Otherwise the current lesson is the example, and its hours are proposed as well.
    if (Leeg()) {
        dialog.SetID(0, variant ? IntVan(variant->Lesgever) : -1);
        dialog.SetID(3, variant ? IntVan(variant->Lesplaats) : -1);
        const int lokaal = IntVan(KlasVeld("VWK_STANDAARDLOKAAL_FK"));
        dialog.SetID(1, lokaal > 0 ? lokaal : -1);
        return;
    }
    dialog.SetID(0, IntVan(FLessen->FieldByName(S("VWL_LESGEVER_FK"))->Value()));
    dialog.SetID(1, IntVan(FLessen->FieldByName(S("VWL_LOKAAL_FK"))->Value()));
    dialog.SetID(3, IntVan(FLessen->FieldByName(S("VWL_LESPLAATS_FK"))->Value()));
    dialog.SetUur(0, FLessen->FieldByName(S("VWL_VANUUR"))->AsDateTime());
    dialog.SetUur(1, FLessen->FieldByName(S("VWL_TOTUUR"))->AsDateTime());
}

QVariant TVWOIngModuleVarLessenForm::GeplandID() const
{
    return IMVID();
}

void TVWOIngModuleVarLessenForm::UpdateActies()
{
    // The base class sets the shared actions first; the cancellation check below can then switch
    // off what it enabled. In the other order a cancelled variant could get its actions back.
    TVWOLessenForm::UpdateActies();
    // The base class can call this before the constructor has made the Doc 3B action.
    if (!FDoc3B)
        return;
    FDoc3B->setEnabled(Browsing() && !Leeg());
    if (Afgelast()) {
        FToevoegenKalender->setEnabled(false);
        FLessenWijzigen->setEnabled(false);
    }
}

void TVWOIngModuleVarLessenForm::Doc3BUpdaten()
{
    ExecuteJob(cJobDoc3B, -1, CreateJobData({IMVID()}));
}

void TVWOIngModuleVarLessenForm::AfstandsmomentenBerekenen()
{
    ExecuteJob(cJobAfstandsLestijden, -1, CreateJobData({IMVID()}));
}

void TVWOIngModuleVarLessenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IMV_ID=%1").arg(IMVID());
    TVWOLessenForm::DoOnGetPrintParams(params);
}
