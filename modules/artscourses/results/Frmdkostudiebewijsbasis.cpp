/*
 * Gives derived certificate screens the pieces to build themselves from, and prints the rows they
 * tick. MaakRijen and MaakActies come first, because Werkbalk and Indeling take the data source
 * and actions those two create. Opening or closing the rows calls back into the derived screen
 * through RijenGeopend and UpdateActies. Printing walks the same data set, so the current row of
 * FRijen decides which certificate the report parameters and the form lookup describe. FAttesten
 * is not created here: the derived screen has to set it before AttestFormulier is used.
 */
#include "Frmdkostudiebewijsbasis.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Dkostudiebewijslijst.h"
#include "Dkostudiebewijsregels.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "db/Datasetplaats.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr auto cCodesProvider = "ParmDropDown";

} // namespace

TDKOStudiebewijsBasisForm::TDKOStudiebewijsBasisForm(QWidget* parent) : TQumoDBForm(parent) {}

void TDKOStudiebewijsBasisForm::MaakRijen(const char* provider, const char* idVeld)
{
    FRijen = CreateClientDataSet(S(provider), S("CDSStudiebewijzen"));
    FRijen->SetIDField(S(idVeld));
    FRijen->SetAutoCommit(false);
    FRijen->AfterOpen = [this](TDataSet& dataSet) { RijenGeopend(dataSet); };
    FRijen->AfterClose = [this](TDataSet&) { UpdateActies(); };
    FDSRijen = CreateDataSource(FRijen);
    SetMainDataSource(FDSRijen);
    Screenrights::NoInsertOrDelete(*this);
}

// The type goes in as a parameter, so one provider serves several lists, each with a data set of
// its own.
TQumoClientDataSet* TDKOStudiebewijsBasisForm::CodeLijst(const char* naam, const char* type)
{
    TQumoClientDataSet* ds = Basescreens::NewReadOnlyDataSet(*this, S(cCodesProvider), S(naam));
    ds->ParamByName(S("P_TYPE"))->SetAsString(S(type));
    return ds;
}

TQumoLookupEdit* TDKOStudiebewijsBasisForm::NieuweLookup(const char* naam, TDataSet* lijst, const char* id,
                                                         const char* toon)
{
    return Schermdelen::Keuze(this, naam, lijst, id, toon);
}

void TDKOStudiebewijsBasisForm::MaakActies(std::function<void()> afdrukken, std::function<void()> leegmaken,
                                           std::function<void()> alles, std::function<void()> niets)
{
    FAAfdrukken = Basescreens::NewAction(this, S("&Afdrukken"), S("AAfdrukken"), std::move(afdrukken));
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), std::move(leegmaken));
    FAAlles = Basescreens::NewAction(this, S("A&lles selecteren"), S("AAllesSelecteren"), std::move(alles));
    FANiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), std::move(niets));
}

QToolBar* TDKOStudiebewijsBasisForm::Werkbalk(const char* naam, QAction* hoofd, const char* knop)
{
    // MaakActies must have run, as FALeegmaken goes on the bar here.
    auto* bar = Named<QToolBar>(S(naam), this);
    FBHoofd = Basescreens::ActionButton(bar, hoofd, S(knop));
    bar->addWidget(FBHoofd);
    bar->addAction(FALeegmaken);
    return bar;
}

void TDKOStudiebewijsBasisForm::FilterRooster(QWidget* filter, QGridLayout* rooster, const TFilters& filters,
                                              int kolommen, const std::function<void()>& gewijzigd)
{
    int plaats = 0;
    for (const auto& [caption, lookup] : filters) {
        auto* label = Buddylabel::Label(S(caption), lookup, filter);
        // Each filter takes two grid columns, label and look-up. With kolommen 2 the fourth filter
        // (plaats 3) lands in row 1, columns 2 and 3. kolommen must be at least 1, since it
        // divides.
        rooster->addWidget(label, plaats / kolommen, (plaats % kolommen) * 2);
        rooster->addWidget(lookup, plaats / kolommen, (plaats % kolommen) * 2 + 1);
        ++plaats;
        lookup->OnChange = gewijzigd;
    }
}

void TDKOStudiebewijsBasisForm::Indeling(QToolBar* bar, QWidget* boven)
{
    FGrid = Dkostudiebewijslijst::Indeling(this, bar, boven, FAAlles, FANiets, FDSRijen);
}

void TDKOStudiebewijsBasisForm::AangevinktenAfdrukken(const QString& rapport, const char* vink, bool printerKiezen)
{
    TCursorGuard cursor;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    TPrintOptionsGuard opties(*manager, true);
    bool eerste = true;
    // Cleared before the walk, so a run without ticked rows leaves an empty list.
    FAfgedrukt.clear();
    FAfdrukBezig = true;
    // Locals are destroyed in reverse order, so klaar has to stay declared after plaats. The guard
    // also drops the flag when a print throws.
    const TDataSetPlaats plaats(FRijen);
    // Ends before the row is back, so that its move counts as the user's.
    const auto klaar = qScopeGuard([this] { FAfdrukBezig = false; });
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        // An unticked row prints nothing.
        if (FRijen->FieldByName(S(vink))->AsString() != S("+"))
            continue;
        // Reached by ticked rows only, so skipped rows do not use up the dialog: with rows 2, 4
        // and 5 ticked it is asked for at row 2, and 4 and 5 follow without it.
        if (printerKiezen) {
            manager->Options().ShowPrinterSetup = eerste;
            eerste = false;
        } else {
            manager->Options().ShowPrinterSetup = false;
            manager->Options().PrinterName = manager->GetDefaultPrinterName();
        }
        // Asked for again at each row, because the form can differ with the type in the current
        // row.
        FAfgedrukt << GetReportFileName(rapport);
        Print(rapport);
    }
}

QString TDKOStudiebewijsBasisForm::AttestFormulier(const char* typeVeld, const QString& standaard) const
{
    // A null type is not looked up. A successful Locate moves the current row of FAttesten, from
    // which the form is then read. RapportBestand also gets gevonden, so it can tell an unknown
    // type from one whose form is empty.
    const QVariant type = FRijen->FieldByName(S(typeVeld))->Value();
    const bool gevonden = FAttesten->Active() && !type.isNull() && FAttesten->Locate(S("AT_ID"), type);
    return Dkostudiebewijsregels::RapportBestand(
        gevonden ? FAttesten->FieldByName(S("AT_FORMULIER"))->Value() : QVariant(), gevonden, standaard);
}

void TDKOStudiebewijsBasisForm::StudiebewijsParams(QStringList& params, const char* gtVeld, int instelling,
                                                   int school, qint64 schooljaar) const
{
    // Without a current row the three row keys are left out, while the last three are still
    // passed: institution 12, school 3 and year 7 then give just IS_ID=12, SC_ID=3 and SJ_ID=7.
    if (FRijen->Active() && !FRijen->IsEmpty())
        params << S("GT_ID=%1").arg(FRijen->FieldByName(S(gtVeld))->AsString())
               << S("LL_ID=%1").arg(FRijen->FieldByName(S("LL_ID"))->AsString())
               << S("IU_ID=%1").arg(FRijen->FieldByName(S("IU_ID"))->AsString());
    params << S("IS_ID=%1").arg(instelling) << S("SC_ID=%1").arg(school) << S("SJ_ID=%1").arg(schooljaar);
}

void TDKOStudiebewijsBasisForm::ZetLijstActies(bool open, bool rijen)
{
    // A list that is open but empty can only be cleared: open true and rijen false leave just
    // FALeegmaken enabled.
    FAAfdrukken->setEnabled(rijen);
    FALeegmaken->setEnabled(open);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
}
