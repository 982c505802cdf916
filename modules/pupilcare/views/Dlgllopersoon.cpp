/*
 * Picks one person from three read-only lists behind a single lookup box. Every change of school,
 * type or preferred id ends in KiesType, which opens the list of the current type at its first
 * use, binds it to the box and selects a row. The school has to be set before the type: it fills
 * the parameters the contact and staff lists need before they open, and a negative one shortens
 * the type choice. The result is read back through TYPE, PTR and TEXT.
 */
#include "Dlgllopersoon.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cExternProvider = "DSPLLOSelectExtAdr";
constexpr auto cContactProvider = "DSPLLOSelectISalleCP";
constexpr auto cPersoneelProvider = "DSPLLOSelectPSinHoofdIS";
constexpr int cNaamLengte = 80;

// The calculated "name first name" of a list, cut to 80 characters.
void NaamVoornaam(TQumoClientDataSet* lijst, const QString& prefix, const QString& veld)
{
    lijst->AddCalcField(veld, TFieldType::ftString, cNaamLengte);
    // The cut keeps the text within the declared field size: a surname of 50 and a first name of
    // 40 characters make 91 with the space, so the last 11 are dropped.
    lijst->OnCalcFields = [prefix, veld](TDataSet& dataSet) {
        dataSet.FieldByName(veld)->SetAsString((dataSet.FieldByName(prefix + S("NAAM"))->AsString() + S(" ")
                                                + dataSet.FieldByName(prefix + S("VOORNAAM"))->AsString())
                                                   .left(cNaamLengte));
    };
}

} // namespace

TLLOBegFicheSelectPersoonForm::TLLOBegFicheSelectPersoonForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("LLvolg Selecteer betrokken persoon"));
    SetTabCaption(S("Betrokken persoon"));
    FExtern = CreateClientDataSet(S(cExternProvider), S("CDSExtAdr"));
    FExtern->SetReadOnly(true);
    FExtern->SetIndexFieldNames(S("EA_NAAM"));
    FContact = CreateClientDataSet(S(cContactProvider), S("CDSISalleCP"));
    FContact->SetReadOnly(true);
    FContact->SetIndexFieldNames(S("IC_NAAM;IC_VOORNAAM"));
    NaamVoornaam(FContact, S("IC_"), S("IC_NAAMVOORNAAM"));
    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPSinHoofdIS"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->SetIndexFieldNames(S("PS_CODE;PS_NAAM;PS_VOORNAAM"));
    NaamVoornaam(FPersoneel, S("PS_"), S("PS_NAAMVOORNAAM"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FType = Named<QComboBox>(S("CBTypePersoon"), this);
    FType->addItems({S("Externe adressen"), S("Contactpersoon school"), S("Personeelsleden")});
    auto* typeLabel = new QLabel(S("&Type persoon"), this);
    typeLabel->setBuddy(FType);
    form->addRow(typeLabel, FType);
    FLabel = Named<QLabel>(S("LBetrokkenPersoon"), this);
    FZoek = Named<TQumoLookupEdit>(S("SCBetrokkenPersoon"), this);
    form->addRow(FLabel, FZoek);
    layout->addLayout(form);
    auto* knoppen = new QHBoxLayout;
    auto* ok = Named<QPushButton>(S("BOK"), S("&OK"), this);
    ok->setDefault(true);
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, Guarded([this] {
        FGekozen = true;
        SetModalResult(mrOk);
    }));
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Connected only after the items are added, since KiesType needs the label and the lookup box;
    // the first fill is therefore called by hand below.
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { KiesType(); }); });
    KiesType();
}

void TLLOBegFicheSelectPersoonForm::SetSC_ID(int value)
{
    FSchoolID = value;
    const bool school = value >= 0;
    // Removing from the end keeps index 0, the external addresses, so the numbering in TYPE stays
    // valid.
    while (!school && FType->count() > 1)
        FType->removeItem(FType->count() - 1);
    if (school) {
        FContact->ParamByName(S("SC_ID"))->SetValue(value);
        FPersoneel->ParamByName(S("SC_ID"))->SetValue(value);
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        FPersoneel->ParamByName(S("Begindatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        FPersoneel->ParamByName(S("Einddatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    }
    KiesType();
}

int TLLOBegFicheSelectPersoonForm::TYPE() const
{
    return FType->currentIndex() + 1;
}

void TLLOBegFicheSelectPersoonForm::SetTYPE(int value)
{
    // SetTYPE(7) aims at index 2, staff; when only the external addresses are left, the minimum
    // below brings it back to 0.
    const int index = value >= ExternAdres && value <= Personeelslid ? value - 1 : Personeelslid - 1;
    FType->setCurrentIndex(std::min(index, FType->count() - 1));
    // setCurrentIndex emits nothing when the index stays the same, so the refresh is called
    // explicitly.
    KiesType();
}

int TLLOBegFicheSelectPersoonForm::PTR() const
{
    // The box is set to -1 when nothing is chosen; callers get 0.
    return FZoek->GetLookupID() > 0 ? int(FZoek->GetLookupID()) : 0;
}

void TLLOBegFicheSelectPersoonForm::SetPTR(int value)
{
    FVoorkeur = value;
    KiesType();
}

QString TLLOBegFicheSelectPersoonForm::TEXT() const
{
    return FZoek->Text();
}

TQumoClientDataSet* TLLOBegFicheSelectPersoonForm::Lijst(int type) const
{
    return type == ExternAdres ? FExtern : type == ContactPersoon ? FContact : FPersoneel;
}

void TLLOBegFicheSelectPersoonForm::KiesType()
{
    const int type = TYPE();
    static const char* const labels[] = {"Extern adres", "Contactpersoon school", "Personeelslid"};
    FLabel->setText(S(labels[type - 1]));
    TQumoClientDataSet* lijst = Lijst(type);
    // The contact and staff lists wait for a school; until then they stay closed and the box has
    // no choice.
    if (!lijst->Active() && (type == ExternAdres || FSchoolID >= 0))
        lijst->Open();
    const QString key = type == ExternAdres ? S("EA_ID") : type == ContactPersoon ? S("IC_ID") : S("PS_ID");
    const QString display = type == ExternAdres ? S("EA_NAAM") : type == ContactPersoon ? S("IC_NAAMVOORNAAM")
                                                                                         : S("PS_NAAMVOORNAAM");
    FZoek->SetLookupDataSet(lijst, key, display);
    // Clears the previous choice first, so that a closed or empty list yields PTR 0.
    FZoek->SetLookupID(-1);
    if (lijst->Active() && !lijst->IsEmpty()) {
        // An id the list does not hold falls back to the first row in index order, so an open list
        // with rows has a person selected from the start.
        if (!lijst->Locate(key, FVoorkeur))
            lijst->First();
        FZoek->SetLookupID(lijst->FieldByName(key)->AsInteger());
    }
}
