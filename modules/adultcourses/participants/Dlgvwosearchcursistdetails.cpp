/*
 * Wraps one read-only grid in a closable dialog and leaves loading the data to the caller.
 * SetCursist supplies the name in the caption and SetDataSource binds the grid; neither depends on
 * the other, so they can be called in either order.
 */
#include "Dlgvwosearchcursistdetails.h"

#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QStringList>
#include <QVBoxLayout>

TVWOSearchCursistDetailsForm::TVWOSearchCursistDetailsForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("VWOSearchCursistDetailsForm"));
    auto* layout = new QVBoxLayout(this);
    GRCurricula = new TQumoDBgrid(this);
    GRCurricula->setObjectName(S("GRCurricula"));
    GRCurricula->SetReadOnly(true);
    layout->addWidget(GRCurricula);
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    layout->addWidget(ButtonRow());
    // Gives the dialog its caption for an unknown participant until a caller sets a name.
    SetCursist(QString());
    resize(900, 360);
    SetPlacement(TDialogPlacement::MainWindow);
}

const QStringList& TVWOSearchCursistDetailsForm::Kolommen()
{
    static const QStringList kolommen{
        S("VL_VAN"),           S("VL_TOT"),          S("VOM_CODE"),          S("VOM_OMSCHRIJVING"),
        S("VOO_CODE"),         S("VOO_OMSCHRIJVING"), S("VWK_CODE"),         S("VWK_OMSCHRIJVING"),
        S("SC_INSTELLINGSNUMMER"), S("SC_NAAM"),      S("IS_CODE"),          S("IS_NAAMGEBRUIKER"),
        S("VL_SCORE"),         S("VL_SCORETWEEDEZIT"), S("VL_SCORETEKST"),   S("VL_EVALUATIERESULTAAT"),
        S("LESGEVER")};
    return kolommen;
}

void TVWOSearchCursistDetailsForm::SetCursist(const QString& value)
{
    FCursist = value;
    setWindowTitle(value.isEmpty() ? S("Gevolgde cursussen voor onbekende cursist")
                                   : S("Gevolgde cursussen voor ") + value);
}

void TVWOSearchCursistDetailsForm::SetDataSource(TDataSource* source)
{
    FDataSource = source;
    GRCurricula->SetDataSource(source);
    // The fixed column order is applied again on each call, after the grid has its new source, so
    // another source shows the same columns.
    GRCurricula->SetColumnOrder(Kolommen());
}
