/*
 * Puts together the two tab pages from controls the base form makes and sets the configurable
 * captions on them. Labels get their caption by object name and flags by number, so the names
 * given in the constructor are part of the contract with the caption tables. Both ways of setting
 * captions, at display and by the refresh button, end in the same two methods, which close their
 * caption data set when done.
 */
#include "Frmcursistvrijveld.h"

#include "Cursrapporten.h"
#include "Vrijveldcaptions.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TCursistVrijveldForm::TCursistVrijveldForm(QWidget* parent)
    : TCursistVrijveldBasisForm(parent, "Curs Cursist Vrije Velden", "TBrowseCursistenOoitInSchoolForm",
                                "OSPCursistenFiche.arf")
{
    auto* pages = Named<QTabWidget>(S("PCVrijVelden"), this);
    pages->addTab(VrijeVeldenPagina(pages, "LEVRIJVELD%1", true), S("Vrije velden"));

    auto* codes = Named<QWidget>(S("TSVrijeParameters"), pages);
    auto* params = new QFormLayout(codes);
    // For i = 3 the row gets the labels LPEVRIJPARM3 and LA_LLVP3; the texts given here stand
    // until a caption is applied.
    for (int i = 1; i <= 5; ++i) {
        auto* rij = new QWidget(codes);
        auto* rijLayout = new QHBoxLayout(rij);
        rijLayout->setContentsMargins(0, 0, 0, 0);
        auto* combo = VrijeParameter(rij, i);
        // The code table the choices come from.
        auto* tabel = Named<QLabel>(S("LA_LLVP%1").arg(i), S("LLVP%1").arg(i), rij);
        rijLayout->addWidget(combo, 1);
        rijLayout->addWidget(tabel);
        auto* label = Named<QLabel>(S("LPEVRIJPARM%1").arg(i), S("Vrije parameter %1").arg(i), codes);
        params->addRow(label, rij);
    }
    VeldRij(codes, params, "LL_NUMMERPLAAT", "EDNummerplaat", 10);
    VeldRij(codes, params, "LL_URL", "EDURL", 100);
    auto* vlaggen = new QGridLayout;
    VlaggenRooster(codes, vlaggen);
    params->addRow(vlaggen);
    params->addRow(VernieuwKnop(codes));
    pages->addTab(codes, S("Vrije Parameters/Vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBVrijvelden")));
    layout->addWidget(pages, 1);
}

void TCursistVrijveldForm::PasVeldCaptionsToe()
{
    // The search goes through nested widgets too, so the labels inside the parameter rows are
    // found as well.
    Vrijveldcaptions::PasLabelNamenToe(*FVeldCaptions, findChildren<QLabel*>());
    FVeldCaptions->Close();
}

void TCursistVrijveldForm::PasVlagCaptionsToe()
{
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
    FVlagCaptions->Close();
}

void TCursistVrijveldForm::SetCaptions()
{
    PasVeldCaptionsToe();
    PasVlagCaptionsToe();
}

void TCursistVrijveldForm::VernieuwBenamingen()
{
    // Each cache is renewed before its captions are applied, otherwise the old names would come
    // back.
    FVlagCaptions->RefreshCache();
    PasVlagCaptionsToe();
    FVeldCaptions->RefreshCache();
    PasVeldCaptionsToe();
}

QString TCursistVrijveldForm::GetReportFileName(const QString& reportName)
{
    // The base form settles the name first; its result is then turned into the report file.
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}
