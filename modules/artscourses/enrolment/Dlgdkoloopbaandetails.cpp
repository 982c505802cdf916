/*
 * Shows one TDKOLoopbaan, lets the user edit it and writes it back on OK. Init hands in the lookup
 * lists and has to come before SetLoopbaan, which fills the controls from the record. CheckReden
 * then keeps the controls in step with the rules in Dkoiwklasregels, while FTonen marks that code
 * and not the user is filling them. BOKClick runs FormToLoopbaan, so cancelling leaves the record
 * as it was.
 */
#include "Dlgdkoloopbaandetails.h"

#include "Dkocursusdetailsregels.h"
#include "Dkoiwklasregels.h"
#include "Newparts.h"
#include "db/Db.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace Dkocursusdetailsregels;

QString CodeEnOmschrijving(const TReference* ref)
{
    // Trimming removes the joining space when code or description is empty: code A1 alone gives
    // A1. The reference must not be null.
    return (ref->Code() + S(" ") + ref->Description()).trimmed();
}

TDataSet* Lijst(const TQumoLookupEdit* edit)
{
    return edit->LookupDataSet();
}

} // namespace

TDKOLoopbaanDetailsForm::TDKOLoopbaanDetailsForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Details voor vak:"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto label = [this](const char* naam) {
        auto* l = Named<QLabel>(S(naam), this);
        return l;
    };
    LVak = label("LVak");
    LLeraar = label("LLeraar");
    LOptie = label("LOptie");
    LKlas = label("LKlas");
    form->addRow(S("Vak"), LVak);
    form->addRow(S("Leraar"), LLeraar);
    form->addRow(S("Optie"), LOptie);
    form->addRow(S("Klas"), LKlas);
    CBTweedeOptie = Named<QCheckBox>(S("CBTweedeOptie"), S("&2de optie"), this);
    form->addRow(CBTweedeOptie);
    CBToelatingsperiode = Named<QCheckBox>(S("CBToelatingsperiode"), S("&Toelatingsperiode"), this);
    // The clicked signal stays silent when LoopbaanToForm calls setChecked, so this needs no test
    // of FTonen.
    connect(CBToelatingsperiode, &QCheckBox::clicked, this, Guarded([this] { CheckReden(); }));
    form->addRow(CBToelatingsperiode);
    LEVrijstelling = new TQumoLookupEdit(this);
    LEVrijstelling->setObjectName(S("LEVrijstelling"));
    LEVrijstelling->OnChange = [this] { LEVrijstellingChange(); };
    form->addRow(S("&Vrijstelling"), LEVrijstelling);
    auto* reden = new QHBoxLayout;
    EREDEN = Named<QLineEdit>(S("EREDEN"), this);
    BSchool = Named<QPushButton>(S("BSchool"), S("..."), this);
    connect(BSchool, &QPushButton::clicked, this, Guarded([this] { BSchoolClick(); }));
    reden->addWidget(EREDEN, 1);
    reden->addWidget(BSchool);
    form->addRow(S("&Reden"), reden);
    LEFin = new TQumoLookupEdit(this);
    LEFin->setObjectName(S("LEFin"));
    form->addRow(S("&Financierbaarheid"), LEFin);
    LEToelatingsvoorwaarde = new TQumoLookupEdit(this);
    LEToelatingsvoorwaarde->setObjectName(S("LEToelatingsvoorwaarde"));
    LEToelatingsvoorwaarde->OnChange = [this] {
        // While LoopbaanToForm fills the form it calls CheckReden itself, once the fields that the
        // rules read are set.
        if (!FTonen)
            CheckReden();
    };
    form->addRow(S("Toelatings&voorwaarde"), LEToelatingsvoorwaarde);
    layout->addLayout(form);
    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    BCancel = AddCancelButton(S("&Annuleren"), S("BCancel"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

TDKOLoopbaanDetailsForm::~TDKOLoopbaanDetailsForm() = default;

void TDKOLoopbaanDetailsForm::Init(TDataSource* financierbaarheid, TDataSource* vrijstelling,
                                   TDataSource* toelatingsvoorwaarde, TDataSource* scholen)
{
    const auto zet = [](TQumoLookupEdit* edit, TDataSource* bron) {
        edit->SetLookupDataSet(bron ? bron->DataSet() : nullptr, S("P_ID"), S("P_OMSCHRIJVING"));
    };
    zet(LEFin, financierbaarheid);
    zet(LEVrijstelling, vrijstelling);
    zet(LEToelatingsvoorwaarde, toelatingsvoorwaarde);
    FDSScholen = scholen;
}

void TDKOLoopbaanDetailsForm::SetLoopbaan(TDKOLoopbaan* loopbaan)
{
    // The form keeps the pointer without owning it; the object has to live until OK has written to
    // it. Null leaves the controls as they are.
    FLoopbaan = loopbaan;
    LoopbaanToForm();
}

QString TDKOLoopbaanDetailsForm::VrijstellingCode() const
{
    const qint64 id = LEVrijstelling->GetLookupID();
    TDataSet* lijst = Lijst(LEVrijstelling);
    // No choice, no list and a closed list all give an empty code; an ID of -1 never reaches
    // Lookup.
    if (id < 1 || !lijst || !lijst->Active())
        return QString();
    return lijst->Lookup(S("P_ID"), id, S("P_CODE")).toString();
}

void TDKOLoopbaanDetailsForm::LoopbaanToForm()
{
    if (!FLoopbaan)
        return;
    // From here on changes come from the record, so LEVrijstellingChange must not put its default
    // financing over the stored one.
    FTonen = true;
    const TDKOOptie* optie = FLoopbaan->DKOOptie();
    LVak->setText(CodeEnOmschrijving(FLoopbaan->IngVak()));
    LLeraar->setText(CodeEnOmschrijving(FLoopbaan->Leerkracht()));
    LOptie->setText(optie ? CodeEnOmschrijving(optie->Admgroep()) : QString());
    LKlas->setText(CodeEnOmschrijving(FLoopbaan->Klas()));
    CBTweedeOptie->setChecked(optie && optie->TweedeOptie());
    CBToelatingsperiode->setChecked(FLoopbaan->GetFlag(2));
    LEVrijstelling->SetLookupID(FLoopbaan->Vrijstelling()->ID() > 0 ? FLoopbaan->Vrijstelling()->ID() : -1);
    LEToelatingsvoorwaarde->SetLookupID(optie && optie->Toelatingsvoorwaarde()->ID() > 0
                                            ? optie->Toelatingsvoorwaarde()->ID()
                                            : -1);
    // CheckReden reads the admission period box and the exemption, so both are set before it.
    CheckReden();
    // Judged by the code stored in the record and not by the list, so it also works while the list
    // is closed.
    EREDEN->setText(RedenTonen(CBToelatingsperiode->isChecked(), FLoopbaan->Vrijstelling()->Code())
                        ? FLoopbaan->Reden()
                        : QString());
    LEFin->SetLookupID(optie && optie->Financierbaarheid()->ID() > 0 ? optie->Financierbaarheid()->ID() : -1);
    FTonen = false;
}

// Hands the box, the exemption ID and its code to the rules and carries out their answer. The
// reset is skipped when the exemption is already -1, so it can't repeat endlessly if SetLookupID
// leads back here through OnChange.
void TDKOLoopbaanDetailsForm::CheckReden()
{
    const qint64 id = LEVrijstelling->GetLookupID();
    const Dkoiwklasregels::TRedenStaat staat =
        Dkoiwklasregels::CheckReden(CBToelatingsperiode->isChecked(), static_cast<int>(id), VrijstellingCode());
    // The dialog's reset is to no exemption at all.
    if (staat.StandaardVrijstelling && LEVrijstelling->GetLookupID() != -1)
        LEVrijstelling->SetLookupID(-1);
    LEVrijstelling->setEnabled(staat.VrijstellingAan);
    EREDEN->setEnabled(staat.RedenAan);
    BSchool->setEnabled(staat.SchoolAan);
    CBToelatingsperiode->setEnabled(staat.ToelatingsperiodeAan);
}

void TDKOLoopbaanDetailsForm::LEVrijstellingChange()
{
    CheckReden();
    // The enabled controls are updated also during filling, but the default financing belongs to
    // the user's own choice of exemption. It replaces a financing chosen earlier; a list without
    // code 04 leaves that one in place.
    if (FTonen || !GeeftFinancierbaarheid04(VrijstellingCode()))
        return;
    if (TDataSet* fin = Lijst(LEFin); fin && fin->Active()) {
        const QVariant id = fin->Lookup(S("P_CODE"), S("04"), S("P_ID"));
        if (id.isValid() && !id.isNull())
            LEFin->SetLookupID(id.toLongLong());
    }
}

void TDKOLoopbaanDetailsForm::BSchoolClick()
{
    TDataSet* scholen = FDSScholen ? FDSScholen->DataSet() : nullptr;
    if (!scholen)
        return;
    if (!scholen->Active())
        scholen->Open();
    // Closing the lookup without a choice leaves reason and school as they were; after a choice
    // the dataset stands on the school's row, which the lines below read.
    if (!TLookupForm::Execute(this, *scholen, S("SC_NAAM"), S("Scholen")))
        return;
    EREDEN->setText(Dkoiwklasregels::SchoolReden(scholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                 scholen->FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
    // Kept until OK, when FormToLoopbaan may store it as the other academy.
    FSchoolID = scholen->FieldByName(S("SC_ID"))->AsInteger();
}

void TDKOLoopbaanDetailsForm::FormToLoopbaan()
{
    if (!FLoopbaan)
        return;
    TDKOOptie* optie = FLoopbaan->DKOOptie();
    FLoopbaan->SetFlag(2, CBToelatingsperiode->isChecked());
    if (optie) {
        // Without a list the option's references keep their old values, unlike the exemption
        // below, which is then cleared.
        if (TDataSet* fin = Lijst(LEFin))
            RefUitLijst(*optie->Financierbaarheid(), *fin, LEFin->GetLookupID());
        if (TDataSet* toelating = Lijst(LEToelatingsvoorwaarde))
            RefUitLijst(*optie->Toelatingsvoorwaarde(), *toelating, LEToelatingsvoorwaarde->GetLookupID());
    }
    const qint64 vrijstelling = LEVrijstelling->GetLookupID();
    const QString code = VrijstellingCode();
    if (TDataSet* lijst = Lijst(LEVrijstelling))
        RefUitLijst(*FLoopbaan->Vrijstelling(), *lijst, vrijstelling);
    else
        FLoopbaan->Vrijstelling()->Clear();
    const TLijnUitkomst uitkomst =
        NaarLoopbaan(CBToelatingsperiode->isChecked(), static_cast<int>(vrijstelling), code, EREDEN->text());
    // The reason stored is the one NaarLoopbaan returns, which need not be the text in the box.
    FLoopbaan->SetReden(uitkomst.Reden);
    TDKOInschrijving* inschrijving = FLoopbaan->DKOInschrijving();
    // The record's own enrolment goes first and the option's is the fallback; without either, the
    // school is not stored.
    if (!inschrijving && optie)
        inschrijving = optie->DKOInschrijving();
    if (uitkomst.AndereAcademie && inschrijving)
        inschrijving->AndereAcademie()->SetID(FSchoolID);
}

void TDKOLoopbaanDetailsForm::BOKClick()
{
    // Written before accept, so the caller finds the record up to date when the dialog returns.
    FormToLoopbaan();
    accept();
}
