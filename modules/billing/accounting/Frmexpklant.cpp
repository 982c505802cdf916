/*
 * Builds the shared form for three exports that differ by a kind letter: L, P or C. The letter
 * picks the data provider, the captions, the rows shown and the query parameters, and the three
 * classes at the end do no more than pass it on. The user chooses an institution and a date, which
 * OpenExport hands to CDSExport before opening it. Paths and codes are kept in an ini file in the
 * section named by Toepassing, and are skipped while that name is empty.
 */
#include "accounting/Frmexpklant.h"
#include "Screenrights.h"
#include "accounting/Expvelden.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPInstellingen";
constexpr auto cLLProvider = "DSPLLExport";
constexpr auto cPSProvider = "DSPPSExport";
constexpr auto cCursistProvider = "DSPCursistExport";
constexpr auto cCursistToepassing = "ExportCursistProAcc";

} // namespace

namespace Expklant {

// A school year starts on 1 September: 15 March 2024 gives 1 September 2023, while 1 September
// 2024 gives that day itself.
QDate BeginSchooljaar(const QDate& vandaag)
{
    return QDate(vandaag.month() < 9 ? vandaag.year() - 1 : vandaag.year(), 9, 1);
}

} // namespace Expklant

TExpKlantForm::TExpKlantForm(QWidget* parent)
    : TExpKlantForm(parent, S("L"))
{
}

// A kind other than P or C is treated as L, here and in OpenExport. The provider chosen here has
// to match the parameter names that OpenExport fills for the same kind.
TExpKlantForm::TExpKlantForm(QWidget* parent, const QString& kind)
    : TQumoDBForm(parent)
    , FKind(kind)
{
    SetDefaultBrowserForm(kind == QLatin1String("P") ? S("ToInstellingPSForm") : S("ToInstellingLLForm"));
    Screenrights::NoInsertOrDelete(*this);

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetIDField(S("IS_ID"));
    CDSInstellingen->SetReadOnly(true);
    CDSInstellingen->Sort(S("IS_CODE"));
    // Keeps the record with id 0 out of the list of institutions.
    CDSInstellingen->AddNamedFilter(S("Geen onbekende instelling"), S("IS_ID <> 0"), true, 0, true);
    DSInstellingen = CreateDataSource(CDSInstellingen);
    const char* provider = kind == QLatin1String("P") ? cPSProvider : kind == QLatin1String("C") ? cCursistProvider
                                                                                                 : cLLProvider;
    CDSExport = CreateClientDataSet(S(provider), S("CDSExport"));
    CDSExport->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    FForm = new QFormLayout;
    Map = new TExpMap(this);
    EDirectory = Map->Edit();
    FForm->addRow(S("Map export"), Map);
    SEInstelling = new TQumoLookupEdit(this);
    SEInstelling->setObjectName(S("SEInstelling"));
    SEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LBInstelling = new QLabel(this);
    LBInstelling->setObjectName(S("LBInstelling"));
    // Shows the name that goes with the chosen code. The list is asked for on each change, since
    // DoSetMasterBrowser may have replaced CDSInstellingen by another. An id of -1 means no
    // choice. Locate comes last in the test because the name is then read from the row it has
    // moved to; a closed list, no choice or an unknown id clears the label.
    SEInstelling->OnChange = [this] {
        TDataSet* lijst = SEInstelling->LookupDataSet();
        const qint64 id = SEInstelling->GetLookupID();
        LBInstelling->setText(lijst && lijst->Active() && id != -1 && lijst->Locate(S("IS_ID"), id)
                                  ? lijst->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()
                                  : QString());
    };
    auto* instelling = new QWidget(this);
    auto* rij = new QHBoxLayout(instelling);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->addWidget(SEInstelling);
    rij->addWidget(LBInstelling, 1);
    FForm->addRow(S("Instelling"), instelling);
    EDatum = new QDateEdit(this);
    EDatum->setObjectName(S("EDatum"));
    EDatum->setDisplayFormat(S("dd/MM/yyyy"));
    EDatum->setCalendarPopup(true);
    LDatum = new QLabel(kind == QLatin1String("P")   ? S("Einddatum in dienst gelijk of hoger dan")
                        : kind == QLatin1String("C") ? S("Vanaf begindatum curriculum")
                                                     : S("Vanaf begindatum loopbaan"),
                        this);
    LDatum->setObjectName(S("LDatum"));
    FForm->addRow(LDatum, EDatum);
    RGIdenCode = new TExpKeuze(this, "RGIdenCode", QString(), {S("Code"), S("Stamboeknummer")});
    LIdenCode = new QLabel(S("Code klant"), this);
    LIdenCode->setObjectName(S("LIdenCode"));
    FForm->addRow(LIdenCode, RGIdenCode);
    // Staff have no choice between code and register number, so for P the row is hidden and its
    // setting is neither saved nor restored.
    FForm->setRowVisible(RGIdenCode, kind != QLatin1String("P"));
    EKenmerk = new QLineEdit(this);
    EKenmerk->setObjectName(S("EKenmerk"));
    LKenmerk = new QLabel(kind == QLatin1String("P") ? S("Kenmerk bij code personeelslid") : S("Kenmerk bij code"), this);
    LKenmerk->setObjectName(S("LKenmerk"));
    FForm->addRow(LKenmerk, EKenmerk);
    EKlanten = new QLineEdit(this);
    EKlanten->setObjectName(S("EKlanten"));
    EKlanten->setMaxLength(8);
    EKlanten->setToolTip(S("(Centralisatierekening klanten : zie definitie in boekhouding)"));
    LKlanten = new QLabel(S("Standaard 4-rekening"), this);
    LKlanten->setObjectName(S("LKlanten"));
    FForm->addRow(LKlanten, EKlanten);
    // The row is hidden, but the text of the edit is still saved and restored with the other
    // settings.
    FForm->setRowVisible(EKlanten, false);
    layout->addLayout(FForm);
    BExport = new QPushButton(S("Exp&ort"), this);
    BExport->setObjectName(S("BExport"));
    connect(BExport, &QPushButton::clicked, this, Guarded([this] { BExportClick(); }));
    layout->addWidget(BExport, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

// Opens the list of institutions before the starting values are set.
void TExpKlantForm::InitDataModule()
{
    CDSInstellingen->Open();
    QumoDBFormCreate();
}

void TExpKlantForm::QumoDBFormCreate()
{
    EDatum->setDate(Expklant::BeginSchooljaar(QDate::currentDate()));
}

// The constructor does not set Toepassing, so the captions that depend on it wait until the form
// is first shown. FGetoond keeps later shows from doing the work again.
void TExpKlantForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    if (Toepassing == QLatin1String(cCursistToepassing)) {
        LDatum->setText(S("Vanaf begindatum vwoloopbaan"));
        // Hides the second choice, Stamboeknummer, and leaves Code as the only visible one.
        RGIdenCode->Item(1)->setVisible(false);
    }
}

void TExpKlantForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The look-up lists the browse's institutions, on its current one.
    TDataSet* lijst = master ? master->DataSet() : nullptr;
    // Without a master, or with one that has no IS_ID column, the look-up keeps the list it had.
    if (!lijst || !lijst->FindField(S("IS_ID")))
        return;
    // The list is set before the id, so that the id is looked up in the new list. An empty or
    // closed list leaves the choice alone.
    SEInstelling->SetLookupDataSet(lijst, S("IS_ID"), S("IS_CODE"));
    if (lijst->Active() && !lijst->IsEmpty())
        SEInstelling->SetLookupID(lijst->FieldByName(S("IS_ID"))->AsLargeInt());
}

// Parameters are filled while the data set is closed, so that opening it runs the query with the
// new values. Each kind has its own parameter names, and C puts the one date in two parameters.
void TExpKlantForm::OpenExport()
{
    CDSExport->Close();
    CDSExport->ParamByName(S("IS_ID"))->SetValue(SEInstelling->GetLookupID());
    const QDate datum = EDatum->date();
    if (FKind == QLatin1String("P")) {
        CDSExport->ParamByName(S("DV_TOT"))->SetValue(datum);
    } else if (FKind == QLatin1String("C")) {
        CDSExport->ParamByName(S("VL_VAN"))->SetValue(datum);
        CDSExport->ParamByName(S("VL_VAN2"))->SetValue(datum);
    } else {
        CDSExport->ParamByName(S("LB_VAN"))->SetValue(datum);
    }
    CDSExport->Open();
}

void TExpKlantForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Toepassing is the ini section, so without a name there is no place to write to; restoring
    // makes the same test.
    if (!Toepassing.isEmpty())
        QumoDBFormSaveSettings(ini);
}

void TExpKlantForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    if (!Toepassing.isEmpty())
        QumoDBFormRestoreSettings(ini);
}

void TExpKlantForm::QumoDBFormSaveSettings(TCustomIniFile& ini)
{
    // The path is written only if it differs from the one read at restore, so an untouched path
    // leaves the ini file as it was.
    if (EDirectory->text() != FExportDirectory)
        ini.WriteString(Toepassing, S("ExportPath"), EDirectory->text());
    if (FKind != QLatin1String("P"))
        ini.WriteInteger(Toepassing, S("Code"), RGIdenCode->ItemIndex());
    ini.WriteString(Toepassing, S("Kenmerk"), EKenmerk->text());
    ini.WriteString(Toepassing, S("Centralisatie"), EKlanten->text());
}

// Missing entries come back as empty text, and as the first choice for the code. The path is
// remembered last, as the edit shows it, so that saving can tell whether the user changed it.
void TExpKlantForm::QumoDBFormRestoreSettings(TCustomIniFile& ini)
{
    EDirectory->setText(ini.ReadString(Toepassing, S("ExportPath"), QString()));
    if (FKind != QLatin1String("P"))
        RGIdenCode->SetItemIndex(ini.ReadInteger(Toepassing, S("Code"), 0));
    EKenmerk->setText(ini.ReadString(Toepassing, S("Kenmerk"), QString()));
    EKlanten->setText(ini.ReadString(Toepassing, S("Centralisatie"), QString()));
    FExportDirectory = EDirectory->text();
}

// Gets the loopbaan caption, the choice of code and the LB_VAN parameter.
TExpLLForm::TExpLLForm(QWidget* parent)
    : TExpKlantForm(parent, S("L"))
{
}

// Gets the end-of-service caption and DV_TOT, without the choice of code.
TExpPSForm::TExpPSForm(QWidget* parent)
    : TExpKlantForm(parent, S("P"))
{
}

// Gets the curriculum caption and the VL_VAN pair; showEvent changes the caption when Toepassing
// is the one for ExportCursistProAcc.
TExpCursistForm::TExpCursistForm(QWidget* parent)
    : TExpKlantForm(parent, S("C"))
{
}
