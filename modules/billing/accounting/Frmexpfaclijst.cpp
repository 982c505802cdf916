#include "accounting/Frmexpfaclijst.h"
#include "accounting/Expvelden.h"
#include "criteria/Velden.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

constexpr auto cNietsGevinkt = "Gelieve een of meerdere facturen te selecteren.";
constexpr auto cStandaard7 = "700000";

using Veldtekst::Veld;

} // namespace

TExpFacLijstForm::TExpFacLijstForm(QWidget* parent)
    : TExpFacForm(parent)
{
    for (QWidget* rij : std::initializer_list<QWidget*>{RGIdenCode, EDagboek, RGTegenboeking, EStandaard, EKlanten,
                                                        EAnalytisch})
        ToonRij(rij, false);

    CDSFactuurLijst->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSFactuurLijst->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    const auto lijstOpen = CDSFactuurLijst->AfterOpen;
    CDSFactuurLijst->AfterOpen = [lijstOpen](TDataSet& ds) {
        if (lijstOpen)
            lijstOpen(ds);
        // The tick shows as the grid's check column.
        ds.HideFields({"RECORDSELECTED"});
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("RECORDSELECTED"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    };
    QumoDBgridFacturen = new TQumoDBgrid(this);
    QumoDBgridFacturen->setObjectName(S("QumoDBgridFacturen"));
    QumoDBgridFacturen->SetDataSource(CreateDataSource(CDSFactuurLijst));
    QumoDBgridFacturen->SetCheckField(S("RECORDSELECTED"));
    // The list takes the focus when the mouse enters it.
    QumoDBgridFacturen->installEventFilter(this);
    QumoDBgridFacturen->SetColumnOrder(
        {S("J_TEXT7"), S("J_TEXT2"), S("J_INTEGER3"), S("J_INTEGER2"), S("J_INTEGER1"), S("J_CURRENCY2")});

    Ophalen = new QAction(S("Ophalen"), this);
    Ophalen->setObjectName(S("Ophalen"));
    Leegmaken = new QAction(S("Leegmaken"), this);
    Leegmaken->setObjectName(S("Leegmaken"));
    AllesSelecteren = new QAction(S("Alles selecteren"), this);
    AllesSelecteren->setObjectName(S("AllesSelecteren"));
    connect(Ophalen, &QAction::triggered, this, Guarded([this] { OphalenExecute(); }));
    connect(Leegmaken, &QAction::triggered, this, Guarded([this] { LeegmakenExecute(); }));
    connect(AllesSelecteren, &QAction::triggered, this, Guarded([this] { SelecteerAlles(true); }));
    BOphalen = Velden::Knop(this, "BOphalen", "Ophalen");
    BLeegmaken = Velden::Knop(this, "BLeegmaken", "Leegmaken");
    BAlles = Velden::Knop(this, "BAlles", "Alles selecteren");
    BNiets = Velden::Knop(this, "BNiets", "Niets selecteren");
    connect(BOphalen, &QPushButton::clicked, Ophalen, &QAction::trigger);
    connect(BLeegmaken, &QPushButton::clicked, Leegmaken, &QAction::trigger);
    connect(BAlles, &QPushButton::clicked, AllesSelecteren, &QAction::trigger);
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* knop : {BOphalen, BLeegmaken, BAlles, BNiets})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        // The list and its buttons above the export button.
        const int plaats = layout->indexOf(BExport);
        layout->insertLayout(plaats, knoppen);
        layout->insertWidget(plaats, QumoDBgridFacturen, 10);
    }

    // The base's handling of another book first; the lists stay.
    SEDetailboek->OnChange = [this] {
        SEDetailboekChange();
        BoekGekozen();
    };
    const auto rekening = SERekening->OnChange;
    SERekening->OnChange = [this, rekening] {
        if (rekening)
            rekening();
        ResetFactuurlijsten();
    };
    connect(ESchooljaar, &QLineEdit::textChanged, this, Guarded([this] { ResetFactuurlijsten(); }));
    ArrangeButtons(false);
}

bool TExpFacLijstForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QumoDBgridFacturen && event->type() == QEvent::Enter)
        QumoDBgridFacturen->setFocus();
    return TExpFacForm::eventFilter(watched, event);
}

QString TExpFacLijstForm::Getal(Currency value, int decimals)
{
    const qint64 raw = value.Raw();
    const qint64 deler = decimals >= 4 ? 1 : 100;
    const qint64 absoluut = raw < 0 ? -raw : raw;
    const qint64 eenheden = (absoluut + deler / 2) / deler;
    const qint64 schaal = decimals >= 4 ? 10000 : 100;
    return S("%1%2.%3")
        .arg(raw < 0 && eenheden != 0 ? S("-") : QString())
        .arg(eenheden / schaal)
        .arg(eenheden % schaal, decimals >= 4 ? 4 : 2, 10, QLatin1Char('0'));
}

Currency TExpFacLijstForm::Product(Currency a, Currency b)
{
    return a * b;
}

QString TExpFacLijstForm::Cijfers(const QString& text)
{
    QString cijfers;
    for (const QChar c : text.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cijfers += c;
    return cijfers;
}

QString TExpFacLijstForm::MaybeAddChar(const QString& text, QChar c)
{
    return text.isEmpty() || text.endsWith(c) ? text : text + c;
}

QString TExpFacLijstForm::GetIdentificatie() const
{
    return S("BKO_") + SEDetailboek->Text() + QDate::currentDate().toString(S("yyyy-MM-dd"));
}

bool TExpFacLijstForm::CheckBestandsNaam(const QString& fileName)
{
    return !QFileInfo::exists(fileName) ||
           Qumodlg::MessageDlg(Sysutils::Format(S("Het bestand %s bestaat reeds. Overschrijven ?"), {fileName}),
                               mtWarning, mbYesNo) == mrYes;
}

void TExpFacLijstForm::AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text)
{
    xml.writeTextElement(tag, text);
}

void TExpFacLijstForm::BoekGekozen()
{
    const qint64 id = SEDetailboek->GetLookupID();
    if (id == -1 || !CDSDetailboeken->Active() || !CDSDetailboeken->LocateID(id, S("DB_ID")))
        return;
    gDetailboekId = id;
    gTypeDetailboek = Veld(*CDSDetailboeken, "TYPEDETAILBOEK").trimmed();
    gCreditor = Veld(*CDSDetailboeken, "DB_CREDITOR").trimmed();
    gTeken = gTypeDetailboek == QLatin1String("6") ? -1 : 1;
}

void TExpFacLijstForm::ArrangeButtons(bool loaded)
{
    Ophalen->setEnabled(!loaded);
    BOphalen->setEnabled(!loaded);
    for (QAction* a : {Leegmaken, AllesSelecteren, Export})
        a->setEnabled(loaded);
    for (QPushButton* b : {BLeegmaken, BAlles, BNiets, BExport})
        b->setEnabled(loaded);
}

void TExpFacLijstForm::ResetFactuurlijsten()
{
    CDSRes->Close();
    CDSFactuurLijst->Close();
    ArrangeButtons(false);
}

void TExpFacLijstForm::LeegmakenExecute()
{
    TCursorGuard cursor;
    ResetFactuurlijsten();
}

void TExpFacLijstForm::OphalenExecute()
{
    const int job = GenereerJobData();
    if (job == -1)
        return;
    if (HaalFactuurLijstOp(job) > 0) {
        HaalFacturenOp();
        ArrangeButtons(true);
    }
}

void TExpFacLijstForm::SelecteerAlles(bool aan)
{
    if (!CDSFactuurLijst->Active())
        return;
    const QString waarde = aan ? S("+") : S("-");
    CDSFactuurLijst->DisableControls();
    for (CDSFactuurLijst->First(); !CDSFactuurLijst->Eof(); CDSFactuurLijst->Next()) {
        if (CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->AsString() == waarde)
            continue;
        CDSFactuurLijst->Edit();
        CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->SetValue(waarde);
        CDSFactuurLijst->Post();
    }
    CDSFactuurLijst->EnableControls();
    CDSFactuurLijst->First();
}

void TExpFacLijstForm::BExportClick()
{
    HaalGeselecteerdeDocumentIDsOp();
    if (fGeselecteerdeDocumenten.isEmpty())
        Qumoutils::RaiseClientError(S(cNietsGevinkt));
    FGeselecteerd = QSet<qint64>(fGeselecteerdeDocumenten.cbegin(), fGeselecteerdeDocumenten.cend());
    MaakExportBestand();
    ResetFactuurlijsten();
}

bool TExpFacLijstForm::HaalRijenOpnieuw()
{
    EStandaard->setText(S(cStandaard7));
    if (GenereerJobData() == -1)
        return false;
    return HaalFacturenOp() > 0;
}
