#include "Dlgselcurricula.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Datetime.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

TSelectCurriculaForm::TSelectCurriculaForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("SelectCurriculaForm"));
    setWindowTitle(S("Selecteer curricula die afgedrukt moeten worden"));
    auto* layout = new QVBoxLayout(this);
    FPaginas = new QStackedWidget(this);
    auto* keuzes = new QWidget(FPaginas);
    auto* keuzeLayout = new QVBoxLayout(keuzes);
    const auto knop = [keuzes, keuzeLayout](const char* naam) {
        auto* radio = Named<QRadioButton>(S(naam), keuzes);
        keuzeLayout->addWidget(radio);
        return radio;
    };
    FKlasKnop = knop("RBKlas");
    FJaarKnop = knop("RBJaar");
    FDatumKnop = knop("RBDatum");
    FLijstKnop = knop("RBLijst");
    FLijstKnop->setText(S("Kiezen uit een lijst"));
    FLijstKnop->setChecked(true);
    keuzeLayout->addStretch();
    FPaginas->addWidget(keuzes);
    auto* lijstPagina = new QWidget(FPaginas);
    auto* lijstLayout = new QVBoxLayout(lijstPagina);
    FLijst = Named<QListWidget>(S("CLBCurricula"), lijstPagina);
    lijstLayout->addWidget(FLijst, 1);
    auto* knoppen = new QHBoxLayout;
    auto* alles = Named<QPushButton>(S("BAlles"), S("Selecteer &alles"), lijstPagina);
    auto* niets = Named<QPushButton>(S("BNiets"), S("Selecteer &niets"), lijstPagina);
    const auto zet = [this](Qt::CheckState staat) {
        for (int i = 0; i < FLijst->count(); ++i)
            FLijst->item(i)->setCheckState(staat);
    };
    connect(alles, &QPushButton::clicked, this, TQumoDlg::Guarded([zet] { zet(Qt::Checked); }));
    connect(niets, &QPushButton::clicked, this, TQumoDlg::Guarded([zet] { zet(Qt::Unchecked); }));
    knoppen->addWidget(alles);
    knoppen->addWidget(niets);
    knoppen->addStretch();
    lijstLayout->addLayout(knoppen);
    FPaginas->addWidget(lijstPagina);
    layout->addWidget(FPaginas, 1);
    AddOkButton(S("&Ok"), S("BOK"), [this] { Ok(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetKlas(QString());
    SetDatum(QDate());
}

TCurriculaKeuze TSelectCurriculaForm::Keuze() const
{
    if (FKlasKnop->isChecked())
        return TCurriculaKeuze::ckKlas;
    if (FJaarKnop->isChecked())
        return TCurriculaKeuze::ckJaar;
    if (FDatumKnop->isChecked())
        return TCurriculaKeuze::ckDatum;
    return TCurriculaKeuze::ckLijst;
}

void TSelectCurriculaForm::SetKeuze(TCurriculaKeuze keuze)
{
    if (QRadioButton* radio = Keuzeknop(keuze))
        radio->setChecked(true);
}

QRadioButton* TSelectCurriculaForm::Keuzeknop(TCurriculaKeuze keuze) const
{
    switch (keuze) {
    case TCurriculaKeuze::ckKlas: return FKlasKnop;
    case TCurriculaKeuze::ckJaar: return FJaarKnop;
    case TCurriculaKeuze::ckDatum: return FDatumKnop;
    case TCurriculaKeuze::ckLijst: return FLijstKnop;
    }
    return nullptr;
}

namespace {

// 1 September of the school year the date falls in.
QDate StartSchooljaar(const QDate& datum)
{
    const int jaar = datum.month() >= 9 ? datum.year() : datum.year() - 1;
    return QDate(jaar, 9, 1);
}

} // namespace

void TSelectCurriculaForm::SetDatum(const QDate& datum)
{
    FDatum = datum;
    const QDate start = StartSchooljaar(datum.isValid() ? datum : QDate::currentDate());
    FJaarKnop->setText(S("Alle curricula van schooljaar %1-%2").arg(start.year()).arg(start.year() + 1));
    FDatumKnop->setText(S("Alle curricula die gevolgd worden op %1")
                            .arg(Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(datum))));
}

void TSelectCurriculaForm::SetKlas(const QString& klas)
{
    FKlas = klas;
    FKlasKnop->setText(S("Alle curricula van klas ") + klas);
}

void TSelectCurriculaForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    if (!event->spontaneous())
        FPaginas->setCurrentIndex(0);
}

void TSelectCurriculaForm::VulLijst()
{
    FLijst->clear();
    for (int i = 0; i < FCurriculaDef.Count(); ++i) {
        auto* item = new QListWidgetItem(FCurriculaDef.GetCurriculum(i).fOmschrijving, FLijst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TSelectCurriculaForm::Ok()
{
    QStringList ids;
    const TCurriculaKeuze keuze = Keuze();
    if (keuze == TCurriculaKeuze::ckLijst && FPaginas->currentIndex() == 0) {
        VulLijst();
        FPaginas->setCurrentIndex(1);
        return;
    }
    const QDate start = StartSchooljaar(FDatum);
    const QDate einde = start.addYears(1).addDays(-1);
    for (int i = 0; i < FCurriculaDef.Count(); ++i) {
        const TCurriculumItem& item = FCurriculaDef.GetCurriculum(i);
        bool neem = false;
        switch (keuze) {
        case TCurriculaKeuze::ckKlas: neem = item.fKlasID == FKlasID; break;
        case TCurriculaKeuze::ckJaar: neem = item.fTot >= start && item.fVan <= einde; break;
        case TCurriculaKeuze::ckDatum: neem = item.fVan <= FDatum && FDatum <= item.fTot; break;
        case TCurriculaKeuze::ckLijst:
            neem = i < FLijst->count() && FLijst->item(i)->checkState() == Qt::Checked;
            break;
        }
        if (neem)
            ids << QString::number(item.fID);
    }
    FCurricula = ids.join(QLatin1Char(','));
    accept();
}
