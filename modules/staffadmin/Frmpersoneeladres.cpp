#include "Frmpersoneeladres.h"

#include "Adminprefs.h"
#include "Fraselectgemeente.h"
#include "Frmpersonamelding.h"
#include "Pstabs.h"
#include "Rllink.h"
#include "Schermdelen.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QIcon>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cAdresProvider = "DSPPersoneelAdres";
constexpr auto cRLWizard = "TRLWIZARDFORM";
constexpr int cBitGeenPersona = 25;

} // namespace

namespace Frmpersoneeladres {
bool& OfferRL5()
{
    static bool value = true;
    return value;
}
bool& OfferRL6()
{
    static bool value = true;
    return value;
}
} // namespace Frmpersoneeladres

using namespace Frmpersoneeladres;

TPersoneelAdresForm::TPersoneelAdresForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Adressen"));
    SetTabCaption(S("Adressen"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // Until the settings file says otherwise (a platform database turned
    // them off for the previous screen only).
    OfferRL5() = OfferRL6() = true;
    std::tie(FAdressen, FAdresSource) =
        Pstabs::TabRows(*this, S(cAdresProvider), S("CDSPersoneelAdressen"), "PA_");
    FTypes = Pstabs::ParamList(*this, S("TPAD"));
    FTypes->AfterOpen = [this](TDataSet&) { OpenTypes(); };
    FAdressen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TypeAdres", "Type"},          {"Aanspreking", "Aanspreking"},
                                  {"PA_NAAM", "Naam"},            {"AdresBij", "Adres bij"},
                                  {"PA_STRAAT", "Straat"},        {"PA_STRAATNR", "Nr"},
                                  {"PA_STRAATBUS", "Bus"},        {"TelefoonBij", "Telefoon bij"},
                                  {"PA_TELEFOON", "Telefoon"},    {"PA_GSM", "Gsm"},
                                  {"PA_FAX", "Fax"},              {"PA_EMAIL", "E-mail"},
                                  {"PA_MAILING", "Mailing adres"}, {"PA_NISSTRAAT", "NIS code straat"},
                                  {"PA_VAN", "Van"},              {"PA_TOT", "Tot"},
                                  {"PA_TYPEADRES_FKP", "Type adres"}, {"PA_AANSPREKING_FKP", "Aanspreking"},
                                  {"PA_ADRESBIJ_FKP", "Adres bij"}, {"PA_TELEFOONBIJ_FKP", "Telefoon bij"}});
        dataSet.HideFields({"PA_ID", "PA_PERSONEEL_FK", "PA_TYPEADRES_FKP", "PA_AANSPREKING_FKP", "PA_ADRESBIJ_FKP",
                            "PA_TELEFOONBIJ_FKP", "PA_GEMEENTE_FK", "PA_NISSTRAAT", "PA_VAN", "PA_TOT",
                            "PA_VERANDERDDOOR", "PA_VERANDERDOP"});
        for (const char* name : {"PA_VAN", "PA_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        AttachFields(dataSet);
        LocateOfficieel();
    };
    FAdressen->AfterInsert = [this](TDataSet&) { AfterInsert(); };
    FAdressen->BeforeEdit = [this](TDataSet&) { ZerozuFieldChanged = false; };
    FAdressen->BeforePost = [this](TDataSet&) { BeforePost(); };
    FAdressen->AfterPost = [this](TDataSet&) { AfterPost(); };
    FAdressen->BeforeDelete = [this](TDataSet&) { BeforeDelete(); };
    FAdressen->AddAppliedNotification([this](TQumoClientDataSet&) { Committed(); });

    auto* tools = CreateRecordToolBar(S("TBAdres"));
    tools->addSeparator();
    FAMelding = tools->addAction(S("Melding"));
    FAMelding->setObjectName(S("AMelding"));
    FAMelding->setToolTip(S("Zerozu melding aanmaken"));
    connect(FAMelding, &QAction::triggered, this, Guarded([this] { AMeldingExecute(); }));

    auto* grid = Schermdelen::Grid(this, "GRAdressen", FAdresSource);
    auto* detail = new QWidget(this);
    Pstabs::TFieldRows rows(detail, FAdresSource);
    rows.Param("PA_TYPEADRES_FKP", "LUTypeAdres", "TPAD");
    rows.Param("PA_AANSPREKING_FKP", "LUAanspreking", "AANS");
    rows.Edit("PA_NAAM", "EDNaam");
    rows.Param("PA_ADRESBIJ_FKP", "LUAdresBij", "PLAA");
    rows.Edit("PA_STRAAT", "EDStraat");
    rows.Edit("PA_STRAATNR", "EDStraatNr");
    rows.Edit("PA_STRAATBUS", "EDStraatBus");
    FGemeente = Named<TSelectGemeenteFrame>(S("FRGemeente"), detail);
    FGemeente->Bind(FAdresSource, S("PA_GEMEENTE_FK"));
    rows.Layout()->addRow(FGemeente);
    rows.Edit("PA_NISSTRAAT", "EDNisStraat");
    rows.Param("PA_TELEFOONBIJ_FKP", "LUTelefoonBij", "PLAA");
    rows.Edit("PA_TELEFOON", "EDTelefoon");
    rows.Edit("PA_GSM", "EDGsm");
    rows.Edit("PA_FAX", "EDFax");
    TQumoDBEdit* email = rows.Edit("PA_EMAIL", "EDEmail");
    rows.Check("PA_MAILING", "CBMailing", S("Mailing adres"));
    rows.Date("PA_VAN", "EDVan");
    rows.Date("PA_TOT", "EDTot");
    FAMail = Named<QAction>(S("AMail"), S("Mail"), this);
    FAMail->setToolTip(S("Bericht verzenden"));
    // A line edit shows its actions by their icons only.
    FAMail->setIcon(QIcon::fromTheme(S("mail-send"), style()->standardIcon(QStyle::SP_ArrowForward)));
    FAMail->setEnabled(false);
    email->addAction(FAMail, QLineEdit::TrailingPosition);
    connect(email, &QLineEdit::textChanged, FAMail,
            [this](const QString& text) { FAMail->setEnabled(TQumoEmail::ValidEmail(text)); });
    connect(FAMail, &QAction::triggered, this, Guarded([email] {
                if (TQumoEmail::ValidEmail(email->text()))
                    Desktop::OpenMail(email->text());
            }));
    // Leaving the e-mail edit trims it.
    connect(email, &QLineEdit::editingFinished, this, [this, email] {
        if (email->text() != email->text().trimmed())
            email->setText(email->text().trimmed());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(detail);
    FAdresSource->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FAdresSource->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };

    AddReportDef(S("Fiche Adres"), S("FPSAdres.arf"), true);
    AddReportDef(S("Overzich Adressen Personeel"), S("OPSAdres.arf"));
    resize(900, 640);
}

TSettingsFrameClass TPersoneelAdresForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TPersoneelAdresSettingsFrame(parent); }));
}

void TPersoneelAdresForm::InitDataModule()
{
    FGemeente->DataSet()->Open();
    FTypes->Open();
    if (!FAdressen->Active() && !FAdressen->ParamByName(S("PS_ID"))->IsNull())
        FAdressen->Open();
}

void TPersoneelAdresForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster = master ? FindDataSourceWithField(master, S("PS_NAAM")) : nullptr;
    if (master && !FMaster)
        Qumoutils::RaiseClientError(S("Interne fout: Scherm heeft PS_NAAM nodig"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

QString TPersoneelAdresForm::MasterText(const char* field) const
{
    if (!FMaster || !FMaster->DataSet() || !FMaster->DataSet()->Active())
        return QString();
    TField* f = FMaster->DataSet()->FindField(S(field));
    return f ? f->AsString() : QString();
}

void TPersoneelAdresForm::OpenTypes()
{
    FVerblijfType = -1;
    for (FTypes->First(); !FTypes->Eof(); FTypes->Next())
        if (FTypes->FieldByName(S("P_CODE"))->AsString().startsWith(QLatin1Char('V'))) {
            FVerblijfType = FTypes->FieldByName(S("P_ID"))->AsInteger();
            break;
        }
    FOfficieelType = int(FTypes->GetDefaultID());
    if (FOfficieelType == -1)
        FOfficieelType = int(FTypes->IDFromCode(S("O")));
}

void TPersoneelAdresForm::LocateOfficieel()
{
    if (!FTypes->Active())
        FTypes->Open();
    FOfficieelID = -1;
    if (FAdressen->Locate(S("PA_TYPEADRES_FKP"), FOfficieelType))
        FOfficieelID = FAdressen->FieldByName(S("PA_ID"))->AsInteger();
    FAdressen->First();
}

void TPersoneelAdresForm::AttachFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("PA_TYPEADRES_FKP"))->OnValidate = [this](TField& field) {
        if (FOfficieelID != -1 && FAdressen->FieldByName(S("PA_ID"))->AsInteger() != FOfficieelID
            && field.AsInteger() == FOfficieelType)
            Qumoutils::RaiseClientError(S("Slechts 1 officieel adres toegestaan."));
    };
    for (const char* name : {"PA_TYPEADRES_FKP", "PA_STRAAT", "PA_STRAATNR", "PA_STRAATBUS", "PA_GEMEENTE_FK"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) { ZerozuFieldChanged = true; };
    for (const char* name : {"PA_TELEFOON", "PA_GSM", "PA_FAX"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField& field) {
            if (field.FieldName() == S("PA_TELEFOON"))
                ZerozuFieldChanged = true;
            if (Pstabs::DoFormatTel(*this) && !FFormatting && !field.IsNull()) {
                FFormatting = true;
                field.SetAsString(Omrekening::ChangePhoneFormat(field.AsString()));
                FFormatting = false;
            }
        };
    dataSet.FieldByName(S("PA_EMAIL"))->OnChange = [](TField& field) {
        const QString text = field.AsString().trimmed();
        if (!text.isEmpty()) {
            const QString fout = TQumoEmail::CheckEmail(text);
            if (!fout.isEmpty())
                Qumoutils::RaiseClientError(fout);
        }
    };
}

void TPersoneelAdresForm::AfterInsert()
{
    ZerozuFieldChanged = false;
    TQumoClientDataSet& ds = *FAdressen;
    ds.FieldByName(S("PA_PERSONEEL_FK"))->SetValue(ds.ParamByName(S("PS_ID"))->Value());
    if (FGemeente->UnknownID() != -1)
        ds.FieldByName(S("PA_GEMEENTE_FK"))->SetAsInteger(FGemeente->UnknownID());
    const qint64 plaats = Pstabs::DefaultParmID(*this, S("PLAA"), S("?"));
    if (plaats != -1) {
        ds.FieldByName(S("PA_ADRESBIJ_FKP"))->SetAsLargeInt(plaats);
        ds.FieldByName(S("PA_TELEFOONBIJ_FKP"))->SetAsLargeInt(plaats);
    }
    ds.FieldByName(S("PA_MAILING"))->SetAsString(S("-"));
    ds.FieldByName(S("PA_TYPEADRES_FKP"))->SetAsInteger(FOfficieelID == -1 ? FOfficieelType : FVerblijfType);
    ds.FieldByName(S("PA_NAAM"))->SetAsString(MasterText("PS_NAAM") + S(" ") + MasterText("PS_VOORNAAM"));
    ZerozuFieldChanged = false;
}

void TPersoneelAdresForm::BeforePost()
{
    TQumoClientDataSet& ds = *FAdressen;
    FPersonaAdresDeleted = false;
    FPersonaAdresChanged = false;
    FDeletedID = -1;
    const int type = ds.FieldByName(S("PA_TYPEADRES_FKP"))->AsInteger();
    const qint64 id = ds.FieldByName(S("PA_ID"))->AsLargeInt();
    if (ds.State() == dsInsert) {
        FPersonaAdresChanged = type == FVerblijfType;
    } else {
        const QVariant oldType = ds.FieldByName(S("PA_TYPEADRES_FKP"))->OldValue();
        const bool wasVerblijf = !oldType.isNull() && oldType.toInt() == FVerblijfType;
        if (wasVerblijf && type != FVerblijfType) {
            // The residence went away with this row's type.
            FPersonaAdresDeleted = true;
            FDeletedID = id;
        } else if (type == FVerblijfType) {
            bool changed = !wasVerblijf;
            for (const char* name : {"PA_STRAAT", "PA_STRAATBUS", "PA_STRAATNR", "PA_VAN", "PA_TOT", "PA_GEMEENTE_FK"}) {
                TField* field = ds.FieldByName(S(name));
                changed = changed || field->OldValue() != field->Value();
            }
            FPersonaAdresChanged = changed;
        }
    }
    FChangedID = id;
}

void TPersoneelAdresForm::AfterPost()
{
    if (FAdressen->FieldByName(S("PA_TYPEADRES_FKP"))->AsInteger() == FOfficieelType)
        FOfficieelID = FAdressen->FieldByName(S("PA_ID"))->AsInteger();
    if (Adminprefs::DimonaVersie() || !FRLAllowed || !ZerozuFieldChanged)
        return;
    const int type = FAdressen->FieldByName(S("PA_TYPEADRES_FKP"))->AsInteger();
    ZerozuFieldChanged = false;
    if (OfferRL5() && type == FOfficieelType) {
        if (Qumodlg::MessageDlg(S("Het officieel adres is gewijzigd. \r\nWenst U een RL-5 Zerozu bericht aan te maken ?"),
                                mtConfirmation, mbYesNo)
            == mrYes)
            OpenRL(5);
        return;
    }
    if (OfferRL6() && type == FVerblijfType
        && Qumodlg::MessageDlg(S("De verblijfplaats is gewijzigd. \r\nWenst U een RL-6 Zerozu bericht aan te maken ?"),
                               mtConfirmation, mbYesNo)
               == mrYes)
        OpenRL(6);
}

void TPersoneelAdresForm::BeforeDelete()
{
    FPersonaAdresChanged = false;
    FPersonaAdresDeleted = FAdressen->FieldByName(S("PA_TYPEADRES_FKP"))->AsInteger() == FVerblijfType;
    FDeletedID = FPersonaAdresDeleted ? FAdressen->FieldByName(S("PA_ID"))->AsLargeInt() : -1;
    if (FAdressen->FieldByName(S("PA_ID"))->AsInteger() == FOfficieelID)
        FOfficieelID = -1;
}

void TPersoneelAdresForm::Committed()
{
    // One notification per accepted save or delete, with the id of the
    // address concerned.
    const bool deleted = FPersonaAdresDeleted;
    const bool changed = FPersonaAdresChanged;
    const qint64 deletedID = FDeletedID;
    const qint64 changedID = FChangedID;
    FPersonaAdresDeleted = false;
    FPersonaAdresChanged = false;
    FDeletedID = -1;
    if (!Pstabs::PersonaActief(*this) || (!deleted && !changed))
        return;
    if (FMaster && FMaster->DataSet() && FMaster->DataSet()->Active())
        if (TField* flags = FMaster->DataSet()->FindField(S("PS_FLAGS")))
            if ((flags->AsLargeInt() & (qint64(1) << cBitGeenPersona)) != 0)
                return;
    const int psID = FAdressen->ParamByName(S("PS_ID"))->Value().toInt();
    if (deleted && deletedID > 0)
        TPersonaMeldingForm::ShowMeldingForm(this, TPersonaMeldingTypes::DeleteVerblijfplaats, FAdresSource, psID,
                                             MasterText("PS_NAAM"), MasterText("PS_VOORNAAM"), deletedID,
                                             TPersonaIDType::Verblijfplaats);
    else if (changed && changedID > 0)
        TPersonaMeldingForm::ShowMeldingForm(this, TPersonaMeldingTypes::UpdateVerblijfPlaats, FAdresSource, psID,
                                             MasterText("PS_NAAM"), MasterText("PS_VOORNAAM"), changedID,
                                             TPersonaIDType::Verblijfplaats);
}

bool TPersoneelAdresForm::MeldingEnabled() const
{
    if (!FRLAllowed || !FAdressen->Active() || FAdressen->IsEmpty() || FAdressen->State() != dsBrowse)
        return false;
    const int type = FAdressen->FieldByName(S("PA_TYPEADRES_FKP"))->AsInteger();
    return type == FOfficieelType || type == FVerblijfType;
}

void TPersoneelAdresForm::AMeldingExecute()
{
    if (MeldingEnabled())
        OpenRL(FAdressen->FieldByName(S("PA_TYPEADRES_FKP"))->AsInteger() == FOfficieelType ? 5 : 6);
}

void TPersoneelAdresForm::OpenRL(int type)
{
    Rllink::ShowRLForm(type, FAdressen->ParamByName(S("PS_ID"))->Value().toInt(), FAdresSource,
                       Adminprefs::WerkDatum().date());
}

void TPersoneelAdresForm::UpdateActions()
{
    FAMelding->setEnabled(MeldingEnabled());
}

void TPersoneelAdresForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    const TDMQumo* session = DMQumo();
    FRLAllowed = (!session || session->MayOpen(S(cRLWizard))) && !ReadOnly();
    FAMelding->setVisible(!Pstabs::PersonaActief(*this));
    Pstabs::PaintZerozu({findChild<QWidget*>(S("EDStraat")), findChild<QWidget*>(S("EDStraatNr")),
                         findChild<QWidget*>(S("EDStraatBus")), FGemeente->CEPostnummer,
                         FGemeente->CEGemeente, findChild<QWidget*>(S("EDVan")),
                         findChild<QWidget*>(S("EDTot"))});
    UpdateActions();
}

void TPersoneelAdresForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    OfferRL5() = ini.ReadBool(S(SettingsSectionName), S("OfferRL5"), OfferRL5());
    OfferRL6() = ini.ReadBool(S(SettingsSectionName), S("OfferRL6"), OfferRL6());
    if (Pstabs::PersonaActief(*this))
        OfferRL5() = OfferRL6() = false;
}

void TPersoneelAdresForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(S(SettingsSectionName), S("OfferRL5"), OfferRL5());
    ini.WriteBool(S(SettingsSectionName), S("OfferRL6"), OfferRL6());
}

void TPersoneelAdresForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("PS_ID=%1").arg(FAdressen->ParamByName(S("PS_ID"))->Value().toInt());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- TPersoneelAdresSettingsFrame

TPersoneelAdresSettingsFrame::TPersoneelAdresSettingsFrame(QWidget* parent)
    : Pstabs::TOfferSettingsFrame(parent, S("Personeel adres"),
                                  {{"CBOfferRL5", S("Bij wijzigen officieel adres (type O),  aanmaak RL5 aanbieden"), &OfferRL5},
                                   {"CBOfferRL6", S("Bij wijzigen woonplaats (type W), aanmaak RL6 aanbieden"), &OfferRL6}})
{
}
