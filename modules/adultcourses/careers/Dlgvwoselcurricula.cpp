/*
 * Turns a curriculum definition into a comma-separated text of ids, chosen by class, school year,
 * date or ticks in a list. The caller fills the definition and sets the class, date and choice
 * first; showing the dialog then copies the descriptions into the tick list. Ok reads the checked
 * radio button, tests each curriculum against it and leaves the result in FLijst. List row i
 * stands for curriculum i, so the definition must keep its order while the dialog is open.
 */
#include "Dlgvwoselcurricula.h"

#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// An invalid date gives an empty text, so a caption built with it just ends there.
QString KorteDatum(const QDate& datum)
{
    return datum.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(datum)) : QString();
}

} // namespace

TVWOSelectCurriculaForm::TVWOSelectCurriculaForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOSelectCurriculaForm"));
    setWindowTitle(S("Selecteer curricula die afgedrukt moeten worden"));
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"Alle curricula van de klas ", "Alle curricula van schooljaar ",
                              "Alle curricula die gevolgd worden op ", "Kiezen uit een lijst"};
    const char* namen[] = {"RBKlas", "RBSchooljaar", "RBDatum", "RBLijst"};
    // The position in FKeuzes is the Keuze constant, from KeuzeKlas (0) to KeuzeLijst (3). Both
    // arrays must keep that order, or a caption would stand for another choice in Ok. The buttons
    // share one parent, which makes them exclude each other.
    for (int i = 0; i < 4; ++i) {
        auto* knop = Named<QRadioButton>(S(namen[i]), S(captions[i]), this);
        FKeuzes << knop;
        layout->addWidget(knop);
    }
    FLijstPanel = Named<QWidget>(S("PLijst"), this);
    auto* lijstLayout = new QVBoxLayout(FLijstPanel);
    lijstLayout->setContentsMargins(0, 0, 0, 0);
    FLijstWidget = Named<QListWidget>(S("CLBCurricula"), FLijstPanel);
    lijstLayout->addWidget(FLijstWidget, 1);
    auto* knoppen = new QHBoxLayout;
    auto* alles = Named<QPushButton>(S("BSelecteerAlles"), S("Selecteer &alles"), FLijstPanel);
    auto* niets = Named<QPushButton>(S("BSelecteerNiets"), S("Selecteer &niets"), FLijstPanel);
    // Captures this and no local variable, and both slots hold their own copy, so it still works
    // after the constructor returns.
    const auto zet = [this](Qt::CheckState state) {
        for (int i = 0; i < FLijstWidget->count(); ++i)
            FLijstWidget->item(i)->setCheckState(state);
    };
    connect(alles, &QPushButton::clicked, this, TQumoDlg::Guarded([zet] { zet(Qt::Checked); }));
    connect(niets, &QPushButton::clicked, this, TQumoDlg::Guarded([zet] { zet(Qt::Unchecked); }));
    knoppen->addWidget(alles);
    knoppen->addWidget(niets);
    knoppen->addStretch(1);
    lijstLayout->addLayout(knoppen);
    // Ok uses isHidden() to see whether the list was offered yet, so the panel must start hidden.
    FLijstPanel->hide();
    layout->addWidget(FLijstPanel, 1);
    AddOkButton(S("&Ok"), S("BOK"), [this] { Ok(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    SetKeuze(KeuzeLijst);
}

// Keeps the date for the tests in Ok and updates two captions; a jaar of 2023 reads "2023-2024".
void TVWOSelectCurriculaForm::SetDatum(const QDate& datum)
{
    FDatum = datum;
    const int jaar = Dbchecks::GetSchooljaarFrom(datum);
    FKeuzes[KeuzeSchooljaar]->setText(S("Alle curricula van schooljaar %1-%2").arg(jaar).arg(jaar + 1));
    FKeuzes[KeuzeDatum]->setText(S("Alle curricula die gevolgd worden op %1").arg(KorteDatum(datum)));
}

// This changes the caption; the selection compares FKlasID, so SetKlasID must be called as well.
void TVWOSelectCurriculaForm::SetKlas(const QString& naam)
{
    FKlas = naam;
    FKeuzes[KeuzeKlas]->setText(S("Alle curricula van klas ") + naam);
}

// A value outside 0 to 3 is ignored and the earlier choice stands.
void TVWOSelectCurriculaForm::SetKeuze(int keuze)
{
    if (keuze >= 0 && keuze < FKeuzes.size())
        FKeuzes[keuze]->setChecked(true);
}

int TVWOSelectCurriculaForm::Keuze() const
{
    for (int i = 0; i < FKeuzes.size(); ++i)
        if (FKeuzes[i]->isChecked())
            return i;
    return KeuzeLijst;
}

// Refills the list when shown, so earlier ticks are lost.
void TVWOSelectCurriculaForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    VulLijst();
}

void TVWOSelectCurriculaForm::VulLijst()
{
    FLijstWidget->clear();
    for (int i = 0; i < FCurricula.Count(); ++i) {
        auto* item = new QListWidgetItem(FCurricula.GetCurriculum(i).fOmschrijving, FLijstWidget);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws no tick box for an item without a check state, even when it is checkable.
        item->setCheckState(Qt::Unchecked);
    }
    FGevuld = true;
}

void TVWOSelectCurriculaForm::Ok()
{
    const int keuze = Keuze();
    if (keuze == KeuzeLijst && FLijstPanel->isHidden()) {
        // The first press shows the list to choose from.
        if (!FGevuld)
            VulLijst();
        FLijstPanel->show();
        return;
    }
    const QDate start = Dbchecks::GetSchooljaarStartFrom(FDatum);
    const QDate einde = Dbchecks::GetSchooljaarEndExtFrom(FDatum);
    QStringList ids;
    for (int i = 0; i < FCurricula.Count(); ++i) {
        const TCurriculumItem& item = FCurricula.GetCurriculum(i);
        bool mee = false;
        switch (keuze) {
        case KeuzeKlas:
            mee = item.fKlasID == FKlasID;
            break;
        case KeuzeSchooljaar:
            // Overlap test, both ends included: for 1-9-2023 to 31-8-2024, a line from 1-6-2024 to
            // 31-12-2024 counts and one that ended on 30-6-2023 does not.
            mee = item.fVan <= einde && item.fTot >= start;
            break;
        case KeuzeDatum:
            mee = item.fVan <= FDatum && FDatum <= item.fTot;
            break;
        default:
            // The count check guards against curricula added after the list was filled: they have
            // no row.
            mee = i < FLijstWidget->count() && FLijstWidget->item(i)->checkState() == Qt::Checked;
            break;
        }
        if (mee)
            ids << QString::number(item.fID);
    }
    FLijst = ids.join(u',');
    accept();
}
