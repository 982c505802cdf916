/*
 * Lists detail books of fixed type codes and passes the current book's settings to the periods
 * screen opened from the list. Constructors chain: a menu screen gives its caption and periods
 * screen to a type class, which adds the type codes, and ToDBkForm binds these to the provider's
 * parameters. When a link creates a form, DoCreateLinkForm fills it from Doorgave; for printing,
 * DoBeforePrint stores the report name that DoOnGetPrintParams later turns into a title. The
 * quick-entry switch is a global, so the screens, the settings file and the preference tab all
 * work on one value.
 */
#include "books/Frmodbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Qumodbform.h"

#include <QCheckBox>
#include <QDate>
#include <QVBoxLayout>

namespace Frmodbk {

bool DetailboekSnelingave = false;

} // namespace Frmodbk

namespace Frmoidenlevdbk {

// Separate from the switch above: the preference tab chooses between the two in Switch(), while
// the save and restore methods of ToDBkForm touch only the one in Frmodbk.
bool DetailboekSnelingave = false;

} // namespace Frmoidenlevdbk

namespace {

constexpr auto cSelProvider = "DSPDetailboekenSel";
constexpr auto cSectie = "Detailboek";
constexpr auto cSnelingave = "Snelingave";
constexpr auto cControlelijst = "Controlelijst betalingen";
constexpr auto cControlelijstBestand = "BetaaldIn.arf";

} // namespace

ToDBkForm::ToDBkForm(QWidget* parent)
    : ToDBkForm(parent, S("Detailboeken"), S("3"), S("3"), S("3"), QString())
{
}

ToDBkForm::ToDBkForm(QWidget* parent, const QString& caption, const QString& type1, const QString& type2,
                     const QString& type3, const QString& periodesForm)
    : ToDetailboekForm(parent, S(cSelProvider), {S("DB_CODE"), S("DB_DESCRIPTION"), S("DSA_CODE")})
{
    SetCaption(caption);
    SetTabCaption(S("Overzicht"));
    SetGroup(S("Ingave detailboeken"));
    // All three parameters get a value even when a screen wants one type: the code is then
    // repeated, as ToDBkV5Form does with 5, 5, 5. They are set here because the list is opened
    // only later, in InitDataModule.
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(type1);
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(type2);
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(type3);
    // The plain constructors pass an empty name, so those screens get no "Periodes" link; the menu
    // screens name their periods screen.
    if (!periodesForm.isEmpty())
        AddFormLink(S("Periodes"), S("&Periodes"), periodesForm, true);
}

TDetailboekDoorgave ToDBkForm::Doorgave()
{
    TDetailboekDoorgave waarden;
    // With a closed or empty list the type code stays an empty string while the other values are
    // still filled in, so a receiver must be able to take an empty type.
    if (CDSDetailboeken->Active() && !CDSDetailboeken->IsEmpty())
        waarden.TypeDetailboek = CDSDetailboeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed();
    waarden.OpenAutomatisch = true;
    // Anything but "-" counts as on. That includes the empty string DossierValue gives when there
    // is no dossier record, so both flags then become true although the struct starts them as
    // false.
    waarden.UseTargetGroupIG = DossierValue("DS_USETARGETGROUPIG") != QLatin1String("-");
    waarden.UseTargetGroupAR = DossierValue("DS_USETARGETGROUPAR") != QLatin1String("-");
    // Taken by value at the moment of the call: changing the switch afterwards does not alter a
    // struct already handed over.
    waarden.Snelingave = Frmodbk::DetailboekSnelingave;
    return waarden;
}

QString ToDBkForm::RapportTitel(const QString& reportName)
{
    QString omschrijving;
    QString code;
    if (CDSDetailboeken->Active() && !CDSDetailboeken->IsEmpty()) {
        omschrijving = CDSDetailboeken->FieldByName(S("DB_DESCRIPTION"))->AsString();
        code = CDSDetailboeken->FieldByName(S("DB_CODE"))->AsString().trimmed();
    }
    // Only the description is converted; the report name and the code pass as they are. Report
    // "Lijst" for a book "Auto's" with code "12 " gives "Lijst - Auto´s (12)", and without a
    // current book it gives "Lijst -  ()".
    omschrijving.replace(QLatin1Char('\''), QChar(0x00B4));
    return reportName + S(" - ") + omschrijving + S(" (") + code + S(")");
}

TSettingsFrameClass ToDBkForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDetailboekPrefsFrame>(S("TDetailboekPrefsFrame"));
}

void ToDBkForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    ToDetailboekForm::DoCreateLinkForm(form, link);
    // The base handles the new form first. The cast yields null for a form that does not implement
    // IDetailboekPeriodes, so other links can pass through here and get nothing extra.
    if (auto* periodes = dynamic_cast<IDetailboekPeriodes*>(&form))
        periodes->ZetDetailboekWaarden(Doorgave());
}

bool ToDBkForm::DoBeforePrint(const QString& reportName)
{
    // DoOnGetPrintParams receives no report name, so it is remembered here. An unnamed report
    // takes the screen's caption.
    FRapport = reportName.isEmpty() ? Caption() : reportName;
    return ToDetailboekForm::DoBeforePrint(reportName);
}

void ToDBkForm::DoOnGetPrintParams(QStringList& params)
{
    ToDetailboekForm::DoOnGetPrintParams(params);
    // Capital MM is the month in Qt's date formats, lower-case mm would be minutes; 5 March 2024
    // becomes 05/03/2024.
    params << S("Datum=") + QDate::currentDate().toString(S("dd/MM/yyyy"));
    // FRapport is empty until a first DoBeforePrint has run, hence the second fallback to the
    // caption. Afterwards it keeps the last name until the next print.
    params << S("Titel=") + RapportTitel(FRapport.isEmpty() ? Caption() : FRapport);
}

void ToDBkForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    ToDetailboekForm::DoSaveQumoFormSettings(ini, section);
    // The switch is the session's, shared by every entry overview.
    ini.WriteBool(S(cSectie), S(cSnelingave), Frmodbk::DetailboekSnelingave);
}

void ToDBkForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    ToDetailboekForm::DoRestoreQumoFormSettings(ini, section);
    // The current value serves as the default, so a settings file without the key leaves the
    // session's switch as it was. The fixed section is used, not the `section` argument, to match
    // what the save method writes.
    Frmodbk::DetailboekSnelingave = ini.ReadBool(S(cSectie), S(cSnelingave), Frmodbk::DetailboekSnelingave);
}

// --- the thin subclasses

ToDBkV3Form::ToDBkV3Form(QWidget* parent)
    : ToDBkV3Form(parent, S("Orderadm verk : Leveringen : overzicht detailboeken"), QString())
{
}

ToDBkV3Form::ToDBkV3Form(QWidget* parent, const QString& caption, const QString& periodesForm)
    : ToDBkForm(parent, caption, S("3"), S("3"), S("3"), periodesForm)
{
}

ToDBkV5Form::ToDBkV5Form(QWidget* parent)
    : ToDBkV5Form(parent, S("Orderadm verk : Facturen : overzicht detailboeken"), QString())
{
}

ToDBkV5Form::ToDBkV5Form(QWidget* parent, const QString& caption, const QString& periodesForm)
    : ToDBkForm(parent, caption, S("5"), S("5"), S("5"), periodesForm)
{
}

ToDBkV6Form::ToDBkV6Form(QWidget* parent)
    : ToDBkV6Form(parent, S("Orderadm verk : Creditnota's : overzicht detailboeken"), QString())
{
}

ToDBkV6Form::ToDBkV6Form(QWidget* parent, const QString& caption, const QString& periodesForm)
    : ToDBkForm(parent, caption, S("6"), S("6"), S("6"), periodesForm)
{
}

ToDBkV3SCForm::ToDBkV3SCForm(QWidget* parent)
    : ToDBkV3Form(parent, S("Fact : Leveringen-Per levering : overzicht detailboeken"), S("ToDPerV3SCForm"))
{
}

ToDBkV5SCForm::ToDBkV5SCForm(QWidget* parent)
    : ToDBkV5Form(parent, S("Fact : Facturen/creditnota's-Per factuur : overzicht detailboeken"), S("ToDPerV5SCForm"))
{
    AddReportDef(S(cControlelijst), S(cControlelijstBestand), true);
}

ToDBkV6SCForm::ToDBkV6SCForm(QWidget* parent)
    : ToDBkV6Form(parent, S("Fact : Facturen/creditnota's-Per creditnota : overzicht detailboeken"),
                  S("ToDPerV6SCForm"))
{
    // Same report name and file as on ToDBkV5SCForm; both come from the constants at the top, so a
    // change there reaches the two screens together.
    AddReportDef(S(cControlelijst), S(cControlelijstBestand), true);
}

ToDBk9Form::ToDBk9Form(QWidget* parent)
    : ToDBkForm(parent, S("Fact : Betalingen-Per betaling : overzicht detailboeken"), S("9"), S("9"), S("9"),
                S("ToDPer9Form"))
{
    AddReportDef(S("Openstaande betalingen"), S("OpenstaandeBetalingen.arf"), true);
}

void ToDBk9Form::DoOnGetPrintParams(QStringList& params)
{
    // -1 stands in for the id when no book is current, so the parameter always has a value. The
    // base adds the same id under "DB_ID"; this report gets it under its own name as well.
    const QString boek = CDSDetailboeken->Active() && !CDSDetailboeken->IsEmpty()
                             ? CDSDetailboeken->FieldByName(S("DB_ID"))->AsString()
                             : S("-1");
    params << S("PD_Detailbook_FK=") + boek;
    ToDBkForm::DoOnGetPrintParams(params);
}

ToDBkV3SCimportForm::ToDBkV3SCimportForm(QWidget* parent)
    : ToDBkV3Form(parent, S("Fact : Leveringen-Per levering : overzicht detailboeken (import)"), S("ToDPerV3SCForm"))
{
    // Comes on top of the "Periodes" link, which the base constructor has already added for
    // ToDPerV3SCForm.
    AddFormLink(S("Import"), S("&Import"), S("TImpLevCSVForm"), false);
}

// --- the preference tab

TDetailboekPrefsFrame::TDetailboekPrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TDetailboekPrefsFrame"));
    CBSnelingave = new QCheckBox(S("&Snelingave"), this);
    CBSnelingave->setObjectName(S("CBSnelingave"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBSnelingave);
    layout->addStretch(1);
}

QString TDetailboekPrefsFrame::GetTabCaption()
{
    return S("Ingave documenten");
}

// Returns a reference to the global itself, which lets Save assign through it and lets Load and
// Modified read the live value. A screen that is not a ToDBkForm falls to the switch of
// Frmoidenlevdbk.
bool& TDetailboekPrefsFrame::Switch() const
{
    return FormAs<ToDBkForm>() ? Frmodbk::DetailboekSnelingave : Frmoidenlevdbk::DetailboekSnelingave;
}

void TDetailboekPrefsFrame::Load()
{
    CBSnelingave->setChecked(Switch());
}

void TDetailboekPrefsFrame::Save()
{
    // Changes the session's value only; for the entry overviews it reaches the settings file when
    // DoSaveQumoFormSettings runs.
    Switch() = CBSnelingave->isChecked();
}

bool TDetailboekPrefsFrame::Modified()
{
    // Compares with the live switch, so it turns false once Save has run. Load must come first: a
    // new check box is unticked and would count as modified whenever the switch is on.
    return CBSnelingave->isChecked() != Switch();
}
