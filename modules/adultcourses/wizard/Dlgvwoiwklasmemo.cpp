/*
 * Shows a class's memos as a read-only grid with the text of the current row below it. SetMemos
 * copies the caller's list into a dataset held by FData, the grid shows that dataset through
 * FSource, and each scroll calls ToonMemo to refresh the text box. ToonKlasMemos wraps the whole
 * sequence in one modal call.
 */
#include "Dlgvwoiwklasmemo.h"

#include "Vwoklasmemos.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int cOmschrijvingWidth = 500;

} // namespace

TVWOIWKlasMemoForm::TVWOIWKlasMemoForm(QWidget* parent)
    : TQumoDlg(parent)
{
    FMemos = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    setObjectName(S("VWOIWKlasMemoForm"));
    setWindowTitle(S("Klasmemo's"));
    FMemos->SetName(S("CDSVWOIWKlasMemo"));
    Vwoklasmemos::DefinieerVelden(*FMemos);
    // ToonMemo uses MMemo unchecked, so nothing may scroll the dataset before the constructor has
    // created that box.
    FMemos->AfterScroll = [this](TDataSet&) { ToonMemo(); };
    FSource = FData.CreateDataSource(FMemos);

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(S("Memo's voor klas: "), this));
    LBKlas = new QLabel(this);
    LBKlas->setObjectName(S("LBKlas"));
    kop->addWidget(LBKlas);
    kop->addStretch(1);
    layout->addLayout(kop);
    GRMemos = new TQumoDBgrid(this);
    GRMemos->setObjectName(S("GRMemos"));
    GRMemos->SetReadOnly(true);
    layout->addWidget(GRMemos, 1);
    MMemo = new QPlainTextEdit(this);
    MMemo->setObjectName(S("MMemo"));
    layout->addWidget(MMemo, 1);
    AddOkButton(S("OK"), S("BOK"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

void TVWOIWKlasMemoForm::SetMemos(const QString& klasCode, const QList<std::pair<QString, QString>>& memos)
{
    LBKlas->setText(klasCode);
    // The grid is detached while the rows are replaced and attached again once the column width is
    // set.
    GRMemos->SetDataSource(nullptr);
    Vwoklasmemos::Vul(*FMemos, memos);
    FMemos->FieldByName(S("VKM_OMSCHRIJVING"))->SetDisplayPixels(cOmschrijvingWidth);
    GRMemos->SetDataSource(FSource);
    // Called explicitly so that the text box does not depend on the filling having raised a
    // scroll.
    ToonMemo();
}

void TVWOIWKlasMemoForm::ToonMemo()
{
    MMemo->setPlainText(Vwoklasmemos::Memo(*FMemos));
}

void ToonKlasMemos(const QString& klasCode, const QList<std::pair<QString, QString>>& memos, QWidget* parent)
{
    TVWOIWKlasMemoForm dialog(parent);
    dialog.SetMemos(klasCode, memos);
    dialog.exec();
}
