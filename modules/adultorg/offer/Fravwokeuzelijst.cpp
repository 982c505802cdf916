/*
 * Shows a list in a grid with a text filter above it and, if asked for, a check box that switches
 * the list to a second provider. The dataset and its source come from the caller, and the options
 * supply the captions, providers and callbacks. Whatever opens the dataset here ends in
 * PasFilterToe, so the filter follows the text and the button after each reload.
 */
#include "Fravwokeuzelijst.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

TVWOKeuzeLijst::TVWOKeuzeLijst(QWidget* parent, TQumoClientDataSet* lijst, TDataSource* bron,
                               TVWOKeuzeLijstOpties opties)
    : QWidget(parent), FLijst(lijst), FOpties(std::move(opties))
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* rij = new QHBoxLayout;
    auto* label = new QLabel(FOpties.FilterCaption, this);
    FTekst = Named<QLineEdit>(S("ED") + FOpties.Naam, this);
    label->setBuddy(FTekst);
    FKnop = Named<QToolButton>(S("BFilter") + FOpties.Naam, this);
    FKnop->setCheckable(true);
    FKnop->setToolTip(S("Filter"));
    FKnop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(ABMFILTER))));
    rij->addWidget(label);
    rij->addWidget(FTekst, 1);
    rij->addWidget(FKnop);
    v->addLayout(rij);
    // Without a caption there is no check box; FWissel stays null and Gewisseld answers false.
    if (!FOpties.WisselCaption.isEmpty()) {
        FWissel = Named<QCheckBox>(S("CB") + FOpties.Naam, FOpties.WisselCaption, this);
        v->addWidget(FWissel);
        connect(FWissel, &QCheckBox::toggled, this, TQumoForm::Guarded([this] { WisselProvider(); }));
    }
    FGrid = Named<TQumoDBgrid>(S("GR") + FOpties.Naam, this);
    FGrid->SetDataSource(bron);
    FGrid->SetReadOnly(true);
    v->addWidget(FGrid, 1);

    connect(FKnop, &QToolButton::clicked, this, TQumoForm::Guarded([this] { PasFilterToe(); }));
    // In live mode the button is usable only while there is text, and once it is pressed each
    // change of the text filters again. Otherwise typing has no effect until the button is
    // clicked.
    if (FOpties.Live) {
        FKnop->setEnabled(false);
        connect(FTekst, &QLineEdit::textChanged, this, TQumoForm::Guarded([this] { TekstGewijzigd(); }));
        connect(FTekst, &QLineEdit::returnPressed, this, TQumoForm::Guarded([this] {
            if (FTekst->text().isEmpty())
                return;
            // setChecked does not emit clicked, so the filter has to be applied by hand.
            FKnop->setChecked(true);
            PasFilterToe();
        }));
    }
}

bool TVWOKeuzeLijst::Gewisseld() const { return FWissel && FWissel->isChecked(); }

// Emptying the text also releases the button, so typing again does not filter until it is pressed
// anew.
void TVWOKeuzeLijst::TekstGewijzigd()
{
    const bool tekst = !FTekst->text().isEmpty();
    if (!tekst)
        FKnop->setChecked(false);
    FKnop->setEnabled(tekst);
    PasFilterToe();
}

void TVWOKeuzeLijst::PasFilterToe()
{
    if (!FLijst->Active())
        return;
    const QString expressie =
        FKnop->isChecked() && FOpties.Filter ? FOpties.Filter(FTekst->text()) : QString();
    // A released button, a missing filter callback and an empty expression all end here and show
    // the whole list.
    if (expressie.isEmpty()) {
        FLijst->SetFiltered(false);
        return;
    }
    // The filter is off while its expression changes, so the new one takes effect in one step.
    FLijst->SetFiltered(false);
    FLijst->SetFilter(expressie);
    FLijst->SetFiltered(true);
}

// IS_ID is set only while the second provider is in use, and only if the options can supply an
// institution.
void TVWOKeuzeLijst::ZetInstelling()
{
    if (Gewisseld() && FOpties.Instelling)
        FLijst->ParamByName(S("IS_ID"))->SetAsInteger(FOpties.Instelling());
}

// The dataset is closed before its provider changes, and the parameters are fetched before
// ZetInstelling looks up IS_ID. The list ends up open, even if it was closed before.
void TVWOKeuzeLijst::WisselProvider()
{
    FLijst->Close();
    FLijst->SetProvName(Gewisseld() ? FOpties.WisselProvider : FOpties.Provider);
    if (Gewisseld()) {
        FLijst->FetchParams();
        ZetInstelling();
    }
    FLijst->Open();
    PasFilterToe();
}

// The provider stays the same, so the parameters need no new fetch; the first provider's list does
// not depend on the institution and is left alone.
void TVWOKeuzeLijst::InstellingGewijzigd()
{
    if (!Gewisseld())
        return;
    FLijst->Close();
    ZetInstelling();
    FLijst->Open();
    PasFilterToe();
}

// Reloads only when the open list was read for another institution, so repeated calls cost no
// server trip.
void TVWOKeuzeLijst::VolgInstelling()
{
    if (Gewisseld() && FOpties.Instelling && FLijst->Active()
        && FLijst->ParamByName(S("IS_ID"))->Value().toInt() != FOpties.Instelling())
        InstellingGewijzigd();
}

// An open list is kept as it is, rows and filter included.
void TVWOKeuzeLijst::Open()
{
    if (FLijst->Active())
        return;
    ZetInstelling();
    FLijst->Open();
    PasFilterToe();
}
