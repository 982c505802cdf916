/*
 * Keeps the symbol pictures of one institution, with a read-only grid above and an edit panel
 * below on the same dataset. The master browser supplies the institution, whose IS_ID selects the
 * rows and goes into each new row, so it must be set before a row is inserted. A picture arrives
 * from a file: Kiezen asks for the name and LaadSymbool checks the image before writing it to the
 * field. Every state or data change of the source runs UpdateKiezen, which decides whether a
 * picture can be chosen at that moment.
 */
#include "Frmtoetssymbolen.h"

#include "Toetsregels.h"
#include "Pickerbasis.h"
#include "Toetsschermen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSymbolenProvider = "DSPToetsSymbool";
constexpr auto cBeeldFilter = "Afbeeldingen (*.png *.bmp *.jpg *.jpeg *.gif *.ico);;Alle bestanden (*)";

} // namespace

TToetsSymbolenForm::TToetsSymbolenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Toetssymbolen van een school"));
    SetTabCaption(S("Symbolen van een school"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));

    FSymbolen = CreateClientDataSet(S(cSymbolenProvider), S("CDSToetsSymbolen"));
    FSymbolen->SetIDField(S("TS_ID"));
    FSymbolen->SetChangedByField(S("TS_VERANDERDDOOR"));
    FSymbolen->SetChangedOnField(S("TS_VERANDERDOP"));
    FSymbolen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TS_QUOTERING", "&Quotering"}, {"TS_SYMBOOL", "Symbool"}});
        dataSet.SetGridCaptions({{"TS_QUOTERING", "Quotering"}});
        dataSet.HideFields({"TS_ID", "TS_INSTELLING_FK", "TS_SYMBOOL", "TS_VERANDERDDOOR", "TS_VERANDERDOP"});
        // The picture column is hidden in the grid but still required, so a new row needs a
        // picture as well as a quotation before it can be posted.
        for (const char* veld : {"TS_QUOTERING", "TS_SYMBOOL"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        UpdateKiezen();
    };
    // The count is taken before the new row exists; OnNewRecord derives the proposed quotation
    // from the number of rows that were already there.
    FSymbolen->BeforeInsert = [this](TDataSet& dataSet) { FAantal = dataSet.RecordCount(); };
    FSymbolen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TS_INSTELLING_FK"))->SetValue(Basescreens::CurrentID(FInstelling->DataSet(), "IS_ID"));
        dataSet.FieldByName(S("TS_QUOTERING"))->SetAsInteger(Toetsregels::NieuweSymboolQuotering(FAantal));
    };
    TDataSource* source = CreateDataSource(FSymbolen);
    source->OnStateChange = [this](TDataSource&) { UpdateKiezen(); };
    source->OnDataChange = [this](TDataSource&, TField*) { UpdateKiezen(); };
    SetMainDataSource(source);
    SetMasterKey(FSymbolen, S("IS_ID"));
    SetStatusFields({S("TS_QUOTERING")});
    SetFieldsToParams({S("TS_ID")});
    // A sixth symbol cannot be added.
    OnCanInsert = [this](TQumoDBForm&) {
        // A closed dataset has no meaningful row count, so the limit is applied only to an open
        // one.
        return !FSymbolen->Active() || Toetsregels::SymboolToevoegenToegestaan(FSymbolen->RecordCount());
    };

    auto* grid = Named<TQumoDBgrid>(S("GRToetsSymbolen"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    auto* fiche = new QWidget(this);
    auto* ficheLayout = new QHBoxLayout(fiche);
    auto* quotering = Named<TQumoDBEdit>(S("EDQuotering"), fiche);
    quotering->Bind(source, S("TS_QUOTERING"));
    auto* quoteringLabel = new TQumoFieldLabel(fiche);
    quoteringLabel->Bind(source, S("TS_QUOTERING"));
    quoteringLabel->setBuddy(quotering);
    FSymbool = Named<TQumoDBImage>(S("IMSymbool"), fiche);
    // The extra 8 pixels leave room around the picture for the box frame: a maximum of 24 gives a
    // control of 32.
    FSymbool->setFixedSize(Toetsregels::MaxSymboolBreedte + 8, Toetsregels::MaxSymboolHoogte + 8);
    FSymbool->setFrameShape(QFrame::Box);
    FSymbool->Bind(source, S("TS_SYMBOOL"));
    FSymbool->installEventFilter(this);
    FKiezen = Named<QPushButton>(S("BKiezen"), S("&Kiezen"), fiche);
    connect(FKiezen, &QPushButton::clicked, this, Guarded([this] { Kiezen(); }));
    ficheLayout->addWidget(quoteringLabel);
    ficheLayout->addWidget(quotering);
    ficheLayout->addSpacing(12);
    ficheLayout->addWidget(FSymbool);
    ficheLayout->addWidget(FKiezen);
    ficheLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBToetsSymbolen")));
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(600, 450);
    UpdateKiezen();
}

// The institution is the first source up the chain with IS_ID.
void TToetsSymbolenForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Geen instellings-ID gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TToetsSymbolenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(FInstelling ? Basescreens::CurrentID(FInstelling->DataSet(), "IS_ID") : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TToetsSymbolenForm::eventFilter(QObject* watched, QEvent* event)
{
    // A double click follows the enabled state of the button, so it does nothing when there is no
    // row to receive a picture. Returning true keeps the handled click from the picture control
    // itself.
    if (watched == FSymbool && event->type() == QEvent::MouseButtonDblClick && FKiezen->isEnabled()) {
        RunUserAction([this] { Kiezen(); });
        return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

void TToetsSymbolenForm::UpdateKiezen()
{
    // Guards against source events that arrive before the constructor has made the button.
    if (!FKiezen)
        return;
    // An empty dataset still allows a choice while a row is being inserted; otherwise the very
    // first symbol could not get its picture.
    FKiezen->setEnabled(FSymbolen->Active()
                        && (!FSymbolen->IsEmpty() || FSymbolen->State() == dsInsert));
}

void TToetsSymbolenForm::Kiezen()
{
    const QString bestand = Qumodlg::OpenFileName(S("Kies een symbool"), QString(), S(cBeeldFilter));
    if (bestand.isEmpty())
        return;
    LaadSymbool(bestand);
}

void TToetsSymbolenForm::LaadSymbool(const QString& fileName)
{
    // This test comes before the record is touched, so a missing file leaves a pending edit as it
    // was.
    if (!QFileInfo::exists(fileName))
        Qumoutils::RaiseClientError(S("Het bestand %s bestaat niet."), {fileName});
    // Only a browsed record has to be put in edit; a row already being edited or inserted keeps
    // its state and its typed quotation.
    if (FSymbolen->State() == dsBrowse)
        FSymbolen->Edit();
    const QImage beeld(fileName);
    // An unreadable image is caught first, because a null image has no useful size to judge. An
    // empty text means that the picture is accepted.
    const QString fout = beeld.isNull() ? S("Het bestand %1 is geen afbeelding.").arg(fileName)
                                        : Toetsregels::SymboolFout(beeld.size());
    if (!fout.isEmpty()) {
        // The cancel drops the whole pending edit, including a quotation typed earlier, and for a
        // new symbol the row itself. It precedes the raise, since nothing after that runs.
        FSymbolen->Cancel();
        Qumoutils::RaiseClientError(fout);
    }
    // The field gets the stream made from the loaded image. The record stays in edit or insert
    // state; posting it is a separate step.
    FSymbolen->FieldByName(S("TS_SYMBOOL"))->SetValue(Toetsregels::SymboolStroom(beeld));
}
