/*
 * Lets the user pick a certificate type, an issue date and, for some types, competencies, all held
 * in one memory row. Initialize must follow construction: it creates the row, stores the career
 * period and opens the list of types. From then on OnDataChange drives the dialog, passing type
 * and date changes to their handlers and testing again whether OK is possible. OK posts the row
 * and sets FOK, which tells CanClose to keep it; any other way out cancels it.
 */
#include "Frmmodulairgetuigschrift.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAttestProvider = "DSPSelectAttestInjaar";

} // namespace

TModulairGetuigschriftForm::TModulairGetuigschriftForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Selecteer modulair getuigschrift"));
    FCDSSelectAttest = CreateClientDataSet(S(cAttestProvider), S("CDSSelectAttest"));
    FCDSSelectAttest->AddCalcField(S("AT_MODULENODIG"), TFieldType::ftBoolean);
    FCDSSelectAttest->AddCalcField(S("AT_COMPETENTIES"), TFieldType::ftBoolean);
    FCDSSelectAttest->AddCalcField(S("AT_MODULAIR"), TFieldType::ftString, 1);
    // Both flags are bits of AT_OPTIES: 65536 (bit 16) gives module true and "+", 4 (bit 2) gives
    // AT_COMPETENTIES true but "-", and 65540 sets both. The filter below keeps the "+" rows only.
    FCDSSelectAttest->OnCalcFields = [](TDataSet& ds) {
        const qint64 opties = ds.FieldByName(S("AT_OPTIES"))->AsLargeInt();
        const bool module = ((opties >> 16) & 1) != 0;
        ds.FieldByName(S("AT_MODULENODIG"))->SetValue(module);
        ds.FieldByName(S("AT_COMPETENTIES"))->SetValue(((opties >> 2) & 1) != 0);
        ds.FieldByName(S("AT_MODULAIR"))->SetAsString(module ? S("+") : S("-"));
    };
    FCDSSelectAttest->AfterOpen = [](TDataSet& ds) {
        ds.SetFilter(S("(AT_MODULAIR = '+') AND (LOWER(AT_CODE)<>'cert')"));
        ds.SetFiltered(true);
    };
    FData = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FData->SetName(S("Data"));
    FData->FieldDefs().Add(S("GT_DATUMUITGEREIKT"), TFieldType::ftDate);
    // This field and GT_REEKS have no control of their own: Initialize sets both to 0 and
    // TypeGewijzigd maintains this one.
    FData->FieldDefs().Add(S("GT_TYPECLAUSULERING"), TFieldType::ftInteger);
    FData->FieldDefs().Add(S("GT_REEKS"), TFieldType::ftInteger);
    FData->FieldDefs().Add(S("AT_ID"), TFieldType::ftInteger);
    FData->FieldDefs().Add(S("GT_CLAUSULERING"), TFieldType::ftMemo);
    TDataSource* data = CreateDataSource(FData);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FCBAttest = Named<TQumoLookupEdit>(S("CBAttest"), this);
    FCBAttest->SetLookupDataSet(FCDSSelectAttest, S("AT_ID"), S("AT_NAAMOFFICIEEL"));
    FCBAttest->Bind(data, S("AT_ID"));
    form->addRow(new QLabel(S("&Studiebewijs"), this), FCBAttest);
    auto* datum = Named<TQumoDBDateEdit>(S("EGT_DATUMUITGEREIKT"), this);
    datum->Bind(data, S("GT_DATUMUITGEREIKT"));
    form->addRow(new QLabel(S("&Uitgereikt op"), this), datum);
    FMCompetenties = Named<TQumoDBMemo>(S("MCompetenties"), this);
    FMCompetenties->Bind(data, S("GT_CLAUSULERING"));
    FMCompetenties->setEnabled(false);
    form->addRow(new QLabel(S("&Competenties"), this), FMCompetenties);
    layout->addLayout(form);
    FCBEinddatum =
        Named<QCheckBox>(S("CBEinddatum"), S("Einddatum module wijzigen naar 'datum uitgereikt'"), this);
    layout->addWidget(FCBEinddatum);
    auto* knoppen = new QHBoxLayout;
    FBOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    auto* cancel = Named<QPushButton>(S("BCancel"), S("&Cancel"), this);
    knoppen->addStretch();
    knoppen->addWidget(FBOK);
    knoppen->addWidget(cancel);
    layout->addLayout(knoppen);
    connect(FBOK, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { OK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // TypeGewijzigd writes to other fields of the row, so this handler can be entered again while
    // it runs. It does not loop, because AT_ID is not among those fields. A null field means no
    // single field changed, and then just the button is updated.
    data->OnDataChange = [this](TDataSource&, TField* field) {
        if (field != nullptr && field->FieldName() == S("AT_ID"))
            TypeGewijzigd();
        else if (field != nullptr && field->FieldName() == S("GT_DATUMUITGEREIKT"))
            DatumGewijzigd();
        FBOK->setEnabled(OKMogelijk());
    };
}

TModulairGetuigschriftForm::~TModulairGetuigschriftForm() = default;

void TModulairGetuigschriftForm::Initialize(int isID, int sjID, const QDate& moduleEinde, const QDate& loopbaanVan,
                                            const QDate& loopbaanTot)
{
    // Stored before the date is written, because that write can already lead to DatumGewijzigd,
    // which compares with this period.
    FVan = loopbaanVan;
    FTot = loopbaanTot;
    FData->CreateDataSet();
    FData->Append();
    FData->FieldByName(S("GT_DATUMUITGEREIKT"))->SetAsDate(moduleEinde);
    FData->FieldByName(S("GT_TYPECLAUSULERING"))->SetAsInteger(0);
    FData->FieldByName(S("GT_REEKS"))->SetAsInteger(0);
    FCDSSelectAttest->Close();
    FCDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(isID);
    FCDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(sjID);
    FCDSSelectAttest->Open();
    DatumGewijzigd();
    FBOK->setEnabled(OKMogelijk());
}

// Searches code and name together, ignoring case. The space between them prevents a match across
// the border: code "AV" with name "Certificaat" becomes "av certificaat", which does not contain
// "avc". No type chosen, or one not in the list, gives false.
bool TModulairGetuigschriftForm::IsAvc() const
{
    // The text the list shows for the chosen type: its code and name.
    const QVariant id = FData->Active() ? FData->FieldByName(S("AT_ID"))->Value() : QVariant();
    if (id.isNull() || !FCDSSelectAttest->Active() || !FCDSSelectAttest->Locate(S("AT_ID"), id))
        return false;
    const QString tekst = FCDSSelectAttest->FieldByName(S("AT_CODE"))->AsString() + S(" ") +
                          FCDSSelectAttest->FieldByName(S("AT_NAAMOFFICIEEL"))->AsString();
    return tekst.toLower().contains(S("avc"));
}

// Leaving an avc type erases the competencies, so no text stays behind in a disabled memo. The
// comparisons before each write avoid change events for values that are already right.
void TModulairGetuigschriftForm::TypeGewijzigd()
{
    if (IsAvc()) {
        FMCompetenties->setEnabled(true);
        if (FData->FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger() != 2)
            FData->FieldByName(S("GT_TYPECLAUSULERING"))->SetAsInteger(2);
    } else {
        FMCompetenties->setEnabled(false);
        if (!FData->FieldByName(S("GT_CLAUSULERING"))->IsNull())
            FData->FieldByName(S("GT_CLAUSULERING"))->Clear();
        if (FData->FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger() != 0)
            FData->FieldByName(S("GT_TYPECLAUSULERING"))->SetAsInteger(0);
    }
}

// Both ends of the period count: for a career until 30 June, that day leaves the box available and
// 1 July does not. A missing begin or end also counts as outside. The tick is removed as well,
// since EinddatumWijzigen reads it even from a disabled box, and it does not come back by itself.
void TModulairGetuigschriftForm::DatumGewijzigd()
{
    const QDate datum = FData->FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate();
    const bool binnen = datum.isValid() && FVan.isValid() && FTot.isValid() && datum >= FVan && datum <= FTot;
    if (!binnen)
        FCBEinddatum->setChecked(false);
    FCBEinddatum->setEnabled(binnen);
}

bool TModulairGetuigschriftForm::EinddatumWijzigen() const
{
    return FCBEinddatum->isChecked();
}

bool TModulairGetuigschriftForm::OKMogelijk() const
{
    if (!FData->Active())
        return false;
    if (FData->FieldByName(S("AT_ID"))->IsNull() || FData->FieldByName(S("GT_DATUMUITGEREIKT"))->IsNull())
        return false;
    // An avc type needs competencies, and a text of spaces alone counts as empty.
    return !IsAvc() || !FData->FieldByName(S("GT_CLAUSULERING"))->AsString().trimmed().isEmpty();
}

void TModulairGetuigschriftForm::OK()
{
    if (!OKMogelijk())
        return;
    if (FData->State() == dsEdit || FData->State() == dsInsert)
        FData->Post();
    // Set after posting, so if Post throws, the dialog stays open and closing it still cancels the
    // row.
    FOK = true;
    SetModalResult(mrOk);
}

// Cancel and the window's close button do not touch the row themselves, so unposted input is
// dropped here.
bool TModulairGetuigschriftForm::CanClose()
{
    if (!FOK && FData->Active() && (FData->State() == dsEdit || FData->State() == dsInsert))
        FData->Cancel();
    return TQumoDBForm::CanClose();
}
