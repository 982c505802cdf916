/*
 * Spreads a participant's free fields over three tabs, with editors that largely come from the
 * base class, and puts the school's own names on them. Those names are applied to controls that
 * already exist, so the constructor must have built the pages first. Asking for the names again
 * rereads both caches and then goes through the same step.
 */
#include "Frmvwocursistvrijveld.h"

#include "Vrijveldcaptions.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TVWOCursistVrijveldForm::TVWOCursistVrijveldForm(QWidget* parent)
    : TCursistVrijveldBasisForm(parent, "VWO: Cursist Vrije Velden", "TBrowseVWOAlleCursistenForm",
                                "VWOCursistenFiche.arf")
{
    auto* bar = CreateRecordToolBar(S("TBVrijvelden"));
    bar->addWidget(VernieuwKnop(this));

    auto* pages = Named<QTabWidget>(S("PCVrijVelden"), this);
    pages->addTab(VrijeVeldenPagina(pages, "LVRIJVELD%1", false), S("Vrije velden"));

    auto* codes = Named<QWidget>(S("TSVrijeParameters"), pages);
    auto* params = new QFormLayout(codes);
    for (int i = 1; i <= 5; ++i) {
        auto* combo = VrijeParameter(codes, i);
        // Captions find their label by object name, here LVRIJPARAM1 to LVRIJPARAM5. A label with
        // another name would keep its default text.
        auto* label = Named<QLabel>(S("LVRIJPARAM%1").arg(i), S("Vrije parameter %1").arg(i), codes);
        params->addRow(label, combo);
    }
    VeldRij(codes, params, "LL_NUMMERPLAAT", "EDNummerplaat", 10);
    VeldRij(codes, params, "LL_URL", "EDURL", 100);
    pages->addTab(codes, S("Vrije parameters"));

    auto* flags = Named<QWidget>(S("TSVlaggen"), pages);
    auto* vlaggen = new QGridLayout(flags);
    VlaggenRooster(flags, vlaggen);
    pages->addTab(flags, S("Vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(pages, 1);
}

void TVWOCursistVrijveldForm::VernieuwBenamingen()
{
    FVeldCaptions->RefreshCache();
    FVlagCaptions->RefreshCache();
    SetCaptions();
}

void TVWOCursistVrijveldForm::SetCaptions()
{
    // findChildren searches all levels below the form, so the labels on the tab pages are
    // included.
    Vrijveldcaptions::PasLabelNamenToe(*FVeldCaptions, findChildren<QLabel*>());
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
}
