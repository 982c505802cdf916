#pragma once
// The substitution overview of one teaching-load distribution: all its lines in the shared owner-drawn grid of columns the user picks, moves, sizes and sorts on, narrowed by a filter bar, with a read-only detail panel; the substitutes of each line on a chosen date and the substitution wizard start here.
//
// The screen opens as the link "Vervangingen" of the distribution list; the
// list hands it the distribution as its master (LT_ID, IS_ID,
// LT_SCHOOLJAAR). An encrypted distribution takes no edit, insert or delete.

#include "simulation/Frmlesverdelingbasis.h"
#include "substitution/Vervangingsmodel.h"

#include <QDate>
#include <QList>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TLVFilterKlas;
class TLVFilterPersoneel;
class TLVFilterReference;
class TQumoLookupEdit;
class TDataSource;
class TDetaillijn;
class TDetails;
class TVervanger;
class TVervangingWizardDialog;

namespace Frmlesverdelingoverzicht {

// The default shown columns as the settings keep them ("caption,width").
QStringList DefaultKolommen();

} // namespace Frmlesverdelingoverzicht

class TLesverdelingOverzichtForm : public TLesverdelingBasisForm
{
    QUMO_FORM_CLASS(TLesverdelingOverzichtForm)
public:
    explicit TLesverdelingOverzichtForm(QWidget* parent = nullptr);
    ~TLesverdelingOverzichtForm() override;

    TQumoClientDataSet* CDSVervangers = nullptr;
    TQumoClientDataSet* CDSDienstonderbrekingen = nullptr;
    TQumoClientDataSet* CDSVervangingen = nullptr;
    TQumoClientDataSet* CDSNieuweVervanging = nullptr;
    // The agenda that a substitution of a whole line cuts: the absent
    // member's recurring points, their lesson data and agenda items, the
    // agendas of staff, rooms and pupils, and the staff groups.
    TQumoClientDataSet* CDSAgendaPunten = nullptr;
    TQumoClientDataSet* CDSLesdata = nullptr;
    TQumoClientDataSet* CDSAgendaItems = nullptr;
    TQumoClientDataSet* CDSAgendaPS = nullptr;
    TQumoClientDataSet* CDSLokalen = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSKlasgroepen = nullptr;
    TQumoClientDataSet* CDSLeseenheden = nullptr;
    TQumoClientDataSet* CDSLesgroepen = nullptr;
    TQumoClientDataSet* CDSPersoneelGroepen = nullptr;
    TQumoClientDataSet* CDSPersoneelGroepDetails = nullptr;

    // Every line's "Vervanger(s)": the substitutes on `datum`, joined by ", ".
    void VervangersOpvullen(const QDate& datum);
    // The substitution wizard on the distribution's lines, for the current
    // line's staff member; on OK every substitute of every line becomes a
    // substitution row for the wizard's period, and with the wizard's
    // timetable box ticked the agenda points of a line that one substitute
    // takes over whole are cut (KnipAgendapunten).
    void DoVervanging();
    // The weekday of `tweede` minus that of `eerste` (Sunday 1 ... Saturday
    // 7): -6 to 6.
    static int CorrigeerVanafDatumAPUVervanging(const QDate& eerste, const QDate& tweede)
    {
        return Vervangingsmodel::CorrigeerVanafDatumAPUVervanging(eerste, tweede);
    }
    // The staff member's call name (or first name), a blank and his last
    // name, from the screen's staff list; "" for one not in it.
    QString GetVolledigeNaam(int psid) const;
    // Cuts the absent member's recurring points of the line for the period
    // from V to T (both included) that one substitute takes over whole: his
    // piece of each point becomes a point of his own (his lesson data, his
    // agenda), the rest of the point stays the absent member's.
    void KnipAgendapunten(const QDate& v, const QDate& t, int afwezige, const TDetaillijn& lijn,
                          const TVervanger& vervanger);
    // Selects the co-assignment line of the current line.
    void GaNaarCoOpdracht();
    void ShowLesGroepDialog();
    int SJJaar() const { return FSJJaar; }

protected:
    void LeegFilterEdits() override;
    void ToonDetail() override;
    void UpdateActions() override;
    void ApplyReadOnly() override;
    void LesverdelingGeopend() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoBeforeCreateLinkForm(const TQumoFormLink& link) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    void DoVervangingen(const TVervangingWizardDialog& wizard, const TDetails& lijst);
    void AddVervanging(const TVervangingWizardDialog& wizard, const TDetaillijn& lijn, const TVervanger& vervanger);
    void KnipBestaandePunten(const TDetaillijn& lijn, const TVervanger& vervanger, TTijden& tijden);
    void SchrijfNieuwePunten(const TTijden& tijden);
    TTijd KopieerPunt() const;
    qint64 LesdataVoorVervanger(int psid, const QString& naam, qint64 lesdata);
    qint64 PersoneelGroepMetVervanger(qint64 groep, int afwezige, int vervanger);
    void MaakAgendaItems(qint64 punt, qint64 lesdata);
    void VoegAgendaItemToe(qint64 agenda);
    void VerplaatsAgendaItem(int vervanger);
    qint64 PersoonlijkeAgenda(qint64 psid);
    void OpenAgendaLookup(TQumoClientDataSet& data);
    void MaakFilters();
    void MaakSchermdelen();
    void MaakFilterPaneel(QWidget* parent);
    void MaakDetailPaneel(QWidget* page);

    std::unique_ptr<TLVFilterPersoneel> FFilterPersoneel;
    std::unique_ptr<TLVFilterKlas> FFilterKlas;
    std::unique_ptr<TLVFilterReference> FFilterVak;
    std::unique_ptr<TLVFilterReference> FFilterOffVak;
    QList<TQumoLookupEdit*> FFilterEdits;
    QList<std::pair<QLineEdit*, std::function<QString(const TLesVerdelingDetail&)>>> FDetailVelden;
    QCheckBox* CBCoLeerkracht = nullptr;
    QPushButton* BGroep = nullptr;
    QDateEdit* DEVervangers = nullptr;
    QAction* AKolommen = nullptr;
    QAction* AVervangersOpvullen = nullptr;
    QAction* AVervangingWizard = nullptr;
    QAction* AGaNaarCoOpdracht = nullptr;
    TDataSource* DSPersoneel = nullptr;
    TDataSource* DSDienstonderbrekingen = nullptr;
    TDataSource* DSVervangingen = nullptr;
    int FSJJaar = 0;
    // The substitution being carried out: its period and the absent member.
    QDate FKnipVan;
    QDate FKnipTot;
    int FAfwezige = -1;
    // The agendas that already show the point being written.
    QList<qint64> FItemAgendas;
};
