#pragma once
// The simulations of the teaching load of one institution (the row of the
// institution list it opens from): which is active, locked or used in the
// agenda, its A and B weeks, from when to when a substitute reaches the
// agendas of the groups he takes over, and the clean-up of its lesson
// times and substitutions. The line screens of a simulation, its
// participating schools and its substitutions open from its links.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmlesverdeling {

// The Mondays of the weeks of school year `year`: from the week that holds
// 1 September of the year, while before 1 September of the next.
QList<QDate> Weken(int year);
// The agenda-access sentence of the two day counts (none: null).
QString ToegangZin(std::optional<int> voor, std::optional<int> na);
// The question before the clean-up of lesson times and substitutions.
QString OpkuisVraag(qint64 tijden, qint64 vervangingen);
// The next state of a week: "" -> "A" -> "B" -> "".
void WisselWeek(qint64& wekenA, qint64& wekenB, int week);

} // namespace Frmlesverdeling

class TLesVerdelingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesVerdelingForm)
public:
    explicit TLesVerdelingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesverdelingen = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;

    // The server's date the week grid compares with (read when the screen
    // gets its master); a test may set it.
    QDate ServerDatum() const { return FServerDatum; }
    void SetServerDatum(const QDate& date);
    // The week grid's columns (the first holds the row captions).
    QTableWidget* WeekGrid() const { return GWeken; }
    // What a click on the A/B cell of week `week` (from 1) does.
    void WeekClick(int week);
    // Shows the hover text of a week column in the label "Week :".
    void WeekHover(int column);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // The teacher view gets the chosen simulation as its master's values.
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NewRecord(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void UpdateControls();
    void FillWeken();
    void WeekWidths();
    void ToonToegang();
    void WijzigToegang();
    void Opkuisen();

    TDataSource* DSLesverdelingen = nullptr;
    TDataSource* DSSchooljaren = nullptr;
    TQumoDBgrid* GLesverdelingen = nullptr;
    TQumoLookupEdit* LUSchooljaar = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBCheckBox* CBVersleuteld = nullptr;
    TQumoDBCheckBox* CBActief = nullptr;
    TQumoDBCheckBox* CBInAgenda = nullptr;
    TQumoDBCheckFlags* CBDiddit = nullptr;
    QLabel* LAangemaaktOp = nullptr;
    QTableWidget* GWeken = nullptr;
    QLabel* LWeek = nullptr;
    QLabel* LToegang = nullptr;
    QPushButton* BWijzigToegang = nullptr;
    QPushButton* BOpkuisen = nullptr;
    QList<QDate> FWeken;
    QDate FServerDatum;
    bool FKolommenGeordend = false;
};
