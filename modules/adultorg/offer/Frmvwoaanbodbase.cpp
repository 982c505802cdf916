/*
 * Gives the offer screens their shared layout, settings and report lookup, and a way to move rows
 * between two lists. A screen builds its parts, joins them with Naast and hands the result to
 * Schik; one that also calls SetLinkerDeel gets the width of its left part saved and restored. In
 * TVWOSelectieForm both buttons end in Toevoegen or Verwijderen, which check the rights, let the
 * selection manager do the work and then refresh the buttons. Derived screens call
 * BijwerkenKnoppen from their dataset events, so the buttons follow the current rows.
 */
#include "Frmvwoaanbodbase.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

TVWOAanbodForm::TVWOAanbodForm(QWidget* parent) : TQumoDBForm(parent), FRapportMap(S(":/adultorg/offer/reports"))
{
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOStructInstellingForm"));
}

QIcon TVWOAanbodForm::Glyph(int glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(glyph))));
}

QPushButton* TVWOAanbodForm::Knop(QWidget* parent, const char* naam, const char* hint, int glyph,
                                  std::function<void()> klik)
{
    auto* knop = Named<QPushButton>(S(naam), parent);
    knop->setToolTip(S(hint));
    knop->setIcon(Glyph(glyph));
    connect(knop, &QPushButton::clicked, this, Guarded(std::move(klik)));
    return knop;
}

QWidget* TVWOAanbodForm::KnoppenKolom(QWidget* parent, std::initializer_list<QPushButton*> knoppen)
{
    auto* kolom = new QWidget(parent);
    auto* v = new QVBoxLayout(kolom);
    v->addStretch();
    for (QPushButton* knop : knoppen) {
        // MaakKnoppen creates the buttons with the form as parent; from here on the column owns
        // them.
        knop->setParent(kolom);
        v->addWidget(knop);
    }
    v->addStretch();
    return kolom;
}

QSplitter* TVWOAanbodForm::Naast(QWidget* parent, QWidget* links, QWidget* midden, QWidget* rechts)
{
    auto* splitter = new QSplitter(parent);
    splitter->addWidget(links);
    // The buttons and the right list share one part, so the splitter has exactly two sizes: index
    // 0 for the left list, index 1 for the rest. Saving and restoring the width count on that.
    auto* rechtsDeel = new QWidget(splitter);
    auto* h = new QHBoxLayout(rechtsDeel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(midden);
    h->addWidget(rechts, 1);
    splitter->addWidget(rechtsDeel);
    return splitter;
}

void TVWOAanbodForm::Schik(QWidget* inhoud, QLayout* kop)
{
    auto* bar = CreateRecordToolBar(QString());
    // The layout is installed on the form itself, and a widget takes only one, so a screen calls
    // this once.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    if (kop)
        layout->addLayout(kop);
    layout->addWidget(inhoud, 1);
}

TDataSource* TVWOAanbodForm::Bron(TDataSource* master, const char* veld, const char* fout) const
{
    TDataSource* bron = FindDataSourceWithField(master, S(veld));
    if (!bron)
        Qumoutils::RaiseClientError(S(fout));
    return bron;
}

int TVWOAanbodForm::Huidig(const TDataSource* bron, const char* veld)
{
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S(veld))->AsInteger() : -1;
}

bool TVWOAanbodForm::IsEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is left out of the mask on purpose of the test: Enter on the numeric
    // keypad carries it and still counts.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

QString TVWOAanbodForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Without a print manager the plain file name is returned and the shipped folder is not
    // searched.
    return manager ? manager->ReportFileOrShipped(fileName, FRapportMap) : fileName;
}

void TVWOAanbodForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    if (FSplitter && !FSplitter->sizes().isEmpty())
        ini.WriteInteger(section + S(".Layout"), S("Left"), FSplitter->sizes().at(0));
}

void TVWOAanbodForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    if (!FSplitter || FSplitter->count() < 2)
        return;
    QList<int> maten = FSplitter->sizes();
    const int totaal = maten.at(0) + maten.at(1);
    const int links = ini.ReadInteger(section + S(".Layout"), S("Left"), maten.at(0));
    if (links <= 0)
        return;
    // The total stays the same: with parts of 300 and 700, a stored 400 gives 400 and 600. A
    // stored width beyond the total leaves the right part 1, not a negative size.
    maten[0] = links;
    maten[1] = qMax(totaal - links, 1);
    FSplitter->setSizes(maten);
}

// --- a screen of two lists

TVWOSelectieForm::TVWOSelectieForm(QWidget* parent)
    : TVWOAanbodForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
}

// Defined here because the header only declares TRecSelectionManager, and the unique_ptr needs the
// full type to delete it.
TVWOSelectieForm::~TVWOSelectieForm() = default;

QWidget* TVWOSelectieForm::MaakKnoppen(const char* toevoegHint, const char* verwijderHint)
{
    FToevoegen = Knop(this, "BToevoegen", toevoegHint, 11, [this] { Toevoegen(); });
    FVerwijderen = Knop(this, "BVerwijderen", verwijderHint, 12, [this] { Verwijderen(); });
    return KnoppenKolom(this, {FToevoegen, FVerwijderen});
}

void TVWOSelectieForm::Toevoegen()
{
    // The rights are checked here and not only through the button state, because a double click in
    // a grid also comes this way.
    if (!CanInsert())
        return;
    Selectie().SelectCurrent();
    BijwerkenKnoppen();
}

void TVWOSelectieForm::Verwijderen()
{
    if (!CanDelete() || !MagVerwijderen())
        return;
    Selectie().UnSelectCurrent();
    BijwerkenKnoppen();
}

void TVWOSelectieForm::BijwerkenKnoppen()
{
    // Dataset events can arrive before MaakKnoppen has run. It creates both buttons together, so
    // testing one is enough.
    if (!FToevoegen)
        return;
    FToevoegen->setEnabled(Selectie().GetAllowSelectCurrent());
    FVerwijderen->setEnabled(Selectie().GetAllowUnSelectCurrent() && MagVerwijderen());
}
