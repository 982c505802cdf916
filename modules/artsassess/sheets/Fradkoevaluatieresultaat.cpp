/*
 * Builds an entry form at run time for the results of one evaluation sheet and writes changed
 * entries back one by one. OpenResultaten opens the stored results, Laden joins them with the
 * criteria of the sheet into the items of FResultaat, and MaakRegel gives an item its edit
 * control. An item remembers the stored value, so comparing it with its control tells what has
 * changed; Verwerken uses that to insert, update or delete rows. Closing FResultaten first asks
 * about unsaved input, which is why the old items and controls must live until after that close.
 * FLaden silences these reactions while the form is being built.
 */
#include "Fradkoevaluatieresultaat.h"

#include "Dkoevaluatiefiche.h"
#include "Dkoevaluatieregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr auto cHeaderProvider = "DSPSelectEvaluatieFicheResultaat";
constexpr auto cCriteriaProvider = "DSPSelectEvaluatieModelDetails";
constexpr auto cResultaatProvider = "DSPEvaluatieFicheResultaat";
constexpr auto cCheckPeriodeProvider = "DSPDKOCheckPeriode";
constexpr auto cPeriodeType = "DKEP";
constexpr int cPeriodeBreedte = 250;
constexpr int cVakBreedte = 480;
constexpr int cCriteriumBreedte = 460;
constexpr int cPuntenBreedte = 65;
constexpr int cLijstBreedte = 150;
constexpr int cScheiding = 5;
constexpr int cGroepMarge = 45;

// Escape in a choice list clears the choice.
class TEscapeWist : public QObject
{
public:
    using QObject::QObject;

protected:
    // The key is swallowed once it has cleared a list, so it does not also reach a parent that
    // acts on Escape. A disabled list lets it pass. Clearing sets index -1, which Huidig reports
    // as empty text, so saving then deletes the stored result.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (auto* lijst = qobject_cast<QComboBox*>(watched); lijst && lijst->isEnabled()) {
                lijst->setCurrentIndex(-1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A null colour keeps the default text colour and a width of 0 leaves the label at its natural
// size.
QLabel* VetLabel(QWidget* parent, const QString& tekst, const char* kleur, int breedte)
{
    auto* label = new QLabel(tekst, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (kleur)
        label->setStyleSheet(S("color: %1;").arg(S(kleur)));
    if (breedte > 0)
        label->setFixedWidth(breedte);
    return label;
}

} // namespace

// ------------------------------------------------------------ TResultaat

TResultaatItem* TResultaat::AddResultaat(int aVakID, int aCriteriumID, const QString& aVak, const QString& aCriterium,
                                         int aCriteriumType, const QString& aPeriode, int aPeriodeID,
                                         const QString& aGewicht)
{
    // Fills in what comes from the criterion. The stored value and result ID follow in Laden if a
    // row is found, and the control follows in MaakRegel.
    TResultaatItem* item = Nieuw();
    item->SetVakID(aVakID);
    item->SetCriteriumID(aCriteriumID);
    item->SetVak(aVak);
    item->SetCriterium(aCriterium);
    item->SetCriteriumType(aCriteriumType);
    item->SetPeriode(aPeriode);
    item->SetPeriodeID(aPeriodeID);
    item->SetGewicht(aGewicht);
    return item;
}

// ------------------------------------------------------------ the frame

TDKOEvaluatieResultaatFrame::TDKOEvaluatieResultaatFrame(QWidget* parent) : QWidget(parent)
{
    FHeader = FData.CreateClientDataSet(S(cHeaderProvider), S("CDSHeader"));
    FHeader->SetReadOnly(true);
    FCriteria = FData.CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    FCriteria->SetReadOnly(true);
    FResultaten = FData.CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    FResultaten->SetIDField(S("DER_ID"));
    FResultaten->SetChangedByField(S("DER_VERANDERDDOOR"));
    FResultaten->SetChangedOnField(S("DER_VERANDERDOP"));
    // Each row goes to the server on its own, when the frame processes it.
    FResultaten->SetAutoCommit(false);
    // Runs while the items and controls of the previous load still exist, since Laden removes them
    // after the dataset has been reopened.
    FResultaten->BeforeClose = [this](TDataSet&) {
        if (!FLaden)
            VraagBewaren();
    };
    FResultatenSource = FData.CreateDataSource(FResultaten);
    FCheckPeriode = FData.CreateClientDataSet(S(cCheckPeriodeProvider), S("CDSCheckPeriode"));
    FCheckPeriode->SetReadOnly(true);
    FDSPeriode = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cPeriodeType)));

    auto* top = Named<QWidget>(S("PNTop"), this);
    auto* topLayout = new QHBoxLayout(top);
    auto* velden = new QFormLayout();
    FPeriodeLookup = Named<TQumoParamLookupCombo>(S("LUPeriode"), top);
    FPeriodeLookup->SetParamType(S(cPeriodeType));
    FPeriodeLookup->SetExcludedCodes({S(Dkoevaluatieregels::StandaardPeriode)});
    FPeriodeLookup->SetLookupID(-1);
    auto* periodeLabel = Buddylabel::Label(S("&Periode"), FPeriodeLookup, top);
    velden->addRow(periodeLabel, FPeriodeLookup);
    // The order in which these labels are made is the order in FInfo, and UpdateInfo hands out its
    // texts by position. A label added or moved here needs the same change there.
    const auto info = [&](const char* naam) {
        auto* label = Named<QLabel>(S(naam), top);
        FInfo << label;
        return label;
    };
    auto* leerkracht = new QHBoxLayout();
    leerkracht->addWidget(info("LBPS_CODE"));
    leerkracht->addWidget(info("LBLeerkracht"), 1);
    velden->addRow(S("Leerkracht"), leerkracht);
    auto* leerling = new QHBoxLayout();
    leerling->addWidget(info("LBIU_STAMBOEKNUMMER"));
    leerling->addWidget(info("LBLeerling"), 1);
    velden->addRow(S("Leerling"), leerling);
    auto* vak = new QHBoxLayout();
    vak->addWidget(info("LBIV_CODE"));
    vak->addWidget(info("LBIV_NAAMGEBRUIKER"), 1);
    velden->addRow(S("Vak"), vak);
    FScoreLabel = Named<QLabel>(S("LBScore"), S("Score"), top);
    auto* score = new QHBoxLayout();
    score->addWidget(info("LBDEF_PUNTEN"));
    FHerbereken = Named<QToolButton>(S("SBHerbereken"), top);
    FHerbereken->setText(S("="));
    FHerbereken->setToolTip(S("Punten herberekenen"));
    FHerbereken->setVisible(false);
    score->addWidget(FHerbereken);
    score->addStretch(1);
    velden->addRow(FScoreLabel, score);
    topLayout->addLayout(velden, 1);
    FVerwerken = Named<QAction>(S("AVerwerken"), S("&Verwerken"), this);
    // Stays off until UpdateVerwerken finds a difference between a control and its stored value.
    FVerwerken->setEnabled(false);
    connect(FVerwerken, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { Verwerken(); }); });
    auto* verwerken = Named<QToolButton>(S("BVerwerken"), top);
    verwerken->setDefaultAction(FVerwerken);
    verwerken->setToolButtonStyle(Qt::ToolButtonTextOnly);
    topLayout->addWidget(verwerken, 0, Qt::AlignTop);

    FScroll = Named<QScrollArea>(S("SBResultaten"), this);
    FScroll->setWidgetResizable(true);
    FLayoutControl = Named<QWidget>(S("LCResultaten"), FScroll);
    FLayout = new QVBoxLayout(FLayoutControl);
    FLayout->addStretch(1);
    FScroll->setWidget(FLayoutControl);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addWidget(FScroll, 1);

    // Connected after the lookup has been set to -1, so constructing the frame loads nothing; the
    // first load comes from Init or setPeriode.
    connect(FPeriodeLookup, &QComboBox::currentIndexChanged, this,
            [this] { Qumodlg::RunAction([this] { PeriodeGewijzigd(); }); });
}

TDKOEvaluatieResultaatFrame::~TDKOEvaluatieResultaatFrame() = default;

// A linked field takes precedence over the plain FFicheID, so the frame follows the record of that
// field. A null field counts as no sheet, -1.
qint64 TDKOEvaluatieResultaatFrame::FicheID() const
{
    if (FIDField != nullptr)
        return FIDField->IsNull() ? -1 : FIDField->AsLargeInt();
    return FFicheID;
}

qint64 TDKOEvaluatieResultaatFrame::PeriodeID() const
{
    return FPeriodeLookup->GetLookupID();
}

// Clearing the items first means that the close in OpenResultaten finds no changes and asks
// nothing. The widgets of the old rows are still in the layout and are removed there by Laden.
void TDKOEvaluatieResultaatFrame::Init()
{
    FResultaat.Clear();
    SLComboItems.clear();
    FVorigePeriode = PeriodeID();
    OpenResultaten();
}

void TDKOEvaluatieResultaatFrame::setPeriode(const QString& pcode)
{
    const qint64 id = FDSPeriode->IDFromCode(pcode);
    FPeriodeLookup->SetLookupID(id);
    // Setting the same period again still reloads.
    if (id == FVorigePeriode)
        PeriodeGewijzigd();
}

void TDKOEvaluatieResultaatFrame::PeriodeGewijzigd()
{
    // A change that arrives while the controls are being built must not start a second load inside
    // the first.
    if (FLaden)
        return;
    FVorigePeriode = PeriodeID();
    OpenResultaten();
}

// The order matters: close and ask, run the hook, read the sheet and period, open the results and
// then build the form. When the user changes the period the lookup already holds the new one
// during the question, but items carry their own PeriodeID, so saved input still goes to the
// period it was typed for.
void TDKOEvaluatieResultaatFrame::OpenResultaten()
{
    if (FResultaten->Active())
        FResultaten->Close(); // asks about unsaved input first
    if (BeforeOpenResultaten)
        BeforeOpenResultaten(*this);
    // Read after the hook, so a sheet that the hook selects is the one that gets loaded.
    const qint64 ficheID = FicheID();
    const qint64 periode = PeriodeID();
    FResultaten->ParamByName(S("DEF_ID"))->SetValue(ficheID);
    // Without a period every period but the default one; else that period.
    if (periode == -1)
        FResultaten->SetFilter(S("(DER_PERIODE_FKP<>%1)").arg(FDSPeriode->IDFromCode(S(Dkoevaluatieregels::StandaardPeriode))));
    else
        FResultaten->SetFilter(S("DER_PERIODE_FKP=%1").arg(periode));
    // For a chosen period with ID 12 the filter reads DER_PERIODE_FKP=12. Laden searches within
    // the filtered rows.
    FResultaten->SetFiltered(true);
    FResultaten->Open();
    Laden();
    if (AfterOpenResultaten)
        AfterOpenResultaten(*this);
}

// Refreshes the names and the score without touching the criteria or the controls, so input that
// has not been saved stays in place.
void TDKOEvaluatieResultaatFrame::HeaderOpnieuw()
{
    FHeader->Close();
    FHeader->ParamByName(S("DEF_ID"))->SetValue(FicheID());
    FHeader->Open();
    UpdateInfo();
}

// Expects FResultaten to be open already, because stored values are looked up in it. The header is
// opened before the rows are made, as it supplies the lines of the choice lists and the
// institution and school year that PeriodeGesloten needs.
void TDKOEvaluatieResultaatFrame::Laden()
{
    const qint64 periode = PeriodeID();
    FCriteria->Close();
    FHeader->Close();
    FCriteria->ParamByName(S("def_id"))->SetValue(FicheID());
    FCriteria->SetFilter(periode == -1 ? QString() : S("(DEC_PERIODE_FKP=%1)").arg(periode));
    FCriteria->SetFiltered(periode != -1);
    FCriteria->Open();
    // MaakRegel starts a heading whenever the period or subject changes, so the criteria have to
    // arrive grouped by period and then by subject.
    FCriteria->SetIndexFieldNames(S("P_CODE;DEV_VOLGORDE;DEC_VOLGORDE"));
    FHeader->ParamByName(S("DEF_ID"))->SetValue(FicheID());
    FHeader->Open();
    FDEMSELECTIE = FHeader->IsEmpty() ? QString() : FHeader->FieldByName(S("DEM_SELECTIE"))->AsString();
    SLComboItems = Dkoevaluatieregels::MemoLijnen(FDEMSELECTIE);
    UpdateInfo();

    // The controls of the previous load go.
    for (int i = 0; i < FResultaat.Count(); ++i)
        delete FResultaat.GetItem(i)->Control();
    // Items taken from a layout belong to the caller, so both the item and its widget are deleted.
    // The stretch at the end has no widget, and deleting null does nothing.
    while (FLayout->count() > 0) {
        QLayoutItem* regel = FLayout->takeAt(0);
        delete regel->widget();
        delete regel;
    }
    FResultaat.Clear();
    for (FCriteria->First(); !FCriteria->Eof(); FCriteria->Next()) {
        TResultaatItem* item = FResultaat.AddResultaat(
            FCriteria->FieldByName(S("DEV_ID"))->AsInteger(), FCriteria->FieldByName(S("DEC_ID"))->AsInteger(),
            FCriteria->FieldByName(S("DEV_OMSCHRIJVING"))->AsString(),
            FCriteria->FieldByName(S("DEC_OMSCHRIJVING"))->AsString(), FCriteria->FieldByName(S("DEC_TYPE"))->AsInteger(),
            FCriteria->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
            FCriteria->FieldByName(S("DEC_PERIODE_FKP"))->AsInteger(),
            FCriteria->FieldByName(S("DEC_GEWICHT"))->AsString());
        // The period is part of the key because results are stored per criterion and period.
        // Without a match the item keeps no stored value, and its first save appends a row.
        if (FResultaten->Locate(S("DER_EVALUATIECRITERIUM_FK;DER_PERIODE_FKP"),
                                QVariantList{item->CriteriumID(), item->PeriodeID()})) {
            switch (item->CriteriumType()) {
            case Dkoevaluatieregels::ctNumeriek:
                item->SetOldEvaluatiePunt(FResultaten->FieldByName(S("DER_EVALUATIEPUNT"))->AsString());
                break;
            case Dkoevaluatieregels::ctLijst:
                // Trimmed because the lines in the choice list are trimmed as well; surrounding
                // spaces would otherwise count as a change.
                item->SetOldEvaluatieText(FResultaten->FieldByName(S("DER_EVALUATIETEXT"))->AsString().trimmed());
                break;
            default: item->SetOldEvaluatieText(FResultaten->FieldByName(S("DER_EVALUATIETEXT"))->AsString()); break;
            }
            item->SetResultaatID(FResultaten->FieldByName(S("DER_ID"))->AsLargeInt());
        }
    }

    FLaden = true;
    FLayoutControl->setVisible(false);
    // No real ID equals -1, so the first criterion gets both a period and a subject heading.
    vvakid = -1;
    vperiodeid = -1;
    try {
        for (int n = 0; n < FResultaat.Count(); ++n)
            MaakRegel(n, *FResultaat.GetItem(n));
        FLayout->addStretch(1);
    } catch (...) {
        // Visibility and FLaden are restored before passing the error on. With FLaden left on,
        // period changes would be ignored and the save action would no longer be updated.
        FLayoutControl->setVisible(true);
        FLaden = false;
        throw;
    }
    FLayoutControl->setVisible(true);
    FLaden = false;
    // Called after FLaden is off, as it does nothing while loading.
    UpdateVerwerken();
}

// Adds the rows for one criterion and uses vperiodeid and vvakid to see whether headings are due.
// Criteria with period/subject 1/5, 1/5 and 2/5 give: period 1, subject 5, two criteria, a line,
// period 2, subject 5 again and one criterion.
void TDKOEvaluatieResultaatFrame::MaakRegel(int n, TResultaatItem& item)
{
    const auto groep = [this] {
        auto* widget = new QWidget(FLayoutControl);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        // The row follows the width of the panel but may grow to at least 460 + 2 * 150 = 760. A
        // panel of 1000 gives 1000 - 45 = 955.
        widget->setMaximumWidth(qMax(FLayoutControl->width() - cGroepMarge, cCriteriumBreedte + 2 * cLijstBreedte));
        FLayout->addWidget(widget);
        return std::pair{widget, layout};
    };
    if (item.PeriodeID() != vperiodeid) {
        if (vperiodeid != -1) {
            auto* scheiding = new QFrame(FLayoutControl);
            scheiding->setFrameShape(QFrame::HLine);
            scheiding->setFrameShadow(QFrame::Sunken);
            scheiding->setFixedHeight(cScheiding);
            FLayout->addWidget(scheiding);
        }
        auto [widget, layout] = groep();
        layout->addWidget(VetLabel(widget, item.Periode(), "red", cPeriodeBreedte));
        layout->addStretch(1);
        vperiodeid = item.PeriodeID();
        // Forces the subject heading to be repeated under the new period, even if the subject is
        // the same.
        vvakid = -1;
    }
    if (item.VakID() != vvakid) {
        auto [widget, layout] = groep();
        layout->addWidget(VetLabel(widget, item.Vak(), "blue", cVakBreedte));
        layout->addStretch(1);
        vvakid = item.VakID();
    }
    auto [widget, layout] = groep();
    layout->addWidget(VetLabel(widget, item.Criterium(), "green", cCriteriumBreedte));
    // With no period chosen the form is an overview of several periods and cannot be edited.
    // PeriodeGesloten stands last because it queries the server, which the cheaper tests can
    // spare.
    const bool alleenLezen = FIsReadOnly || PeriodeID() == -1 || !FMayEdit || PeriodeGesloten(item.PeriodeID());
    switch (item.CriteriumType()) {
    case Dkoevaluatieregels::ctNumeriek: {
        auto* edit = Named<QLineEdit>(S("EDCriterium%1").arg(n), widget);
        edit->setFixedWidth(cPuntenBreedte);
        edit->setText(item.OldEvaluatiePunt());
        edit->setReadOnly(alleenLezen);
        // Connected after the stored text has been set, so filling the control does not count as
        // typing.
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateVerwerken(); });
        layout->addWidget(edit);
        auto* gewicht = VetLabel(widget, u'/' + item.Gewicht(), nullptr, 0);
        gewicht->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(gewicht);
        layout->addStretch(1);
        item.SetControl(edit);
        break;
    }
    case Dkoevaluatieregels::ctLijst: {
        auto* lijst = Named<QComboBox>(S("CBCriterium%1").arg(n), widget);
        lijst->setProperty("tag", n);
        lijst->setEditable(false);
        lijst->setFixedWidth(cLijstBreedte);
        for (const QString& lijn : std::as_const(SLComboItems))
            lijst->addItem(lijn.trimmed());
        int gekozen = -1;
        for (int i = 0; i < lijst->count(); ++i)
            if (lijst->itemText(i).trimmed() == item.OldEvaluatieText().trimmed())
                gekozen = i;
        lijst->setCurrentIndex(gekozen);
        // QComboBox has no read-only mode, so the list is disabled; the Escape filter checks for
        // that state.
        lijst->setEnabled(!alleenLezen);
        // The list is the parent of the filter, so both are deleted together.
        lijst->installEventFilter(new TEscapeWist(lijst));
        connect(lijst, &QComboBox::currentIndexChanged, this, [this] { UpdateVerwerken(); });
        layout->addWidget(lijst);
        layout->addStretch(1);
        item.SetControl(lijst);
        break;
    }
    // Criterion types other than numeric and list get a free text field. Its text is kept
    // untrimmed, and the comparisons in IsGewijzigd and Verwerken do the same.
    default: {
        auto* memo = Named<QPlainTextEdit>(S("MECriterium%1").arg(n), widget);
        memo->setPlainText(item.OldEvaluatieText());
        memo->setReadOnly(alleenLezen);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { UpdateVerwerken(); });
        layout->addWidget(memo, 1);
        item.SetControl(memo);
        break;
    }
    }
}

// Relies on the header being open for the institution and school year. Without FControlePeriode no
// period counts as closed. If the server returns no row both dates stay invalid, and PeriodeOpen
// then reports the period as closed.
bool TDKOEvaluatieResultaatFrame::PeriodeGesloten(int periodeID)
{
    if (!FControlePeriode)
        return false;
    // The dates of the school year of the sheet's model, not of today.
    FCheckPeriode->Close();
    FCheckPeriode->ParamByName(S("is_id"))->SetValue(FHeader->FieldByName(S("IS_ID"))->Value());
    FCheckPeriode->ParamByName(S("sj_id"))->SetValue(FHeader->FieldByName(S("SJ_ID"))->Value());
    FCheckPeriode->ParamByName(S("p_id"))->SetValue(periodeID);
    FCheckPeriode->Open();
    const QDate van = FCheckPeriode->IsEmpty() ? QDate() : FCheckPeriode->FieldByName(S("DPD_VAN"))->AsDate();
    const QDate tot = FCheckPeriode->IsEmpty() ? QDate() : FCheckPeriode->FieldByName(S("DPD_TOT"))->AsDate();
    return !Dkoevaluatiefiche::PeriodeOpen(Sysutils::DateTimeToQDateTime(Sysutils::Now()), van, tot);
}

// Reads the value by the kind of widget instead of the criterion type. List text is trimmed and a
// list without a choice gives empty text, which the save treats as a deletion. An item without a
// control also gives empty text, so callers test for that first.
QString TDKOEvaluatieResultaatFrame::Huidig(const TResultaatItem& item) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(item.Control()))
        return edit->text();
    if (auto* lijst = qobject_cast<QComboBox*>(item.Control()))
        return lijst->currentIndex() == -1 ? QString() : lijst->currentText().trimmed();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(item.Control()))
        return memo->toPlainText();
    return {};
}

// Compares texts, not numbers: changing "7,5" to "7,50" counts as a change. The comparisons must
// stay equal to those in Verwerken, or the action would be enabled with nothing to save, or the
// reverse.
bool TDKOEvaluatieResultaatFrame::IsGewijzigd() const
{
    for (int i = 0; i < FResultaat.Count(); ++i) {
        const TResultaatItem& item = *FResultaat.GetItem(i);
        if (item.Control() == nullptr)
            continue;
        switch (item.CriteriumType()) {
        case Dkoevaluatieregels::ctNumeriek:
            if (Huidig(item) != item.OldEvaluatiePunt())
                return true;
            break;
        case Dkoevaluatieregels::ctLijst:
            if (Huidig(item) != item.OldEvaluatieText().trimmed())
                return true;
            break;
        default:
            if (Huidig(item) != item.OldEvaluatieText())
                return true;
            break;
        }
    }
    return false;
}

void TDKOEvaluatieResultaatFrame::UpdateVerwerken()
{
    if (!FLaden)
        FVerwerken->setEnabled(IsGewijzigd());
}

// The texts must stand in the order in which the constructor made the labels, from LBPS_CODE to
// LBDEF_PUNTEN. Without a header row they are all empty, which clears the labels of the previous
// sheet; trimming removes the space left over when both names are missing.
void TDKOEvaluatieResultaatFrame::UpdateInfo()
{
    const auto waarde = [this](const char* veld) {
        if (!FHeader->Active() || FHeader->IsEmpty())
            return QString();
        return FHeader->FieldByName(S(veld))->AsString();
    };
    const QStringList teksten = {
        waarde("PS_CODE"),
        (waarde("PS_NAAM") + u' ' + waarde("PS_VOORNAAM")).trimmed(),
        waarde("IU_STAMBOEKNUMMER"),
        (waarde("LL_NAAM") + u' ' + waarde("LL_VOORNAAM")).trimmed(),
        waarde("IV_CODE"),
        waarde("IV_NAAMGEBRUIKER"),
        FHeader->Active() && !FHeader->IsEmpty()
            ? Dkoevaluatiefiche::Punten(FHeader->FieldByName(S("DEF_TOTAAL"))->Value(),
                                        FHeader->FieldByName(S("DEF_MAX"))->Value())
            : QString(),
    };
    for (int i = 0; i < FInfo.size() && i < teksten.size(); ++i)
        FInfo.at(i)->setText(teksten.at(i));
}

// Any answer but yes writes nothing, and the load that follows the close replaces the controls and
// with them the input.
void TDKOEvaluatieResultaatFrame::VraagBewaren()
{
    if (!IsGewijzigd())
        return;
    if (Qumodlg::QumoQuestion(S(Dkoevaluatiefiche::GewijzigdVraag)) == mrYes)
        Verwerken();
}

// Checks all the points before Verwerken writes the first row, so a value above its weight stops
// the save as a whole. The first offending field gets the focus, which has to happen before the
// error is raised. Empty fields are skipped because they mean deletion.
void TDKOEvaluatieResultaatFrame::Controleren()
{
    for (int i = 0; i < FResultaat.Count(); ++i) {
        TResultaatItem& item = *FResultaat.GetItem(i);
        auto* edit = qobject_cast<QLineEdit*>(item.Control());
        if (item.CriteriumType() != Dkoevaluatieregels::ctNumeriek || edit == nullptr || edit->text().isEmpty())
            continue;
        const QString fout = Dkoevaluatiefiche::PuntenFout(edit->text(), item.Gewicht());
        if (!fout.isEmpty()) {
            edit->setFocus();
            Qumoutils::RaiseClientError(fout);
        }
    }
}

// Items are saved one at a time, and an item takes over its new stored value right after its own
// write. If the second of three changes fails, the first counts as saved while the second and
// third still differ, so another attempt sends just those two.
void TDKOEvaluatieResultaatFrame::Verwerken()
{
    Controleren();
    for (int i = 0; i < FResultaat.Count(); ++i) {
        TResultaatItem& item = *FResultaat.GetItem(i);
        if (item.Control() == nullptr)
            continue;
        const QString huidig = Huidig(item);
        switch (item.CriteriumType()) {
        case Dkoevaluatieregels::ctNumeriek:
            // The continue belongs to the for loop, not the switch: an unchanged item goes
            // straight to the next one.
            if (huidig == item.OldEvaluatiePunt())
                continue;
            if (huidig.isEmpty())
                Verwijderen(item);
            else
                Schrijven(item, huidig, QString());
            item.SetOldEvaluatiePunt(huidig);
            break;
        case Dkoevaluatieregels::ctLijst:
            if (huidig == item.OldEvaluatieText().trimmed())
                continue;
            if (huidig.isEmpty())
                Verwijderen(item);
            else
                Schrijven(item, QVariant(), huidig);
            // The stored value also becomes empty after a deletion, so the item no longer counts
            // as changed.
            item.SetOldEvaluatieText(huidig);
            break;
        default:
            if (huidig == item.OldEvaluatieText())
                continue;
            if (huidig.isEmpty())
                Verwijderen(item);
            else
                Schrijven(item, QVariant(), huidig);
            item.SetOldEvaluatieText(huidig);
            break;
        }
    }
    UpdateVerwerken();
}

// A valid punt selects the points column and leaves tekst unused; the text types pass an invalid
// variant and go to the text column. An item without a result ID gets a new row with its sheet,
// criterion and period, otherwise its existing row is edited.
void TDKOEvaluatieResultaatFrame::Schrijven(TResultaatItem& item, const QVariant& punt, const QString& tekst)
{
    try {
        if (item.ResultaatID() == -1) {
            FResultaten->Append();
            FResultaten->FieldByName(S("DER_DKOEVALUATIEFICHE_FK"))->SetValue(FicheID());
            FResultaten->FieldByName(S("DER_EVALUATIECRITERIUM_FK"))->SetValue(item.CriteriumID());
            FResultaten->FieldByName(S("DER_PERIODE_FKP"))->SetValue(item.PeriodeID());
        } else {
            if (!FResultaten->Locate(S("DER_ID"), item.ResultaatID()))
                Qumoutils::RaiseClientError(S("ID resultaat niet gevonden."));
            FResultaten->Edit();
        }
        // Text that is no number passes Controleren, which counts it as 0, but the strict
        // conversion here raises an error that ends up in the handler below.
        if (punt.isValid())
            FResultaten->FieldByName(S("DER_EVALUATIEPUNT"))->SetAsFloat(Sysutils::StrToFloat(punt.toString().trimmed()));
        else
            FResultaten->FieldByName(S("DER_EVALUATIETEXT"))->SetAsString(tekst);
        FResultaten->Post();
        // Sends this one row, with no errors tolerated, before the next item is handled.
        FResultaten->ApplyUpdates(0);
        // Remembering the ID makes a later save of this item edit the same row instead of
        // appending another.
        item.SetResultaatID(FResultaten->FieldByName(S("DER_ID"))->AsLargeInt());
    } catch (const std::exception& fout) {
        // An unfinished edit is cancelled first and then the pending change is dropped, so that
        // the failed row is not sent along with the next item.
        if (FResultaten->State() != dsBrowse)
            FResultaten->Cancel();
        FResultaten->CancelUpdates();
        // The program's own exceptions carry their message as a QString; for other ones the bytes
        // of what() are read as UTF-8.
        const auto* eigen = dynamic_cast<const Exception*>(&fout);
        Qumoutils::RaiseClientError(eigen ? eigen->Message() : QString::fromUtf8(fout.what()));
    }
}

void TDKOEvaluatieResultaatFrame::Verwijderen(TResultaatItem& item)
{
    // An item that was not stored, or whose row is not among the loaded results, has nothing to
    // delete and is no error.
    if (item.ResultaatID() == -1 || !FResultaten->Locate(S("DER_ID"), item.ResultaatID()))
        return;
    try {
        FResultaten->Delete();
        FResultaten->ApplyUpdates(0);
        // Back to -1 after the server has accepted the deletion, so new input for this criterion
        // appends a fresh row.
        item.SetResultaatID(-1);
    } catch (const std::exception& fout) {
        // Undoes the local deletion, so the row is there again for another attempt; the item keeps
        // its ID.
        FResultaten->CancelUpdates();
        const auto* eigen = dynamic_cast<const Exception*>(&fout);
        Qumoutils::RaiseClientError(eigen ? eigen->Message() : QString::fromUtf8(fout.what()));
    }
}
