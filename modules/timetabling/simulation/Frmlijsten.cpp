/*
 * Keeps five lists, one per tab page, each a grid on an in-memory dataset that init fills with
 * copied rows. One search edit serves all pages: a change of text, mode or page ends in Zoek,
 * which locates a row or sets a filter on the current page. Tab index, position in FLijsten and
 * TPagina value are the same number, and the page look-ups rely on that. Mouse presses in the
 * grids are watched to remember the modifier keys held at that moment.
 */
#include "Frmlijsten.h"

#include "db/Appserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cBreedte = 490;
constexpr int cHoogte = 480;
// Filter mode acts from this many characters on.
constexpr int cMinFilterLengte = 3;

// The rows of source as they are (an empty list when it is not open), for
// a dataset of the window's own; the staff list shows first name and name.
TDataPacket Kopie(TDataSet* source, bool metPersoneelsOmschrijving)
{
    TDataPacket packet;
    if (source && source->Active())
        packet = source->ToPacket();
    // A source that is null or closed yields a packet without fields, which init takes as a sign
    // to leave the list closed.
    if (!metPersoneelsOmschrijving || packet.Fields.isEmpty())
        return packet;
    int kolom = packet.FieldIndex(S("PS_DESCRIPTION"));
    // When the source lacks the description column it is added at the end, and each row gets an
    // empty cell so that rows and fields keep the same length. With 6 fields the new column has
    // index 6.
    if (kolom < 0) {
        TPacketField field;
        field.Name = S("PS_DESCRIPTION");
        field.DataType = TFieldType::ftString;
        field.Size = 100;
        packet.Fields << field;
        kolom = int(packet.Fields.size()) - 1;
        for (QVariantList& row : packet.Rows)
            row << QVariant();
    }
    const int voornaam = packet.FieldIndex(S("PS_VOORNAAM"));
    const int naam = packet.FieldIndex(S("PS_NAAM"));
    for (QVariantList& row : packet.Rows) {
        const QString tekst = (voornaam >= 0 ? row.at(voornaam).toString() : QString()) + QLatin1Char(' ') +
                              (naam >= 0 ? row.at(naam).toString() : QString());
        // The result replaces any description the source already had. The cut matches the size of
        // 100 given to the added field.
        row[kolom] = tekst.left(100);
    }
    return packet;
}

// A text as a quoted literal of a filter expression.
QString Literal(const QString& text)
{
    // Doubles each quote, so that d'Or becomes 'd''Or'. An undoubled quote would end the literal
    // early and break the filter expression.
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), S("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

TLijstenForm::TLijstenForm(QWidget* parent) : TQumoForm(parent)
{
    setObjectName(S("LijstenForm"));
    setWindowTitle(S("Lijsten"));
    // Closing destroys the window, so a caller that keeps a pointer to it must not use that
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(cBreedte);
    auto* layout = new QVBoxLayout(this);

    auto* zoekRij = new QHBoxLayout;
    FZoekLabel = Named<QLabel>(S("LZoek"), this);
    FZoekTekst = Named<QLineEdit>(S("EZoek"), this);
    FZoekLabel->setBuddy(FZoekTekst);
    FModusKnop = Named<QToolButton>(S("BZoekModus"), this);
    FModusKnop->setCheckable(true);
    zoekRij->addWidget(FZoekLabel);
    zoekRij->addWidget(FZoekTekst, 1);
    zoekRij->addWidget(FModusKnop);
    layout->addLayout(zoekRij);

    FPaginas = Named<QTabWidget>(S("PCLijsten"), this);
    layout->addWidget(FPaginas, 1);

    // The reference points into FLijsten, and adding another list can move its elements. It is
    // therefore used up before the next MaakLijst call.
    TLijst& personeel = MaakLijst(pgPersoneel, S("Personeelsleden"), S("&Personeelslid"), S("PS_CODE"),
                                  S("PS_DESCRIPTION"), CDSPS);
    auto* toevoegen = Named<QGroupBox>(S("RGToevoegenAls"), S("Toevoegen als"), personeel.Pagina);
    auto* keuzes = new QHBoxLayout(toevoegen);
    FRBPersoneelslid = Named<QRadioButton>(S("RBPersoneelslid"), S("Personeelslid"), toevoegen);
    FRBPersoneelslid->setChecked(true);
    FRBTitularis = Named<QRadioButton>(S("RBTitularis"), S("Titularis"), toevoegen);
    keuzes->addWidget(FRBPersoneelslid);
    keuzes->addWidget(FRBTitularis);
    personeel.Pagina->layout()->addWidget(toevoegen);
    MaakLijst(pgVakken, S("Vakken"), S("Va&k"), S("IV_CODE"), S("IV_NAAMGEBRUIKER"), CDSVK);
    MaakLijst(pgAdmGroepen, S("Adm. groepen"), S("Adm. &groep"), S("AG_CODE"), S("AG_OMSCHRIJVING"), CDSAG);
    MaakLijst(pgEenheden, S("Eenheden"), S("Ee&nheid"), S("EE_CODE"), S("EE_NAAMGEBRUIKER"), CDSEE);
    // Locations are listed, not searched.
    MaakLijst(pgVestigingsplaatsen, S("Vestigingsplaatsen"), S("&Vestigingsplaatsen"), QString(), QString(), CDSVP);

    // Connected after the pages exist: adding the first tab already emits currentChanged, at a
    // moment when FLijsten is still empty and PaginaGewijzigd would have no list to read.
    QObject::connect(FPaginas, &QTabWidget::currentChanged, this, [this] { PaginaGewijzigd(); });
    QObject::connect(FZoekTekst, &QLineEdit::textChanged, this, [this] { Zoek(); });
    QObject::connect(FModusKnop, &QToolButton::clicked, this,
                     [this](bool filteren) { RunUserAction([&] { SetZoekModus(filteren ? zmFilteren : zmZoeken); }); });
    SetZoekModus(zmZoeken);
    PaginaGewijzigd();
}

TLijstenForm::TLijst& TLijstenForm::MaakLijst(TPagina pagina, const QString& titel, const QString& label,
                                            const QString& codeVeld, const QString& omschrijvingVeld,
                                            TQumoClientDataSet*& data)
{
    // Calls must follow the order of TPagina, since the list is appended and later found by its
    // page number. For pgAdmGroepen, with value 2, two lists must already be present.
    Q_ASSERT(FLijsten.size() == pagina);
    TLijst lijst;
    // Rows of the window's own: no provider behind them.
    data = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    lijst.Data = data;
    lijst.Bron = CreateDataSource(data);
    lijst.Pagina = Named<QWidget>(S("TS") + QString::number(int(pagina)), FPaginas);
    auto* layout = new QVBoxLayout(lijst.Pagina);
    lijst.Grid = Named<TQumoDBgrid>(S("G") + QString::number(int(pagina)), lijst.Pagina);
    lijst.Grid->SetDataSource(lijst.Bron);
    // Mouse events of a scrolling view arrive at its viewport, so a filter on the grid itself
    // would not see the presses.
    lijst.Grid->viewport()->installEventFilter(this);
    layout->addWidget(lijst.Grid);
    lijst.Label = label;
    lijst.CodeVeld = codeVeld;
    lijst.OmschrijvingVeld = omschrijvingVeld;
    FPaginas->addTab(lijst.Pagina, titel);
    FLijsten << lijst;
    return FLijsten.last();
}

void TLijstenForm::init(TDataSet* PS, TDataSet* VK, TDataSet* AG, TDataSet* EE, TDataSet* VP, bool CVO)
{
    // Closes the old list first, so a second init leaves no earlier rows behind. A packet without
    // fields keeps the list closed, and Zoek skips closed lists.
    const auto vul = [](TQumoClientDataSet* eigen, const TDataPacket& packet) {
        eigen->Close();
        if (packet.Fields.isEmpty())
            return;
        eigen->LoadFromPacket(packet);
    };
    vul(CDSPS, Kopie(PS, true));
    vul(CDSVK, Kopie(VK, false));
    vul(CDSVP, Kopie(VP, false));
    vul(CDSAG, CVO ? Kopie(AG, false) : TDataPacket());
    vul(CDSEE, CVO ? Kopie(EE, false) : TDataPacket());
    // Hiding a tab keeps its index, so the locations stay at 4 and page numbers remain valid with
    // or without CVO.
    FPaginas->setTabVisible(pgAdmGroepen, CVO);
    FPaginas->setTabVisible(pgEenheden, CVO);
    FPaginas->setCurrentIndex(pgPersoneel);
    FZoekTekst->clear();
    SetZoekModus(zmZoeken);
    PaginaGewijzigd();
}

bool TLijstenForm::PersAsTitularis() const
{
    return FRBTitularis->isChecked();
}

// Brings the button's state and text in line with the mode, also when the mode is set from code,
// and then applies the text already typed in the new mode.
void TLijstenForm::SetZoekModus(TZoekModus modus)
{
    FModus = modus;
    {
        const QSignalBlocker blocker(FModusKnop);
        FModusKnop->setChecked(modus == zmFilteren);
    }
    FModusKnop->setText(modus == zmFilteren ? S("Filteren") : S("Zoeken"));
    FModusKnop->setToolTip(modus == zmFilteren ? S("Filteren") : S("Zoeken"));
    Zoek();
}

TQumoClientDataSet* TLijstenForm::Data(TPagina pagina) const
{
    return FLijsten.at(pagina).Data;
}

TQumoDBgrid* TLijstenForm::Grid(TPagina pagina) const
{
    return FLijsten.at(pagina).Grid;
}

TLijstenForm::TPagina TLijstenForm::HuidigePagina() const
{
    // A tab widget without a current page reports -1; the bounds turn that into the first page,
    // and with five lists the result lies between 0 and 4.
    return TPagina(qBound(0, FPaginas->currentIndex(), int(FLijsten.size()) - 1));
}

void TLijstenForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the size the user chose, while a show from the program starts
    // at the standard size.
    if (!event->spontaneous())
        resize(cBreedte, cHoogte);
    TQumoForm::showEvent(event);
}

bool TLijstenForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const TLijst& lijst : std::as_const(FLijsten)) {
            if (watched == lijst.Grid->viewport()) {
                // Merely notes the keys; the event travels on to the base class, so the grid can
                // still select a row or begin a drag.
                FShiftState = static_cast<QMouseEvent*>(event)->modifiers();
                break;
            }
        }
    }
    return TQumoForm::eventFilter(watched, event);
}

void TLijstenForm::PaginaGewijzigd()
{
    // The label is the buddy of the search edit, so its shortcut changes with the page as well.
    // The typed text stays and is applied to the new page.
    FZoekLabel->setText(FLijsten.at(HuidigePagina()).Label);
    Zoek();
}

void TLijstenForm::Zoek()
{
    const TLijst& lijst = FLijsten.at(HuidigePagina());
    // Locations have no code field and are left alone, as is a list that init kept closed.
    if (lijst.CodeVeld.isEmpty() || !lijst.Data->Active())
        return;
    const QString tekst = FZoekTekst->text();
    TQumoDlg::RunUserAction([&] {
        if (FModus == zmZoeken) {
            if (tekst.isEmpty())
                return;
            // Takes off a filter left from filter mode, so that the search covers all rows of the
            // list.
            lijst.Data->SetFiltered(false);
            // The first sort field when the list is sorted, else the description.
            QString veld = lijst.Data->IndexFieldNames().section(QLatin1Char(';'), 0, 0).section(QLatin1Char(' '), 0, 0);
            // The sort text is cut at the first semicolon and then at the first blank: "PS_NAAM
            // DESC;PS_CODE" gives PS_NAAM.
            if (veld.isEmpty())
                veld = lijst.OmschrijvingVeld;
            lijst.Data->Locate(veld, tekst, loCaseInsensitive | loPartialKey);
        } else if (tekst.size() >= cMinFilterLengte) {
            // Typing jan on the staff page gives (PS_CODE LIKE '%jan%') OR (PS_DESCRIPTION LIKE
            // '%jan%'), so the text may stand anywhere in either column.
            const QString patroon = Literal(QLatin1Char('%') + tekst + QLatin1Char('%'));
            lijst.Data->SetFilter(QLatin1Char('(') + lijst.CodeVeld + S(" LIKE ") + patroon + S(") OR (") +
                                  lijst.OmschrijvingVeld + S(" LIKE ") + patroon + QLatin1Char(')'));
            lijst.Data->SetFiltered(true);
        }
    });
}
