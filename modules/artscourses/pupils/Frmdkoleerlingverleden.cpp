/*
 * Shows the course history of one pupil in a read-only grid, with rows coloured by school year.
 * The caller fills the LL_ID parameter before the form is shown; InitDataModule opens the data
 * then, and showEvent reads it again when the parameter names another pupil. Score, result,
 * teacher and exemption are worked out per row from raw fields that stay hidden. The two colours
 * start from defaults and are replaced when the settings are restored, and the grid and RijKleur
 * choose between them by the same rule.
 */
#include "Frmdkoleerlingverleden.h"

#include "Dkoleerlingverleden.h"
#include "Iscolor.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPDKOLeerlingVerleden";
// The colours are those of the pupil courses screen, kept in its section.
constexpr auto cCursussenScherm = "TDKOLeerlingCursussenForm";
// A TColor has blue in its high byte: 0x00FFFF is blue 00, green FF, red FF, thus yellow. Read as
// RGB it would be cyan.
constexpr TColor cGeel = 0x00FFFF;

} // namespace

TDKOLeerlingVerledenForm::TDKOLeerlingVerledenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO Leerling loopbanen"));
    SetTabCaption(S("Leerling DKO loopbanen"));
    SetGroup(S("DKO Leerlingen"));
    SetFieldsToParams({S("IU_ID"), S("DKB_ID"), S("SC_ID"), S("IS_ID")});
    // The form deletes itself when closed, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    FVerleden = CreateClientDataSet(S(cProvider), S("CDSVerleden"));
    FVerleden->SetIDField(S("DKB_ID"));
    FVerleden->SetReadOnly(true);
    // The calculated fields have to exist before the dataset opens, since OnCalcFields fills them
    // and AfterOpen sets a format on SCORE.
    FVerleden->AddCalcField(S("VAKGESLAAGD"), TFieldType::ftString, 1);
    FVerleden->AddCalcField(S("SCORE"), TFieldType::ftFloat);
    FVerleden->AddCalcField(S("LEERKRACHT"), TFieldType::ftString, 81);
    FVerleden->AddCalcField(S("VRIJGESTELD"), TFieldType::ftString, 1);
    FVerleden->OnCalcFields = [](TDataSet& rij) {
        const int score = rij.FieldByName(S("DKB_SCORE"))->AsInteger();
        rij.FieldByName(S("VAKGESLAAGD"))
            ->SetAsString(Dkoleerlingverleden::VakGeslaagd(score, rij.FieldByName(S("DOMEIN"))->AsString()));
        // A course without a score keeps SCORE empty instead of showing a figure that was not
        // given. VAKGESLAAGD is set in both cases.
        if (!rij.FieldByName(S("DKB_SCORE"))->IsNull())
            rij.FieldByName(S("SCORE"))->SetAsFloat(Dkoleerlingverleden::Score(score));
        // Trimmed because either name may be missing: "A" with an empty first name gives "A"
        // without the space, and two empty names give an empty text.
        rij.FieldByName(S("LEERKRACHT"))
            ->SetAsString(S("%1 %2")
                              .arg(rij.FieldByName(S("PS_NAAM"))->AsString(), rij.FieldByName(S("PS_VOORNAAM"))->AsString())
                              .trimmed());
        rij.FieldByName(S("VRIJGESTELD"))
            ->SetAsString(Dkoleerlingverleden::Vrijgesteld(rij.FieldByName(S("VRIJSTELLING"))->AsString()));
    };
    FVerleden->AfterOpen = [](TDataSet& rijen) {
        rijen.SetDisplayLabels({{"DKB_VAN", "Van"},
                                {"DKB_TOT", "Tot"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                {"OV_CODE", "Vak"},
                                {"OV_OMSCHRIJVING", "Omschrijving vak"},
                                {"AG_CODE", "Adm. groep"},
                                {"GRAAD", "Graad"},
                                {"LEERJAAR", "Leerjaar"},
                                {"SECTIE", "Sectie"},
                                {"OPTIE", "Optie"},
                                {"ONDERVERDELING", "Onderverdeling"},
                                {"DOMEIN", "Domein"},
                                {"SCORE", "Score"},
                                {"VAKGESLAAGD", "Vak Geslaagd"},
                                {"VRIJGESTELD", "Vrijgesteld"},
                                {"LEERKRACHT", "Leerkracht"},
                                {"VP_CODE", "Vestiging"},
                                {"IS_CODE", "Instelling"},
                                {"SC_NAAM", "School"},
                                {"KL_CODE", "Klas"},
                                {"TWEEDEOPTIE", "Tweede optie"},
                                {"OPTIEGESLAAGD", "Optie geslaagd"}});
        for (const char* name : {"DKB_VAN", "DKB_TOT"})
            rijen.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        rijen.FieldByName(S("SCORE"))->SetDisplayFormat(S("0.00"));
        // Hidden but needed: DKB_SCORE, PS_NAAM, PS_VOORNAAM and VRIJSTELLING feed the calculated
        // fields, and showEvent compares LL_ID.
        rijen.HideFields({"DKB_ID", "IU_ID", "SC_ID", "IS_ID", "LL_ID", "DKB_SCORE", "PS_NAAM", "PS_VOORNAAM",
                          "VRIJSTELLING"});
    };
    FDSVerleden = CreateDataSource(FVerleden);
    SetMainDataSource(FDSVerleden);

    FGrid = Named<TQumoDBgrid>(S("GRVerleden"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSVerleden);
    // Each school year in its colour.
    FGrid->SetOnGetRowColor([this](const TGridRow& row) {
        // The start date of the course decides: index 1 gets FKleur1, another index FKleur2. The
        // colours are read when a row is drawn, so they may still change after this point.
        return Dkoleerlingverleden::KleurIndex(row.Value(S("DKB_VAN")).toDate()) == 1 ? FKleur1 : FKleur2;
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGrid);

    // Defaults for when no colours are stored; DoRestoreQumoFormSettings may replace both.
    FKleur1 = palette().color(QPalette::Base);
    FKleur2 = Iscolor::ColorToQColor(cGeel);
}

// Opens at once when the form stands alone and the pupil is known. With a master source or without
// LL_ID the data stays closed here.
void TDKOLeerlingVerledenForm::InitDataModule()
{
    // The pupil comes with the parameters (LL_ID, WerkDatum) before it shows.
    if (MasterBrowserSource() == nullptr && !FVerleden->ParamByName(S("LL_ID"))->IsNull())
        FVerleden->Open();
}

void TDKOLeerlingVerledenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Read from the section of the courses screen and not from the one passed in, so both screens
    // show the same colours.
    const QString cursussen = S(cCursussenScherm);
    // Tested first because the fallback of 0 would be black; without a stored value the palette's
    // base colour stays. Kleur2 needs no test, as its fallback is the yellow itself.
    if (ini.ValueExists(cursussen, S("Kleur1")))
        FKleur1 = Iscolor::ColorToQColor(ini.ReadInteger(cursussen, S("Kleur1"), 0));
    FKleur2 = Iscolor::ColorToQColor(ini.ReadInteger(cursussen, S("Kleur2"), cGeel));
}

// Gives the colour of the current row by the grid's rule, and FKleur1 when there is no row.
QColor TDKOLeerlingVerledenForm::RijKleur() const
{
    if (!FVerleden->Active() || FVerleden->IsEmpty())
        return FKleur1;
    return Dkoleerlingverleden::KleurIndex(FVerleden->FieldByName(S("DKB_VAN"))->AsDate()) == 1 ? FKleur1 : FKleur2;
}

void TDKOLeerlingVerledenForm::showEvent(QShowEvent* event)
{
    // The rows of the pupil given now, on the whole width of the screen.
    if (!FVerleden->Active() || FVerleden->ParamByName(S("LL_ID"))->AsInteger() != FVerleden->FieldByName(S("LL_ID"))->AsInteger())
        RunUserAction([this] { FVerleden->Reopen(); });
    // A widget may have no screen yet, in which case the primary one is used.
    if (QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect werk = scherm->availableGeometry();
        // Left edge and width follow the usable area, while the height stays. The top moves only
        // when it lies above that area: with a top of 30, a y of 10 becomes 30 and a y of 200
        // stays 200.
        setGeometry(werk.left(), y() < werk.top() ? werk.top() : y(), werk.width(), height());
    }
    TQumoDBForm::showEvent(event);
}
